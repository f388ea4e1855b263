// The week's training: the allotment of the points, the training run and the
// coach's verdict.

#include <algorithm>
#include <array>

#include "game/game.h"
#include "platform/text.h"
#include "training/skills.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::roundHalfEven;

// Scans ConditionPointsTable in order and returns the points of the first row whose fitnessUpTo
// the fitness does not exceed. A fitness above every row gets kTopConditionPoints.
int ConditionPoints(double fitness)
{
    for (const auto& row : ConditionPointsTable) {
        if (fitness <= row.fitnessUpTo) return row.points;
    }
    return kTopConditionPoints;
}

// Points spent from 0 to 10 index FitnessChangeTable directly, and a negative count reads entry 0.
// For example, 12 points spent give kHardestFitnessChange without touching the table.
int FitnessFactor(int pointsSpent)
{
    if (pointsSpent > 10) return kHardestFitnessChange;
    return FitnessChangeTable[std::max(pointsSpent, 0)];
}

// Returns the first row whose leastGain the gain reaches. A gain below every threshold falls
// through to the last row.
const TrainingVerdictRow& TrainingVerdict(int gain)
{
    for (const auto& row : TrainingVerdictTable) {
        if (gain >= row.leastGain) return row;
    }
    return TrainingVerdictTable[std::size(TrainingVerdictTable) - 1];
}

// Recounts the allotment: copies each allotted value into allotmentCounted and sums them as spent.
// For example, 12 week points with 3,3,2,0,1 allotted give spent 9 and free 3, and since 12
// differs from 9 all five spin buttons reopen. Counted then recomputes the maxima from this count.
void TrainingScreen::UpDown1_Change(int)
{
    TrainingState& t = state();
    std::int16_t spent = 0;
    for (std::size_t i = 0; i < kTrainableSkills; ++i) {
        t.allotmentCounted[i] = static_cast<std::int16_t>(t.allotted[i]);
        spent = static_cast<std::int16_t>(spent + t.allotmentCounted[i]);
    }
    t.spentCounted = spent;
    t.pointsCounted = static_cast<std::int16_t>(t.weekPoints);
    t.freePoints = t.pointsCounted - t.spentCounted;
    if (t.weekPoints != t.spentCounted) t.allotmentOpen = {true, true, true, true, true};
    ShowState(SpinRange::Counted);
}

void TrainingScreen::SpinMaxima()
{
    const TrainingState& t = state();
    long long spent = 0;
    for (int a : t.allotted) spent += a;
    // The test is exact equality, so an allotment above the week's points also leaves every
    // maximum at 5.
    const bool allSpent = t.weekPoints == spent;
    // Every point spent: no allotment may rise until one is lowered.
    for (int i = 0; i < kTrainableSkills; ++i) UpDown1[i].setMax(allSpent ? t.allotted[static_cast<std::size_t>(i)] : 5);
}

// Trims an over-spent allotment from the last skill backwards, then recounts. For example, 6 week
// points with 2,2,2,1,1 allotted give an excess of 2; skill 4 drops to 0, then skill 3 drops to 0,
// leaving 2,2,2,0,0.
void TrainingScreen::FitAllotment()
{
    TrainingState& t = state();
    long long excess = -t.weekPoints;
    for (int a : t.allotted) excess += a;
    for (int i = kTrainableSkills - 1; i >= 0 && excess > 0; --i) {
        int& allotted = t.allotted[static_cast<std::size_t>(i)];
        const long long lowered = std::min<long long>(allotted, excess);
        // Skills with nothing allotted are passed over, and the trim moves to the one before.
        if (lowered <= 0) continue;
        allotted -= static_cast<int>(lowered);
        excess -= lowered;
    }
    UpDown1_Change(0);
}

// Closes the week: the coach, the trained column and every trained row show, and the training
// button and all spin buttons switch off before the rolls.
void TrainingScreen::Command1_Click()
{
    TrainingState& t = state();
    t.coachShown = true;
    t.open = false;
    t.allotmentOpen = {};
    t.trainedShown = true;
    t.trainedRowShown = {true, true, true, true, true, true, true};

    auto& random = g_.random();
    // Each trainable skill gains 1..p of its p points, none without points.
    long long total = 0;
    for (int i = 0; i < kTrainableSkills; ++i) {
        const int points = t.allotmentCounted[static_cast<std::size_t>(i)];
        // A skill with 0 points gains roundHalfEven(0.5) = 0. For example, 4 points with a draw of
        // 0.3 give 1.7, which rounds to 2.
        const long long gain = roundHalfEven(random.next() * points + 0.5);
        long long skill = SkillOf(g_, SkillAt(i)) + gain;
        if (skill > 100) {
            skill = 100;
            random.randomize();
        }
        t.trained[static_cast<std::size_t>(i)] = platform::clampTo<int>(skill);
        total += skill;
    }
    // Few points spent rest the player, many tire him.
    const int k = FitnessFactor(t.spentCounted);
    const long long fitness = std::clamp<long long>(SkillOf(g_, Skill::Fitness) + floorInt(random.next() * k), 10, 100);
    random.randomize();
    t.trained[SkillIndex(Skill::Fitness)] = static_cast<int>(fitness);
    t.trained[SkillIndex(Skill::Total)] = platform::clampTo<int>(total + fitness);
    // The gain compares the five trained skills' sum with the stored total less fitness, so the
    // fitness change never counts toward the verdict.
    t.gain = static_cast<std::int16_t>(total - (SkillOf(g_, Skill::Total) - SkillOf(g_, Skill::Fitness)));

    const auto& verdict = TrainingVerdict(t.gain);
    t.coachComment = std::string(verdict.comment);
    // Rows with no rating change leave the coach record untouched.
    if (verdict.coachRatingChange != 0) {
        g_.career.record.coach += verdict.coachRatingChange;
    }
    ShowState(SpinRange::Kept);
}

}  // namespace quindaro
