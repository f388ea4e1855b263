#pragma once
// The nation's summer tournament after a qualified season.

namespace platform {
class Random;
}

namespace quindaro {

struct Career;

// The tournament's name, sides and opponents drawn into
// Career::nationalTournament. False when the season brings the nation none.
bool DrawNationalTournament(Career& c, platform::Random& random);

}  // namespace quindaro
