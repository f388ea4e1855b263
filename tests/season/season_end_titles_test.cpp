// The season end's rules without the game: the season's titles decided
// (the player of the year, the top scorer, the champion and the cups'
// winners), the counters started again and the season number counted on.
// The press on the break screen that runs them: season_end_test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/season_words.h"
#include "platform/text.h"
#include "season/season_number.h"
#include "season/season_titles.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "support/match_sheet.h"
#include "support/rules_rig.h"

namespace {

// A career begun by «Nico», its first training week run.
struct SeasonEndCareer {
    // The rig is declared before `career`, so the reference binds to an already built rig; members
    // are set up in declaration order.
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;
    std::string club;
    SeasonEndCareer()
    {
        // The club is read only after the career has started, so it holds the player's own club.
        rig.startCareer("Nico");
        rig.startTraining();
        club = career.profile->club;
    }
    // Sets only entry 0, the league goals; the other three goal counts keep what the started
    // career left.
    void goals(int league) { career.record->goals[0] = league; }
    void skillTotal(int total) { testing_support::PlantSkillTotal(rig.rules(), total); }
    std::string scorer(std::size_t k) { return career.record->rankedNames.at(k); }
    // The club out of the cup field's draw range.
    void clubOutOfCupDraw()
    {
        // Entries 0 to 16 are the 17 the cup draw can land on. Each copy of the player's club is
        // replaced, so no draw can pick it.
        for (std::size_t k = 0; k <= 16; ++k) {
            if (career.league->cupClubs.at(k) == club) career.league->cupClubs.at(k) = "Otro club";
        }
    }
};

// The player wins when the goals sum to more than 30 and the total is above 410. Otherwise one
// draw picks from the five best scorers at round(draw × 4): 0.99 gives 3.96, so entry 4. In the
// last case `val` then the cast truncate 30.9 to 30 and 0.9 to 0, so the sum is 30 and a draw at
// 0.3 picks entry 1.
TEST(SeasonTitles, PlayerOfTheYearNeedsMoreThanThirtyGoalsAndATotalAboveFourHundredTen)
{
    struct Case {
        const char* name;
        const char* goals[4];  // league, cup, European, national
        int total;
        // With no draw scripted, the check at the end shows the player's win uses none.
        double draw;      // -1: no draw
        int drawnScorer;  // entry of the five best, -1 for the player
    };
    const Case cases[] = {
        {"31 goals, 411", {"20", "6", "3", "2"}, 411, -1, -1},
        {"30 goals", {"20", "6", "3", "1"}, 411, 0.125, 0},  // round(0.5) is 0
        {"total 410", {"20", "6", "3", "2"}, 410, 0.375, 2},  // round(1.5) is 2
        {"one league goal", {"1", "0", "0", "0"}, 500, 0.99, 4},
        {"whole goals only", {"30.9", "0.9", "0", "0"}, 411, 0.3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonEndCareer t;
        auto& career = t.career;
        for (int k = 0; k <= 3; ++k) career.record->goals[k] = static_cast<int>(platform::val(c.goals[k]));
        t.skillTotal(c.total);
        // A Champions League run, a cup still running and a set UEFA winner keep the other titles
        // from drawing. The only scripted draw is then the player of the year's, which the
        // `remaining()` check confirms.
        career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
        career.runs->cup = quindaro::CupRun::StillIn;
        career.titles->uefaCup = "Ganador";
        if (c.draw >= 0) t.rig.draws({c.draw});
        quindaro::DecideSeasonTitles(t.rig.rules());
        EXPECT_EQ(career.titles->playerOfTheYear,
                  c.drawnScorer < 0 ? "Nico" : t.scorer(static_cast<std::size_t>(c.drawnScorer)));
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

TEST(SeasonTitles, ScorerChampionAndTheClubsCups)
{
    SeasonEndCareer t;
    auto& career = t.career;
    auto& titles = *career.titles;
    // Forty goals and a total of 450 make «Nico» player of the year without a draw. So no case
    // here consumes a draw, which the check after the loop confirms.
    t.goals(40);
    t.skillTotal(450);
    career.leagueTable->tableClubs.at(0) = "Campeón FC";
    struct Case {
        const char *wetin, *wetpo;
        bool champions, uefa, cup;  // the player's club wins
    };
    const Case cases[] = {
        {"Liga de Campeones", "Sigue en competición", true, false, true},
        {"Copa UEFA", "Eliminado", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wetin);
        career.runs->european = quindaro::EuropeanRunOf(c.wetin);
        career.runs->cup = quindaro::CupRunOf(c.wetpo);
        // winners of finals the club lost stay; the club's own win overrides
        titles.championsLeague = "Finalista CL";
        titles.uefaCup = "Finalista UEFA";
        titles.cupWinner = "Finalista Copa";
        quindaro::DecideSeasonTitles(t.rig.rules());
        EXPECT_EQ(titles.topScorer, t.scorer(0));
        EXPECT_EQ(titles.playerOfTheYear, "Nico");
        EXPECT_EQ(titles.champion, "Campeón FC");
        EXPECT_EQ(titles.championsLeague, c.champions ? t.club : "Finalista CL");
        EXPECT_EQ(titles.uefaCup, c.uefa ? t.club : "Finalista UEFA");
        EXPECT_EQ(titles.cupWinner, c.cup ? t.club : "Finalista Copa");
    }
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

// The draws map as champions = round(d × 6), UEFA = 6 + round(d × 6) and cup = round(d × 16). For
// 0.75: 4.5 rounds to 4 (half to even), giving 4, then 10, then 12.
TEST(SeasonTitles, OpenWinnersAreDrawnFromTheirPools)
{
    struct Case {
        double draw;
        int champions, uefa, cup;  // entries of the pools
    };
    const Case cases[] = {
        {0.0, 0, 6, 0},
        {0.999, 6, 12, 16},
        {0.25, 2, 8, 4},    // round(1.5) = 2, round(4) = 4
        {0.75, 4, 10, 12},  // round(4.5) = 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        SeasonEndCareer t;
        auto& career = t.career;
        t.goals(40);
        t.skillTotal(450);
        career.runs->european = quindaro::EuropeanRun::NotQualified;
        career.runs->cup = quindaro::CupRun::Out;
        // The club is out of the cup, and each of its entries is replaced, so the cup draw is
        // taken as it falls.
        t.clubOutOfCupDraw();
        // Reseeds are counted from here because starting the career may reseed too. Each of the
        // three open titles reseeds once before its draw.
        const int reseeds = t.rig.random.randomizeCalls;
        t.rig.draws({c.draw, c.draw, c.draw});
        quindaro::DecideSeasonTitles(t.rig.rules());
        EXPECT_EQ(career.titles->championsLeague, career.pools->europeanClubs.names.at(std::size_t(c.champions)));
        EXPECT_EQ(career.titles->uefaCup, career.pools->europeanClubs.names.at(std::size_t(c.uefa)));
        EXPECT_EQ(career.titles->cupWinner, career.league->cupClubs.at(std::size_t(c.cup)));
        EXPECT_EQ(t.rig.random.randomizeCalls - reseeds, 3);
    }
}

// With a 17-entry pool, 0.5 × 16 gives entry 8 and 0.99 × 16 rounds to 16, both the club, so each
// is drawn again. 0.1875 × 16 gives exactly 3.
TEST(SeasonTitles, TheCupWinnerIsNeverTheClubThatWentOut)
{
    SeasonEndCareer t;
    auto& career = t.career;
    t.goals(40);
    t.skillTotal(450);
    career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
    career.runs->cup = quindaro::CupRun::Out;
    career.titles->uefaCup = "Ganador";
    auto& cup = career.league->cupClubs;
    t.clubOutOfCupDraw();
    cup.at(8) = t.club;
    cup.at(16) = t.club;
    // entry 8 and entry 16 are the club: drawn twice, then entry 3
    t.rig.draws({0.5, 0.99, 0.1875});
    quindaro::DecideSeasonTitles(t.rig.rules());
    EXPECT_EQ(career.titles->cupWinner, cup.at(3));
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

// Points, table points and goal counts are filled with nonzero values. The flags for still being
// in the cup and in Europe start at 0, so the reset has to move every one of them.
TEST(SeasonCounters, StartAgainAtZeroWithTheTableInItsOrder)
{
    SeasonEndCareer t;
    auto& career = t.career;
    const testing_support::SheetWords sheet{career};
    const int n = career.world->lastClubRow;
    for (int k = 0; k <= n; ++k) {
        career.leagueTable->points.at(static_cast<std::size_t>(k)) = 10 + k;
        career.leagueTable->tablePoints.at(static_cast<std::size_t>(k)) = 50 - k;
    }
    for (int k = 0; k < 13; ++k) {
        career.record->scorerGoals.at(static_cast<std::size_t>(k)) = k + 1;
        career.record->rankedGoals.at(static_cast<std::size_t>(k)) = 20 - k;
    }
    // The copies are taken before the reset, so the comparisons show that clubs and scorers keep
    // their order while their numbers go to zero.
    const std::vector<std::string> table = career.leagueTable->tableClubs;
    const std::vector<std::string> ranking = career.record->rankedNames;
    career.nextMatch->matchday = 35;
    career.cups->cupRound = 4;
    career.cups->europeanRound = 7;
    career.cups->inCup = 0;
    career.cups->inEurope = 0;
    // The sheet's round is set to 34, so the "0" read afterwards comes from the reset.
    testing_support::SetRound(career, 34);

    quindaro::ResetSeasonCounters(career);

    EXPECT_EQ(career.nextMatch->matchday, 0);
    EXPECT_EQ(career.cups->cupRound, 0);
    EXPECT_EQ(career.cups->europeanRound, 0);
    EXPECT_EQ(career.cups->inCup, 1);
    EXPECT_EQ(career.cups->inEurope, 1);
    EXPECT_EQ(sheet.sheetRound(), "0");
    for (int k = 0; k <= n; ++k) {
        EXPECT_EQ(career.leagueTable->points.at(static_cast<std::size_t>(k)), 0) << k;
        EXPECT_EQ(career.leagueTable->tablePoints.at(static_cast<std::size_t>(k)), 0) << k;
    }
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(std::to_string(career.record->scorerGoals.at(static_cast<std::size_t>(k))), "0") << k;
        EXPECT_EQ(std::to_string(career.record->rankedGoals.at(static_cast<std::size_t>(k))), "0") << k;
    }
    EXPECT_EQ(career.leagueTable->tableClubs, table);
    EXPECT_EQ(career.record->rankedNames, ranking);
}

TEST(SeasonEnd, TheSeasonNumberCountsOnFromItsWholePart)
{
    const char* cases[][2] = {{"1", "2"}, {"9", "10"}, {"24.6", "25"}};
    for (const auto& c : cases) {
        SeasonEndCareer t;
        t.career.record->season = static_cast<int>(platform::val(c[0]));
        quindaro::AdvanceSeasonNumber(t.career);
        EXPECT_EQ(std::to_string(t.career.record->season), c[1]) << c[0];
    }
}

}  // namespace
