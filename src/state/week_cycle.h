#pragma once
// The weekly cycle's marks, the player's availability and salary level.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quindaro {

// The weekly cycle's marks, and the player's availability, salary level
// and standing that it keeps from week to week.
struct WeekCycleState {
    std::int16_t fixtureShift = 1;           // fixture shift within a round, 0 or 1
    std::int16_t specialMatchThisWeek = 0;   // 1: a cup, European or national match replaces the league's
    bool prepared = false;      // the week has been prepared (salary paid, games counted)
    bool fitnessGiven = false;  // the week's rest for a tired player has been given
    std::int16_t weeksOut = 0;  // weeks out injured or suspended; below 1: available
    std::int16_t salaryLevel = 1;        // 0..10, the row of kSalaryByLevel
    std::int16_t offerRow = 0;           // row of the club with a season-end offer
    std::int16_t seasonGoalsRating = 0;  // the season's goals in league, cup and club cups
    // The player's standing with the national coach; a load may hold
    // an empty line.
    std::optional<double> nationalStanding = 0.0;
    bool kept = false;  // a flag only the saved game holds
    // The player's marital status as saved games keep it: «Casado con» once
    // married, «-» before and at a new career's start.
    std::string maritalStatus = "-";
    bool operator==(const WeekCycleState&) const = default;
};

// The weekly salary in euros by salary level.
inline constexpr std::array<double, 11> kSalaryByLevel = {700,  750,  1000, 1500,  2000, 3000,
                                                          4000, 8000, 13000, 20000, 40000};

}  // namespace quindaro
