/*
 * Finds which framed screen a form is by comparing its address with nine screens the game holds,
 * each reached as a FramedScreen pointer.
 */
#include "support/framed_screens.h"

#include "career/career_record_screen.h"
#include "career/national_team_screen.h"
#include "career/season_screen.h"
#include "game/game.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "life/private_life_screen.h"
#include "top/main_window.h"
#include "training/career_score_screen.h"
#include "training/training_screen.h"

namespace testing_support {

quindaro::FramedScreen* FramedOf(quindaro::Game& g, const platform::Form* form)
{
    // The array's type makes the build fail for any screen listed here that is not a FramedScreen.
    // object() reaches each screen as it is, the way MatchParts::AsItIs does.
    quindaro::FramedScreen* const framed[] = {&g.mainWindow.object(), &g.trainingScreen.object(), &g.careerScoreScreen.object(),
                                              &g.careerRecordScreen.object(),  &g.seasonScreen.object(), &g.nationalTeamScreen.object(),
                                              &g.privateLifeScreen.object(),  &g.pressScreen.object(), &g.newsPage.object()};
    for (quindaro::FramedScreen* screen : framed) {
        // The comparison converts the screen pointer to its Form base; a form matching none of the
        // nine gives nullptr.
        if (screen == form) return screen;
    }
    return nullptr;
}

}  // namespace testing_support
