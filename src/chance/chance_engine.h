#pragma once
// The chance engine: the rules of the player's own chance. It draws the
// situation in, decides what the answers lead to, loads the power bar from
// the clock, resolves the shot and books goals, ratings and skills in the
// career. What the chance shows it keeps in the career's chance
// (state/chance.h) and reports to a ChanceView; the chance screen is one, a
// test's recording view another. The match engine opens the chance; the
// chance screen sends what the player does.

#include <optional>
#include <string>

#include "chance/situation_codes.h"
#include "state/chance.h"

namespace quindaro {

enum class Skill;

// The line under the chance when the chance brings no goal.
inline constexpr const char* kNoGoal = "Sin gol";

struct Rules;
struct RunTable;
struct PassTable;
struct DashTable;

namespace shot {
struct Row;
struct Score;
struct Loss;
enum class Line;
}  // namespace shot

// The pairs of answers a chance may offer, in the order of the screen's
// tables: running alone, the quick counter, the high ball, the wing, the
// offside trap, the quick free kick and alone before the keeper.
enum class Answers { Solo, Counter, HighBall, Wing, Offside, QuickFreeKick, Keeper };
static_assert(static_cast<int>(Answers::Keeper) + 1 == kAnswerPairs);

// The pictures around the goal: the keeper at rest, the keeper catching the
// ball at each group of zones, the goal, the miss and the keeper holding
// the ball.
enum class ChancePicture {
    KeeperAtRest,
    KeeperTopLeft,
    KeeperLowLeft,
    KeeperUpLeft,
    KeeperFeetLeft,
    KeeperUpRight,
    KeeperFeetRight,
    KeeperTopRight,
    KeeperMidRight,
    KeeperLowRight,
    Goal,
    Miss,
    KeeperHolds,
};
static_assert(static_cast<int>(ChancePicture::KeeperHolds) + 1 == kChancePictures);

// How a skill stands in the skills' column: the one that counts, plain, or
// greyed.
enum class SkillMark { Counts, Plain, Muted };

// What the chance engine asks its screen to show.
class ChanceView {
public:
    // One of the texts, as the engine has just written it.
    virtual void ShowText(ChanceText t) = 0;
    // The answers, the tick boxes, the shot kinds, the zones, "Continuar",
    // the scene and the pictures, from the engine's state.
    virtual void ShowChance() = 0;
    // The power bar, from the engine's power.
    virtual void ShowPower() = 0;
    // The count of the player's chances (MatchState).
    virtual void ShowChanceCount() = 0;
    // A skill's value in the column, as it stands; how the skill stands in
    // the chance.
    virtual void ShowSkillValue(Skill s) = 0;
    virtual void MarkSkill(Skill s, SkillMark mark) = 0;
    // Code 0 opens with the chip chosen.
    virtual void ChooseChip() = 0;
    // The chance comes up: a drawn situation, or the penalty after a dive
    // (whose skill marks stay from the last chance).
    virtual void OpenChance(bool divePenalty) = 0;
    // The player is taken off: the stand's farewell.
    virtual void TellSubstitution(const std::string& text) = 0;
    // The match has changed under the chance: its sheet, or the line under
    // the chance (MatchState::chanceOutcome).
    virtual void MatchChanged() = 0;
    // "Continuar" has ended the chance: the chance screen goes, the match
    // comes back, and its clock plays on (MatchState::clock).
    virtual void ChanceOver() = 0;

protected:
    ~ChanceView() = default;
};

// The rules of the chance over the career's chance, one object per call.
class ChanceEngine {
public:
    ChanceEngine(Rules& r, ChanceView& view);

    const ChanceState& state() const { return s_; }

    // --- the two entries
    // The situation of draw r (0..22), after the match engine has counted
    // the chance.
    void EnterSituation(int r);
    // The penalty won by diving: one more chance.
    void EnterDivePenalty();

    // --- what the player does
    void Answer(Answers pair, int index);
    void ChooseShotKind(bool chip);
    void TickFoolTheKeeper(bool ticked);
    void TickDive(bool ticked);
    // The power bar: the press on a zone, the clock's tick, the release on
    // the zone pressed, a hold taken away by a box. The press and the
    // release carry the input's stamps, when the input has them: the hold
    // is timed by them (platform/hold.h), else by the clock.
    void Press(std::optional<double> stamp);
    void Tick();
    void Release(int zone, std::optional<double> stamp);
    void CancelPress();
    // "Continuar".
    void Continue();

    // --- bookings shared by every way a chance ends
    // A goal of the player: match score, counters, score points, outcome
    // line, picture and sound.
    void BookPlayerGoal();
    // The skill rises by amount while it is below the ceiling.
    void RaiseSkill(Skill s, int amount, int ceiling);
    // The skill falls by amount when it passes the test.
    void LowerSkill(Skill s, SkillFloor test, int amount = 1);

private:
    // A chance begins at rest: nothing of the last one shows, no tick.
    void BeginChance();
    // The line under the chance on the match screen.
    void SetOutcome(std::string outcome);
    void MoveSkill(Skill s, int amount);
    void BookTeammateGoal(const std::string& outcome);
    void ReturnChance();
    void ShowZonePicture(int zone);
    void HideOutcomePictures();
    void Show(ChancePicture p, bool shown);
    void HideAnswers(Answers pair);
    void ShowAnswers(Answers pair);
    void HideAllAnswers();
    void OfferAnswers(Answers pair);
    void ClearResults();
    void Set(ChanceText t, std::string text);

    // The answers.
    void TurnIntoShot(int code, const char* title, const char* text);
    void RunChoice(const RunTable& run, Answers pair, int index);
    void KeeperChoice(int index);
    void QuickFreeKickChoice(int index);
    void HighBallChoice(int index);
    void WingChoice(int index);
    void OffsideChoice(int index);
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
    static ChanceText ResultLine(shot::Line line);
    void Write(shot::Line line, bool appends, const char* text);

    bool SubstitutionDue();
    void Substitute();

    // A fresh draw after a reseed; a skill's whole value; the released
    // power's deviation; a skill times round(draw + add), truncated.
    double Draw();
    int SkillValue(Skill s) const;
    int Deviation() const;
    int Scored(Skill skill, double add);

    Rules& r_;
    ChanceView& view_;
    ChanceState& s_;
};

}  // namespace quindaro
