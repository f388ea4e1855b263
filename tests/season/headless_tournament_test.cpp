// A national tournament and the international club cup played from the
// draw to the final by their rules and the match engine alone, with no
// game and no screen: a recording view stands for the match screen; the
// draws are scripted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "season/inter_cup_setup.h"
#include "season/national_tournament.h"
#include "season/national_tournament_setup.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/tournaments.h"
#include "support/rules_rig.h"
#include "support/recording_view.h"

namespace {

using quindaro::MatchEnd;
using quindaro::Tournament;
using quindaro::TournamentState;
using Break = quindaro::MatchSheetState::Break;
namespace bar = quindaro::bar;

// Draws of one minute: no incident, no chance.
constexpr double kNoIncident = 0.5;
constexpr double kNoChance = 0.0;

// How a match ends, as the engine plays it.
struct Played {
    int own, opponent;         // after 90 minutes
    int ownAfter = -1, opponentAfter = -1;  // after extra time; -1: none
    bool shootOutWon = false;  // level after extra time: the shoot-out
};

struct HeadlessTournament {
    testing_support::RulesRig rig;
    testing_support::RecordingView view{rig.career};

    HeadlessTournament()
    {
        rig.startTraining();
        auto& c = rig.career;
        c.profile->name = "Nico";
        c.profile->club = "Club A";
        c.league->country = "Alemania";
        c.nextMatch->ownSide = "Club A";
        c.nextMatch->ownStrength = quindaro::RecordStrength::Of(60);
        c.nationalTeam->nation = "Patria";
        c.nationalTeam->strength = 71;
        c.nationalTeam->squadLevel = 3;
        c.record->nationalCoach = 20;  // lined up in every national match
        c.record->coach = 20;          // and in every club-cup match
        // Pools whose names say their place: "N<x>" nations, "U<x>" clubs.
        auto& pools = *c.pools;
        pools.worldNations = {};
        pools.interCupClubs = {};
        for (int x = 0; x < 60; ++x) {
            pools.worldNations.names.push_back("N" + std::to_string(x));
            pools.worldNations.strengths.push_back(40 + x);
        }
        for (int x = 0; x < 40; ++x) {
            pools.interCupClubs.names.push_back("U" + std::to_string(x));
            pools.interCupClubs.strengths.push_back(40 + x);
        }
    }

