#pragma once
// A league match on the match screen, ready for "Jugar", with helpers that
// script the draws of the minute loop.

#include <initializer_list>
#include <string>

#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "support/match_parts.h"
#include "support/game_rig.h"
#include "top/career_setup.h"
#include "support/match_sheet.h"

namespace match_testing {

// Draws of one minute: the incident roll (no incident) and the chance roll.
inline constexpr double kNoIncident = 0.5;
inline constexpr double kNoChance = 0.0;
inline constexpr double kChance = 0.95;

struct Match {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    testing_support::MatchParts m{g};

    Match()
    {
        // The training screen's skills, which the chance screen reads, are
        // loaded in a running game long before a match.
        rig.startTraining();
        g.careerSetup->hide();
        rig.platform.sound.played.clear();
        testing_support::SetPlayersClub(g.career, "Club A");
        testing_support::SetCompetition(g, "Jornada");
        testing_support::SetRound(g, 3);
        testing_support::SetOwnSide(g, "Club A");
        testing_support::SetOpponent(g, "Club B");
        testing_support::SetVenue(g, "Partido en casa");
        testing_support::SetOwnStrength(g, "50");
        testing_support::SetOpponentStrength(g, "50");
        testing_support::SetLineUp(g, "titular");
        g.career.week->matchday = 3;
        g.career.week->kind = quindaro::MatchKind::League;
        g.career.match->periodEnd = 45;
        testing_support::SetScore(g, 0, 0);
        g.career.match->nextWeekOffered = false;
        g.career.match->kickOffOffered = true;
        m.show();
    }

    // Minutes without incident and chance.
    void quiet(int minutes)
    {
        for (int i = 0; i < minutes; ++i) rig.platform.random.push({kNoIncident, kNoChance});
    }
    // A minute with a chance; r1 and r2 decide its side.
    void chanceMinute(double r1, double r2) { rig.platform.random.push({kNoIncident, kChance, r1, r2}); }
    void ownChance() { chanceMinute(0.0, 0.99); }
    void opponentChance() { chanceMinute(0.99, 0.0); }
    void draws(std::initializer_list<double> values) { rig.platform.random.push(values); }

    void advance(double seconds) { rig.platform.clock.advance(seconds); }
    double now() { return rig.platform.clock.monotonic(); }
    const std::vector<std::string>& sounds() { return rig.platform.sound.played; }
    // The minute count (the engine's), and the bar the screen draws of it.
    int barTwips() { return g.career.match->minuteTwips; }
    int drawnBarTwips() { return m.Image8.widthTwips(); }
    int visibleMood()
    {
        int shown = 0;
        for (int k = 1; k <= 7; ++k) {
            if (m.MoodImage(k).visible()) shown = shown == 0 ? k : -1;
        }
        return shown;
    }
};

}  // namespace match_testing
