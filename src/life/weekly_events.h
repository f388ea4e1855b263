#pragma once
// The week's life events, the last step of every week: the private, sport
// and finance lines of the news page and what they do to the career.

#include <string_view>
#include <vector>

#include "life/partner_candidates.h"
#include "platform/counts.h"

namespace quindaro {

struct Career;
struct Rules;

// Runs after the weekly cycle has scheduled the next match: the steps
// below, in this order, every week. The news page shows what they wrote
// once the week is played (top/week_shown.cpp).
void RollWeeklyEvents(Rules& r);

// The private lines back to a quiet week.
void ResetPrivateNews(Career& c);
// Married life: children, the partner, and their toll on the skills.
void RollMarriedEvent(Rules& r);
// Single life: nights out, a few skill changes, a marriage proposal.
void RollSingleEvent(Rules& r);
// The sport line: injuries, suspensions, training bonuses, the coach.
void RollSportNews(Rules& r);
// Five yellow cards: out for the next league or cup match.
void ApplyYellowCardSuspension(Career& c);
// The finance line: sponsors, speculation, the wife's spending.
void RollFinanceNews(Rules& r);
// No special match next week; the header's strength follows the skills.
void FinishWeeklyEvents(Career& c);

// The women who may propose, numbered 1 to 5, are the marriage's candidates
// (life/partner_candidates.h): one table for the proposal and the button.

// A fresh draw in [0, 1), the generator first stirred by the clock.
double FreshDraw(Rules& r);

// The fixed texts of the week's news tables, row by row: for the private
// events the partner's line and the private line; for the sport and finance
// news the text before and after what a row inserts (weeks, a club, an
// amount), the second often empty.
struct NewsRowTexts {
    std::string_view first, second;
};

// The private lines of a birth, the proposal's line under her name, and
// the yellow cards' line.
// A birth is told as it happens, the child counted at once: the first, and
// each one after it.
inline constexpr struct {
    const char* opening;
    const char* openingAgain;  // from the second child on
    const char* rest;
} kBirthNews{"¡Has sido padre!", "¡Has vuelto a ser padre!", "Tu esposa está más contenta."};
inline constexpr const char* kProposalNews = "¡Quiere casarse contigo!";
// The matches a suspension for foul play keeps the player out of, in the
// sport line (in words up to ten: «los próximos dos partidos»), and the
// weeks an older game said there.
inline constexpr platform::CountForms kFollowingMatches{"", "el próximo partido", "los próximos #", true};
inline constexpr platform::CountForms kFollowingWeeks{"", "la próxima semana", "las próximas #"};
inline constexpr const char* kYellowCardsOut =
    "Te pierdes el próximo partido por acumulación de tarjetas amarillas.";
std::vector<NewsRowTexts> MarriedEventTexts();
std::vector<NewsRowTexts> SingleEventTexts();
std::vector<NewsRowTexts> SportNewsTexts();
std::vector<NewsRowTexts> FinanceNewsTexts();

}  // namespace quindaro
