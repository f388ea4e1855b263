#pragma once
// The week's life events, the last step of every week: the private, sport
// and finance lines of the news page and what they do to the career.

#include <cstdint>
#include <string_view>

namespace quindaro {

class Game;

// Runs after the weekly cycle has scheduled the next match and shown the
// news page: the steps below, in this order, every week.
void RollWeeklyEvents(Game& g);

// The private lines back to "Nada ocurre" and "-".
void ResetPrivateNews(Game& g);
// Married life: children, the partner, and their toll on the skills.
void RollMarriedEvent(Game& g);
// Single life: nights out, a few skill changes, a marriage proposal.
void RollSingleEvent(Game& g);
// The sport line: injuries, suspensions, training bonuses, the coach.
void RollSportNews(Game& g);
// Five yellow cards: out for the next league or cup match.
void ApplyYellowCardSuspension(Game& g);
// The finance line: sponsors, speculation, the wife's spending.
void RollFinanceNews(Game& g);
// No special match next week; the header's strength follows the skills.
void FinishWeeklyEvents(Game& g);

// The women who may propose, numbered 1 to 5. The news page's marriage
// recognises each by her name.
struct PartnerCandidate {
    std::string_view name;
    std::string_view mood;      // her mood on the private-life screen
    std::int16_t satisfaction;  // how content she starts
    int image;                  // her picture on the private-life screen
    int points;                 // the career score for the wife
};
inline constexpr PartnerCandidate PartnerCandidateTable[5] = {
    {"Lucía Ferrando", "insatisfecho", 1, 11, 50},  {"Marta Olivares", "Contento", 3, 12, 60},
    {"Inés Carvajal", "Felíz", 5, 14, 70},          {"Paula Montalbán", "normal", 2, 11, 90},
    {"Elena Sorribes", "Enojado", 0, 10, 100},
};

// A fresh draw in [0, 1), the generator first stirred by the clock.
double FreshDraw(Game& g);

}  // namespace quindaro
