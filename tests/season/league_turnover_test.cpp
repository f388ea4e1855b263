// The player's league at the season end: relegated clubs replaced by clubs
// from the lower division, strengths drifting, next season's order, and
// the competitions set back.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "career/season_words.h"
#include "season/club_exchange.h"
#include "season/competition_resets.h"
#include "season/strength_drift.h"
#include "state/league.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/season_titles.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "support/rules_rig.h"

namespace {

std::string club(int k) { return "Club " + std::to_string(k); }
std::string lower(int k) { return "Lower " + std::to_string(k); }

// A small league in the store: clubs "Club 0".."Club N" in strength order,
// the final table the other way round, the cup field in file order (the
// strength order turned by one) followed by the lower division.
struct SmallLeague {
    testing_support::RulesRig rig;
    int last;

    SmallLeague(const char* country, int lastTeamIndex) : last(lastTeamIndex)
    {
        rig.startCareer();
        rig.career.league->country = country;
        rig.career.world->lastClubRow = static_cast<std::int16_t>(last);
        auto& table = *rig.career.leagueTable;
        table.byStrength = {};
        table.seasonOrder = {};
        table.tableClubs.clear();
        auto& cup = *rig.career.league;
        cup.cupClubs.clear();
        cup.cupStrengths.clear();
        for (int k = 0; k <= last; ++k) {
            table.byStrength.names.push_back(club(k));
            table.byStrength.strengths.push_back(90 - 3 * k);
            table.tableClubs.push_back(club(last - k));
            table.seasonOrder.names.push_back("?");
            table.seasonOrder.strengths.push_back(-1);
            cup.cupClubs.push_back(club((k + 1) % (last + 1)));
        }
        for (int k = last + 1; k < 45; ++k) cup.cupClubs.push_back(lower(k));
        for (int k = 0; k < 45; ++k) cup.cupStrengths.push_back(40 + k);
        rig.career.profile->club = club(3);
    }
};

// A draw whose rounded 7-fold is t.
double offset(int t) { return t == 7 ? 0.99 : (t + 0.2) / 7.0; }

std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::ranges::sort(v);
    return v;
}

TEST(ClubExchange, ThreeRelegatedClubsNeverPromoteTheSameClub)
{
    SmallLeague t("Alemania", 17);
    const auto cupBefore = t.rig.career.league->cupClubs;
    const auto strengthsBefore = t.rig.career.leagueTable->byStrength.strengths;
    // Place 0 draws entry 20; place 1 draws 20 again, then 26; place 2
    // draws 20 and 26, then 23.
    t.rig.random.push({offset(2), offset(1), offset(7), offset(0), offset(6), offset(3)});
    const int reseedsBefore = t.rig.random.randomizeCalls;

    quindaro::ExchangeRelegatedClubs(t.rig.rules());

    EXPECT_EQ(t.rig.random.remaining(), 0u);
    EXPECT_EQ(t.rig.random.randomizeCalls - reseedsBefore, 6);  // every draw reseeded
    // The table's places 15..17 held clubs 2, 1, 0.
    const int relegated[] = {2, 1, 0};
    const int promotedEntry[] = {20, 26, 23};
    for (int m = 0; m < 3; ++m) {
        const std::string down = club(relegated[m]);
        const std::string up = lower(promotedEntry[m]);
        EXPECT_EQ(t.rig.career.titles->relegated[m], down);
        EXPECT_EQ(t.rig.career.titles->promoted[m], up);
        EXPECT_EQ(t.rig.career.leagueTable->tableClubs.at(15 + m), up);
        EXPECT_EQ(t.rig.career.leagueTable->byStrength.names.at(relegated[m]), up);  // at the relegated club's entry
        EXPECT_EQ(t.rig.career.league->cupClubs.at(promotedEntry[m]), down);
        // The relegated club's cup entry (file order: the strength order
        // turned by one) now holds the promoted club.
        EXPECT_EQ(t.rig.career.league->cupClubs.at((relegated[m] + 17) % 18), up);
    }
    // Strengths stay with the entries; the cup's strengths do not move.
    EXPECT_EQ(t.rig.career.leagueTable->byStrength.strengths, strengthsBefore);
    EXPECT_EQ(t.rig.career.league->cupStrengths.at(20), 60);
    // Every club once: the cup field holds the same clubs, and its league
    // part exactly the clubs of the league.
    EXPECT_EQ(sorted(t.rig.career.league->cupClubs), sorted(cupBefore));
    std::vector<std::string> leaguePart(t.rig.career.league->cupClubs.begin(), t.rig.career.league->cupClubs.begin() + 18);
    EXPECT_EQ(sorted(leaguePart), sorted(t.rig.career.leagueTable->byStrength.names));
}

