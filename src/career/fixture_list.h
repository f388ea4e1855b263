#pragma once
// The fixture list: the league matches of the player's club for the whole
// season, in two columns, the home side on the left of each row.

#include <optional>
#include <string>

#include "platform/form.h"

namespace quindaro {

class Game;

class FixtureListScreen : public platform::Form {
public:
    explicit FixtureListScreen(Game& g);

    static constexpr int kSlots = 40;
    // Left edge of a row's left (home) club cell in the two columns.
    static constexpr int kLeftCellX[2] = {70, 483};

    // Per slot: match number, the player's club, the opponent, the separator.
    platform::ControlArray<platform::Label> snr, bo, geg;
    platform::ControlArray<platform::Label> Label2;  // 0..39 separators, 40 and 41 column captions
    platform::CommandButton Command1;                // "Continuar"

    // Builds the whole list from the season order; also called by the news
    // page on the hidden list.
    void Form_Activate() override;
    void Command1_Click();

    // Whether the opponent of slot i stands in the left cell (an away match).
    static bool opponentOnLeft(int slot);

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

// The venue of league match `number` by the slot that carries it:
// "Partido fuera de casa" when the opponent stands in the left cell,
// "Partido en casa" otherwise; nothing when no shown slot carries it.
std::optional<std::string> FixtureVenue(Game& g, const std::string& number);

}  // namespace quindaro
