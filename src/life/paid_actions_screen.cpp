#include "life/money.h"
#include "life/paid_actions_screen.h"

#include <cmath>
#include <string>

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "life/money.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "training/training.h"

namespace quindaro {

using platform::numText;

const PopularityAction PopularityActionTable[5] = {
    {"Organizar una recepción para la prensa",
     20000,
     Rating::Press,
     {{0.7, 2,
       "La recepción para la prensa ha sido un éxito rotundo. Subes mucho en la estima de la prensa."},
      {0.3, 1, "La recepción para la prensa ha sido un éxito. Subes en la estima de la prensa."},
      {0.0, 0, "La recepción para la prensa ha sido un fracaso. Tu popularidad no cambia."}},
     3},
    {"Hacer un pequeño regalo al entrenador",
     5000,
     Rating::Coach,
     {{0.6, 1,
       "Al entrenador le gusta tu regalo. Por supuesto, no se deja sobornar, pero subes en su estima."},
      {0.0, 0,
       "El entrenador no está muy entusiasmado con tu regalo; tendrás que pensar en algo mejor la próxima vez."}},
     2},
    {"Hacer un gran regalo al entrenador",
     10000,
     Rating::Coach,
     {{0.3, 1,
       "Al entrenador le ha gustado tu regalo exclusivo. Por supuesto, no se deja sobornar, pero subes en su "
       "estima."},
      {0.0, 0,
       "El entrenador no está muy entusiasmado con tu regalo «exagerado»; tendrás que pensar en algo mejor para "
       "la próxima vez."}},
     2},
    {"Organizar un evento para la peña",
     10000,
     Rating::Fans,
     {{0.7, 2, "El evento de la peña ha sido un éxito rotundo. Subes mucho en la estima de la afición."},
      {0.4, 1, "A la peña le ha gustado el evento. Subes en la estima de la afición."},
      {0.0, -1, "La peña está decepcionada con tu comportamiento en el evento."}},
     3},
    {"Hacer un gran regalo al seleccionador",
     30000,
     Rating::NationalCoach,
     {{0.6, 1,
       "Al seleccionador le ha gustado tu regalo exclusivo. Por supuesto, no se deja "
       "sobornar, pero subes en su estima."},
      {0.0, -1,
       "El seleccionador se indigna: no se deja sobornar. Tu regalo acaba en una obra benéfica."}},
     2},
};

const CelebrityAdviser CelebrityAdviserTable[5] = {
    {"Ramiro Belcastro", 3000, 0.6, 1,
     "El espíritu luchador de Ramiro Belcastro te da impulso. (Bonificación de entrenamiento +1)",
     "Ya sabías que el cuerpo a cuerpo es una de las claves del fútbol."},
    {"Teodoro Almansilla", 5000, 0.4, 1,
     "El sabio consejo de Teodoro Almansilla da resultado. (Bonificación de entrenamiento +1)",
     "Ya sabías qué es el fuera de juego."},
    {"Elías Montecarmelo", 8000, 0.6, 2,
     "Sus historias de chilenas fantásticas te motivan. (Bonificación de entrenamiento +2)",
     "Ya sabías también que el balón es redondo y que los partidos duran 90 minutos."},
    {"Bruno «Capitán Roca» Ferrocal", 15000, 0.4, 2,
     "La gran experiencia del Capitán Roca es de mucha ayuda para ti (y lo básico ya está cubierto). "
     "(Bonificación de entrenamiento +2)",
     "Vaya. ¡Ya sabías que el líbero, de ser posible, no debe meter goles en su propia portería!"},
    {"Anselmo Tarrazuela", 20000, 0.4, 3,
     "Recibes importantes consejos sobre tácticas y visión del juego. (Bonificación de entrenamiento +3)",
     "Anselmo Tarrazuela te cuenta la historia de su propia carrera, de principio a fin. Es entretenida, pero a ti "
     "no te ayuda mucho."},
};

PaidActionsScreen::PaidActionsScreen(Game& g)
    : Form(g.stage(), "geldpunkt"), lq(*this, "lq"), Label1(*this, "Label1"), Label4(*this, "Label4"),
      Label2(*this, "Label2"), Label3(*this, "Label3", 2), Command2(*this, "Command2", 5),
      Command3(*this, "Command3", 5), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this](int i) { Command2_Click(i); };
    Command3.onClick = [this](int i) { Command3_Click(i); };
}

std::string PriceCaption(std::string_view what, int cost)
{
    return std::string(what) + " (" + MoneyText(static_cast<double>(cost)) + ")";
}

void PaidActionsScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kPaidActionsBack.file));
    setBackColor(colors::kPaper);
    setKeyPreview(true);
    layout::label(Label4, 40, 30, 460, "", 16, true);
    layout::label(Label1, 40, 70, 200, "Dinero en el banco:", 12, true);
    layout::label(lq, 250, 70, 160, "0", 12, true);
    lq.setShowsAmount(true);
    // What the last purchase brought, on the card beside the balance.
    layout::text(Label2, 548, 24, 372, 84, std::string(kPaidActionsWaiting), platform::Font{"Arial", 10, true},
                 colors::kInk);
    Label2.setWordWrap(true);
    layout::heading(Label3[1], 40, 130, 440, "Aumentar la popularidad");
    for (int i = 0; i < 5; ++i) {
        layout::button(Command2[i], 40, 180 + 60 * i, 440, 44, PriceCaption(PopularityActionTable[i].what, PopularityActionTable[i].cost));
        Command2[i].setFont(platform::Font{"Arial", 10, true});
    }
    layout::heading(Label3[0], 540, 130, 440, "Pedir consejo a las leyendas del fútbol");
    Label3[0].setHeight(60);  // the blanks break the heading into two lines
    for (int i = 0; i < 5; ++i) {
        layout::button(Command3[i], 540, 212 + 52 * i, 440, 40, PriceCaption(CelebrityAdviserTable[i].what, CelebrityAdviserTable[i].cost));
        Command3[i].setFont(platform::Font{"Arial", 10, true});
    }
    layout::button(Command1, 824, 690, 160, 40, "Volver");
}

void PaidActionsScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

// "Volver": the purchases are paid already; the buttons wait for next week.
void PaidActionsScreen::Command1_Click()
{
    Label2.setCaption(std::string(kPaidActionsWaiting));
    for (int i = 0; i <= 4; ++i) {
        Command2[i].setEnabled(true);
        Command3[i].setEnabled(true);
    }
    hide();
    g_.privateLifeScreen->show();
}

bool PaidActionsScreen::pay(int cost)
{
    const double bank = std::floor(g_.career.money.bank);
    if (bank < static_cast<double>(cost)) {
        ShowMessage(g_, TooLittleMoney("Cuesta", static_cast<double>(cost), bank), std::string(kTooLittleMoneyTitle), 7);
        return false;
    }
    PayForAction(g_, cost);
    lq.setCaption(numText(g_.career.money.bank));
    return true;
}

int& PaidActionsScreen::rating(Rating which)
{
    auto& record = g_.career.record;
    switch (which) {
    case Rating::Press: return record.press;
    case Rating::Coach: return record.coach;
    case Rating::Fans: return record.fans;
    case Rating::NationalCoach: break;
    }
    return record.nationalCoach;
}

void PaidActionsScreen::Command2_Click(int index)
{
    if (index < 0 || index > 4) return;
    const auto& action = PopularityActionTable[index];
    if (!pay(action.cost)) return;
    Command2[index].setEnabled(false);
    g_.random().randomize();
    const double r = g_.random().next();
    const ActionOutcome* outcome = &action.outcomes[action.outcomeCount - 1];
    for (int k = 0; k < action.outcomeCount; ++k) {
        if (r >= action.outcomes[k].leastDraw) {
            outcome = &action.outcomes[k];
            break;
        }
    }
    Label2.setCaption(std::string(outcome->text));
    auto& value = rating(action.rating);
    if (outcome->change > 0) {
        // A success never takes a rating above 20, and brings one above 20
        // down to it.
        value = value <= 20 - outcome->change ? value + outcome->change : 20;
    } else if (outcome->change < 0 && value >= 0) {
        // A failure stops at -1.
        value -= 1;
    }
}

void PaidActionsScreen::Command3_Click(int index)
{
    TrainingState& training = Training(g_);
    if (!training.open) {
        const Health health = g_.career.life.health;
        const AdviceRefusal& refusal = health == Health::Injured     ? kAdviceWhileInjured
                                       : health == Health::Suspended ? kAdviceWhileSuspended
                                                                     : kAdviceAfterTraining;
        ShowMessage(g_, std::string(refusal.text), std::string(refusal.title), 8);
        return;
    }
    if (index < 0 || index > 4) return;
    const auto& adviser = CelebrityAdviserTable[index];
    if (!pay(adviser.cost)) return;
    Command3[index].setEnabled(false);
    g_.random().randomize();
    if (g_.random().next() < adviser.leastDraw) {
        Label2.setCaption(std::string(adviser.failure));
        return;
    }
    Label2.setCaption(std::string(adviser.success));
    for (int* points : {&training.bonusPoints, &training.weekPoints, &training.freePoints}) *points += adviser.points;
    ShowTraining(g_);
}

}  // namespace quindaro
