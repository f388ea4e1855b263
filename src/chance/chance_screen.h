#pragma once
// The chance screen: the player's own scoring chance. The match engine fills
// it with a situation and shows it; the user answers with one of two
// buttons or shoots on a goal zone with the power bar; goals, ratings and
// skills are booked at once; "Continuar" hands the match back.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/shot_power.h"
#include "frame/shot_power_bar.h"
#include "chance/situation_codes.h"
#include "frame/twips_bar.h"
#include "platform/form.h"

namespace quindaro {

enum class Skill;

class Game;
struct RunTable;
struct PassTable;
struct DashTable;

// The shots' table (chance/shot_table.h).
namespace shot {
struct Row;
struct Score;
struct Loss;
enum class Line;
}  // namespace shot

// The drawn power bar: its width in twips is 125 per power unit, 15 at rest;
// its pixels are rounded down.
using PowerBar = ShotPowerBar::Bar;

// The line over a chance that says which of the player's chances in this
// match it is: «Primera ocasión de gol para ti»; past the tenth in figures.
std::string ChanceCountLine(long long count);

class ChanceScreen : public platform::Form {
public:
    explicit ChanceScreen(Game& g);

    // --- public variables
    std::int16_t situationCode = 0;  // the situation code of the chance
    bool chipShot = false;           // code 0: true chip, false normal shot
    std::int16_t trickChosen = 0;  // 1: the tick box of this penalty or corner is ticked

    // --- controls
    platform::Label situationTitle, situationText;       // the situation's title and text
    platform::Label firstResult, secondResult, verdict;  // the result lines, the verdict last
    platform::ControlArray<platform::Label> Label1;   // (1) the chance number, kept unshown; (0) its line
    platform::ControlArray<platform::Label> Label21;  // skill captions (0..6), (7) "Óptimo"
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
    enum class Scene { None, Wall, BicycleKick, Wing };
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
    // The power bar's hold; the released power is kept until the next shot.
    ShotPowerBar bar;

    // --- the two entries
    // From the match engine's chance evaluation, after it has counted the
    // chance and hidden the match screen: the situation of draw r (0..22).
    void EnterSituation(int r);
    // From the match engine's dive penalty; the match screen stays visible.
    void EnterDivePenalty();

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

    // --- shared by the resolutions
    // The keeper catching the ball at the zone's group; other values show
    // no picture.
    void ShowZonePicture(int zone);
    // A goal of the player: match score, counters, score points, outcome
    // line, picture and sound.
    void BookPlayerGoal();
    // The skill rises by amount while it is below the ceiling.
    void RaiseSkill(quindaro::Skill s, int amount, int ceiling);
    // The skill falls by amount when it passes the test.
    using Floor = SkillFloor;
    void LowerSkill(quindaro::Skill s, Floor test, int amount = 1);
    // The skill and the total move by `amount`; the screen's column shows them.
    void MoveSkill(quindaro::Skill s, int amount);
    // A team-mate scores after the player's pass: ratings, the outcome line,
    // picture, score and sound, none of the player's counters.
    void BookTeammateGoal(const std::string& outcome);
    // A pass gives the chance back.
    void ReturnChance();

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int keyAscii) override;

private:
    // Steps of the entries and of "Continuar".
    void HighlightSkill(quindaro::Skill s);
    void ShowShotKinds(bool show);
    void ChooseDefaultShotKind();
    void EnableZones(bool on);
    void HideChoicePairs();
    void HideOutcomePictures();
    bool SubstitutionDue();
    void Substitute();
    // A choice that becomes a shot: zones open, the new code, title and text.
    void TurnIntoShot(int code, const char* title, const char* text);
    void RunChoice(const RunTable& run, platform::ControlArray<platform::CommandButton>& pair, int index);
    // Pass to a team-mate, or run on alone to the keeper.
    void PassChoice(const PassTable& pass);
    void StartDash(const DashTable& dash);
    void FinishDash(const DashTable& dash, long long score);
    // The shots: the row of the situation of the release, run step by step.
    void ResolveShot(int zone);
    void Resolve(const shot::Row& row, int zone);
    bool TryTheTrick();
    void JudgeDive();
    int RowScore(const shot::Score& s);
    void Lose(const shot::Loss& loss, int zone);
    platform::Label& ResultLine(shot::Line line);
    void Write(shot::Line line, bool appends, const char* text);
    // A fresh draw after a reseed; a skill's whole value; the released
    // power's deviation; a skill times round(draw + add), truncated.
    double Draw();
    int SkillValue(quindaro::Skill s) const;
    int Deviation() const;
    int Scored(quindaro::Skill skill, double add);
    void SetSkillColour(quindaro::Skill s, platform::Color c);
    void ShowScene(Scene s);

    Game& g_;
    // The activation steps are due: set by the entries, so a box closing
    // over the screen does not run them again.
    bool entryPending_ = false;
};

}  // namespace quindaro
