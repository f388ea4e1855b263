// The first steps of the break screen's button, at both breaks: the player
// heals, the press may talk again and the chosen break training runs; after
// the winter break the news page comes back.

#include "season/break_training.h"

#include "career/league_fixtures.h"
#include "career/season_words.h"
#include "game/rules.h"
#include "game/stored_words.h"
#include "life/money.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/skill.h"
#include "state/private_life.h"
#include "state/season.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

namespace {

constexpr int kTrainingCeiling = 90;  // a skill is trained only below it
constexpr int kCoachGain = 2;         // on each trainable skill
constexpr int kRestGain = 5;          // on fitness

// A break gain counts at once: the skills and the trained values that the
// next week takes over both get it.
void gain(Rules& r, Skill skill, long long by)
{
    AddToSkill(r.career, skill, by);
    AddToTrained(r.career, skill, by);
}

void PayPrivateCoach(Rules& r)
{
    BookCashOnWholeEuros(r.career, -kBreakCoachCost);  // no test of funds
}

bool TrainWithPrivateCoach(Rules& r)
{
    PayPrivateCoach(r);
    bool gained = false;
    for (int k = 0; k < kTrainableSkills; ++k) {
        if (SkillOf(r.career, SkillAt(k)) >= kTrainingCeiling) continue;
        gain(r, SkillAt(k), kCoachGain);
        gained = true;
    }
    return gained;
}

bool Rest(Rules& r)
{
    if (SkillOf(r.career, Skill::Fitness) >= kTrainingCeiling) return false;
    gain(r, Skill::Fitness, kRestGain);
    return true;
}

}  // namespace

bool ApplyBreakTraining(Rules& r, BreakTraining training)
{
    r.career.seasonBreak->ownStrength = r.career.nextMatch->ownStrength;

    // Every statement is open again in the new half.
    *r.career.press = PressState{};

    // Injuries and suspensions end at the break.
    r.career.life->health = Health::Fit;
    r.career.life->weeksOut = 0;

    // The offer's club goes; its strength stays on the hidden line.
    r.career.seasonBreak->offerClub.clear();

    return training == BreakTraining::PrivateCoach ? TrainWithPrivateCoach(r) : Rest(r);
}

bool ResumeAfterWinterBreak(Career& career)
{
    if (!career.league->winterBreak) return false;
    CompleteLeagueMatchRecord(career);
    return true;
}

}  // namespace quindaro
