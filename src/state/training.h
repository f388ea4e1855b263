#pragma once
// The week's training, as the training screen shows it.

#include <array>
#include <cstdint>
#include <string>

#include "state/skill.h"

namespace quindaro {

// The week's training: the points, their allotment, the values the run
// gives and the coach's word, as the training screen shows them. A fresh
// training screen (a new career, a loaded game) starts the shown part
// afresh, as its load does.
struct TrainingState {
    // The career's first week has run (StartTraining); a fresh career's has not.
    bool started = false;
    // What the last count of the allotment read; the run trains by these.
    std::int16_t startFitness = 0;    // fitness the set-up chose, 10..100
    std::int16_t pointsCounted = 0;   // the week's training points at the last count
    std::int16_t firstWeekBonus = 0;  // bonus points of the first week
    // Points allotted to shot power, speed, instinct, cleverness and set
    // pieces at the last count, and their sum, the points spent, which
    // tires the player.
    std::array<std::int16_t, kTrainableSkills> allotmentCounted{};
    std::int16_t spentCounted = 0;
    std::int16_t gain = 0;  // what the five skills gained in the last run; the coach judges it

    // The values after the week's training, by Skill, the total left out;
    // the week's match makes them the skills. Shown after a run, heading
    // and each row, the total's too.
    std::array<int, kOwnSkills> trained{};
    bool trainedShown = false;
    std::array<bool, kSkillCount> trainedRowShown{};
    // Points of the week: by the fitness, the bonus, their sum the training
    // points; each allotted to skills 0..4 and those still free (below 0
    // once the week's points fall under the allotment).
    int conditionPoints = 0;
    int bonusPoints = 0;
    int weekPoints = 0;
    std::array<int, kTrainableSkills> allotted{};
    int freePoints = 0;
    bool open = true;  // the week's training has still to run
    std::array<bool, kTrainableSkills> allotmentOpen{true, true, true, true, true};  // each allotment may change
    // «¿Te tiras en el área?»: not answered yet, yes (he dives in
    // matches, penalties may come of it), no.
    enum class Dive : std::uint8_t { Unanswered, Yes, No };
    Dive dive = Dive::Unanswered;
    // The coach's word on the run, or his waiting word; saved games keep
    // the text. His picture shows while he judges a run.
    std::string coachComment;
    bool coachShown = false;

    // A trained value, or the trained total: the six's sum.
    int trainedTotal() const { return SkillSum(trained); }
    int trainedValue(Skill s) const { return s == Skill::Total ? trainedTotal() : trained.at(static_cast<std::size_t>(s)); }
    bool operator==(const TrainingState&) const = default;
};

}  // namespace quindaro
