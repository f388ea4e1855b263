/*
 * Applies private-life rules to a Career's life, profile, money and score. It maps mood words for
 * saved games, keeps the partner's mood following her satisfaction, sets the private coach's flags
 * and charge, and turns the fortune into score points.
 */
#include "life/private_life.h"

#include <algorithm>
#include <iterator>

#include "game/rules.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/score.h"
#include "training/career_score.h"

namespace quindaro {

// The partner's mood by her satisfaction 0..7, with its picture.
const PartnerMood kPartnerMoods[8] = {
    {"enfadada", 10},      {"insatisfecha", 11}, {"normal", 11},     {"contenta", 12},
    {"muy contenta", 13}, {"feliz", 14},        {"muy feliz", 15},  {"radiante", 16},
};

const std::string_view kMoodWords[9] = {
    words::kNoValue,     kPartnerMoods[0].mood, kPartnerMoods[1].mood, kPartnerMoods[2].mood, kPartnerMoods[3].mood,
    kPartnerMoods[4].mood, kPartnerMoods[5].mood, kPartnerMoods[6].mood, kPartnerMoods[7].mood,
};

std::optional<std::int16_t> MoodOfWord(std::string_view word)
{
    for (std::size_t i = 0; i < std::size(kMoodWords); ++i) {
        // kMoodWords is shifted by one, so index i means mood i − 1: "normal" at index 3 is mood
        // 2, and kNoValue is -1.
        if (kMoodWords[i] == word) return static_cast<std::int16_t>(static_cast<int>(i) - 1);
    }
    return std::nullopt;
}

std::string_view MoodWord(std::int16_t mood)
{
    // Anything outside 0..7, such as -1, is saved as kNoValue.
    return mood >= 0 && mood <= 7 ? kMoodWords[static_cast<std::size_t>(mood) + 1] : kMoodWords[0];
}

void SetPlayerAge(Career& c, int age)
{
    c.profile->age = age;
    c.lifeCopy->age = age;
}

void SetPartnerMood(PrivateLifeState& life)
{
    if (!life.married || life.satisfaction < 0) return;
    // Satisfaction above 7 shows as the top mood, so 8 gives 7.
    life.mood = life.satisfaction > 7 ? std::int16_t{7} : life.satisfaction;
}

void SettleSatisfaction(PrivateLifeState& life)
{
    life.satisfaction = std::clamp<std::int16_t>(life.satisfaction, 0, kMostSatisfaction);
    SetPartnerMood(life);
}

void TickPrivateCoach(PrivateLifeState& life, bool ticked)
{
    // Hiring costs nothing at once: each pay day books the charge.
    life.coachTicked = ticked;
    life.coachHired = ticked ? 1 : 0;
    // While the coach is ticked, the charge is the negative weekly fee, -700; unticked, it is 0.
    life.coachCharge = ticked ? -static_cast<double>(kPrivateCoachFee) : 0;
}

void HirePrivateCoach(Career& c, bool hired)
{
    TickPrivateCoach(*c.life, hired);
    ScoreTheFortune(c);
}

void ChooseRiskyInvestments(Career& c, bool risky) { c.life->riskyInvestments = risky; }

// Sets paidActionsOpen to false; the private-life screen enables its paid-help button from this
// flag.
void OpenPaidActions(Career& c) { c.life->paidActionsOpen = false; }

void ScoreTheFortune(Career& c)
{
    auto& score = *c.score;
    // A fortune of 1234567 gives 123.4567, which rounds to 123.
    score.fortune = static_cast<double>(platform::roundHalfEven(c.money->fortune / 10000));
    JudgeCareer(score);
}

}  // namespace quindaro
