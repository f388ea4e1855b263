#pragma once
// Paid help's rules: popularity actions and advice from football
// celebrities, each paid from the bank at once.

#include <string>
#include <string_view>

#include "game/message_picture.h"

namespace quindaro {

struct Rules;
struct Session;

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

// Advice asked for when the week's training is closed: a box's title and
// text, by why it is closed. Nothing is paid.
struct AdviceRefusal {
    std::string_view title, text;
};
inline constexpr AdviceRefusal kAdviceAfterTraining{
    "Entrenamiento ya hecho",
    "Ya has entrenado esta semana y un consejo solo te sirve antes de entrenar. Vuelve la semana que viene."};
inline constexpr AdviceRefusal kAdviceWhileInjured{
    "Sin entrenamiento esta semana",
    "Estás lesionado y esta semana no entrenas, así que un consejo no te serviría de nada."};
inline constexpr AdviceRefusal kAdviceWhileSuspended{
    "Sin entrenamiento esta semana",
    "Estás sancionado y esta semana no entrenas, así que un consejo no te serviría de nada."};

// A button of the paid help pressed: a popularity action or an adviser.
enum class PaidHelp { Popularity, Advice };
struct PaidActionBought {
    enum class Outcome {
        Bought,   // paid: `text` says what it brought
        Refused,  // nothing paid: a box with `title`, `text` and `picture` says why
        Closed,   // bought on this visit already, or no such help: nothing happens
    };
    Outcome outcome = Outcome::Closed;
    std::string title, text;
    MessagePicture picture = MessagePicture::OnePlayer;
    bool trainingGained = false;  // advice that helped: the week has more points
};
// Each help is bought once a visit. Advice needs the week's training open;
// then the bank must hold the whole cost in whole euros; then the help is
// bought (TakePopularityAction, TakeAdvice) and closed for the visit.
PaidActionBought BuyPaidAction(Rules& r, PaidHelp help, int index);
// Whether the visit may still buy help `index` (0..4).
bool PaidActionOpen(const Session& s, PaidHelp help, int index);
// «Volver»: the visit ends, and the next one may buy each help again.
void LeavePaidActions(Session& s);

}  // namespace quindaro
