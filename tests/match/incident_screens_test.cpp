// The incidents of a minute on the screens: the message box the match
// waits for, the line-up and the score as the match screen shows them, the
// training screen's button after an injury, and the chance screen coming
// up for the dive's penalty. (The incidents' rules: match/incidents_test.)

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <vector>

#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "match_fixture.h"
#include "life/health_countdown.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "training/training.h"
#include "training/training_screen.h"
#include "support/match_sheet.h"
using quindaro::Health;
using quindaro::HealthWord;

using match_testing::kNoChance;
using match_testing::kNoIncident;
using match_testing::Match;

namespace {

// The draw that rolls x.
double Roll(int x) { return x == 0 ? 0.0 : (x - 0.25) / 3000.0; }

// A match resumed at minute 10 that plays that one minute only; the player's
// records hold known values.
struct OneMinute : Match {
    OneMinute(const std::string& status, int kind, bool dives)
    {
        testing_support::SetLineUp(g, status);
        g.career.week->kind = static_cast<quindaro::MatchKind>(kind);
        g.career.match->kickoffDone = 1;
        g.career.match->nextMinute = 10;
        g.career.match->periodEnd = 10;
        g.career.match->minuteTwips = 20;
        auto& training = quindaro::Training(g.career);
        testing_support::PlantSkillTotal(g, 350);
        training.open = true;
        training.allotmentOpen = {true, true, true, true, true};
        training.dive = dives ? quindaro::TrainingState::Dive::Yes : quindaro::TrainingState::Dive::No;
        quindaro::ShowTraining(g);  // the training screen shows the open week behind the match
        auto& record = *g.career.record;
        record.coach = 3;
        record.fans = -1;
        *g.career.life = {.health = Health::Fit, .weeksOut = 0, .yellowCards = 2};
        rig.platform.sound.played.clear();  // the set-up screen's jingle
    }
    // Minute 10 (again), with the roll x.
    void play(int x)
    {
        g.career.match->nextMinute = 10;
        g.career.match->minuteTwips = 20;
        draws({Roll(x), kNoChance});
        m.start.show();
        m.start.click();
    }
    bool trainingOpen()
    {
        const auto& training = quindaro::Training(g.career);
        bool open = training.open;
        for (bool spin : training.allotmentOpen) open = open && spin;
        return open;
    }
};

const char* const kOn = "titular";

// What the match screen shows while the box is open and after it: the
// line-up in the screen's words, the score, the mood, and the training
// screen's button shut by an injury.
TEST(IncidentScreens, TheMatchScreenShowsWhatTheIncidentChanged)
{
    const struct {
        int x;
        const char* during;  // the line-up shown while the box is open
        const char* lineUp;  // ... and after it
        const char* opponentScore;
        int mood;
        bool trainingOpen;
    } cases[] = {
        {3000, kOn, "recién lesionado", "0", 1, false},
        {2989, kOn, kOn, "1", 3, true},
        {2994, kOn, "expulsado", "0", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        OneMinute t(kOn, 0, false);
        bool boxSeen = false;
        t.rig.platform.host.pushResponder([&](platform::Form& box) {
            boxSeen = true;
            EXPECT_EQ(t.m.lineUpStatus.caption(), c.during);
            EXPECT_EQ(t.m.opponentScore.caption(), "0");
            t.rig.platform.host.defaultResponder(box);
        });
        t.play(c.x);
        EXPECT_TRUE(boxSeen);
        EXPECT_EQ(t.m.lineUpStatus.caption(), c.lineUp);
        EXPECT_EQ(t.m.opponentScore.caption(), c.opponentScore);
        EXPECT_EQ(t.m.ownScore.caption(), "0");
        EXPECT_EQ(t.visibleMood(), c.mood);
        EXPECT_EQ(t.g.trainingScreen.object().Command1.enabled(), c.trainingOpen);
    }
}

// The second yellow card of the match: the screen says he is sent off.
TEST(IncidentScreens, TheSecondYellowShowsThePlayerSentOff)
{
    OneMinute t(kOn, 0, false);
    t.play(3);  // protest: yellow
    t.play(2942);  // a foul: the second card of the match is red
    EXPECT_EQ(t.m.sheetLineUp(), "recién sancionado");
    EXPECT_EQ(t.m.lineUpStatus.caption(), "expulsado");
}

// The chance roll after an injury names the side on the match screen.
TEST(IncidentScreens, TheChanceAfterAnIncidentNamesItsSide)
{
    OneMinute t(kOn, 0, false);
    t.draws({Roll(3000), match_testing::kChance, 0.0, 0.99});
    t.m.start.click();
    EXPECT_EQ(t.m.lineUpStatus.caption(), "recién lesionado");
    EXPECT_EQ(t.m.chanceSide.caption(), "Club A");
}

TEST(IncidentScreens, TheDivePenaltyHandsOverToTheChanceScreen)
{
    for (int x : {2594, 2494}) {
        OneMinute t(kOn, 0, true);
        t.g.career.match->chances = 2;
        // Captions left in colours of an earlier scene; the shot's skill turns red.
        auto& scene = *t.g.chanceScreen;
        const auto shade = [](int i) { return platform::Color::rgb(10 * i, 20, 30); };
        for (int i = 0; i <= 6; ++i) scene.skillCaptions[i].setForeColor(shade(i));
        const auto untouched = platform::Color::rgb(1, 2, 3);
        scene.skillValues[2].setForeColor(untouched);
        t.draws({Roll(x)});
        t.m.start.click();

        ASSERT_EQ(t.rig.messages.size(), 1u) << x;
        EXPECT_EQ(t.rig.messages[0].title, "Simulación");
        EXPECT_EQ(t.rig.messages[0].text, "Te dejas caer en el área y el árbitro pita penalti.");
        EXPECT_EQ(t.rig.messages[0].picture, 8);
        EXPECT_EQ(t.sounds().front(), "14.wav");

        auto& cs = t.g.chanceScreen.object();
        EXPECT_EQ(cs.situationTitle.caption(), "Penalti (después de tirarte)");
        EXPECT_EQ(cs.situationText.caption(), "Todo el estadio espera el penalti.");
        EXPECT_EQ(cs.situationCode, 1);
        EXPECT_EQ(cs.Label1[0].caption(), "Tu tercera ocasión de gol");
        EXPECT_EQ(cs.skillCaptions[4].foreColor(), platform::Color::rgb(255, 0, 0));
        EXPECT_EQ(cs.skillValues[4].foreColor(), platform::Color::rgb(255, 0, 0));
        for (int i : {0, 1, 3, 5}) EXPECT_EQ(cs.skillValues[i].foreColor(), shade(i)) << i;
        EXPECT_EQ(cs.skillValues[2].foreColor(), untouched);
        for (int i = 0; i <= 11; ++i) EXPECT_TRUE(cs.Image16[i].enabled());
        EXPECT_EQ(t.g.career.match->chances, 3);
        EXPECT_EQ(t.m.chanceSide.caption(), "Club A");
        EXPECT_TRUE(t.m.isVisible());
        EXPECT_TRUE(cs.isVisible());
        EXPECT_EQ(t.g.stage().activeForm(), &cs);
        // The match screen takes no input while the penalty waits.
        t.m.start.show();
        t.m.start.click();
        EXPECT_EQ(t.g.career.match->nextMinute, 10);
        EXPECT_EQ(t.m.Command1.visible(), false);
        t.m.start.hide();

        // The penalty is scored; "Continuar" hands back.
        testing_support::PlantSkill(t.g, 4, 45);  // his set pieces
        cs.Image16[0].mouseDown(platform::MouseButton::Left, 0, 5, 5);
        t.advance(0.25);
        t.draws({0.1, 0.9});  // past the keeper, the skill doubled
        cs.Image16[0].mouseUp(platform::MouseButton::Left, 0, 5, 5);
        EXPECT_EQ(t.m.ownScore.caption(), "1");
        EXPECT_EQ(t.g.career.week->playerGoals, 1);
        t.draws({0.1});
        cs.Command1.click();
        // The minute was not finished: the bar and the loop's start are as before.
        EXPECT_EQ(t.g.career.match->nextMinute, 10);
        EXPECT_EQ(t.barTwips(), 20);
        EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceClosed);  // the chance screen's "Continuar"

        // A second later play goes on from the same minute, with a new roll.
        t.draws({kNoIncident, kNoChance});
        t.advance(1.2);
        EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::Idle);
        EXPECT_EQ(t.g.career.match->nextMinute, 10);
        EXPECT_EQ(t.barTwips(), 10 * 123);
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    }
}

