#pragma once
// A match's competition, venue and the player's part in it, as the
// records name them.

#include <cstdint>

namespace quindaro {

// The next match's competition, as the season screen and the match screen
// head it; saved games keep its word.
enum class NextMatchKind : std::uint8_t {
    League,
    Cup,
    ChampionsLeague,
    UefaCup,
    Qualifier,      // the national team's qualifying match
    International,  // the national team's friendly
    EuroCup,
    WorldCup,
    CopaAmerica,
    InterCup,
};

// Where the next match is played; a tournament's matches
// are played at its own stadium.
enum class Venue : std::uint8_t { Home, Away, EuroCupStadium, WorldCupStadium };

// The player's part in the week's match, as «Tu situación» on the match
// screen shows it; saved games keep its word.
enum class LineUpStatus : std::uint8_t {
    NotYet,          // before the career's first match week
    LinedUp,
    OnTheBench,
    InTheStand,
    Spectator,       // not in the squad of the national tournament
    Substituted,
    NewlyInjured,    // injured in this match
    NewlySuspended,  // sent off in this match
    Injured,         // out this week, as his health says
    Suspended,
};

// Where the week's match is played, as the match screen heads it; saved
// games keep its word. The next match's Venue, and a
// state before the first match week and the club cup's own stadium.
enum class SheetVenue : std::uint8_t { NotYet, Home, Away, EuroCupStadium, WorldCupStadium, CopaAmericaStadium,
                                        ClubCupStadium };

inline SheetVenue SheetVenueOf(Venue v)
{
    switch (v) {
    case Venue::Home: return SheetVenue::Home;
    case Venue::Away: return SheetVenue::Away;
    case Venue::EuroCupStadium: return SheetVenue::EuroCupStadium;
    case Venue::WorldCupStadium: return SheetVenue::WorldCupStadium;
    }
    return SheetVenue::NotYet;
}

}  // namespace quindaro
