// The shots: each situation decides a released shot on its skills, the
// power's distance from the optimum and a few draws, writes the result
// lines, books a goal and moves the skills that decided it. The situations
// differ only in their rows (chance/shot_table.h); one routine runs a row.

#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_engine.h"
#include "chance/chance_tables.h"
#include "chance/goal_zones.h"
#include "chance/shot_table.h"
#include "game/rules.h"
#include "game/shot_power.h"
#include "game/sound_cue.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/skill.h"
#include "training/skills.h"

namespace quindaro {

using platform::fix;
using platform::roundHalfEven;

// Each draw first calls randomize on the career's random source and then takes its next value, so
// every test and score in a row uses up one draw, in the order the row runs them.
double ChanceEngine::Draw()
{
    auto& random = r_.random;
    random.randomize();
    return random.next();
}

int ChanceEngine::SkillValue(Skill s) const { return SkillOf(r_.career, s); }

// Twice the distance between the loaded power and the optimum, through PowerDeviation: a power 3
// off the optimum gives 6.
int ChanceEngine::Deviation() const { return PowerDeviation(s_.power); }

// A skill times a rounded draw plus c, truncated.
int ChanceEngine::Scored(Skill skill, double add)
{
    // The draw is rounded half to even after adding add. With add 1.0, a draw of 0.4 gives
    // round(1.4) = 1, the skill itself, and a draw of 0.6 gives round(1.6) = 2, twice the skill.
    const double r = Draw();
    return static_cast<int>(fix(SkillValue(skill) * static_cast<double>(roundHalfEven(r + add))));
}

void ChanceEngine::ResolveShot(int zone)
{
    // A zone outside the goal zones throws before any draw. Goal-kick rows match on code and chip
    // together; other rows match on code alone. The first matching row is run, and a code with no
    // row returns without changing anything.
    if (zone < 0 || zone >= goal::kZones) throw platform::GameError("Zona de gol no válida: " + std::to_string(zone));
    for (const shot::Row& row : shot::kRows) {
        if (row.code == s_.code && (row.code != situation::kGoalKick || row.chip == s_.chipShot)) {
            Resolve(row, zone);
            return;
        }
    }
}

ChanceText ChanceEngine::ResultLine(shot::Line line)
{
    // A and B are the two result lines; C goes on to the verdict.
    switch (line) {
    case shot::Line::A: return ChanceText::FirstResult;
    case shot::Line::B: return ChanceText::SecondResult;
    case shot::Line::C: break;
    }
    return ChanceText::Verdict;
}

void ChanceEngine::Write(shot::Line line, bool appends, const char* text)
{
    // A null text leaves the line as it is. Otherwise the text is added after the line's current
    // text when appends is set, and replaces it when not.
    if (text == nullptr) return;
    const ChanceText t = ResultLine(line);
    Set(t, appends ? s_.text(t) + text : std::string(text));
}

int ChanceEngine::RowScore(const shot::Score& s)
{
    // The second skill, when present, is drawn after the first. For example, skill 40 with a
    // rounded draw of 1 scores 40; with weight 3 and deviation 4 that becomes 40 - 12 = 28, below
    // a needed 30.
    int score = Scored(s.skill, s.add);
    if (s.alsoSkill != shot::kNoSkill) score += Scored(*s.alsoSkill, s.alsoAdd);
    return score - s.weight * Deviation();
}

void ChanceEngine::Resolve(const shot::Row& row, int zone)
{
    // A corner with the dive chosen judges the dive and returns before any step. On a penalty, the
    // trick's result sets fooled, which the Keeper test reads.
    if (row.highlight != shot::kNoSkill) view_.MarkSkill(*row.highlight, SkillMark::Counts);
    bool fooled = false;
    switch (row.opening) {
    case shot::Opening::Plain: break;
    case shot::Opening::GoalKick: s_.shotKindsShown = false; break;
    case shot::Opening::Penalty:
        s_.continueEnabled = true;
        fooled = TryTheTrick();
        break;
    case shot::Opening::Corner:
        if (s_.trickChosen == 1) {
            JudgeDive();
            return;
        }
        break;
    case shot::Opening::ForcedShot:
        HideAnswers(Answers::Keeper);
        break;
    }
    if (row.firstLine != nullptr) Set(ChanceText::FirstResult, row.firstLine);

    // When scoreDrawnFirst is set, the score's draws come before every step's draws. Otherwise
    // they are taken only when a Score step is reached.
    int score = row.scoreDrawnFirst ? RowScore(row.score) : 0;
    for (const shot::Step& step : row.steps) {
        bool passes = true;
        switch (step.test) {
        case shot::Test::None: break;
        case shot::Test::Deviation: passes = Deviation() <= step.limit; break;
        // The step passes when "rounded draw plus add reaches 1" agrees with passOnOne.
        case shot::Test::Round: passes = (roundHalfEven(Draw() + step.add) >= 1) == step.passOnOne; break;
        // A fooled keeper passes the step without taking a draw, so the later draws of the row
        // each move one place earlier.
        case shot::Test::Keeper: passes = fooled || Draw() < step.below; break;
        case shot::Test::Score:
            if (!row.scoreDrawnFirst) score = RowScore(row.score);
            passes = score >= row.score.needed;
            break;
        }
        // Unused step slots default to Test::None, so a row with fewer than four steps stops at
        // its first empty slot.
        if (step.test == shot::Test::None) break;
        // The first failed step writes its failed text, applies its loss and returns, so there is
        // no verdict line, rating, goal or gain.
        if (!passes) {
            Write(step.line, step.appends, step.failed);
            Lose(step.loss, zone);
            return;
        }
        Write(step.line, step.appends, step.passed);
    }

    // When goalLine is null, Write skips it and the verdict written by the last step stays.
    Write(shot::Line::C, false, row.goalLine);
    if (row.rating == shot::Rating::Fans) RateChance(r_.career, {.fans = 1});
    if (row.rating == shot::Rating::Coach) RateChance(r_.career, {.coach = 1});
    BookPlayerGoal();
    for (const shot::Gain& gain : row.gains) {
        if (gain.skill != shot::kNoSkill) RaiseSkill(*gain.skill, gain.amount, gain.ceiling);
    }
}

// The penalty's trick, when chosen: true when it fooled the keeper.
bool ChanceEngine::TryTheTrick()
{
    // Only trickChosen 1 tries the trick. A draw of 0.4 gives round(0.6) = 1 and fools the keeper;
    // 0.2 gives round(0.4) = 0 and does not. The choice and its tick are cleared either way.
    if (s_.trickChosen != 1) return false;
    const bool fooled = roundHalfEven(Draw() + 0.2) >= 1;
    Set(ChanceText::FirstResult, fooled ? "Engañas al portero." : "No consigues engañar al portero.");
    s_.trickChosen = 0;
    s_.foolTicked = false;
    return fooled;
}

void ChanceEngine::Lose(const shot::Loss& loss, int zone)
{
    // The Zone picture is shown only after the skills fall. A loss with two skills lowers both
    // only when each is above 10, whatever the floor.
    if (loss.misKick) r_.port.play(SoundCue::MisKick);
    switch (loss.picture) {
    case shot::Picture::None: break;
    case shot::Picture::Zone: break;  // after the skill, as the keeper's catch
    case shot::Picture::Miss: Show(ChancePicture::Miss, true); break;
    case shot::Picture::Taken:
        Show(ChancePicture::KeeperAtRest, false);
        Show(ChancePicture::KeeperHolds, true);
        break;
    }
    if (loss.alsoSkill == shot::kNoSkill) {
        LowerSkill(*loss.skill, loss.floor);
    } else if (SkillValue(*loss.skill) > 10 && SkillValue(*loss.alsoSkill) > 10) {
        // Both fall together, or neither does.
        LowerSkill(*loss.skill, loss.floor);
        LowerSkill(*loss.alsoSkill, loss.floor);
    }
    if (loss.picture == shot::Picture::Zone) ShowZonePicture(zone);
    if (loss.misKick && roundHalfEven(Draw() + 0.35) < 1) RateChance(r_.career, {.fans = -1});
}

void ChanceEngine::JudgeDive()
{
    // A draw rounding to 1 means the dive is refused and the fans' rating drops. Otherwise the
    // chance becomes a penalty in place: power 0, zones open, code kPenalty, so the next release
    // runs the penalty row.
    if (roundHalfEven(Draw()) >= 1) {
        Set(ChanceText::FirstResult, "El árbitro te manda levantarte. La afición se enfada.");
        RateChance(r_.career, {.fans = -1});
        s_.trickChosen = 0;
        s_.diveTicked = false;
        return;
    }
    Set(ChanceText::FirstResult, "El árbitro pita penalti.");
    s_.code = situation::kPenalty;
    view_.MarkSkill(Skill::SetPieces, SkillMark::Counts);
    view_.MarkSkill(Skill::Instinct, SkillMark::Muted);
    Set(ChanceText::Title, chance_tables::kDivePenaltyTitle);
    Set(ChanceText::Text, chance_tables::kPenaltyText);
    s_.foolShown = true;
    s_.diveShown = false;
    s_.power = 0;
    view_.ShowPower();
    s_.trickChosen = 0;
    s_.diveTicked = false;
    s_.continueEnabled = false;
    s_.zonesOpen = true;
}

}  // namespace quindaro
