#pragma once
// The season's cup and European runs, as the season screen lists them.

#include <cstdint>
#include <string>
#include <vector>

namespace quindaro {

// The club's European cup of the season, and its run in the national
// cup; saved games keep their words.
enum class EuropeanRun : std::uint8_t { NotQualified, ChampionsLeague, UefaCup };

enum class CupRun : std::uint8_t { StillIn, Out };

// The season's cup and European runs as the season screen lists them.
struct SeasonRunsState {
    static constexpr int kRivals = 7;

    EuropeanRun european = EuropeanRun::NotQualified;
    CupRun cup = CupRun::StillIn;
    // Points of the Champions League group, whole points >= 0, and whether
    // the season screen shows them.
    int championsPoints = 0;
    bool championsPointsShown = false;
    // Rivals met, in the order played: the national cup's and the European
    // ones; "-" where none has been met yet.
    std::vector<std::string> cupRivals = std::vector<std::string>(kRivals, "-");
    std::vector<std::string> europeanRivals = std::vector<std::string>(kRivals, "-");
    bool operator==(const SeasonRunsState&) const = default;
};

}  // namespace quindaro
