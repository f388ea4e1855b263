#pragma once
// A chance view that shows nothing, for the engine alone and for the tests'
// views that record only part of what a chance shows.

#include <string>

#include "chance/chance_engine.h"

namespace testing_support {

// The chance as the engine alone draws it: nothing is shown. A view that
// records the chance overrides what it records.
class UnseenChance : public quindaro::ChanceView {
public:
    void ShowText(quindaro::ChanceText) override {}
    void ShowChance() override {}
    void ShowPower() override {}
    void ShowChanceCount() override {}
    void ShowSkillValue(quindaro::Skill) override {}
    void MarkSkill(quindaro::Skill, quindaro::SkillMark) override {}
    void ChooseChip() override {}
    void OpenChance(bool) override {}
    void TellSubstitution(const std::string&) override {}
    void MatchChanged() override {}
    void ChanceOver() override {}
};

}  // namespace testing_support