// While the box of an incident is open the match waits inside the minute:
// the clock has nothing to do, and the match goes on once the box closes.
TEST(IncidentScreens, TheMatchWaitsForTheIncidentBox)
{
    Match t;
    t.g.career.record->fans = 0;
    t.quiet(5);
    t.draws({Roll(2993), kNoChance});
    t.quiet(40);
    bool asked = false;
    t.rig.platform.host.pushResponder([&](platform::Form& form) {
        auto& box = dynamic_cast<quindaro::MessageBox&>(form);
        asked = true;
        EXPECT_EQ(box.Label1.caption(), "Entrada limpia");
        EXPECT_EQ(t.g.career.match->nextMinute, 4);
        const std::size_t left = t.rig.platform.random.remaining();
        t.advance(5);  // thousands of ticks
        EXPECT_EQ(t.rig.platform.random.remaining(), left);
        EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::Idle);
        EXPECT_EQ(t.g.career.match->autoResume, false);
        EXPECT_EQ(t.g.career.match->nextMinute, 4);
        EXPECT_EQ(std::to_string(t.g.career.record->fans), "0");  // the effect follows the box
        box.Label3.click();
    });
    t.m.start.click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(std::to_string(t.g.career.record->fans), "1");
    EXPECT_EQ(t.g.career.match->nextMinute, 45);
    EXPECT_TRUE(t.g.betweenPeriodsScreen.object().isVisible());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

}  // namespace
