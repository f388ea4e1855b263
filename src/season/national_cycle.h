#pragma once
// The national team's competition, season by season: a continental
// championship, the World Cup qualification, the World Cup and the
// continental qualification, in a cycle of four seasons. The season start
// names the season's competition from it, and the season turnover the
// summer tournament that follows a championship or a World Cup season.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quindaro {

enum class NationalCompetition : std::uint8_t;

// The cycle runs from season 2 to season 24, in this order from season 2.
enum class NationalStage { Championship, WorldCupQualification, WorldCup, ContinentalQualification };
inline constexpr int kFirstCycleSeason = 2;
inline constexpr int kLastCycleSeason = 24;

// The stage of season `season`; none outside the cycle.
constexpr std::optional<NationalStage> NationalStageOf(int season)
{
    if (season < kFirstCycleSeason || season > kLastCycleSeason) return std::nullopt;
    return static_cast<NationalStage>((season - kFirstCycleSeason) % 4);
}

// The season numbered by `text` (the career record's text, matched exactly
// against "1" to "99"); none for any other text.
inline std::optional<int> SeasonNumbered(std::string_view text)
{
    for (int s = 1; s <= 99; ++s) {
        if (text == std::to_string(s)) return s;
    }
    return std::nullopt;
}

// The competition of the season numbered `season`, or by the text `season`;
// nothing changes in any season outside the cycle.
std::optional<NationalCompetition> NationalCompetitionCycle(int season, bool americanNation);
std::optional<NationalCompetition> NationalCompetitionCycle(std::string_view season, bool americanNation);

}  // namespace quindaro
