#pragma once
// The chance screen: the player's own scoring chance, as the chance engine
// (chance/chance_engine.h) decides it. The screen draws the career's chance
// (state/chance.h) and hands the engine what the user does: one of two
// answers, a shot on a goal zone with the power bar, the tick boxes,
// "Continuar". The match engine opens the chance; the screen owns none of it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chance/chance_engine.h"
#include "chance/situation_codes.h"
#include "frame/shot_power_bar.h"
#include "frame/twips_bar.h"
#include "game/shot_power.h"
#include "platform/form.h"

namespace quindaro {

enum class Skill;

class Game;

// The drawn power bar: its width in twips is 125 per power unit, 15 at rest;
// its pixels are rounded down.
using PowerBar = ShotPowerBar::Bar;

// The line over a chance that says which of the player's chances in this
// match it is: «Tu primera ocasión de gol»; past the tenth in figures.
std::string ChanceCountLine(long long count);

class ChanceScreen : public platform::Form, public ChanceView {
public:
    explicit ChanceScreen(Game& g);

    // --- the career's chance, as the screen shows it
    const std::int16_t& situationCode;  // the situation code of the chance
    const bool& chipShot;               // code 0: true chip, false normal shot
    const std::int16_t& trickChosen;    // 1: the tick box of this penalty or corner is ticked

    // --- controls
    platform::Label situationTitle, situationText;       // the situation's title and text
    platform::Label firstResult, secondResult, verdict;  // the result lines, the verdict last
    platform::ControlArray<platform::Label> Label1;   // (0) the chance's line; (1) empty, the number said in (0)
    platform::ControlArray<platform::Label> skillCaptions;  // by Skill (0..6), and (7) "Óptimo"
    platform::ControlArray<platform::Label> skillValues;  // skill values (0..6)
    platform::Image Image9;                 // the power bar's frame
    PowerBar Image8;                        // the power bar
    platform::ControlArray<platform::Label> Label2;   // (1) "Tiro" above the bar
    platform::Shape Line3;                  // the optimum's mark on the bar
    platform::ProgressBar powerGauge;       // the power as a number
    platform::Timer Timer1;                 // the power bar's tick
    platform::Image Image13;                // the keeper at rest
    // The keeper catching the ball at a group of zones.
    platform::Image Image20, Image24, Image29, Image19, Image30, Image28, Image1, Image18, Image23;
    platform::Image Image2, Image3, Image22;  // goal, miss, the keeper takes the ball
    // The scene beside the texts: the wall, the bicycle kick, the wing.
    platform::Image scene;
    // The twelve goal zones, above the pictures so that a press on the
    // keeper still reaches the zone beneath him.
    platform::ControlArray<platform::Image> Image16;
    // The answer pairs of the choice situations: running alone, the quick
    // counter, the high ball, the wing, the offside trap, the quick free
    // kick and alone before the keeper.
    platform::ControlArray<platform::CommandButton> soloPair, counterPair, highBallPair, wingPair, offsidePair,
        quickFreeKickPair, keeperPair;
    platform::CheckBox Check1;  // penalty: fool the keeper
    platform::CheckBox Check2;  // corner: dive for a penalty
    platform::Frame Frame1;     // the two shot kinds of code 0
    platform::ControlArray<platform::OptionButton> Option1;
    platform::CommandButton Command1;  // "Continuar"
    // The answers' panel, drawn only while the chance offers a choice, and
    // the texts' panel, while the chance tells something.
    platform::Image choicePanel, textsPanel;

    // --- handlers
    void Command1_Click();
    void Check1_Click();
    void Check2_Click();
    void Option1_Click(int index);
    void Image16_MouseDown(int index, platform::MouseButton button, int shift, int x, int y);
    void Image16_MouseUp(int index, platform::MouseButton button, int shift, int x, int y);
    void Image16_PressLost();  // a box took the hold: no shot, the bar at rest
    void Timer1_Timer();
    void soloPair_Click(int index);
    void counterPair_Click(int index);
    void keeperPair_Click(int index);
    void highBallPair_Click(int index);
    void wingPair_Click(int index);
    void offsidePair_Click(int index);
    void quickFreeKickPair_Click(int index);
    void highBallPair_MouseMove(int index);
    void wingPair_MouseMove(int index);
    void counterPair_MouseMove(int index);
    void soloPair_MouseMove(int index);
    void offsidePair_MouseMove(int index);
    void quickFreeKickPair_MouseMove(int index);
    void keeperPair_MouseMove(int index);

    // --- what the engine asks to show
    void ShowText(ChanceText t) override;
    void ShowChance() override;
    void ShowPower() override;
    void ShowChanceCount() override;
    // Back in the match: the skills' marks of the last chance go grey.
    void MuteSkillMarks();
    void ShowSkillValue(quindaro::Skill s) override;
    void MarkSkill(quindaro::Skill s, SkillMark mark) override;
    void ChooseChip() override;
    void OpenChance(bool divePenalty) override;
    void TellSubstitution(const std::string& text) override;
    void MatchChanged() override;
    void ChanceOver() override;

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int keyAscii) override;

private:
    void SetSkillColour(quindaro::Skill s, platform::Color c);
    // The rules of the chance, over the career's chance, drawn here.
    ChanceEngine Engine();

    Game& g_;
    // The activation steps are due: set by the entries, so a box closing
    // over the screen does not run them again.
    bool entryPending_ = false;
};

}  // namespace quindaro
