#pragma once
// The summer's national tournament and the international club cup.

#include <array>
#include <optional>
#include <string>

#include "state/record_strength.h"

namespace quindaro {

// A tournament the own side plays: the summer's national tournament or the
// international club cup. Saved games do not hold it: a load or a new
// career starts without one.
struct TournamentState {
    std::string name;          // the running tournament; empty when none runs
    std::string side;          // the own side: the nation, or the club; empty before the first
    RecordStrength sideStrength = RecordStrength::Of(0);  // its strength, as the next-match record gives it
    int nextMatch = 1;         // the own side's next match, from 1
    int points = 0;            // first-round points, 0..9
    int playerGoals = 0;       // the player's goals in the tournament, >= 0
    // The winner once the tournament is over for the own side: the own side
    // or the final's opponent; empty before.
    std::string winner;

    // One match of the own side, a row of the tournament's board: rows 0 to
    // 2 the first round, then the knock-out rounds; the national tournament
    // has seven, the club cup six.
    struct Score {
        int own = 0;       // the own side's goals
        int opponent = 0;  // the opponent's
        // Decided on penalties: the goals hold the shoot-out's too.
        bool penalties = false;
        bool operator==(const Score&) const = default;
    };
    struct Row {
        std::string side;            // the own side; empty before the draw
        std::string opponent;        // drawn at the start; empty before
        int opponentStrength = 0;    // as the pool lists it
        std::optional<Score> score;  // none until the row is played
        bool operator==(const Row&) const = default;
    };
    static constexpr int kRows = 7;
    std::array<Row, kRows> rows{};
    // Rows on the board: the first round's three, and one more for each
    // knock-out round the own side reaches.
    int rowsShown = 3;
    // Over for the own side (out, or the final played): the board's button
    // closes the tournament instead of playing the next match.
    bool over = false;
    // The board's newspaper box: the last result's line and the line on the
    // player; empty until the tournament's set-up.
    std::string headline{}, playerLine{};
    bool operator==(const TournamentState&) const = default;
};

}  // namespace quindaro