TEST(ClubExchange, SmallLeaguesAndLeaguesWithoutRelegation)
{
    {
        SCOPED_TRACE("Austria: only the last club");
        SmallLeague t("Austria", 9);
        t.rig.random.push({offset(3)});
        quindaro::ExchangeRelegatedClubs(t.rig.rules());
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_EQ(t.rig.career.titles->relegated[0], club(0));
        EXPECT_EQ(t.rig.career.titles->promoted[0], lower(13));
        EXPECT_EQ(t.rig.career.leagueTable->tableClubs.at(9), lower(13));
        EXPECT_EQ(t.rig.career.leagueTable->tableClubs.at(8), club(1));
        for (int m = 1; m <= 2; ++m) {
            EXPECT_EQ(t.rig.career.titles->relegated[m], "ningún equipo descendido");
            EXPECT_EQ(t.rig.career.titles->promoted[m], "ningún equipo ascendido");
        }
    }
    {
        SCOPED_TRACE("USA: nothing moves");
        SmallLeague t("USA", 9);
        for (int m = 0; m <= 2; ++m) {
            t.rig.career.titles->relegated[m] = "old";
            t.rig.career.titles->promoted[m] = "old";
        }
        const auto table = t.rig.career.leagueTable->tableClubs, clubs = t.rig.career.leagueTable->byStrength.names,
                   cup = t.rig.career.league->cupClubs;
        quindaro::ExchangeRelegatedClubs(t.rig.rules());  // no draw scripted
        EXPECT_EQ(t.rig.career.leagueTable->tableClubs, table);
        EXPECT_EQ(t.rig.career.leagueTable->byStrength.names, clubs);
        EXPECT_EQ(t.rig.career.league->cupClubs, cup);
        for (int m = 0; m <= 2; ++m) {
            EXPECT_EQ(t.rig.career.titles->relegated[m], "ningún equipo descendido");
            EXPECT_EQ(t.rig.career.titles->promoted[m], "ningún equipo ascendido");
        }
    }
}

TEST(ClubExchange, AClubMissingFromTheStrengthOrderStaysWithoutAPromotedClub)
{
    SmallLeague t("Alemania", 17);
    t.rig.career.leagueTable->tableClubs.at(16) = "Stranger";
    t.rig.random.push({offset(0), offset(0)});  // places 0 and 2 only
    quindaro::ExchangeRelegatedClubs(t.rig.rules());
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    EXPECT_EQ(t.rig.career.titles->relegated[1], "Stranger");
    EXPECT_EQ(t.rig.career.titles->promoted[1], "ningún equipo ascendido");
    EXPECT_EQ(t.rig.career.leagueTable->tableClubs.at(16), "Stranger");
    EXPECT_EQ(t.rig.career.titles->promoted[0], lower(18));
    EXPECT_EQ(t.rig.career.titles->promoted[2], lower(20));
}

TEST(ClubExchange, ACupFieldWithoutTheRelegatedClubLosesNoClub)
{
    SmallLeague t("Austria", 9);
    // Club 0 goes down but is missing from the cup field's league part.
    t.rig.career.league->cupClubs.at(9) = "Elsewhere";
    const auto cup = t.rig.career.league->cupClubs;
    t.rig.random.push({offset(0)});
    quindaro::ExchangeRelegatedClubs(t.rig.rules());
    EXPECT_EQ(t.rig.career.leagueTable->byStrength.names.at(0), lower(10));
    EXPECT_EQ(t.rig.career.league->cupClubs, cup);
}

// --- the drift ---------------------------------------------------------------

