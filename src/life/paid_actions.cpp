/*
 * Holds the price, odds and texts of five popularity actions and five celebrity advisers, and the
 * rules for buying them. BuyPaidAction checks, in order, that the help is still open on this
 * visit, that advice comes while the week's training is open, that the index is in range, and that
 * the bank covers the cost in whole euros. It then calls TakePopularityAction or TakeAdvice, each
 * of which pays, makes one fresh draw and applies the result. Each purchase is marked in the
 * session's visit record until LeavePaidActions clears it.
 */
#include "life/paid_actions.h"

#include <cmath>

#include "game/rules.h"
#include "life/money.h"
#include "state/money.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/training.h"
#include "training/training.h"

namespace quindaro {

// Outcomes run from the highest leastDraw down, and the last filled one starts at 0.0, so every
// draw finds an outcome. outcomeCount must equal the number of filled outcomes, because the lookup
// reads only that many.
const PopularityAction PopularityActionTable[5] = {
    {"Organizar una recepción para la prensa",
     20000,
     Rating::Press,
     {{0.7, 2,
       "La recepción para la prensa ha sido un éxito rotundo. Subes mucho en la estima de la prensa."},
      {0.3, 1, "La recepción para la prensa ha sido un éxito. Subes en la estima de la prensa."},
      {0.0, 0, "La recepción para la prensa ha sido un fracaso. No subes en la estima de la prensa."}},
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
       "El entrenador no está muy entusiasmado con tu regalo «exagerado»; la próxima vez tendrás que pensar en "
       "algo más discreto."}},
     2},
    {"Organizar una fiesta para las peñas",
     10000,
     Rating::Fans,
     {{0.7, 2, "La fiesta con las peñas ha sido un éxito rotundo. Subes mucho en la estima de la afición."},
      {0.4, 1, "A las peñas les ha gustado la fiesta. Subes en la estima de la afición."},
      {0.0, -1, "Las peñas están decepcionadas con tu comportamiento en la fiesta."}},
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

// Advice helps when the draw is at least leastDraw. For example, Ramiro Belcastro helps on draws
// from 0.6 up.
const CelebrityAdviser CelebrityAdviserTable[5] = {
    {"Ramiro Belcastro", 3000, 0.6, 1,
     "El espíritu luchador de Ramiro Belcastro te da impulso. (Bonificación de entrenamiento +1)",
     "Ya sabías que el cuerpo a cuerpo es una de las claves del fútbol."},
    {"Teodoro Almansilla", 5000, 0.4, 1,
     "El sabio consejo de Teodoro Almansilla da resultado. (Bonificación de entrenamiento +1)",
     "Ya sabías qué es el fuera de juego."},
    {"Elías Montecarmelo", 8000, 0.6, 2,
     "Las historias de chilenas fantásticas de Elías Montecarmelo te motivan. (Bonificación de entrenamiento +2)",
     "Ya sabías que el balón es redondo y que los partidos duran 90 minutos."},
    {"Bruno «Capitán Roca» Ferrocal", 15000, 0.4, 2,
     "La gran experiencia del Capitán Roca te ayuda mucho, ahora que ya dominas lo básico. "
     "(Bonificación de entrenamiento +2)",
     "Vaya. Eso ya lo sabías: el líbero, a ser posible, no debe marcar en propia puerta."},
    {"Anselmo Tarrazuela", 20000, 0.4, 3,
     "Recibes valiosos consejos sobre táctica y visión de juego. (Bonificación de entrenamiento +3)",
     "Anselmo Tarrazuela te cuenta la historia de su propia carrera, de principio a fin. Es entretenida, pero a ti "
     "no te ayuda mucho."},
};

namespace {

// Rating::NationalCoach, and any value outside the four named cases, falls through to
// record.nationalCoach.
int& RatingOf(Career& c, Rating which)
{
    auto& record = *c.record;
    switch (which) {
    case Rating::Press: return record.press;
    case Rating::Coach: return record.coach;
    case Rating::Fans: return record.fans;
    case Rating::NationalCoach: break;
    }
    return record.nationalCoach;
}

}  // namespace

const ActionOutcome& TakePopularityAction(Rules& r, int index)
{
    const auto& action = PopularityActionTable[index];
    // The cost is paid before the draw, so a failed outcome is paid for too.
    PayForAction(r.career, action.cost);
    r.random.randomize();
    const double draw = r.random.next();
    // The last outcome is the fallback, and the loop takes the first outcome whose leastDraw the
    // draw reaches. For example, with the press reception, a draw of 0.5 misses 0.7 and meets 0.3,
    // giving +1; a draw of 0.75 gives +2.
    const ActionOutcome* outcome = &action.outcomes[action.outcomeCount - 1];
    for (int k = 0; k < action.outcomeCount; ++k) {
        if (draw >= action.outcomes[k].leastDraw) {
            outcome = &action.outcomes[k];
            break;
        }
    }
    int& value = RatingOf(r.career, action.rating);
    if (outcome->change > 0) {
        // A success never takes a rating above 20, and brings one above 20
        // down to it.
        value = value <= 20 - outcome->change ? value + outcome->change : 20;
    } else if (outcome->change < 0 && value >= 0) {
        // A failure stops at -1.
        value -= 1;
    }
    return *outcome;
}

bool TakeAdvice(Rules& r, int index)
{
    const auto& adviser = CelebrityAdviserTable[index];
    PayForAction(r.career, adviser.cost);
    r.random.randomize();
    // On a failed draw the cost is already paid and no points are added.
    if (r.random.next() < adviser.leastDraw) return false;
    TrainingState& training = Training(r.career);
    // The same points are added to all three training counters.
    for (int* points : {&training.bonusPoints, &training.weekPoints, &training.freePoints}) *points += adviser.points;
    return true;
}

namespace {

// The range 0..4 matches the five entries of each table.
bool InRange(int index) { return index >= 0 && index <= 4; }

// What this visit has bought of one kind of help, by button.
template <typename Visit>
auto& BoughtOnThisVisit(Visit& visit, PaidHelp help)
{
    // One template serves both the const and non-const Session, giving the visit's per-button
    // bought flags for the chosen column.
    return help == PaidHelp::Popularity ? visit.popularityBought : visit.adviceBought;
}

PaidActionBought Refusal(std::string_view title, std::string text, MessagePicture picture)
{
    return {PaidActionBought::Outcome::Refused, std::string(title), std::move(text), picture, false};
}

const AdviceRefusal& WhyNoAdvice(Health health)
{
    switch (health) {
    case Health::Injured: return kAdviceWhileInjured;
    case Health::Suspended: return kAdviceWhileSuspended;
    // Any other health means the week's training is already done.
    default: return kAdviceAfterTraining;
    }
}

}  // namespace

PaidActionBought BuyPaidAction(Rules& r, PaidHelp help, int index)
{
    // A help already bought on this visit yields the default Closed result. An out-of-range index
    // passes this check and is stopped only after the training check below.
    if (!PaidActionOpen(r.session, help, index)) return {};
    const bool advice = help == PaidHelp::Advice;
    if (advice && !Training(r.career).open) {
        const AdviceRefusal& refusal = WhyNoAdvice(r.career.life->health);
        // A refusal pays nothing and marks nothing as bought.
        return Refusal(refusal.title, std::string(refusal.text), MessagePicture::ThreePlayers);
    }
    if (!InRange(index)) return {};
    const auto slot = static_cast<std::size_t>(index);
    const int cost = advice ? CelebrityAdviserTable[slot].cost : PopularityActionTable[slot].cost;
    // Paid from whole euros; the box says the bank as the screen shows it.
    const double bank = r.career.money->bank;
    // The bank is cut to whole euros. For example, a bank of 2999.9 against a cost of 3000 is
    // refused (2999 < 3000), while 3000.5 buys.
    if (std::floor(bank) < static_cast<double>(cost)) {
        return Refusal(kTooLittleMoneyTitle, TooLittleMoney("Esta compra cuesta", static_cast<double>(cost), bank),
                       MessagePicture::EmptyWallet);
    }
    PaidActionBought bought;
    bought.outcome = PaidActionBought::Outcome::Bought;
    if (advice) {
        bought.trainingGained = TakeAdvice(r, index);
        const CelebrityAdviser& adviser = CelebrityAdviserTable[slot];
        bought.text = bought.trainingGained ? adviser.success : adviser.failure;
    } else {
        bought.text = TakePopularityAction(r, index).text;
    }
    // The help is closed for the visit whether it succeeded or failed.
    BoughtOnThisVisit(r.session.paidActionsVisit, help)[slot] = true;
    return bought;
}

bool PaidActionOpen(const Session& s, PaidHelp help, int index)
{
    // Out of range is open: the press finds no such help.
    if (!InRange(index)) return true;
    return !BoughtOnThisVisit(s.paidActionsVisit, help)[static_cast<std::size_t>(index)];
}

// Clearing the visit record reopens every button of both columns.
void LeavePaidActions(Session& s) { s.paidActionsVisit = {}; }

}  // namespace quindaro
