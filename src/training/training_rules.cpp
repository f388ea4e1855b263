// The week's training: the career's first week, the allotment of the
// points, the training run and the coach's verdict.

#include <algorithm>
#include <array>

#include "game/rules.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/skill.h"
#include "state/record.h"
#include "state/setup_choice.h"
#include "state/training.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

using platform::floorInt;
using platform::roundHalfEven;

// Rows are ascending, so fitness 45 gets 5 points from the bound 50, fitness 20 gets 2, and
// fitness 95 passes every row and gets 8.
int ConditionPoints(double fitness)
{
    for (const auto& row : ConditionPointsTable) {
        if (fitness <= row.fitnessUpTo) return row.points;
    }
    return kTopConditionPoints;
}

// A negative spend counts as 0. Six points give -1, and eleven give -10.
int FitnessFactor(int pointsSpent)
{
    if (pointsSpent > 10) return kHardestFitnessChange;
    return FitnessChangeTable[std::max(pointsSpent, 0)];
}

// Rows are ordered by falling least gain. A gain of 4 skips 5 and stops at 3, which gives picture
// 2 and no rating change; a gain of 0 reaches the last row.
const TrainingVerdictRow& TrainingVerdict(int gain)
{
    for (const auto& row : TrainingVerdictTable) {
        if (gain >= row.leastGain) return row;
    }
    return TrainingVerdictTable[std::size(TrainingVerdictTable) - 1];
}

void StartTraining(Rules& r)
{
    TrainingState& t = *r.career.training;
    // The started flag makes this a one-time step; a second call changes nothing.
    if (t.started) return;
    t.started = true;
    // The start skills of the set-up become the skills.
    const auto& start = r.setup->startSkills;
    // The skills are set before RunTraining below, so the run reads the start skills.
    for (int k = 0; k < kOwnSkills; ++k) SetSkill(r.career, SkillAt(k), start[static_cast<std::size_t>(k)]);
    // The week starts afresh; the counted allotment and the last gain stay.
    t.trained = {};
    t.trainedShown = false;
    t.trainedRowShown = {};
    t.allotted = {};
    t.open = true;
    t.allotmentOpen = {true, true, true, true, true};
    t.dive = TrainingState::Dive::Unanswered;
    t.coachComment = std::string(kAwaitingTraining);
    t.coachShown = false;
    t.startFitness = start[static_cast<std::size_t>(Skill::Fitness)];
    t.conditionPoints = ConditionPoints(t.startFitness);
    t.firstWeekBonus = 2;
    t.bonusPoints = t.firstWeekBonus;
    // With a start fitness of 45 the week has 5 + 2 = 7 points, all of them free.
    t.pointsCounted = static_cast<std::int16_t>(t.firstWeekBonus + t.conditionPoints);
    t.weekPoints = t.pointsCounted;
    t.freePoints = t.pointsCounted;
    // One training without points closes the first week.
    RunTraining(r);
}

TrainingState& Training(Career& c) { return *c.training; }

void CloseTraining(Career& c)
{
    TrainingState& t = Training(c);
    t.open = false;
    t.allotmentOpen = {};
}

void AddToTrained(Career& c, Skill s, long long by)
{
    if (s == Skill::Total) throw platform::GameError("Habilidad no válida: el total");
    // at() throws if the index falls outside the trained values.
    int& trained = Training(c).trained.at(static_cast<std::size_t>(SkillIndex(s)));
    trained = platform::clampTo<int>(trained + by);
}

void AllotPoints(TrainingState& t, int skill, int points)
{
    t.allotted[static_cast<std::size_t>(skill)] = points;
    // Each allotment change is counted at once, so the free points follow the allotted ones.
    CountAllotment(t);
}

void AnswerDive(TrainingState& t, bool dives) { t.dive = dives ? TrainingState::Dive::Yes : TrainingState::Dive::No; }

void CountAllotment(TrainingState& t)
{
    std::int16_t spent = 0;
    for (std::size_t i = 0; i < kTrainableSkills; ++i) {
        t.allotmentCounted[i] = static_cast<std::int16_t>(t.allotted[i]);
        spent = static_cast<std::int16_t>(spent + t.allotmentCounted[i]);
    }
    t.spentCounted = spent;
    t.pointsCounted = static_cast<std::int16_t>(t.weekPoints);
    t.freePoints = t.pointsCounted - t.spentCounted;
    // With 7 week points and 5 spent, 2 points are free and all five allotments reopen. When the
    // two are equal, the open flags are left as they stand.
    if (t.weekPoints != t.spentCounted) t.allotmentOpen = {true, true, true, true, true};
}

void FitAllotment(TrainingState& t)
{
    // With 5 week points and allotments {2,2,2,0,0}, the excess is 1. Skills 4 and 3 have nothing
    // to lower, and skill 2 drops to 1.
    long long excess = -t.weekPoints;
    for (int a : t.allotted) excess += a;
    for (int i = kTrainableSkills - 1; i >= 0 && excess > 0; --i) {
        int& allotted = t.allotted[static_cast<std::size_t>(i)];
        const long long lowered = std::min<long long>(allotted, excess);
        if (lowered <= 0) continue;
        allotted -= static_cast<int>(lowered);
        excess -= lowered;
    }
    CountAllotment(t);
}

bool AllPointsSpent(const TrainingState& t)
{
    long long spent = 0;
    for (int a : t.allotted) spent += a;
    // This compares the allotted points, not the counted copy, so it holds even before
    // CountAllotment runs.
    return t.weekPoints == spent;
}

void RunTraining(Rules& r)
{
    TrainingState& t = *r.career.training;
    t.coachShown = true;
    t.open = false;
    t.allotmentOpen = {};
    t.trainedShown = true;
    t.trainedRowShown = {true, true, true, true, true, true, true};

    auto& random = r.random;
    // Each trainable skill gains 1..p of its p points, none without points.
    long long gained = 0;  // by the five together, what the coach judges
    for (int i = 0; i < kTrainableSkills; ++i) {
        const int points = t.allotmentCounted[static_cast<std::size_t>(i)];
        // With 3 points and a draw of 0.6 the sum is 2.3, a gain of 2. With 0 points the sum is
        // 0.5, which rounds to 0.
        const long long gain = roundHalfEven(random.next() * points + 0.5);
        const int before = SkillOf(r.career, SkillAt(i));
        long long skill = before + gain;
        // The gain counted for the coach stops at the cap, so a skill of 99 drawing 3 adds only 1.
        if (skill > 100) {
            skill = 100;
            random.randomize();
        }
        t.trained[static_cast<std::size_t>(i)] = platform::clampTo<int>(skill);
        gained += skill - before;
    }
    // Few points spent rest the player, many tire him.
    const int k = FitnessFactor(t.spentCounted);
    // Spending 8 points gives k = -4; a draw of 0.5 then gives floor(-2) = -2. The result is held
    // within 10..100.
    const long long fitness = std::clamp<long long>(SkillOf(r.career, Skill::Fitness) + floorInt(random.next() * k), 10, 100);
    random.randomize();
    t.trained[SkillIndex(Skill::Fitness)] = static_cast<int>(fitness);
    t.gain = static_cast<std::int16_t>(gained);

    const auto& verdict = TrainingVerdict(t.gain);
    t.coachComment = std::string(verdict.comment);
    // The verdict moves the coach rating by +1 for a gain of 5 or more and by -1 for a gain below
    // 1.
    r.career.record->coach += verdict.coachRatingChange;
}

}  // namespace quindaro
