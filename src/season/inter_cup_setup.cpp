// The international club cup's set-up: the own club, six opponents drawn
// from the cup's pool of 40 clubs, the first match and the player's values.

#include "season/inter_cup_setup.h"

#include <array>

#include "career/list_rows.h"
#include "career/season_words.h"
#include "game/career.h"
#include "game/stored_words.h"
#include "match/tournament_booking.h"
#include "platform/names.h"
#include "platform/services.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/tournaments.h"

namespace quindaro {

using platform::roundHalfEven;

namespace {

// One pool: club names and, entry by entry, their strengths.

// The entry after x; past the pool's last entry the one before it.
int NextEntry(int x) { return x + 1 < kInterCupPoolSize ? x + 1 : x - 1; }

void TakeEntry(TournamentState::Row& row, const ClubRows& pool, int x)
{
    row.opponent = RowAt(pool.names, x, "bombo de clubes");
    row.opponentStrength = RowAt(pool.strengths, x, "fuerzas del bombo");
}

}  // namespace

const std::array<InterCupDraw, 6>& InterCupDrawTable(bool americas)
{
    // Per row: round(u * m) + c, for the "Copa Intertoto" and the "Copa Interamericana".
    static constexpr std::array<InterCupDraw, 6> kInterCupDraws{{{10, 29}, {18, 10}, {12, 0}, {30, 4}, {15, 5}, {8, 0}}};
    static constexpr std::array<InterCupDraw, 6> kInterAmericanCupDraws{{{10, 28}, {10, 17}, {16, 0}, {30, 4}, {15, 5}, {8, 0}}};
    return americas ? kInterAmericanCupDraws : kInterCupDraws;
}

void DrawInterCup(Career& c, platform::Random& random)
{
    TournamentState& kept = *c.interCup;
    kept.sideStrength = c.nextMatch->ownStrength;
    kept.side = c.nextMatch->ownSide;
    const std::string& country = c.league->country;
    kept.name = words::InterCupName(country);
    for (auto& row : kept.rows) row.side = kept.side;

    const bool americas = words::PlaysAmericasInterCup(country);
    const ClubRows& pool = americas ? c.pools->americanCupClubs : c.pools->interCupClubs;
    const auto& table = InterCupDrawTable(americas);

    for (int row = 0; row <= InterCupRules().finalRow(); ++row) {
        random.randomize();
        const auto& draw = table[static_cast<std::size_t>(row)];
        int x = static_cast<int>(roundHalfEven(random.next() * draw.spread)) + draw.first;
        auto& drawn = kept.rows[static_cast<std::size_t>(row)];
        TakeEntry(drawn, pool, x);
        // never the own club
        if (drawn.opponent == kept.side) TakeEntry(drawn, pool, NextEntry(x));
        // the third first-round match against another club than the second
        if (row == 2 && drawn.opponent == kept.rows[1].opponent) TakeEntry(drawn, pool, NextEntry(x));
        // a knock-out opponent not met before: on through the pool
        if (row >= 3) {
            for (int j = 0; j < row;) {
                if (drawn.opponent == kept.rows[static_cast<std::size_t>(j)].opponent) {
                    x = NextEntry(x);
                    TakeEntry(drawn, pool, x);
                    j = 0;
                } else {
                    ++j;
                }
            }
        }
    }

    kept.nextMatch = 1;

    const std::string own[] = {kept.side};
    kept.headline = platform::filledNames(kTournamentAhead, own, platform::NameKind::Club);
    // The player's name from the career, whichever screen was shown last.
    kept.playerLine = c.profile->name + " está listo para el estreno.";
}

}  // namespace quindaro
