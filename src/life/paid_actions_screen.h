#pragma once
// Paid help: popularity actions and advice from football celebrities.

#include <string>
#include <string_view>

#include "platform/form.h"

namespace quindaro {

class Game;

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

// A button's caption: what the money buys and its cost, "Ramiro Belcastro
// (3.000 €)".
std::string PriceCaption(std::string_view what, int cost);

// What the card beside the balance says before a purchase.
inline constexpr std::string_view kPaidActionsWaiting = "Aquí verás el resultado de cada cosa que pagues.";

// Advice asked for when the week's training is closed: a box's title and
// text, by why it is closed. Nothing is paid.
struct AdviceRefusal {
    std::string_view title, text;
};
inline constexpr AdviceRefusal kAdviceAfterTraining{
    "Entrenamiento ya hecho",
    "Ya has entrenado esta semana, y un consejo solo te sirve antes de entrenar. Vuelve la semana que viene."};
inline constexpr AdviceRefusal kAdviceWhileInjured{
    "Sin entrenamiento esta semana",
    "Estás lesionado y esta semana no entrenas, así que un consejo no te serviría de nada."};
inline constexpr AdviceRefusal kAdviceWhileSuspended{
    "Sin entrenamiento esta semana",
    "Estás sancionado y esta semana no entrenas, así que un consejo no te serviría de nada."};

class PaidActionsScreen : public platform::Form {
public:
    explicit PaidActionsScreen(Game& g);

    platform::Label lq;      // the bank balance, live
    platform::Label Label1;  // "Dinero en el banco:"
    platform::Label Label4;  // the player's name
    platform::Label Label2;  // what the last purchase brought
    platform::ControlArray<platform::Label> Label3;            // headings
    platform::ControlArray<platform::CommandButton> Command2;  // the popularity actions
    platform::ControlArray<platform::CommandButton> Command3;  // the celebrity advisers
    platform::CommandButton Command1;                          // "Volver"

    void Command1_Click();           // back to the private-life screen
    void Command2_Click(int index);  // a popularity action
    void Command3_Click(int index);  // a celebrity's advice

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    // Takes the cost from the bank at once; false, with the message box,
    // when the bank does not hold it.
    bool pay(int cost);
    int& rating(Rating which);
    Game& g_;
};

}  // namespace quindaro
