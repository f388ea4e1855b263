#pragma once
// The private life's rules: the partner's mood, the private coach and the
// score points the family and the fortune bring.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/stored_words.h"

namespace quindaro {

struct PrivateLifeState;

struct Career;

struct PartnerMood {
    const char* mood;
    int image;  // in the private-life screen's image list
};
// The partner's mood by her satisfaction 0..7 (more counts as 7).
extern const PartnerMood kPartnerMoods[8];

// What the private coach costs a week while he is hired.
inline constexpr long long kPrivateCoachFee = 700;

// The words saved games hold for the marital status, single first, and
// for the partner's mood: kNoValue while single, then the moods in order.
inline constexpr std::string_view kSingle = "soltero";
inline constexpr std::string_view kMaritalWords[] = {kSingle, words::kMarriedTo};
// The private card's first row for a single player: a row of its own, with
// its capital as «Casado con» has.
inline constexpr std::string_view kSingleRow = "Soltero";
// A married player's state, and the words before his wife's name, as the
// private card shows them.
inline constexpr const char* kMarriedShown = "Casado";
inline constexpr const char* kWifeBefore = "Esposa: ";
extern const std::string_view kMoodWords[9];

// The mood row a saved word names (kNoMood for kNoValue), if any.
std::optional<std::int16_t> MoodOfWord(std::string_view word);
// The word a mood row is saved as.
std::string_view MoodWord(std::int16_t mood);

// A married player's partner takes the mood of her satisfaction (from 0;
// a single player's mood stays as it is).
void SetPartnerMood(PrivateLifeState& life);

// The player's age, in years: his own and the private card's copy of it
// (at the career's start and at each birthday).
void SetPlayerAge(Career& c, int age);

// The partner's satisfaction goes no higher than 8.
inline constexpr std::int16_t kMostSatisfaction = 8;
// Opening the private life: the satisfaction back into 0..8, and the
// partner's mood after it.
void SettleSatisfaction(PrivateLifeState& life);

// Ticking or unticking the private coach's box.
void TickPrivateCoach(PrivateLifeState& life, bool ticked);
// The player hires the private coach or lets him go: a change of the
// private life that scores the fortune.
void HirePrivateCoach(Career& c, bool hired);
// The player chooses risky investments or gives them up.
void ChooseRiskyInvestments(Career& c, bool risky);
// The paid help opens, once a week: the week's advance opens it again.
void OpenPaidActions(Career& c);

// The woman who proposed this week (Career::news) becomes the player's
// wife, with her mood, her satisfaction and her score points; no proposal,
// no marriage.
void MarryTheProposer(Career& c);

// The fortune's score points (a tenth of a thousandth of the fortune) and
// the verdict, as each change of the private life brings them.
void ScoreTheFortune(Career& c);

}  // namespace quindaro
