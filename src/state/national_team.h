#pragma once
// The national team and its tournaments.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quindaro {

// The national team's competition of the season; saved games hold its name.
enum class NationalCompetition : std::uint8_t {
    EuroQualifying,
    CopaAmericaQualifying,
    WorldCupQualifying,
    EuroCup,
    CopaAmerica,
    WorldCup,
};

// The verdict of the qualification; saved games hold it as a word.
enum class Qualification : std::uint8_t { Pending, Qualified, NotQualified };

// This week's national match; saved games hold its name, or nothing
// before the first.
enum class NationalMatch : std::uint8_t { None, Friendly, Qualifier };

// The national team and its tournaments.
struct NationalTeamState {
    std::int16_t squadLevel = 0;  // 0..4; a call-up draw lowers it to -1 until the next press
    std::int16_t resigned = 0;    // 1: the player resigned from the national team
    std::int16_t goesOn = 1;      // 1: the own side goes on in the running tournament

    std::string nation;           // the player's nation, as his header names it
    int strength = 68;            // the national team's strength, from the league file
    // The player's standing in the national team, as the match rating
    // names it; none before the first judgement of a new career.
    std::optional<std::string> standing;
    NationalCompetition competition = NationalCompetition::EuroQualifying;
    Qualification qualification = Qualification::Pending;
    int qualifierPoints = 0;      // the qualification's points, >= 0
    // The points of the qualification just ended, kept from the season's
    // turn (which zeroes qualifierPoints) through the tournament's season
    // for the national page. The saved file holds no line of them: the
    // save's page file beside it keeps them (savegame/shown_pages.h); a
    // game loaded without one, and a new career, start without.
    std::optional<int> endedQualifierPoints;
    NationalMatch match = NationalMatch::None;  // this week's, or the last one's
    // The next opponent's name and strength as the next-match record holds
    // them, "-" (words::kNoValue) between national matches; a new career
    // has no name until its first.
    std::optional<std::string> opponent;
    std::string opponentStrength = "-";
    // The national coach's opinion of the player, none before he has one,
    // and his answer to the last contact (empty before the first).
    std::optional<std::string> coachOpinion;
    std::string coachAnswer;
    // The three contacts with the national coach, each open once a season:
    // a call, demands in the open, the club coach speaking for the player.
    std::array<bool, 3> contactsOpen{true, true, true};
    bool operator==(const NationalTeamState&) const = default;
};

}  // namespace quindaro
