#pragma once
// Transfer offers at a break: the player picks a country for an offer,
// accepts it, and the season start carries the move out.

#include <optional>

namespace quindaro {

struct Career;
struct Rules;

// The offer moves to a club of league country `country` (0..9), by the
// offer's row: at home never the player's own club. False when no club is
// left to offer; then nothing is offered.
bool ChooseOfferCountry(Career& career, int country);

// The player takes the offer: the move is set for the season start, and an
// offer with a salary step raises his salary level by one. The break, paid
// at the old salary, is then paid at the new one: the difference over the
// break's weeks is booked. Returns the new weekly salary when it was raised.
std::optional<long long> AcceptTransferOffer(Career& c);

// At the season start: the new club's fans and coach start afresh, and a
// move abroad to a first-division club loads that league.
void MoveToOfferCountry(Rules& r);

}  // namespace quindaro
