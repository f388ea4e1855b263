#pragma once
// The fixture list: the league matches of the player's club for the whole
// season, in two columns, the home side on the left of each row.

#include "career/league_fixtures.h"
#include "platform/form.h"

namespace quindaro {

class Game;

class FixtureListScreen : public platform::Form {
public:
    explicit FixtureListScreen(Game& g);

    static constexpr int kSlots = kFixtureSlots;
    // Left edge of a row's left (home) club cell in the two columns.
    static constexpr int kLeftCellX[2] = {70, 483};

    // Per slot: match number, the player's club, the opponent, the separator.
    platform::ControlArray<platform::Label> matchdayNumbers, ownSides, opponents;
    platform::ControlArray<platform::Label> Label2;  // 0..39 separators, 40 and 41 column captions
    platform::CommandButton Command1;                // "Continuar"

    // Shows the season's fixtures.
    void Form_Activate() override;
    void Command1_Click();

    // Whether the opponent of slot i stands in the left cell (an away match).
    static bool opponentOnLeft(int slot) { return FixtureAway(slot); }

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
