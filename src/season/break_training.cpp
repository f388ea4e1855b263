// The first steps of the break screen's button, at both breaks: the player
// heals, the press may talk again and the chosen break training runs; after
// the winter break the news page comes back.

#include "season/break_training.h"

#include "career/league_fixtures.h"
#include "career/season_words.h"
#include "game/rules.h"
#include "season/title_outcomes.h"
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
void gain(Career& c, Skill skill, long long by)
{
    AddToSkill(c, skill, by);
    AddToTrained(c, skill, by);
}

void PayPrivateCoach(Career& c)
{
    BookCashOnWholeEuros(c, -kBreakCoachCost);  // no test of funds
}

bool TrainWithPrivateCoach(Career& c)
{
    PayPrivateCoach(c);
    bool gained = false;
    for (int k = 0; k < kTrainableSkills; ++k) {
        if (SkillOf(c, SkillAt(k)) >= kTrainingCeiling) continue;
        gain(c, SkillAt(k), kCoachGain);
        gained = true;
    }
    return gained;
}

bool Rest(Career& c)
{
    if (SkillOf(c, Skill::Fitness) >= kTrainingCeiling) return false;
    gain(c, Skill::Fitness, kRestGain);
    return true;
}

}  // namespace

bool ApplyBreakTraining(Career& c, BreakTraining training)
{
    c.seasonBreak->ownStrength = c.nextMatch->ownStrength;

    // Every statement is open again in the new half.
    *c.press = PressState{};

    // Injuries and suspensions end at the break.
    c.life->health = Health::Fit;
    c.life->weeksOut = 0;

    // The offer's club goes; its strength stays on the hidden line.
    c.seasonBreak->offerClub.clear();

    return training == BreakTraining::PrivateCoach ? TrainWithPrivateCoach(c) : Rest(c);
}

bool ResumeAfterWinterBreak(Career& career)
{
    if (!career.league->winterBreak) return false;
    CompleteLeagueMatchRecord(career);
    return true;
}

BreakContinued ContinueAfterBreak(Rules& r, BreakTraining training)
{
    BreakContinued on;
    on.skillGained = ApplyBreakTraining(r.career, training);
    on.winterBreak = ResumeAfterWinterBreak(r.career);
    if (on.winterBreak) return on;
    on.closed = CloseSeason(r);
    if (on.closed.careerEnded) DrawOtherLeaguesSeason(r);
    return on;
}

}  // namespace quindaro
