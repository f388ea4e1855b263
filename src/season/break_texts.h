#pragma once
// The texts of the season breaks that sit beside their rules: the board's
// verdicts and the transfer news at the breaks (season_breaks.cpp), and the
// names of the player's national-team standing (match_aftermath.cpp).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace quindaro {

// The board's four bands by the season's goals, their upper bounds, and
// the verdict texts of one break.
struct BoardVerdictTexts {
    std::array<int, 4> upperBounds;  // not satisfied, weak, very content, thrilled
    const char* notSatisfied;
    const char* cut;  // + the new salary
    const char* weak;
    const char* raise;  // + the new salary
    const char* content;
    const char* raiseTwo;     // + the new salary
    const char* raiseToNine;  // + the new salary
    const char* thrilled;
};

const BoardVerdictTexts& WinterBoardVerdict();
const BoardVerdictTexts& SeasonEndBoardVerdict();

// Interest of other clubs by the rating (each bound excluded).
struct InterestBand {
    int below;
    const char* text;
};

std::span<const InterestBand> TransferInterestBands();

// The heading before the club that makes an offer, and the club's strength
// in its own column after it: «Club interesado: SV Eichenfeld 07 (fuerza 77)».
inline constexpr const char* kWantsToSignYou = "Club interesado:";
inline std::string OfferStrength(std::optional<int> strength)
{
    return "(fuerza " + (strength ? platform::numText(*strength) : std::string()) + ")";
}

// The transfer lines beside the bands: nobody interested, the two offers,
// the salary step, and the caption before the offering club.
std::vector<std::string_view> TransferNewsLines();

// The national-team standing by level, from the lowest.
std::vector<std::string_view> NationalStandingNames();

}  // namespace quindaro
