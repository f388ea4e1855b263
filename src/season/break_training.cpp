// The first steps of the break screen's button, at both breaks: the player
// heals, the press may talk again and the chosen break training runs; after
// the winter break the news page comes back.

#include "season/break_training.h"

#include "career/league_fixtures.h"
#include "career/season_words.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "life/money.h"
#include "life/news_page.h"
#include "platform/text.h"
#include "season/season_break.h"
#include "state/league.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/season.h"
#include "training/skills.h"
#include "training/training.h"
#include "training/training_screen.h"

namespace quindaro {

namespace {

constexpr int kTrainingCeiling = 90;  // a skill is trained only below it
constexpr int kCoachGain = 2;         // on each trainable skill
constexpr int kRestGain = 5;          // on fitness

// A break gain counts at once: the skills and the trained values that the
// next week takes over both get it.
void gain(Game& g, Skill skill, long long by)
{
    AddToSkill(g, skill, by);
    AddToTrained(g, skill, by);
    ShowTraining(g);
}

void PayPrivateCoach(Game& g)
{
    BookCashOnWholeEuros(g, -kBreakCoachCost);  // no test of funds
}

void TrainWithPrivateCoach(Game& g)
{
    PayPrivateCoach(g);
    for (int k = 0; k < kTrainableSkills; ++k) {
        if (SkillOf(g, SkillAt(k)) < kTrainingCeiling) gain(g, SkillAt(k), kCoachGain);
    }
}

void Rest(Game& g)
{
    if (SkillOf(g, Skill::Fitness) >= kTrainingCeiling) return;
    gain(g, Skill::Fitness, kRestGain);
}

}  // namespace

void ApplyBreakTraining(Game& g, BreakTraining training)
{
    g.career.seasonBreak->ownStrength = g.career.nextMatch->ownStrength;

    // Every statement is open again in the new half.
    *g.career.press = PressState{};

    // Injuries and suspensions end at the break.
    g.career.life->health = Health::Fit;
    g.career.life->weeksOut = 0;

    // The offer's club goes; its strength stays on the hidden line.
    g.career.seasonBreak->offerClub.clear();

    if (training == BreakTraining::PrivateCoach) {
        TrainWithPrivateCoach(g);
    } else {
        Rest(g);
    }
}

bool ResumeAfterWinterBreak(Game& g)
{
    if (!g.career.league->winterBreak) return false;
    CompleteLeagueMatchRecord(g.career);
    g.newsPage->show();
    return true;
}

}  // namespace quindaro