TEST(StrengthDrift, EachClubMovesByUpToTwoAndTheSeasonRunsWeakestFirst)
{
    SmallLeague t("Austria", 9);
    struct Drift {
        double draw;
        int before;
        int after;
    };
    const Drift drifts[] = {
        {0.1, 70, 72},    // v 0
        {0.125, 70, 72},  // 0.5 rounds to 0
        {0.25, 70, 71},   // v 1
        {0.375, 70, 70},  // 1.5 rounds to 2
        {0.5, 70, 70},    // v 2
        {0.625, 70, 70},  // 2.5 rounds to 2
        {0.75, 70, 69},   // v 3
        {0.875, 70, 68},  // 3.5 rounds to 4
        {0.99, 1, -1},    // no bound below
        {0.0, 200, 202},  // nor above
    };
    for (int i = 0; i <= 9; ++i) {
        t.rig.career.leagueTable->byStrength.strengths.at(i) = drifts[i].before;
        t.rig.random.push({drifts[i].draw});
    }
    const int reseedsBefore = t.rig.random.randomizeCalls;
    t.rig.career.league->clubRow = 7;

    quindaro::DriftClubStrengths(t.rig.rules());

    EXPECT_EQ(t.rig.random.remaining(), 0u);
    EXPECT_EQ(t.rig.random.randomizeCalls - reseedsBefore, 10);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(t.rig.career.leagueTable->byStrength.strengths.at(i), drifts[i].after) << "draw " << drifts[i].draw;
        // Season order: the strength order read from its end.
        EXPECT_EQ(t.rig.career.leagueTable->seasonOrder.names.at(9 - i), club(i));
        EXPECT_EQ(t.rig.career.leagueTable->seasonOrder.strengths.at(9 - i), drifts[i].after);
    }
    // The player's club, fourth in the strength order.
    EXPECT_EQ(t.rig.career.league->clubRow, 3);
    EXPECT_EQ(t.rig.career.leagueTable->seasonOrder.names.at(9 - t.rig.career.league->clubRow), club(3));
}

TEST(StrengthDrift, AClubGoneDownKeepsItsIndex)
{
    SmallLeague t("Alemania", 17);
    t.rig.career.profile->club = "Relegated and signed elsewhere";
    t.rig.career.league->clubRow = 11;
    for (int i = 0; i < 18; ++i) t.rig.draws({0.5});
    quindaro::DriftClubStrengths(t.rig.rules());
    EXPECT_EQ(t.rig.career.league->clubRow, 11);
    EXPECT_EQ(t.rig.career.leagueTable->seasonOrder.names.at(0), club(17));
    EXPECT_EQ(t.rig.career.leagueTable->seasonOrder.strengths.at(0), 90 - 3 * 17);
}

// --- the resets ----------------------------------------------------------------

TEST(CompetitionResets, EveryCompetitionStartsAfresh)
{
    testing_support::RulesRig rig;
    rig.startCareer();
    rig.career.nationalTeam->qualifierPoints = 7;
    for (int k = 0; k <= 2; ++k) rig.career.nationalTeam->contactsOpen[static_cast<std::size_t>(k)] = false;
    rig.career.runs->championsPoints = 9;
    rig.career.runs->cup = quindaro::CupRun::Out;

    quindaro::ResetCompetitions(rig.career);

    EXPECT_EQ(std::to_string(rig.career.nationalTeam->qualifierPoints), "0");
    for (int k = 0; k <= 2; ++k) EXPECT_TRUE(rig.career.nationalTeam->contactsOpen[static_cast<std::size_t>(k)]) << "contact " << k;
    EXPECT_EQ(rig.career.runs->championsPoints, 0);
    EXPECT_EQ(rig.career.runs->cup, quindaro::CupRun::StillIn);
}

// The turn out of a judged qualification keeps its points for the
// tournament's season; any other turn keeps none, and forgets the last.
TEST(CompetitionResets, AJudgedQualificationsPointsStayForTheTournament)
{
    using quindaro::NationalCompetition;
    using quindaro::Qualification;
    const struct {
        NationalCompetition competition;
        Qualification verdict;
        std::optional<int> kept;
    } cases[] = {
        {NationalCompetition::EuroQualifying, Qualification::Qualified, 7},
        {NationalCompetition::WorldCupQualifying, Qualification::NotQualified, 7},
        {NationalCompetition::CopaAmericaQualifying, Qualification::Pending, std::nullopt},
        {NationalCompetition::EuroCup, Qualification::Qualified, std::nullopt},
        {NationalCompetition::WorldCup, Qualification::NotQualified, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.competition) * 10 + static_cast<int>(c.verdict));
        testing_support::RulesRig rig;
        rig.startCareer();
        auto& national = *rig.career.nationalTeam;
        national.competition = c.competition;
        national.qualification = c.verdict;
        national.qualifierPoints = 7;
        national.endedQualifierPoints = 11;  // the qualification before
        quindaro::ResetCompetitions(rig.career);
        EXPECT_EQ(national.endedQualifierPoints, c.kept);
        EXPECT_EQ(national.qualifierPoints, 0);
    }
}

}  // namespace
