// The opponents of the national tournament. The own nation is skipped once;
// the third group row is compared with the second only; a knock-out row
// moves on until no earlier row holds its name.

#include "season/tournament_draw.h"

#include "career/list_rows.h"
#include "platform/services.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/tournaments.h"

namespace quindaro {

void DrawTournamentOpponents(TournamentState& tournament, platform::Random& random, const ClubRows& pool,
                             const TournamentDrawPots& pots)
{
    auto& rows = tournament.rows;
    const std::string own = tournament.side;
    auto opponent = [&](int row) -> std::string& { return rows[static_cast<std::size_t>(row)].opponent; };
    auto take = [&](int row, long long k) {
        const int at = static_cast<int>(k);
        opponent(row) = RowAt(pool.names, at, "bombo de selecciones");
        rows[static_cast<std::size_t>(row)].opponentStrength = RowAt(pool.strengths, at, "fuerzas del bombo");
    };
    // The first earlier row holding row r's name, or -1.
    auto repeated = [&](int r) {
        for (int j = 0; j < r; ++j) {
            if (opponent(r) == opponent(j)) return j;
        }
        return -1;
    };

    for (int r = 0; r < 7; ++r) {
        const DrawPot& pot = pots[static_cast<std::size_t>(r)];
        random.randomize();
        long long k = pot.offset + platform::roundHalfEven(random.next() * pot.width);
        take(r, k);
        // The own nation: the next entry, k stays.
        if (opponent(r) == own) take(r, k + 1);
        if (r == 2) {
            if (opponent(2) == opponent(1)) take(r, k + 1);
        } else if (r >= 3) {
            while (repeated(r) >= 0) {
                take(r, k + 1);
                k = k + 1;
            }
        }
    }
}

}  // namespace quindaro
