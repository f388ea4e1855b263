// The navigation of every screen's bar: each icon runs its page's rule
// (week/pages_opened.h), then shows its screen.

#include "frame/navigation.h"

#include "career/career_record_screen.h"
#include "career/national_team_screen.h"
#include "career/season_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "life/private_life_screen.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/career_score_screen.h"
#include "training/training_screen.h"
#include "week/pages_opened.h"

namespace quindaro {

namespace {

// Each local Prepare function runs its page's rule on the career first, then requests the page's
// sound, draws the header and shows the screen.
void PrepareNewsPage(Game& g)
{
    OpenNewsPage(g.career);
    RequestSound(g, SoundCue::NewspaperRustle);
    g.newsPage->ShowHeader();
    g.newsPage->show();
}

void PreparePressScreen(Game& g)
{
    // The press page has no rule of its own here and uses the general OpenPage, as the main
    // window's icon does.
    OpenPage(g.career);
    RequestSound(g, SoundCue::CameraShutters);
    g.pressScreen->ShowHeader();
    g.pressScreen->show();
}

void PrepareSeasonScreen(Game& g)
{
    OpenSeasonPage(g.career);
    RequestSound(g, SoundCue::AnnouncerChime);
    g.seasonScreen->ShowHeader();
    g.seasonScreen->show();
}

}  // namespace

void Navigate(Game& g, int icon)
{
    // The set-up screen is hidden whatever the icon, so the bar can leave it for any page.
    g.careerSetup->hide();
    switch (icon) {
    case 0:
        OpenPage(g.career);
        g.mainWindow->show();
        break;
    case 1:
        PrepareStatisticsScreen(g);
        break;
    case 2:
        PrepareCareerScoreScreen(g);
        break;
    case 3:
        PreparePrivateScreen(g);
        break;
    case 4:
        PrepareNewsPage(g);
        break;
    case 5:
        PreparePressScreen(g);
        break;
    case 6:
        PrepareNationalScreen(g);
        break;
    case 7:
        PrepareTrainingScreen(g);
        break;
    case 8:
        PrepareMatchWeek(g);
        break;
    case 9:
        PrepareSeasonScreen(g);
        break;
    // An unknown icon still runs OpenPage but shows no screen.
    default:
        OpenPage(g.career);
        break;
    }
}

void PrepareStatisticsScreen(Game& g)
{
    OpenCareerRecord(g.career);

    RequestSound(g, SoundCue::Typewriter);
    auto& record = *g.careerRecordScreen;
    record.ShowRecord();
    record.ShowHeader();
    record.show();
}

void PrepareCareerScoreScreen(Game& g)
{
    // Unlike the other pages, the score page's rule takes the whole rule set rather than only the
    // career.
    OpenCareerScore(g.rules());

    RequestSound(g, SoundCue::ChimeRun);
    auto& page = *g.careerScoreScreen;
    page.ShowScore();
    page.ShowHeader();
    page.show();
}

void PreparePrivateScreen(Game& g)
{
    OpenPrivateLife(g.career);

    auto& life = *g.privateLifeScreen;
    // Four other screens are hidden before this one is shown, and the private page requests no
    // sound of its own.
    g.trainingScreen->hide();
    g.matchForm().hide();
    g.seasonScreen->hide();
    g.careerRecordScreen->hide();
    life.ShowHeader();
    life.ShowMoney();  // also when the screen is on top already
    life.show();
}

void PrepareNationalScreen(Game& g)
{
    OpenNationalTeam(g.career);

    RequestSound(g, SoundCue::Fanfare);
    auto& national = *g.nationalTeamScreen;
    national.ShowHeader();
    national.show();
}

void PrepareTrainingScreen(Game& g)
{
    const TrainingOpened opened = OpenTraining(g.rules());

    RequestSound(g, SoundCue::TrainingDrill);
    auto& training = *g.trainingScreen;
    // Only the rule's refitted flag decides which SpinRange is passed to ShowTraining.
    ShowTraining(g, opened.refitted ? SpinRange::Counted : SpinRange::Kept);
    training.ShowHeader();
    training.show();
}

}  // namespace quindaro
