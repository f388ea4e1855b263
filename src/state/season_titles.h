#pragma once
// The season's titles, as the title screen shows them.

#include <array>
#include <string>

namespace quindaro {

// The season's titles as the title screen shows them: the player's league
// and the cups, the clubs promoted and relegated, and the summer's national
// tournament. Saved games do not hold them: a load or a new career starts
// without any. A title not decided yet is empty.
struct SeasonTitlesState {
    std::string champion;         // the league's champion
    std::string cupWinner;        // the national cup's winner
    std::string championsLeague;  // the Champions League's winner
    std::string uefaCup;          // the UEFA Cup's winner
    std::string playerOfTheYear;  // the player of the year
    std::string topScorer;        // the league's top scorer
    // The clubs promoted and relegated in the player's league,
    // or the words for none («ningún equipo ascendido/descendido»).
    std::array<std::string, 3> promoted, relegated;
    // The national tournament closed this summer: its name and winner,
    // shown from its end to the season start.
    std::string tournament, tournamentWinner;
    bool tournamentShown = false;
    bool startOpen = true;     // the button may start the season: once per season end
    bool careerEnded = false;  // the button ends the career instead of starting a season

    // The other leagues' outcome, rolled each time the title screen comes
    // up: per league country (in league-country order) a row of its world
    // league's clubs, kNoClub for none. The season start turns the world
    // leagues over by them.
    static constexpr int kNoClub = 100;
    std::array<int, 10> championRow{}, cupWinnerRow{};
    std::array<int, 10> relegatedRow1{}, relegatedRow2{}, relegatedRow3{};
    std::array<int, 10> promotedRow1{}, promotedRow2{}, promotedRow3{};
    bool operator==(const SeasonTitlesState&) const = default;
};

}  // namespace quindaro
