// The buttons whose rules change what other screens show: the next-week
// press and the season end's. The rule decides and shows nothing; its
// caller shows the match sheet and the training as the rule left them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career/season_calendar.h"
#include "season/season_break_screen.h"
#include "season/season_rig.h"
#include "state/match_week.h"
#include "state/profile.h"
#include "state/world.h"
#include "support/control_texts.h"
#include "support/game_rig.h"
#include "support/game_sheet.h"
#include "top/week_shown.h"
#include "training/training.h"
#include "training/training_screen.h"

namespace {

using testing_support::GameRig;

// Everything a screen's controls show: texts, visibility, whether they
// act, and a spin button's range.
std::vector<std::string> Shown(platform::Form& form)
{
    std::vector<std::string> shown;
    for (const platform::Control* c : form.controls()) {
        std::string line = c->fullName() + (c->visible() ? " shown" : " hidden") + (c->enabled() ? "" : " off");
        for (const std::string& text : testing_support::TextsOf(*c)) line += " «" + text + "»";
        if (const auto* range = dynamic_cast<const platform::RangeControl*>(c)) {
            line += " " + std::to_string(range->min()) + ".." + std::to_string(range->max()) + "=" +
                    std::to_string(range->value());
        }
        shown.push_back(line);
    }
    return shown;
}

// The season's last matchday with the break screen up for its end, the
// match sheet still naming the last rival.
void OpenSeasonEnd(GameRig& rig)
{
    auto& g = rig.g();
    g.career.week->matchday = static_cast<std::int16_t>(quindaro::calendar::LastMatchday(g.career.world->lastClubRow));
    testing_support::SetOpponent(g, "Rival");
    season_testing::OpenBreak(g, false);
    quindaro::ShowSeasonEndTables(g);
}

// The season end's button.
void CloseTheSeason(GameRig& rig)
{
    season_testing::PushSeasonEndDraws(rig);
    rig.rollTitles();
    rig.g().seasonBreakScreen->Command1.click();
    EXPECT_EQ(rig.platform.random.remaining(), 0u);
}

// Each press leaves the career to a screen that stood showing the career
// before it: that screen shows the career as the press left it, as if it
// were shown afresh.
TEST(ShownAfterTheRules, TheSheetAndTheTrainingShowWhatThePressChanged)
{
    const struct {
        const char* press;
        std::function<void(GameRig&)> arrange, act;
        // The screen the press must have refreshed, and how it shows the
        // career afresh.
        std::function<platform::Form&(quindaro::Game&)> screen;
        std::function<void(quindaro::Game&)> showAfresh;
    } cases[] = {
        {"the next week: its training fresh, every spin button up to 5",
         [](GameRig& rig) {
             // The spin buttons as a week with every point spent leaves
             // them: none may rise.
             auto& training = *rig.g().trainingScreen;
             for (int i = 0; i < quindaro::kTrainableSkills; ++i) training.UpDown1[i].setMax(1);
             rig.platform.random.cycleAfterScript = true;  // the week's draws, not followed here
         },
         [](GameRig& rig) { quindaro::PlayAndShowWeek(rig.g()); },
         [](quindaro::Game& g) -> platform::Form& { return g.trainingScreen.object(); },
         [](quindaro::Game& g) { quindaro::ShowTraining(g, quindaro::SpinRange::Fresh); }},
        {"the season's end: the new season's sheet without a rival",
         [](GameRig& rig) { OpenSeasonEnd(rig); }, CloseTheSeason,
         [](quindaro::Game& g) -> platform::Form& { return g.matchFormObject(); },
         [](quindaro::Game& g) { g.showMatchSheet(); }},
        {"the season's end: the skills the years took",
         [](GameRig& rig) {
             auto& g = rig.g();
             g.career.profile->age = 34;  // plays on at 35 with the draw 0
             for (int i = 0; i < quindaro::kTrainableSkills; ++i) testing_support::PlantSkill(g, i, 60);
             quindaro::ShowTraining(g);
             OpenSeasonEnd(rig);
         },
         CloseTheSeason, [](quindaro::Game& g) -> platform::Form& { return g.trainingScreen.object(); },
         [](quindaro::Game& g) { quindaro::ShowTraining(g); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        GameRig rig;
        auto& g = rig.g();
        rig.startCareer("Nico");
        rig.startTraining();
        c.arrange(rig);
        platform::Form& screen = c.screen(g);
        ASSERT_TRUE(screen.isLoaded());
        const std::vector<std::string> before = Shown(screen);

        c.act(rig);

        const std::vector<std::string> shown = Shown(screen);
        c.showAfresh(g);
        const std::vector<std::string> afresh = Shown(screen);
        ASSERT_NE(afresh, before) << "the press changed nothing the screen shows";
        EXPECT_EQ(shown, afresh) << "the screen still shows the career from before the press";
    }
}

}  // namespace
