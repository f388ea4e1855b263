// The national cup's and the European cups' weeks: which matchdays bring a
// tie, the opponent drawn from its pool, the own club and clubs already met
// drawn again, and the next-match record the tie leaves.

#include <gtest/gtest.h>

#include <string>
#include "career/season_words.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"
#include "support/match_sheet.h"

using week_testing::RuleCareer;

namespace {

// Austria, ten clubs: the own club is entry `club` of the cup field.
constexpr int kAustria = 6;

// One cup-draw scenario. The count of beaten entries becomes cupRound, and the queued draws are
// used in order until the expected entry of the 45-club field is reached.
struct CupCase {
    const char* name;
    int matchday;
    int ownEntry;                 // the club's place in the file order
    std::vector<int> beaten;      // cup-field entries beaten in earlier rounds
    // Uniform draws fed to the rig's random source, one per pick; a case lists a second value only
    // when the first pick must be rejected.
    std::vector<double> draws;
    int entry;                    // the cup-field entry that plays
};

TEST(CupScheduling, DrawsTheRoundsOpponent)
{
    // Traced from the cases: round 1 takes entry 10 plus draw×34 rounded (0.9999 gives 44), round
    // 2 entry 12 plus draw×20 (0.25 gives 17), round 3 entry 6 plus draw×15, round 4 draw×18 and
    // round 6 draw×10, with halves rounded to even. The own club moves the pick one entry up. A
    // beaten club forces a fresh draw: 2/18 in round 4 lands on own entry 2, shifts onto beaten
    // entry 3, and the redraw 5/18 gives 5.
    const CupCase cases[] = {
        {"round 1, lowest entry", 1, 2, {}, {0.0}, 10},
        {"round 1, highest entry", 1, 2, {}, {0.9999}, 44},
        {"round 1 never looks at beaten clubs", 1, 2, {27}, {0.5}, 27},
        {"round 2", 5, 2, {40}, {0.25}, 17},
        {"round 3, half to even", 15, 2, {40, 30}, {0.1}, 8},  // 1.5 rounds to 2
        {"round 6, half to even down", 29, 2, {40, 30, 20, 18, 15}, {0.05}, 0},
        {"own club drawn: the next entry", 17, 2, {40, 30, 20}, {2.0 / 18}, 3},
        {"beaten club drawn again", 5, 2, {17}, {0.25, 0.4}, 20},
        {"own-club shift onto a beaten club", 17, 2, {40, 3, 20}, {2.0 / 18, 5.0 / 18}, 5},
        {"last beaten entry checked in the final", 29, 9, {12, 13, 14, 15, 4}, {0.4, 0.0}, 0},
    };
    for (const CupCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleCareer t(kAustria, c.ownEntry);
        auto& rig = t.rig;
        const testing_support::SheetWords m{t.rig.career};
        // The field holds 45 entries, so 44 is the highest entry a draw can reach.
        ASSERT_EQ(static_cast<int>(rig.career.league->cupClubs.size()), 45);
        // Guards the own-club cases: the shift only shows if ownEntry really is the own side's
        // place in the field.
        ASSERT_EQ(rig.career.league->cupClubs.at(c.ownEntry), rig.career.nextMatch->ownSide);
        t.rig.career.cups->inCup = 1;
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        // cupRound counts the rounds already played, matching the beaten list; the call raises it
        // by one.
        t.rig.career.cups->cupRound = static_cast<std::int16_t>(c.beaten.size());
        for (std::size_t k = 0; k < c.beaten.size(); ++k) {
            // Slot k of cupRivals holds the club beaten in round k+1.
            rig.career.runs->cupRivals[k] = rig.career.league->cupClubs.at(c.beaten[k]);
        }
        // Starting at home makes the expected Away prove that the venue flips.
        rig.career.nextMatch->venue = quindaro::Venue::Home;
        // This flag and the two own goals start opposite to what a scheduled tie leaves, so the
        // checks below show that the call sets the flag and puts the goal labels back to 0.
        rig.career.match->kickOffOffered = false;
        t.rig.career.sheet->ownGoals = 2;
        for (double r : c.draws) t.rig.random.push({r});

        quindaro::ScheduleCupMatch(rig.rules());

        // An empty queue proves the draw used exactly the listed values, so no case redraws more
        // or fewer times than it shows.
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_EQ(rig.career.nextMatch->opponent, rig.career.league->cupClubs.at(c.entry));
        // The strength comes from the same entry as the name, through RecordStrength::Of.
        EXPECT_EQ(rig.career.nextMatch->opponentStrength, quindaro::RecordStrength::Of(rig.career.league->cupStrengths.at(c.entry)));
        // The round shown on the sheet and as the match's matchday is the new cupRound, e.g. "3"
        // after two beaten clubs.
        const std::string round = std::to_string(c.beaten.size() + 1);
        EXPECT_EQ(t.rig.career.cups->cupRound, static_cast<int>(c.beaten.size()) + 1);
        EXPECT_EQ(m.sheetRound(), round);
        EXPECT_EQ(quindaro::MatchdayText(rig.career.nextMatch->matchday), round);
        EXPECT_EQ(m.sheetCompetition(), "Partido de copa");
        EXPECT_EQ(rig.career.nextMatch->kind, quindaro::NextMatchKind::Cup);
        EXPECT_EQ(rig.career.nextMatch->venue, quindaro::Venue::Away);
        EXPECT_EQ(t.rig.career.week->kind, quindaro::MatchKind::Cup);
        EXPECT_EQ(rig.career.cycle->specialMatchThisWeek, 1);
        EXPECT_TRUE(rig.career.match->kickOffOffered);
        EXPECT_EQ(m.sheetOwnGoals(), "0");
        EXPECT_EQ(m.sheetOpponentGoals(), "0");
    }
}

// Each round avoids exactly the clubs beaten in the season's earlier rounds:
// the club beaten last is drawn again, while a name standing in the next
// place (as a loaded career may hold one) is taken like any other.
TEST(CupScheduling, EachRoundAvoidsTheClubsBeatenBeforeIt)
{
    // Matchdays of rounds 1 to 6, each with the entry that a draw of 0 picks in that round.
    struct Round {
        int matchday;
        int firstEntry;  // the entry the draw 0 gives
    } rounds[] = {{1, 10}, {5, 12}, {15, 6}, {17, 0}, {27, 0}, {29, 0}};
    // k is the number of rounds already played, so cupRound is k and rival slots 0 to k-1 are
    // filled.
    for (int k = 0; k < 6; ++k) {
        const Round& round = rounds[k];
        // The drawn club sits either in the last beaten slot k-1, which must be avoided, or in
        // slot k, beyond the rounds played, which must not be.
        for (const bool beatenLast : {true, false}) {
            if (beatenLast && k == 0) continue;  // nobody is beaten before the first round
            SCOPED_TRACE("round " + std::to_string(k + 1) + (beatenLast ? ", drawn club beaten last" : ", drawn club next"));
            RuleCareer t(kAustria, 2);
            auto& rig = t.rig;
            t.rig.career.cups->inCup = 1;
            t.rig.career.week->matchday = static_cast<std::int16_t>(round.matchday);
            t.rig.career.cups->cupRound = static_cast<std::int16_t>(k);
            // earlier rounds' clubs from the end of the field, never drawn here
            for (int e = 0; e < k; ++e) rig.career.runs->cupRivals[static_cast<std::size_t>(e)] = rig.career.league->cupClubs.at(40 + e);
            const std::string drawn = rig.career.league->cupClubs.at(round.firstEntry);
            rig.career.runs->cupRivals[static_cast<std::size_t>(beatenLast ? k - 1 : k)] = drawn;
            t.rig.random.push({0.0});
            // The 0.5 redraw is queued only when the first pick is to be rejected; the empty-queue
            // check then shows that no redraw happened in the other case.
            if (beatenLast) t.rig.random.push({0.5});

            quindaro::ScheduleCupMatch(rig.rules());

            EXPECT_EQ(t.rig.random.remaining(), 0u);
            if (beatenLast) {
                EXPECT_NE(rig.career.nextMatch->opponent, drawn);
            } else {
                EXPECT_EQ(rig.career.nextMatch->opponent, drawn);
            }
        }
    }
}

// Weeks without a cup tie: only the kind of match goes back to the league.
TEST(CupScheduling, NoTieOffTheCupMatchdaysOrOnceOut)
{
    // stillIn is written to inCup. Matchdays 0, 2, 16 and 30 hold no cup round, while 1 and 29 are
    // cup matchdays skipped because the club is out.
    struct Case {
        int matchday;
        int stillIn;
    } cases[] = {{2, 1}, {16, 1}, {30, 1}, {0, 1}, {1, 0}, {29, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchday);
        RuleCareer t(kAustria, 2);
        const testing_support::SheetWords m{t.rig.career};
        t.rig.career.cups->inCup = static_cast<std::int16_t>(c.stillIn);
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        // Starting as Cup shows that the call turns the week back to League.
        t.rig.career.week->kind = quindaro::MatchKind::Cup;
        t.rig.career.cups->cupRound = 2;
        // The opponent, venue and own goals carry values that a tie would overwrite; they must
        // survive unchanged.
        t.rig.career.nextMatch->opponent = "Rival";
        t.rig.career.nextMatch->venue = quindaro::Venue::Home;
        t.rig.career.sheet->ownGoals = 3;
        quindaro::ScheduleCupMatch(t.rig.rules());
        EXPECT_EQ(t.rig.career.week->kind, quindaro::MatchKind::League);
        EXPECT_EQ(t.rig.career.cups->cupRound, 2);
        EXPECT_EQ(t.rig.career.cycle->specialMatchThisWeek, 0);
        EXPECT_EQ(t.rig.career.nextMatch->opponent, "Rival");
        EXPECT_EQ(t.rig.career.nextMatch->venue, quindaro::Venue::Home);
        EXPECT_EQ(m.sheetOwnGoals(), "3");
    }
}

// The venue of the cup tie is the other one than the record holds.
TEST(CupScheduling, VenueFlips)
{
    // Home turns to Away and Away to Home; any third word, such as the stadium one here, is
    // expected to give Home.
    for (const char* venue : {"Partido en casa", "Partido fuera de casa", "Estadio del Mundial"}) {
        RuleCareer t(kAustria, 2);
        t.rig.career.cups->inCup = 1;
        t.rig.career.week->matchday = 1;
        t.rig.career.nextMatch->venue = quindaro::VenueOf(venue);
        t.rig.random.push({0.0});
        quindaro::ScheduleCupMatch(t.rig.rules());
        EXPECT_EQ(std::string(quindaro::VenueWord(t.rig.career.nextMatch->venue)),
                  std::string(venue) == "Partido en casa" ? "Partido fuera de casa" : "Partido en casa");
    }
}

// One European draw. tiesBefore sets both tie counters, and in the cases tie 1 falls on matchday
// 3, tie 2 on 9, tie 3 on 13, tie 4 on 19, tie 5 on 23 and tie 7 on 31.
struct EuropeanCase {
    const char* name;
    const char* competition;
    int matchday;
    int tiesBefore;               // Form2.cu and Form2.Rundeue before the step
    int ownEntry;                 // -1: the club is not in the pool
    std::vector<int> met;         // pool entries met in earlier ties
    std::vector<double> draws;
    int entry;
};

TEST(EuropeanScheduling, DrawsTheTiesOpponent)
{
    // Traced from the cases, every tie picks pool entry draw×24 with halves to even (0.0625 gives
    // 1.5, then 2). The own entry moves the pick one up, even past 24 to 25, and a met club forces
    // a redraw: 9/24 hits met entry 9, and 10/24 then gives 10.
    const EuropeanCase cases[] = {
        {"UEFA cup tie 1", "Copa UEFA", 3, 0, -1, {}, {0.0}, 0},
        {"Liga de Campeones tie 2", "Liga de Campeones", 9, 1, -1, {20}, {0.5}, 12},
        {"half to even", "Copa UEFA", 13, 2, -1, {1, 3}, {0.0625}, 2},  // 1.5 rounds to 2
        {"highest entry", "Copa UEFA", 19, 3, -1, {1, 2, 3}, {0.9999}, 24},
        {"own club drawn: the next entry", "Copa UEFA", 3, 0, 5, {}, {5.0 / 24}, 6},
        {"own club as the last drawable entry", "Copa UEFA", 3, 0, 24, {}, {0.9999}, 25},
        {"a club met before drawn again", "Copa UEFA", 23, 4, -1, {1, 9, 3, 4}, {9.0 / 24, 10.0 / 24}, 10},
        {"shift onto a club met before", "Liga de Campeones", 31, 6, 5, {0, 6, 1, 2, 3, 4}, {5.0 / 24, 7.0 / 24}, 7},
        {"the sixth tie's club drawn again", "Liga de Campeones", 31, 6, -1, {0, 1, 2, 3, 4, 9}, {9.0 / 24, 10.0 / 24}, 10},
    };
    for (const EuropeanCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleCareer t(kAustria, 2);
        auto& rig = t.rig;
        const testing_support::SheetWords m{t.rig.career};
        const auto& europe = rig.career.pools->europeanClubs;
        // The pool has 30 names, more than entry 25, the highest the own-club shift reaches.
        ASSERT_EQ(europe.names.size(), 30u);
        t.rig.career.cups->inEurope = 1;
        rig.career.runs->european = quindaro::EuropeanRunOf(c.competition);
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        t.rig.career.cups->nextEuropeanMatchday = static_cast<std::int16_t>(c.tiesBefore);
        t.rig.career.cups->europeanRound = static_cast<std::int16_t>(c.tiesBefore);
        // With -1 the own side keeps its league name, which is not in the pool; otherwise it is
        // renamed to that pool entry so the draw can land on it.
        if (c.ownEntry >= 0) rig.career.nextMatch->ownSide = europe.names.at(std::size_t(c.ownEntry));
        for (std::size_t k = 0; k < c.met.size(); ++k) {
            rig.career.runs->europeanRivals[k] = europe.names.at(std::size_t(c.met[k]));
        }
        rig.career.nextMatch->venue = quindaro::Venue::Home;
        // Starts at 0, so the later check that it is 1 proves the call sets it.
        rig.career.match->secondLegsDue = 0;
        rig.career.match->kickOffOffered = false;
        for (double r : c.draws) t.rig.random.push({r});

        quindaro::ScheduleEuropeanMatch(rig.rules());

        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_EQ(rig.career.nextMatch->opponent, europe.names.at(std::size_t(c.entry)));
        EXPECT_EQ(rig.career.nextMatch->opponentStrength, quindaro::RecordStrength::Of(europe.strengths.at(std::size_t(c.entry))));
        const std::string tie = std::to_string(c.tiesBefore + 1);
        // Both counters step from tiesBefore to tiesBefore+1, and the same number becomes the
        // sheet's round and the match's matchday.
        EXPECT_EQ(t.rig.career.cups->nextEuropeanMatchday, c.tiesBefore + 1);
        EXPECT_EQ(t.rig.career.cups->europeanRound, c.tiesBefore + 1);
        EXPECT_EQ(m.sheetRound(), tie);
        EXPECT_EQ(quindaro::MatchdayText(rig.career.nextMatch->matchday), tie);
        EXPECT_EQ(m.sheetCompetition(), c.competition);
        // The kind word of the next match equals the competition name.
        EXPECT_EQ(std::string(quindaro::NextMatchKindWord(rig.career.nextMatch->kind)), c.competition);
        EXPECT_EQ(t.rig.career.week->kind, quindaro::MatchKind::EuropeanCup);
        EXPECT_EQ(rig.career.cycle->specialMatchThisWeek, 1);
        EXPECT_EQ(rig.career.match->secondLegsDue.value(), 1);
        EXPECT_TRUE(rig.career.match->kickOffOffered);
        // The venue is left to the week's alternation.
        EXPECT_EQ(rig.career.nextMatch->venue, quindaro::Venue::Home);
    }
}

TEST(EuropeanScheduling, NoTieOffTheCalendar)
{
    // Per the cases, the own goals go back to 0 whenever the club is in Europe and in a
    // competition, even in a week with no tie; when the club is out of Europe or unqualified they
    // stay 3.
    struct Case {
        const char* name;
        int inEurope;
        const char* competition;
        int matchday;
        int cu;
        bool goalsReset;  // the club is in Europe: the goal labels go to 0
    } cases[] = {
        {"out of Europe", 0, "Copa UEFA", 3, 0, false},
        {"not in a competition", 1, "No clasificado", 3, 0, false},
        {"not this tie's matchday", 1, "Copa UEFA", 4, 0, true},
        {"a later tie's matchday", 1, "Liga de Campeones", 9, 0, true},
        {"after the final", 1, "Copa UEFA", 31, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleCareer t(kAustria, 2);
        const testing_support::SheetWords m{t.rig.career};
        t.rig.career.cups->inEurope = static_cast<std::int16_t>(c.inEurope);
        // "No clasificado" yields a run with no competition while inEurope stays 1.
        t.rig.career.runs->european = quindaro::EuropeanRunOf(c.competition);
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        // Both counters take cu; with 7 ties played, matchday 31 brings no tie.
        t.rig.career.cups->nextEuropeanMatchday = static_cast<std::int16_t>(c.cu);
        t.rig.career.cups->europeanRound = static_cast<std::int16_t>(c.cu);
        t.rig.career.nextMatch->opponent = "Rival";
        t.rig.career.sheet->ownGoals = 3;
        quindaro::ScheduleEuropeanMatch(t.rig.rules());
        // Neither counter moves when no tie is played.
        EXPECT_EQ(t.rig.career.cups->nextEuropeanMatchday, c.cu);
        EXPECT_EQ(t.rig.career.cups->europeanRound, c.cu);
        EXPECT_EQ(t.rig.career.week->kind, quindaro::MatchKind::League);
        EXPECT_EQ(t.rig.career.cycle->specialMatchThisWeek, 0);
        EXPECT_EQ(t.rig.career.nextMatch->opponent, "Rival");
        EXPECT_EQ(m.sheetOwnGoals(), c.goalsReset ? "0" : "3");
    }
}

}  // namespace
