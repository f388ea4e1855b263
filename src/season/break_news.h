#pragma once
// What a week brings to the season-break screen, as the week's rules decide
// it (week/season_breaks.cpp); the screen shows it (season/season_break_screen.h).

#include <string>

namespace quindaro {

// A break pays this many weeks' salary at once.
inline constexpr long long kBreakPayWeeks = 10;

// At the winter break and at the season's end its newspaper, the board's
// verdict and the break salary; every week how other clubs see the player,
// and at the season's end their offer.
struct BreakNews {
    enum class Break { None, Winter, SeasonEnd };
    enum class Transfer {
        Interest,    // some clubs care: the line says which
        NoInterest,  // nobody cares, and no offer is shown
        NoOffer,     // the season ends without an offer
        Offer,       // an offer stands (Career::seasonBreak)
    };
    Break kind = Break::None;
    bool fansVote = false;    // the fans voted the player the season's best
    // The board gave its verdict (Career::seasonBreak); beyond every band it
    // says nothing and the screen keeps what it said before.
    bool boardSpoke = false;
    long long breakPay = 0;   // kBreakPayWeeks weeks' salary, paid at once
    Transfer transfer = Transfer::NoInterest;
    std::string transferLine;
};

}  // namespace quindaro
