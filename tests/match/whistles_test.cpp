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
#include "state/match_sheet.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"
#include "support/national_words.h"

using Ending = testing_support::EndingRig;
using Break = quindaro::MatchSheetState::Break;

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

// The break has come up at `phase` (the break's title).
::testing::AssertionResult AtBreak(const Ending& t, Break phase)
{
    if (t.view.breaks.empty()) return ::testing::AssertionFailure() << "no break shown";
    if (t.view.breaks.back() != phase || t.career.sheet->breakPhase != phase) {
        return ::testing::AssertionFailure() << "another break shown";
    }
    return ::testing::AssertionSuccess();
}

TEST(Whistles, EachMomentWhistlesOnceAndNeverWithTheSoundsOff)
{
    const Moment moments[] = {
        {"kick-off", Nothing,
         [](Ending& t) {
             t.ownChance();
             t.start();
         },
         "whistleshort.wav"},
        {"second half",
         [](Ending& t) {
             t.quiet(46);
             t.start();
         },
         [](Ending& t) {
             t.ownChance();
             t.continueAfterBreak();
         },
         "whistleshort.wav"},
        {"last twenty minutes after a substitution",
         [](Ending& t) {
             testing_support::SetLineUp(t.career, "en el banquillo");
             t.career.match->kickoffDone = 1;
             t.career.match->nextMinute = 70;
             t.career.match->periodEnd = 70;
             t.career.match->minuteTwips = 69 * 123;
             t.quiet(1);
             t.start();
             ASSERT_TRUE(AtBreak(t, Break::FinalPhase));
         },
         [](Ending& t) {
             t.ownChance();
             t.continueAfterBreak();
         },
         ""},
        {"extra time",
         [](Ending& t) {
             t.career.week->kind = quindaro::MatchKind::Cup;
             t.playLastMinute(1, 1);
             ASSERT_TRUE(AtBreak(t, Break::ExtraTime));
         },
         [](Ending& t) {
             t.ownChance();
             t.continueAfterBreak();
         },
         "whistleshort.wav"},
        {"second leg",
         [](Ending& t) {
             t.career.week->kind = quindaro::MatchKind::EuropeanCup;
             t.career.match->secondLegsDue = 1;
             t.career.runs->european = quindaro::EuropeanRun::UefaCup;
             t.playLastMinute(2, 1);
             ASSERT_TRUE(AtBreak(t, Break::SecondLeg));
         },
         [](Ending& t) {
             t.ownChance();
             t.continueAfterBreak();
         },
         "whistleshort.wav"},
        {"league full time", Nothing, [](Ending& t) { t.playLastMinute(1, 0); }, "10.wav"},
        {"first leg full time",
         [](Ending& t) {
             t.career.week->kind = quindaro::MatchKind::EuropeanCup;
             t.career.match->secondLegsDue = 1;
         },
         [](Ending& t) { t.playLastMinute(0, 0); }, "10.wav"},
        {"cup tie decided in extra time",
         [](Ending& t) { t.career.week->kind = quindaro::MatchKind::Cup; },
         [](Ending& t) { t.playLastMinuteOfExtraTime(2, 1); }, ""},
        {"European tie decided in extra time",
         [](Ending& t) { t.career.week->kind = quindaro::MatchKind::EuropeanCup; },
         [](Ending& t) { t.playLastMinuteOfExtraTime(3, 2); }, ""},
        {"shoot-out and its result",
         [](Ending& t) { t.career.week->kind = quindaro::MatchKind::Cup; },
         [](Ending& t) {
             t.playLastMinuteOfExtraTime(1, 1, {0.5, 0.2});
             t.continueAfterBreak();
         },
         ""},
    };
    for (const auto& moment : moments) {
        for (const bool soundsOn : {true, false}) {
            SCOPED_TRACE(std::string(moment.name) + (soundsOn ? ", sounds on" : ", sounds off"));
            Ending t;
            t.rig.settings.soundsOff = !soundsOn;
            moment.before(t);
            t.rig.port.played.clear();
            moment.at(t);
            const Sounds expected = soundsOn && moment.sound[0] != '\0' ? Sounds{moment.sound} : Sounds{};
            EXPECT_EQ(t.sounds(), expected);
            EXPECT_EQ(t.rig.random.remaining(), 0u);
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
        t.rig.settings.soundsOff = !soundsOn;
        t.career.week->kind = quindaro::MatchKind::EuropeanCup;
        t.career.match->secondLegsDue = 1;
        t.career.runs->european = quindaro::EuropeanRun::UefaCup;

        t.quiet(46);  // minutes 0 to 45
        t.start();
        t.quiet(26 + 21);  // 45 to 70, then 70 to 90
        t.continueAfterBreak();
        ASSERT_TRUE(AtBreak(t, Break::SecondLeg));
        const Sounds firstLeg = {kWhistle, kWhistle, kFinalWhistle};
        EXPECT_EQ(t.sounds(), soundsOn ? firstLeg : Sounds{});

        t.quiet(45);  // minutes 1 to 45 of the second leg
        t.continueAfterBreak();
        ASSERT_TRUE(AtBreak(t, Break::HalfTime));
        const Sounds secondLegKickOff = {kWhistle, kWhistle, kFinalWhistle, kWhistle};
        EXPECT_EQ(t.sounds(), soundsOn ? secondLegKickOff : Sounds{});

        t.quiet(26 + 21);
        t.continueAfterBreak();
        ASSERT_TRUE(AtBreak(t, Break::ExtraTime));
        t.quiet(30);
        t.draws({0.5, 0.2});
        t.continueAfterBreak();
        ASSERT_TRUE(AtBreak(t, Break::ShootOut));
        t.continueAfterBreak();
        const Sounds wholeTie = {kWhistle, kWhistle, kFinalWhistle, kWhistle, kWhistle, kFinalWhistle, kWhistle};
        EXPECT_EQ(t.sounds(), soundsOn ? wholeTie : Sounds{});
        EXPECT_EQ(t.career.sheet->ownGoals, 3);
        EXPECT_EQ(t.career.sheet->opponentGoals, 2);
        EXPECT_TRUE(t.career.match->nextWeekOffered);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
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
        t.score(2, 1);
        t.career.match->kickoffDone = 1;
        t.career.match->nextMinute = 91;
        t.career.match->periodEnd = 90;
        t.career.match->minuteTwips = c.bar;
        t.career.match->chanceSide = quindaro::MatchState::ChanceSide::Opponent;  // the side of the last chance
        t.start();
        EXPECT_EQ(t.sounds(), c.fullTime ? Sounds{kFinalWhistle} : Sounds{});
        EXPECT_EQ(t.career.match->nextWeekOffered, c.fullTime);
        // The line "Ocasión:" stays with the side of the last chance until full time.
        EXPECT_EQ(t.career.match->chanceSide != quindaro::MatchState::ChanceSide::None, !c.fullTime);
        EXPECT_EQ(t.barTwips(), c.bar);
    }
}

// A chance in the 90th minute holds the bar one minute short: no full time
// while the clock waits. Play goes on by itself, the minute is replayed and
// full time comes once; the clock ticking on afterwards changes nothing.
TEST(FullTime, OnceWhenPlayGoesOnAfterAChanceInTheLastMinute)
{
    Ending t;
    t.career.week->kind = quindaro::MatchKind::NationalTeam;  // a qualifier's second leg books its points at full time
    t.career.nationalTeam->match = testing_support::NationalMatchNamed("Partido de clasificación");
    t.career.nationalTeam->qualifierPoints = 2;
    t.career.match->secondLegsDue = 0;
    t.score(1, 0);
    t.career.match->kickoffDone = 1;
    t.career.match->nextMinute = 89;
    t.career.match->periodEnd = 90;
    t.career.match->minuteTwips = 88 * 123;
    t.quiet(1);           // minute 89
    t.opponentChance();   // minute 90
    t.start();
    EXPECT_EQ(t.barTwips(), 89 * 123);
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);

    t.draws({0.1});  // the opponent's chance: no goal
    t.quiet(1);      // minute 90 again
    t.advance(1.1);  // the waiting time of the chance
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_FALSE(t.career.match->nextWeekOffered);
    EXPECT_EQ(std::to_string(t.career.nationalTeam->qualifierPoints), "2");

    t.advance(0.6);  // play goes on
    EXPECT_EQ(t.barTwips(), 90 * 123);
    EXPECT_EQ(t.sounds(), Sounds{kFinalWhistle});
    EXPECT_EQ(std::to_string(t.career.nationalTeam->qualifierPoints), "5");
    EXPECT_TRUE(t.career.match->nextWeekOffered);

    t.advance(10);
    EXPECT_EQ(t.sounds(), Sounds{kFinalWhistle});
    EXPECT_EQ(std::to_string(t.career.nationalTeam->qualifierPoints), "5");
    EXPECT_TRUE(t.career.match->nextWeekOffered);
    EXPECT_EQ(t.career.match->chanceSide, quindaro::MatchState::ChanceSide::None);
    EXPECT_EQ(t.career.match->nextMinute, 90);
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

}  // namespace
