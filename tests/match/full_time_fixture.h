#pragma once
// A match about to end: helpers that put the match screen at its last
// minute of normal or extra time with a given score, and a tournament on
// wm or uicup whose rows hold distinct opponents, so that a booking into
// the wrong row shows.

#include <string>

#include "match/between_periods_screen.h"
#include "match_fixture.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/profile.h"
#include "support/match_sheet.h"
#include "support/tournament_kept.h"

namespace match_testing {

struct Ending : Match {
    quindaro::BetweenPeriodsScreen& hz = *g.betweenPeriodsScreen;

    void score(const std::string& own, const std::string& opponent)
    {
        testing_support::SetScore(g, std::stoi(own), std::stoi(opponent));
    }
    // The 90th minute is played (quietly) and full time follows.
    void playLastMinute(const std::string& own, const std::string& opponent)
    {
        score(own, opponent);
        g.career.match->kickoffDone = 1;
        g.career.match->nextMinute = 90;
        g.career.match->periodEnd = 90;
        g.career.match->minuteTwips = 89 * 123;
        quiet(1);
        m.start_Click();
    }
    // The last minute before the break at `minute` (45 or 70) is played
    // (quietly) and the break follows, with the score as it stands.
    void playToBreak(int minute)
    {
        g.career.match->kickoffDone = 1;
        g.career.match->nextMinute = static_cast<std::int16_t>(minute);
        g.career.match->periodEnd = static_cast<std::int16_t>(minute);
        g.career.match->minuteTwips = 20;
        quiet(1);
        m.start_Click();
    }
    // The 30th minute of extra time is played; then the extra time ends,
    // with the draws of a shoot-out when it is level.
    void playLastMinuteOfExtraTime(const std::string& own, const std::string& opponent,
                                   std::initializer_list<double> shootOut = {})
    {
        score(own, opponent);
        g.career.match->kickoffDone = 1;
        g.career.match->nextMinute = 30;
        g.career.match->periodEnd = 30;
        g.career.sheet->extraTime = true;
        g.showMatchSheet();
        g.career.match->minuteTwips = 29 * 123;
        quiet(1);
        draws(shootOut);
        m.start_Click();
    }
    // The second leg is played from the screen between the periods up to
    // its half-time; a lead at half-time costs the break one draw.
    void playSecondLegFirstHalf(bool leadingAtHalfTime)
    {
        quiet(45);
        if (leadingAtHalfTime) draws({0.99});
        hz.Command1.click();
    }
    bool inFront(const platform::Form& f) { return g.stage().activeForm() == &f; }
};

// A running tournament on screen t, rows named "<prefix><row>".
struct TournamentEnding : Ending {
    static constexpr const char* kPlayer = "Juan Pérez";

    void setUp(quindaro::TournamentScreen& t, const std::string& title, const std::string& own,
               const std::string& prefix)
    {
        g.career.profile->name = kPlayer;
        quindaro::TournamentState& kept = testing_support::Kept(g.career, t);
        kept.name = title;
        kept.side = own;
        for (int i = 0; i <= t.finalRow(); ++i) {
            quindaro::TournamentState::Row& row = testing_support::KeptRow(g.career, t, i);
            row.side = own;
            row.opponent = prefix + std::to_string(i);
            row.opponentStrength = 60 + i;
        }
        kept.nextMatch = 1;
        t.ShowStanding();
        t.show();
    }
    void nationalTournament() { setUp(*g.nationalTournamentScreen, "Mundial", "Patria", "Rival"); }
    void interCup() { setUp(*g.interCupScreen, "Copa Intertoto", "Club A", "Equipo"); }

    // Match number n of the tournament (1 for the first) is being played.
    void atMatch(quindaro::TournamentScreen& t, int kind, int n)
    {
        testing_support::Kept(g.career, t).nextMatch = n + 1;
        g.career.week->kind = static_cast<quindaro::MatchKind>(kind);
        testing_support::SetRound(g, n);
        testing_support::SetOwnSide(g, t.kept().side);
        testing_support::SetOpponent(g, t.row(n - 1).opponent);
    }
};

}  // namespace match_testing
