#pragma once
// The career score page and the best-of table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quindaro {

// The titles the score page counts, in its saved order.
enum class Trophy : std::uint8_t { WorldCup, ContinentalCup, ChampionsLeague, UefaCup, League, Cup, TopScorer, PlayerOfTheYear };

inline constexpr int kTrophyCount = 8;

// The career score page: the score, its parts and verdict, the best-of
// entry and the clubs of the career.
struct CareerScoreState {
    std::string clubs;  // each club the player has played for, in order, kept as "* A * B * "; empty before the set-up
    // The score's parts in points: the wife's and the fortune over 10 000,
    // whole in play; 60 a child, and the goals by CompetitionColumn (1 a
    // league goal, 1 a cup goal, 3 in the club cups, 5 for the nation).
    double wife = 0;
    int children = 0;
    double fortune = 0;
    std::array<int, 4> goals{};
    // By Trophy: the points the titles bring and how many were won.
    std::array<int, kTrophyCount> trophyPoints{}, trophyCount{};
    // The score, whole points: the parts summed in 32 bits when the page
    // comes up; the best-of entry takes its whole part.
    double total = 0;
    // The verdict on the score as last judged; saved games keep its word.
    std::string verdict = "Tuercebotas";
    bool bestOfOpen = true;   // the career may enter the best-of table now
    double weekScore = 0;     // the score as the week's close sums it
    double enteredScore = 0;  // the score at the last best-of entry
    // Why the career ended, shown on the page with the link to a new one;
    // empty while the career runs. Saved games do not hold it.
    std::string endMessage;
    bool operator==(const CareerScoreState&) const = default;
};

// The best-of table as the score page shows it: ten rows of a name and a
// score as the user's file writes them (a row the file cannot give reads
// "" and "0"), read again each time the page comes up. Saved games do not
// hold it.
struct BestOfState {
    static constexpr int kRows = 10;
    std::vector<std::string> lines = std::vector<std::string>(2 * kRows);  // name, score, name, score, ...
    // The user's file could be read; without it the career makes no entry
    // and the file is left alone.
    bool readable = true;
    bool operator==(const BestOfState&) const = default;
};

}  // namespace quindaro
