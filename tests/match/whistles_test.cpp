// The referee: one whistle at each kick-off and restart, the final whistle
// at full time, none while the sounds are off; and full time is whistled
// and evaluated once, only when the minute bar stands at the 90th minute.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career/season_words.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/season_runs.h"
#include "support/national_words.h"
#include "full_time_fixture.h"
#include "support/match_sheet.h"

using match_testing::Ending;

namespace {

const std::string kWhistle = "whistleshort.wav";
const std::string kFinalWhistle = "10.wav";
using Sounds = std::vector<std::string>;

// A moment of the match: what leads up to it, and the moment itself.
struct Moment {
    const char* name;
    std::function<void(Ending&)> before;
    std::function<void(Ending&)> at;
    const char* sound;  // "" for none
};

void Nothing(Ending&) {}

TEST(Whistles, EachMomentWhistlesOnceAndNeverWithTheSoundsOff)
{
    const Moment moments[] = {
        {"kick-off", Nothing,
         [](Ending& t) {
             t.ownChance();
             t.m.start.click();
         },
         "whistleshort.wav"},
        {"second half",
         [](Ending& t) {
             t.quiet(46);
             t.m.start.click();
         },
         [](Ending& t) {
             t.ownChance();
             t.hz.Command1.click();
         },
         "whistleshort.wav"},
        {"last twenty minutes after a substitution",
         [](Ending& t) {
             testing_support::SetLineUp(t.g, "en el banquillo");
             t.g.career.match->kickoffDone = 1;
             t.g.career.match->nextMinute = 70;
             t.g.career.match->periodEnd = 70;
             t.g.career.match->minuteTwips = 69 * 123;
             t.quiet(1);
             t.m.start_Click();
             ASSERT_EQ(t.hz.Label5.caption(), "Recta final");
         },
         [](Ending& t) {
             t.ownChance();
             t.hz.Command1.click();
         },
         ""},
        {"extra time",
         [](Ending& t) {
             t.g.career.week->kind = quindaro::MatchKind::Cup;
             t.playLastMinute("1", "1");
             ASSERT_EQ(t.hz.Label5.caption(), "Prórroga");
         },
         [](Ending& t) {
             t.ownChance();
             t.hz.Command1.click();
         },
         "whistleshort.wav"},
        {"second leg",
         [](Ending& t) {
             t.g.career.week->kind = quindaro::MatchKind::EuropeanCup;
             t.g.career.match->secondLegsDue = 1;
             t.g.career.runs->european = quindaro::EuropeanRun::UefaCup;
             t.playLastMinute("2", "1");
             ASSERT_EQ(t.hz.Label5.caption(), "Partido de vuelta");
         },
         [](Ending& t) {
             t.ownChance();
             t.hz.Command1.click();
         },
         "whistleshort.wav"},
        {"league full time", Nothing, [](Ending& t) { t.playLastMinute("1", "0"); }, "10.wav"},
        {"first leg full time",
         [](Ending& t) {
             t.g.career.week->kind = quindaro::MatchKind::EuropeanCup;
             t.g.career.match->secondLegsDue = 1;
         },
         [](Ending& t) { t.playLastMinute("0", "0"); }, "10.wav"},
        {"cup tie decided in extra time",
         [](Ending& t) { t.g.career.week->kind = quindaro::MatchKind::Cup; },
         [](Ending& t) { t.playLastMinuteOfExtraTime("2", "1"); }, ""},
        {"European tie decided in extra time",
         [](Ending& t) { t.g.career.week->kind = quindaro::MatchKind::EuropeanCup; },
         [](Ending& t) { t.playLastMinuteOfExtraTime("3", "2"); }, ""},
        {"shoot-out and its result",
         [](Ending& t) { t.g.career.week->kind = quindaro::MatchKind::Cup; },
         [](Ending& t) {
             t.playLastMinuteOfExtraTime("1", "1", {0.5, 0.2});
             t.hz.Command1.click();
         },
         ""},
    };
    for (const auto& moment : moments) {
        for (const bool soundsOn : {true, false}) {
            SCOPED_TRACE(std::string(moment.name) + (soundsOn ? ", sounds on" : ", sounds off"));
            Ending t;
            t.g.settings.soundsOff = !soundsOn;
            moment.before(t);
            t.rig.platform.sound.played.clear();
            moment.at(t);
            const Sounds expected = soundsOn && moment.sound[0] != '\0' ? Sounds{moment.sound} : Sounds{};
            EXPECT_EQ(t.sounds(), expected);
            EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
        }
    }
}

// A whole European tie in one week, level throughout: both legs, extra time
// and the shoot-out. The second leg kicks off with one whistle.
TEST(Whistles, AWholeTieInOneWeek)
{
    for (const bool soundsOn : {true, false}) {
        SCOPED_TRACE(soundsOn ? "sounds on" : "sounds off");
        Ending t;
        t.g.settings.soundsOff = !soundsOn;
        t.g.career.week->kind = quindaro::MatchKind::EuropeanCup;
        t.g.career.match->secondLegsDue = 1;
        t.g.career.runs->european = quindaro::EuropeanRun::UefaCup;
        auto& hz = t.hz;

        t.quiet(46);  // minutes 0 to 45
        t.m.start.click();
        t.quiet(26 + 21);  // 45 to 70, then 70 to 90
        hz.Command1.click();
        ASSERT_EQ(hz.Label5.caption(), "Partido de vuelta");
        const Sounds firstLeg = {kWhistle, kWhistle, kFinalWhistle};
        EXPECT_EQ(t.sounds(), soundsOn ? firstLeg : Sounds{});

        t.quiet(45);  // minutes 1 to 45 of the second leg
        hz.Command1.click();
        ASSERT_EQ(hz.Label5.caption(), "Descanso");
        const Sounds secondLegKickOff = {kWhistle, kWhistle, kFinalWhistle, kWhistle};
        EXPECT_EQ(t.sounds(), soundsOn ? secondLegKickOff : Sounds{});

        t.quiet(26 + 21);
        hz.Command1.click();
        ASSERT_EQ(hz.Label5.caption(), "Prórroga");
        t.quiet(30);
        t.draws({0.5, 0.2});
        hz.Command1.click();
        ASSERT_EQ(hz.Label5.caption(), "Tanda de penaltis");
        hz.Command1.click();
        const Sounds wholeTie = {kWhistle, kWhistle, kFinalWhistle, kWhistle, kWhistle, kFinalWhistle, kWhistle};
        EXPECT_EQ(t.sounds(), soundsOn ? wholeTie : Sounds{});
        EXPECT_EQ(t.m.ownScore.caption(), "3");
        EXPECT_EQ(t.m.opponentScore.caption(), "2");
        EXPECT_TRUE(t.m.Command1.visible());
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    }
}

// Full time comes only with the bar at exactly 90 minutes of 123 twips;
// the minute loop has nothing left to play here.
TEST(FullTime, OnlyWhenTheBarStandsAtTheNinetiethMinute)
{
    const struct {
        const char* what;
        int bar;
        bool fullTime;
    } cases[] = {
        {"90 minutes", 90 * 123, true},       {"one minute short", 89 * 123, false},
        {"one twip short", 90 * 123 - 1, false}, {"one twip over", 90 * 123 + 1, false},
        {"one minute over", 91 * 123, false},  {"30 minutes of extra time", 30 * 123, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ending t;
        t.score("2", "1");
        t.g.career.match->kickoffDone = 1;
        t.g.career.match->nextMinute = 91;
        t.g.career.match->periodEnd = 90;
        t.g.career.match->minuteTwips = c.bar;
        t.g.career.match->chanceSide = quindaro::MatchState::ChanceSide::Opponent;  // the side of the last chance
        t.m.start_Click();
        EXPECT_EQ(t.sounds(), c.fullTime ? Sounds{kFinalWhistle} : Sounds{});
        EXPECT_EQ(t.m.Command1.visible(), c.fullTime);
        EXPECT_EQ(t.m.Label2[12].visible(), !c.fullTime);
        EXPECT_EQ(t.barTwips(), c.bar);
    }
}

// A chance in the 90th minute holds the bar one minute short: no full time
// while the clock waits. Play goes on by itself, the minute is replayed and
// full time comes once; the clock ticking on afterwards changes nothing.
TEST(FullTime, OnceWhenPlayGoesOnAfterAChanceInTheLastMinute)
{
    Ending t;
    t.g.career.week->kind = quindaro::MatchKind::NationalTeam;  // a qualifier's second leg books its points at full time
    t.g.career.nationalTeam->match = testing_support::NationalMatchNamed("Partido de clasificación");
    t.g.career.nationalTeam->qualifierPoints = 2;
    t.g.career.match->secondLegsDue = 0;
    t.score("1", "0");
    t.g.career.match->kickoffDone = 1;
    t.g.career.match->nextMinute = 89;
    t.g.career.match->periodEnd = 90;
    t.g.career.match->minuteTwips = 88 * 123;
    t.quiet(1);           // minute 89
    t.opponentChance();   // minute 90
    t.m.start_Click();
    EXPECT_EQ(t.barTwips(), 89 * 123);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);

    t.draws({0.1});  // the opponent's chance: no goal
    t.quiet(1);      // minute 90 again
    t.advance(1.1);  // the waiting time of the chance
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_FALSE(t.m.Command1.visible());
    EXPECT_EQ(std::to_string(t.g.career.nationalTeam->qualifierPoints), "2");

    t.advance(0.6);  // play goes on
    EXPECT_EQ(t.barTwips(), 90 * 123);
    EXPECT_EQ(t.sounds(), Sounds{kFinalWhistle});
    EXPECT_EQ(std::to_string(t.g.career.nationalTeam->qualifierPoints), "5");
    EXPECT_TRUE(t.m.Command1.visible());

    t.advance(10);
    EXPECT_EQ(t.sounds(), Sounds{kFinalWhistle});
    EXPECT_EQ(std::to_string(t.g.career.nationalTeam->qualifierPoints), "5");
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_FALSE(t.m.Label2[12].visible());
    EXPECT_EQ(t.g.career.match->nextMinute, 90);
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

}  // namespace
