// A year older at every season end. From 33 on the player may retire; one
// who goes on loses strength in his trained skills.

#include "season/ageing.h"

#include "game/message_picture.h"
#include "game/rules.h"
#include "life/private_life.h"
#include "platform/text.h"
#include "season/career_end.h"
#include "state/skill.h"
#include "state/profile.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

namespace {

constexpr long long kOldestWithoutRetirement = 32;
// The retirement draw: (age - 29) + round(8r) of 10 or more retires.
constexpr long long kRetirementBase = 29;
constexpr int kRetirementSpread = 8;
constexpr long long kRetirementMark = 10;
// Trained skills above 30 lose 3 points a season.
constexpr long long kAgeingFloor = 30;
constexpr long long kAgeingLoss = 3;


}  // namespace

Ageing AgePlayer(Rules& r)
{
    const int age = r.career.profile->age.value_or(0) + 1;
    SetPlayerAge(r.career, age);
    ClearSeasonGoalsAndGames(r.career);
    if (age <= kOldestWithoutRetirement) return Ageing::PlaysOn;

    r.random.randomize();
    const long long x = (age - kRetirementBase) + platform::roundHalfEven(kRetirementSpread * r.random.next());
    if (x >= kRetirementMark) {
        MarkCareerEnd(r.career, kRetirementEndMessage);
        return Ageing::Retired;
    }

    // The loss goes to the trained values as well, or the next week's
    // commit of the training would give it back.
    bool lost = false;
    for (int s = 0; s < kTrainableSkills; ++s) {
        if (SkillOf(r.career, SkillAt(s)) <= kAgeingFloor) continue;
        AddToSkill(r.career, SkillAt(s), -kAgeingLoss);
        AddToTrained(r.career, SkillAt(s), -kAgeingLoss);
        lost = true;
    }
    if (!lost) return Ageing::PlaysOn;
    r.port.tell("Los años no perdonan: tus habilidades bajan.", "El paso de los años", MessagePicture::TwoPlayers);
    return Ageing::Weakened;
}

}  // namespace quindaro
