// The week's training: the allotment of the points, the training run and the
// coach's verdict.

#include <algorithm>
#include <array>

#include "career/career_record.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"
#include "training/skills.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::roundHalfEven;

int ConditionPoints(double fitness)
{
    for (const auto& row : ConditionPointsTable) {
        if (fitness <= row.fitnessUpTo) return row.points;
    }
    return kTopConditionPoints;
}

int FitnessFactor(int pointsSpent)
{
    if (pointsSpent > 10) return kHardestFitnessChange;
    return FitnessChangeTable[std::max(pointsSpent, 0)];
}

const TrainingVerdictRow& TrainingVerdict(int gain)
{
    for (const auto& row : TrainingVerdictTable) {
        if (gain >= row.leastGain) return row;
    }
    return TrainingVerdictTable[std::size(TrainingVerdictTable) - 1];
}

void TrainingScreen::UpDown1_Change(int)
{
    std::int16_t* const copies[5] = {&tschuss, &tschnell, &ttor, &tclever, &tstandart};
    for (int i = 0; i <= 4; ++i) *copies[i] = static_cast<std::int16_t>(floorOf(Label5[i]));
    tfit = static_cast<std::int16_t>(tschuss + tschnell + ttor + tclever + tstandart);
    tottrain = static_cast<std::int16_t>(floorOf(train));
    Label5[5].setCaption(numText(tottrain - tfit));
    if (valueOf(train) != tfit) {
        for (int i = 0; i <= 4; ++i) UpDown1[i].setEnabled(true);
    }
    SpinMaxima();
}

void TrainingScreen::SpinMaxima()
{
    long long spent = 0;
    for (int i = 0; i <= 4; ++i) spent += floorOf(Label5[i]);
    const bool allSpent = valueOf(train) == static_cast<double>(spent);
    // Every point spent: no allotment may rise until one is lowered.
    for (int i = 0; i <= 4; ++i) {
        UpDown1[i].setMax(allSpent ? platform::clampTo<int>(floorOf(Label5[i])) : 5);
    }
}

void TrainingScreen::FitAllotment()
{
    long long excess = -floorOf(train);
    for (int i = 0; i <= 4; ++i) excess += floorOf(Label5[i]);
    for (int i = 4; i >= 0 && excess > 0; --i) {
        const long long allotted = floorOf(Label5[i]);
        const long long lowered = std::min(allotted, excess);
        if (lowered <= 0) continue;
        Label5[i].setCaption(numText(allotted - lowered));
        excess -= lowered;
    }
    UpDown1_Change(0);
}

void TrainingScreen::Command1_Click()
{
    Picture1.show();
    Command1.setEnabled(false);
    for (int i = 0; i <= 4; ++i) UpDown1[i].setEnabled(false);
    nTb.show();
    for (int i = 0; i <= 6; ++i) nT[i].show();

    auto& random = g_.random();
    // Each trainable skill gains 1..p of its p points, none without points.
    const std::array<int, 5> points = {tschuss, tschnell, ttor, tclever, tstandart};
    long long total = 0;
    for (int i = 0; i <= 4; ++i) {
        const long long gain = roundHalfEven(random.next() * points[static_cast<std::size_t>(i)] + 0.5);
        long long skill = SkillOf(g_, SkillAt(i)) + gain;
        if (skill > 100) {
            skill = 100;
            random.randomize();
        }
        nT[i].setCaption(numText(skill));
        total += skill;
    }
    // Few points spent rest the player, many tire him.
    const int k = FitnessFactor(tfit);
    const long long fitness = std::clamp<long long>(SkillOf(g_, Skill::Fitness) + floorInt(random.next() * k), 10, 100);
    random.randomize();
    nT[5].setCaption(numText(fitness));
    nT[6].setCaption(numText(total + fitness));
    dif = static_cast<std::int16_t>(total - (SkillOf(g_, Skill::Total) - SkillOf(g_, Skill::Fitness)));

    const auto& verdict = TrainingVerdict(dif);
    Picture1.setPicture(ImageList1.picture(verdict.picture));
    Label4.setCaption(std::string(verdict.comment));
    if (verdict.coachRatingChange != 0) {
        auto& coach = g_.Form4->trbo;
        coach.setCaption(numText(floorOf(coach) + verdict.coachRatingChange));
    }
}

}  // namespace quindaro
