#pragma once
// Paid help's rules: popularity actions and advice from football
// celebrities, each paid from the bank at once.

#include <string_view>

namespace quindaro {

struct Rules;

// Which popularity rating of the career record an action works on.
enum class Rating { Press, Coach, Fans, NationalCoach };

// One outcome of an action: from the least draw on, the rating moves by
// `change` and the text tells how it went.
struct ActionOutcome {
    double leastDraw;
    int change;
    std::string_view text;
};

struct PopularityAction {
    std::string_view what;  // the button says it with the cost
    int cost;
    Rating rating;
    ActionOutcome outcomes[3];  // best first; the last one starts at 0
    int outcomeCount;
};

extern const PopularityAction PopularityActionTable[5];

struct CelebrityAdviser {
    std::string_view what;  // the button says it with the cost
    int cost;
    double leastDraw;  // success from this draw on
    int points;        // training points the advice adds
    std::string_view success;
    std::string_view failure;
};

extern const CelebrityAdviser CelebrityAdviserTable[5];

// A popularity action (0..4) bought: its cost leaves the bank, a fresh draw
// picks the outcome, and the outcome moves its rating.
const ActionOutcome& TakePopularityAction(Rules& r, int index);

// A celebrity's advice (0..4) bought: its cost leaves the bank, and a fresh
// draw says whether it helps; advice that helps adds training points.
bool TakeAdvice(Rules& r, int index);

}  // namespace quindaro
