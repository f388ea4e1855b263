#pragma once
// The player's chance as it runs: what the chance engine has decided and
// what the chance screen draws of it. It lives with the match; a new
// career starts it at rest, and each chance begins from rest.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/hold.h"

namespace quindaro {

// The pairs of answers a chance may offer (chance/chance_engine.h: Answers).
inline constexpr int kAnswerPairs = 7;
// The pictures around the goal (chance/chance_engine.h: ChancePicture).
inline constexpr int kChancePictures = 13;

// The scene beside the texts.
enum class ChanceScene : std::uint8_t { None, Wall, BicycleKick, Wing };

// The chance's texts: the situation's title and text, the two result lines
// and the verdict.
enum class ChanceText : std::uint8_t { Title, Text, FirstResult, SecondResult, Verdict };
inline constexpr int kChanceTexts = 5;

struct ChanceState {
    std::int16_t code = 0;         // the situation code (chance/situation_codes.h)
    bool chipShot = false;         // code 0: true chip, false normal shot
    std::int16_t trickChosen = 0;  // 1: the tick box of this penalty or corner is ticked

    std::array<std::string, kChanceTexts> texts;  // by ChanceText
    const std::string& text(ChanceText t) const { return texts[static_cast<std::size_t>(t)]; }

    std::array<std::array<bool, 2>, kAnswerPairs> answers{};  // the answer buttons shown
    bool foolShown = false, foolTicked = false;  // penalty: fool the keeper
    bool diveShown = false, diveTicked = false;  // corner: dive for a penalty
    bool shotKindsShown = false;                 // code 0's chip or normal shot
    bool zonesOpen = true;                       // a press on the goal may shoot
    bool continueEnabled = true;                 // "Continuar"
    ChanceScene scene = ChanceScene::None;
    std::array<bool, kChancePictures> pictures{true};  // the keeper at rest alone

    // The power bar: the power loaded, 0 at rest, 1..50 once pressed; the
    // released power is kept until the next shot. The press on a goal zone
    // is timed from its stamp.
    int power = 0;
    bool charging = false;
    platform::Hold hold;
    bool operator==(const ChanceState&) const = default;
};

}  // namespace quindaro