    void quiet(int minutes)
    {
        for (int i = 0; i < minutes; ++i) rig.random.push({kNoIncident, kNoChance});
    }
    void setScore(int own, int opponent)
    {
        rig.career.sheet->ownGoals = own;
        rig.career.sheet->opponentGoals = opponent;
    }
    // The prepared match played from its 90th minute with the score as it
    // stands then; a level knock-out match on through extra time, with the
    // score it ends with, and a level one to the shoot-out.
    void play(const Played& m)
    {
        auto& match = *rig.career.match;
        setScore(m.own, m.opponent);
        match.kickoffDone = 1;
        match.nextMinute = 90;
        match.periodEnd = 90;
        match.minuteTwips = 89 * bar::kTwipsPerMinute;
        quiet(1);
        quindaro::PlayMinutes(rig.rules(), view);
        if (m.ownAfter < 0) return;
        ASSERT_EQ(rig.career.sheet->breakPhase, Break::ExtraTime);
        setScore(m.ownAfter, m.opponentAfter);
        quiet(30);
        // The loser's penalties, r * 4 halves to even: 2; the winner: up to
        // 0.5 the own side.
        if (m.ownAfter == m.opponentAfter) rig.random.push({0.5, m.shootOutWon ? 0.2 : 0.8});
        quindaro::ContinueAfterBreak(rig.rules(), view);
        if (m.ownAfter != m.opponentAfter) return;
        ASSERT_EQ(rig.career.sheet->breakPhase, Break::ShootOut);
        quindaro::ContinueAfterBreak(rig.rules(), view);
    }
    std::vector<std::string> opponents(const TournamentState& t, int rows)
    {
        std::vector<std::string> names;
        for (int i = 0; i < rows; ++i) names.push_back(t.rows[static_cast<std::size_t>(i)].opponent);
        return names;
    }
};

TEST(HeadlessTournament, AWorldCupPlaysFromTheDrawToTheTitleWithoutAScreen)
{
    HeadlessTournament t;
    auto& c = t.rig.career;
    c.nationalTeam->qualification = quindaro::Qualification::Qualified;
    c.record->season = 9;  // after a World Cup season
    const TournamentState& wm = *c.nationalTournament;

    // The draw: each row the first place of its pot.
    t.rig.random.push({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(quindaro::DrawNationalTournament(c, t.rig.random));
    EXPECT_EQ(wm.name, "Mundial");
    EXPECT_EQ(t.opponents(wm, 7), (std::vector<std::string>{"N30", "N15", "N7", "N16", "N4", "N0", "N1"}));
    EXPECT_EQ(wm.headline, "Patria se prepara para el primer encuentro");

    // The group (seven points), the last sixteen after extra time, the
    // quarter-final, the semi-final on penalties and the final.
    const Played matches[] = {
        {2, 0}, {1, 1}, {1, 0}, {1, 1, 2, 1}, {3, 0}, {0, 0, 1, 1, true}, {2, 1},
    };
    const MatchEnd ends[] = {MatchEnd::FullTime,  MatchEnd::FullTime, MatchEnd::FullTime, MatchEnd::ExtraTime,
                             MatchEnd::FullTime,  MatchEnd::Penalties, MatchEnd::FullTime};
    for (int n = 0; n < 7; ++n) {
        const std::string at = "match " + std::to_string(n + 1);
        quindaro::PrepareNationalTournamentMatch(c);
        EXPECT_EQ(c.week->kind, quindaro::MatchKind::NationalTeam) << at;
        EXPECT_EQ(c.sheet->opponent, wm.rows[static_cast<std::size_t>(n)].opponent) << at;
        EXPECT_EQ(c.sheet->round, n + 1) << at;
        t.play(matches[n]);
        ASSERT_EQ(t.view.tournaments.size(), static_cast<std::size_t>(n + 1)) << at;
        EXPECT_EQ(t.view.tournaments.back().which, Tournament::National) << at;
        EXPECT_TRUE(t.view.tournaments.back().booked) << at;
        EXPECT_EQ(t.view.tournaments.back().verdict.has_value(), n == 2) << at;
        EXPECT_EQ(c.match->minuteTwips, ends[n] == MatchEnd::Penalties ? bar::kResumePeriod : bar::kFreshMatch) << at;
        EXPECT_EQ(c.sheet->ownGoals + c.sheet->opponentGoals, 0) << at;
        EXPECT_EQ(wm.over, n == 6) << at;
    }
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    EXPECT_EQ(t.view.tournaments[2].verdict->text,
              "Sumáis siete puntos en la fase de grupos y pasáis a los octavos de final.");
    EXPECT_EQ(t.view.tournaments[2].verdict->title, "Selección nacional");
    EXPECT_EQ(wm.points, 7);
    EXPECT_EQ(wm.rows[3].score, (TournamentState::Score{2, 1}));
    EXPECT_EQ(wm.rows[5].score, (TournamentState::Score{4, 3, true}));  // the shoot-out's totals
    EXPECT_EQ(wm.rowsShown, 7);
    EXPECT_EQ(wm.winner, "Patria");
    EXPECT_EQ(wm.headline, "Patria gana el título tras vencer a N1 por 2-1");
    EXPECT_EQ(c.nationalTeam->goesOn, 0);

    // The close: the title for the player in the squad, the board cleared.
    quindaro::CloseNationalTournament(c);
    EXPECT_EQ(c.titles->tournamentWinner, "Patria");
    EXPECT_EQ(c.titles->tournament, "Mundial");
    EXPECT_TRUE(wm.name.empty());
    EXPECT_FALSE(wm.over);
    EXPECT_EQ(c.nationalTeam->goesOn, 1);

    EXPECT_TRUE(t.rig.port.told.empty());
}

TEST(HeadlessTournament, AClubCupPlaysFromTheDrawToALostFinalWithoutAScreen)
{
    HeadlessTournament t;
    auto& c = t.rig.career;
    const TournamentState& cup = *c.interCup;

    // The draw: each row the first entry it can take.
    t.rig.random.push({0, 0, 0, 0, 0, 0});
    quindaro::DrawInterCup(c, t.rig.random);
    EXPECT_EQ(cup.name, "Copa Intertoto");
    EXPECT_EQ(cup.side, "Club A");
    EXPECT_EQ(t.opponents(cup, 6), (std::vector<std::string>{"U29", "U10", "U0", "U4", "U5", "U1"}));

    // Five points go on; the quarter-final on penalties, the semi-final,
    // then the final lost after extra time.
    const Played matches[] = {{1, 0}, {0, 0}, {2, 2}, {2, 2, 2, 2, true}, {1, 0}, {0, 0, 0, 1}};
    for (int n = 0; n < 6; ++n) {
        const std::string at = "match " + std::to_string(n + 1);
        quindaro::PrepareInterCupMatch(c);
        EXPECT_EQ(c.week->kind, quindaro::MatchKind::ClubCup) << at;
        EXPECT_EQ(c.sheet->opponent, cup.rows[static_cast<std::size_t>(n)].opponent) << at;
        t.play(matches[n]);
        ASSERT_EQ(t.view.tournaments.size(), static_cast<std::size_t>(n + 1)) << at;
        EXPECT_EQ(t.view.tournaments.back().which, Tournament::InterCup) << at;
        EXPECT_EQ(cup.over, n == 5) << at;
    }
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    ASSERT_TRUE(t.view.tournaments[2].verdict.has_value());
    EXPECT_EQ(t.view.tournaments[2].verdict->text, "Sumáis cinco puntos en la fase de grupos y pasáis a los cuartos de final.");
    EXPECT_EQ(t.view.tournaments[2].verdict->title, "Copa Intertoto");
    EXPECT_EQ(cup.winner, "U1");
    EXPECT_EQ(cup.headline, "El Club A pierde la final en la prórroga ante el U1 por 0-1");

    // The close: no European place for a lost final, the cup cleared.
    quindaro::CloseInterCup(c);
    EXPECT_EQ(c.cups->seasonStart, quindaro::CupsState::Start::AfterClubCup);
    EXPECT_TRUE(cup.name.empty());

    EXPECT_TRUE(t.rig.port.told.empty());
}

}  // namespace
