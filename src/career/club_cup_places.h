#pragma once
// The summer's international club cup: which clubs its countries send, and
// the weeks the season page names it in.

namespace quindaro {

struct Career;

// The own club is sent to the club cup: a club of the countries that send
// theirs, placed for it in the last table and in no European cup.
bool HoldsClubCupPlace(const Career& c);

// The club cup is the club's international competition this week: the
// season's first week (matchday 0) of a club that holds a place, from the
// moment it starts and before it is prepared, and every week the cup is
// played; not once it is over.
bool InClubCupWeeks(const Career& c);

}  // namespace quindaro
