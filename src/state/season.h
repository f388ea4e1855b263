#pragma once
// The season break, beside the season's titles (state/season_titles.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/record_strength.h"
#include "state/season_titles.h"

namespace quindaro {

// The board's verdict at a break, by the goals of the season so far: the
// break screen shows its words (with the new weekly salary where the
// salary changes).
enum class BoardVerdictKind {
    None,          // nothing said yet, or the season's close has dealt with it
    NotSatisfied,  // not satisfied, the salary stays at the bottom
    Cut,           // not satisfied, the salary goes one level down
    Weak,          // weak, the salary stays
    Raise,         // very content, one level up
    Content,       // very content, already at the top
    RaiseTwo,      // thrilled, two levels up
    RaiseToNine,   // thrilled, up to the top level
    Thrilled,      // thrilled, already at the top
};

// The season break: the board's verdict, the transfer offer on the break
// screen and the move it leads to. A new career or a loaded one starts
// without them (game/fresh_career.h), as the break screen starts afresh.
struct SeasonBreakState {
    BoardVerdictKind verdict = BoardVerdictKind::None;
    // 1 = the board's second chance is used, 0 before;
    // saved games hold it.
    std::int16_t lastChance = 0;
    // The offer standing on the screen: the club, its strength as the
    // league lists it (none for a row past the list's end) and whether one
    // stands.
    bool hasOffer = false;
    std::string offerClub;
    std::optional<int> offerStrength;
    // The offer brings a salary step when taken.
    bool salaryStep = false;
    // The league country of the flag clicked for the offer; empty = the
    // own league's offer.
    std::string offerCountry;
    int offerTierOffset = 0;  // rows taken off the offer row for that country, 0..10
    // An offer was accepted in this break, and the club that
    // takes the player next season; empty = none.
    bool accepted = false;
    std::string newClub;
    // The own club's strength, kept while the summer's national matches
    // use the next match's record, which takes it back after them; blank
    // before a career's first season. The break screen restarting keeps it.
    RecordStrength ownStrength = RecordStrength::Blank();
    bool operator==(const SeasonBreakState&) const = default;
};

}  // namespace quindaro
