#pragma once
// The league matches of the player's club for the whole season, as the
// fixture list places them: two columns of 20 slots, the home side in each
// row's left cell.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quindaro {

enum class Venue : std::uint8_t;

struct Career;

inline constexpr int kFixtureSlots = 40;

// Whether the opponent of slot i stands in the left cell: an away match.
constexpr bool FixtureAway(int slot) { return slot < 20 ? slot % 2 == 0 : slot % 2 == 1; }

// One match of the player's club.
struct LeagueFixture {
    int slot = 0;          // 0..39: 0..19 the first column, 20..39 the second
    int matchday = 0;      // the number the slot shows
    std::string opponent;  // from the season order
};

// The season's matches in slot order, from the season order and the
// player's club: each round takes the clubs in turn, the club itself
// skipped. A league of another size than the files hold has none.
std::vector<LeagueFixture> LeagueFixtures(const Career& career);

// The venue of league matchday `matchday` by the slot that carries it;
// nothing when no slot does.
std::optional<Venue> FixtureVenue(const Career& career, int matchday);

// The next league match's record as the week's news bring it: the own side
// is the club; once the season has begun, the venue is that of the fixture
// carrying the next matchday and the club's row is found again in the
// season order; the own strength is the season order's at that row. A
// week of another match leaves the record alone. Called where the news
// page comes up: at the week's close and when the player opens it.
void CompleteLeagueMatchRecord(Career& career);

}  // namespace quindaro
