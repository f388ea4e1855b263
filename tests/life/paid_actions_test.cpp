// The paid help: popularity actions and celebrity advice, paid from the bank
// at once, and "Volver" back to the private-life screen.

#include <gtest/gtest.h>

#include <string>

#include "advice_refusals.h"
#include "life/paid_actions_screen.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "support/game_rig.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"

using testing_support::GameRig;

namespace {

// The private-life screen with known money, the paid help opened from it.
struct PaidHelp {
    // Declared before g because members are initialized in declaration order, and g's initializer
    // binds to rig.g().
    GameRig rig;
    quindaro::Game& g = rig.g();
    // Stays null until the constructor has clicked the private-life screen's Command3; it then
    // points at the paid-help screen that click opened.
    quindaro::PaidActionsScreen* p = nullptr;

    // The bank comes as text and goes through platform::val, so cases can plant cents ("19999.5")
    // or a negative balance ("-500") as well as whole euros.
    explicit PaidHelp(const char* bank = "100000")
    {
        rig.startTraining();
        g.career.profile->name = "Ana";
        auto& life = *g.privateLifeScreen;
        // Possessions 2000 and shares 1000 stay fixed, so every fortune checked below is the bank
        // plus 3000.
        testing_support::PlantMoney(g, {.bank = platform::val(bank), .possessions = 2000, .shares = 1000});
        auto& record = *g.career.record;
        // All four ratings start at 0, so a test can check that only the rating a purchase targets
        // has moved off zero.
        for (int* rating : {&record.press, &record.coach, &record.fans, &record.nationalCoach}) *rating = 0;
        life.show();
        // This click opens the paid help; the first test checks that the button is then disabled.
        life.Command3.click();
        p = &*g.paidActionsScreen;
    }
    std::string bank() { return testing_support::MoneyNow(g).bank; }
    std::string fortune() { return testing_support::MoneyNow(g).fortune; }
    // Opens the week's training with `points` both as week points and free points, raises skill 0
    // `allotted` times, then brings the paid help back in front. Advice is refused while the
    // training is closed.
    void openTraining(int points, int allotted)
    {
        auto& t = *g.trainingScreen;
        quindaro::PrepareTrainingWeek(g.career);
        auto& state = quindaro::Training(g.career);
        // Without this flag set, every adviser button gets the training refusal instead of a
        // purchase.
        state.open = true;
        state.weekPoints = points;
        state.freePoints = points;
        t.show();
        quindaro::ShowTraining(g);
        for (int k = 0; k < allotted; ++k) t.UpDown1[0].up();
        // Showing the training screen took the front, so the paid help is shown again before its
        // buttons are clicked.
        p->show();
    }
};

}  // namespace

TEST(PaidActions, AccionesOpensThePaidHelpOnceAWeek)
{
    PaidHelp help("12345");
    EXPECT_EQ(help.g.stage().activeForm(), help.p);
    EXPECT_EQ(help.p->bankBalance.caption(), "12345");
    EXPECT_EQ(help.p->Label4.caption(), "Ana");
    EXPECT_FALSE(help.g.privateLifeScreen->Command3.enabled());
}

TEST(PaidActions, EachActionByItsDraw)
{
    using R = quindaro::Rating;
    // Each row gives a draw just at or past a boundary. Action 0 at 0.7 raises the press rating by
    // 2, at 0.69 or 0.3 by 1, and at 0.29 not at all. For fans, 19 at 0.7 and 23 at 0.95 both end
    // at 20. The fan and national-coach losses in these rows take away one.
    const struct {
        int action;
        double draw;
        R rating;
        const char* before;
        const char* after;
        const char* text;
    } cases[] = {
        {0, 0.7, R::Press, "18", "20",
         "La recepción para la prensa ha sido un éxito rotundo. Subes mucho en la estima de la prensa."},
        {0, 0.69, R::Press, "19", "20",
         "La recepción para la prensa ha sido un éxito. Subes en la estima de la prensa."},
        {0, 0.3, R::Press, "5", "6",
         "La recepción para la prensa ha sido un éxito. Subes en la estima de la prensa."},
        {0, 0.29, R::Press, "5", "5", "La recepción para la prensa ha sido un fracaso. No subes en la estima de la prensa."},
        {1, 0.6, R::Coach, "3", "4",
         "Al entrenador le gusta tu regalo. Por supuesto, no se deja sobornar, pero subes en su estima."},
        {1, 0.59, R::Coach, "3", "3",
         "El entrenador no está muy entusiasmado con tu regalo; tendrás que pensar en algo mejor la próxima vez."},
        {2, 0.3, R::Coach, "-4", "-3",
         "Al entrenador le ha gustado tu regalo exclusivo. Por supuesto, no se deja sobornar, pero subes en su "
         "estima."},
        {2, 0.29, R::Coach, "-4", "-4",
         "El entrenador no está muy entusiasmado con tu regalo «exagerado»; la próxima vez tendrás que pensar en "
         "algo más discreto."},
        {3, 0.7, R::Fans, "19", "20",
         "La fiesta con las peñas ha sido un éxito rotundo. Subes mucho en la estima de la afición."},
        {3, 0.4, R::Fans, "19", "20", "A las peñas les ha gustado la fiesta. Subes en la estima de la afición."},
        {3, 0.4, R::Fans, "20", "20", "A las peñas les ha gustado la fiesta. Subes en la estima de la afición."},
        {3, 0.95, R::Fans, "23", "20",
         "La fiesta con las peñas ha sido un éxito rotundo. Subes mucho en la estima de la afición."},
        {3, 0.39, R::Fans, "0", "-1",
         "Las peñas están decepcionadas con tu comportamiento en la fiesta."},
        {3, 0.0, R::Fans, "-1", "-1",
         "Las peñas están decepcionadas con tu comportamiento en la fiesta."},
        {4, 0.6, R::NationalCoach, "0", "1",
         "Al seleccionador le ha gustado tu regalo exclusivo. Por supuesto, no se deja "
         "sobornar, pero subes en su estima."},
        {4, 0.59, R::NationalCoach, "7", "6",
         "El seleccionador se indigna: no se deja sobornar. Tu regalo acaba en una obra benéfica."},
    };
    // Prices by action index. They sum to 75 000, the bank used for the buy-everything check in
    // TheBankMustHoldTheWholeCost.
    const int costs[5] = {20000, 5000, 10000, 10000, 30000};
    for (const auto& c : cases) {
        PaidHelp help;
        auto& record = *help.g.career.record;
        int* ratings[4] = {&record.press, &record.coach, &record.fans, &record.nationalCoach};
        int& rating = *ratings[static_cast<int>(c.rating)];
        rating = static_cast<int>(platform::val(c.before));
        // Counted before the click, so the later check shows that one purchase reseeds the
        // generator exactly once.
        const int reseeds = help.rig.platform.random.randomizeCalls;
        help.rig.platform.random.push({c.draw});
        help.p->Command2[c.action].click();
        SCOPED_TRACE(std::to_string(c.action) + " " + std::to_string(c.draw));
        EXPECT_EQ(std::to_string(rating), c.after);
        EXPECT_EQ(help.p->Label2.caption(), c.text);
        EXPECT_EQ(help.rig.platform.random.randomizeCalls, reseeds + 1);
        // Paid from the bank at once; the fortune follows from its parts.
        const int bank = 100000 - costs[c.action];
        EXPECT_EQ(help.bank(), std::to_string(bank));
        EXPECT_EQ(help.p->bankBalance.caption(), std::to_string(bank));
        EXPECT_EQ(help.fortune(), std::to_string(bank + 2000 + 1000));
        EXPECT_FALSE(help.p->Command2[c.action].enabled());
        // Only the action's own rating moves.
        for (auto* other : ratings) {
            if (other != &rating) {
                EXPECT_EQ(*other, 0);
            }
        }
    }
}

// Each button shows the price that its press takes from the bank.
TEST(PaidActions, EachButtonShowsThePriceItCharges)
{
    // Adviser buttons need the training open. Otherwise they would charge nothing, and the charged
    // > 0 check would fail.
    for (const bool advice : {false, true}) {
        for (int i = 0; i < 5; ++i) {
            PaidHelp help;
            if (advice) help.openTraining(6, 0);
            auto& button = advice ? help.p->Command3[i] : help.p->Command2[i];
            const std::string caption = button.caption();
            // One draw is pushed whatever the button, because only the price is read from this
            // purchase.
            help.rig.platform.random.push({0.5});
            button.click();
            // The charge is read back from the bank text. Command2[0], for example, leaves
            // "80000", so 20 000 was charged, and the caption must end in that amount as
            // platform::amountText writes it, inside " (… €)".
            const long long charged = 100000 - std::stoll(help.bank());
            SCOPED_TRACE(caption);
            EXPECT_GT(charged, 0);
            const std::string price = " (" + platform::amountText(charged) + " €)";
            ASSERT_GE(caption.size(), price.size());
            EXPECT_EQ(caption.substr(caption.size() - price.size()), price);
        }
    }
}

// The rows cover a bank holding exactly the cost, one euro short, half a euro short, almost empty
// and in the red. The last gets a refusal worded without a balance.
TEST(PaidActions, TheBankMustHoldTheWholeCost)
{
    const struct {
        const char* bank;
        bool bought;
        const char* after;
        const char* refusal;  // with the price and the bank
    } cases[] = {{"20000", true, "0", ""},
                 {"19999", false, "19999", "Esta compra cuesta 20.000 €, pero en el banco solo tienes 19.999 €."},
                 // cents as the screen shows them
                 {"19999.5", false, "19999.5", "Esta compra cuesta 20.000 €, pero en el banco solo tienes 19.999,50 €."},
                 {"0.5", false, "0.5", "Esta compra cuesta 20.000 €, pero en el banco solo tienes 0,50 €."},
                 {"-500", false, "-500", "Esta compra cuesta 20.000 €, pero no tienes dinero en el banco."}};
    for (const auto& c : cases) {
        PaidHelp help(c.bank);
        // Only a bought case gets a draw. 0.9 is above action 0's 0.7 boundary, so the press
        // rating goes from 0 to 2.
        if (c.bought) help.rig.platform.random.push({0.9});
        help.p->Command2[0].click();
        SCOPED_TRACE(c.bank);
        EXPECT_EQ(help.bank(), c.after);
        EXPECT_EQ(help.p->bankBalance.caption(), c.after);
        // A refused purchase leaves its button enabled, so the player can try again once the money
        // is there.
        EXPECT_EQ(help.p->Command2[0].enabled(), !c.bought);
        if (c.bought) {
            EXPECT_TRUE(help.rig.messages.empty());
            EXPECT_EQ(std::to_string(help.g.career.record->press), "2");
        } else {
            ASSERT_EQ(help.rig.messages.size(), 1u);
            EXPECT_EQ(help.rig.messages[0].text, c.refusal);
            EXPECT_EQ(help.rig.messages[0].title, "Saldo insuficiente");
            EXPECT_EQ(help.rig.messages[0].picture, 7);
            EXPECT_EQ(std::to_string(help.g.career.record->press), "0");
        }
    }
    // Every action once: 75 000.
    PaidHelp all("75000");
    for (int i = 0; i < 5; ++i) {
        all.rig.platform.random.push({0.5});
        all.p->Command2[i].click();
    }
    EXPECT_EQ(all.bank(), "0");
    EXPECT_TRUE(all.rig.messages.empty());
}

TEST(PaidActions, AdviceAddsTrainingPoints)
{
    // Advisers 0 and 2 succeed from a draw of 0.6, and advisers 1, 3 and 4 from 0.4. Their bonuses
    // are 1, 1, 2, 2 and 3 training points.
    const struct {
        int adviser;
        double draw;
        int points;
        const char* text;
    } cases[] = {
        {0, 0.6, 1, "El espíritu luchador de Ramiro Belcastro te da impulso. (Bonificación de entrenamiento +1)"},
        {0, 0.59, 0,
         "Ya sabías que el cuerpo a cuerpo es una de las claves del fútbol."},
        {1, 0.4, 1, "El sabio consejo de Teodoro Almansilla da resultado. (Bonificación de entrenamiento +1)"},
        {1, 0.39, 0, "Ya sabías qué es el fuera de juego."},
        {2, 0.6, 2, "Las historias de chilenas fantásticas de Elías Montecarmelo te motivan. (Bonificación de entrenamiento +2)"},
        {2, 0.59, 0, "Ya sabías que el balón es redondo y que los partidos duran 90 minutos."},
        {3, 0.4, 2,
         "La gran experiencia del Capitán Roca te ayuda mucho, ahora que ya dominas lo básico. "
         "(Bonificación de entrenamiento +2)"},
        {3, 0.39, 0, "Vaya. Eso ya lo sabías: el líbero, a ser posible, no debe marcar en propia puerta."},
        {4, 0.4, 3, "Recibes valiosos consejos sobre táctica y visión de juego. (Bonificación de entrenamiento +3)"},
        {4, 0.39, 0,
         "Anselmo Tarrazuela te cuenta la historia de su propia carrera, de principio a fin. Es entretenida, pero a "
         "ti no te ayuda mucho."},
    };
    // Adviser prices by index. For example, adviser 4 leaves a bank of 80 000 and a fortune of 83
    // 000.
    const int costs[5] = {3000, 5000, 8000, 15000, 20000};
    for (const auto& c : cases) {
        PaidHelp help;
        // Six points, two of them given to skill 0, so four are left free before any bonus.
        help.openTraining(6, 2);
        auto& t = *help.g.trainingScreen;
        help.rig.platform.random.push({c.draw});
        help.p->Command3[c.adviser].click();
        SCOPED_TRACE(std::to_string(c.adviser) + " " + std::to_string(c.draw));
        EXPECT_EQ(help.p->Label2.caption(), c.text);
        EXPECT_EQ(help.bank(), std::to_string(100000 - costs[c.adviser]));
        EXPECT_EQ(help.fortune(), std::to_string(100000 - costs[c.adviser] + 3000));
        EXPECT_FALSE(help.p->Command3[c.adviser].enabled());
        // Adviser 4 at 0.4, for example, shows 9 week points, 7 free points in Label5[5] and 3 in
        // bonusLabel[0].
        EXPECT_EQ(t.weekPointsLabel.caption(), std::to_string(6 + c.points));
        EXPECT_EQ(t.Label5[5].caption(), std::to_string(4 + c.points));
        EXPECT_EQ(t.bonusLabel[0].caption(), std::to_string(c.points));
    }
}

// Advice with the week's training closed is refused in a box that says why:
// the training is done, or an injury or a suspension keeps the player from
// it. Nothing is paid and the card keeps its words.
TEST(PaidActions, AdviceOnlyWhileTheTrainingIsOpen)
{
    // Each refusal row sets a health state and gives the title and text its box must show.
    for (const auto& c : life_testing::kAdviceRefusals) {
        SCOPED_TRACE(c.text);
        PaidHelp closed;
        EXPECT_EQ(closed.p->Label2.caption(), "Aquí verás el resultado de cada cosa que pagues.");
        quindaro::Training(closed.g.career).open = false;
        closed.g.career.life->health = c.health;
        // No draws are pushed, so any purchase that went through would run out of random values.
        // All five adviser buttons give the same refusal box.
        for (int i = 0; i < 5; ++i) closed.p->Command3[i].click();  // no draws
        ASSERT_EQ(closed.rig.messages.size(), 5u);
        EXPECT_EQ(closed.rig.messages[0].title, c.title);
        EXPECT_EQ(closed.rig.messages[0].text, c.text);
        EXPECT_EQ(closed.p->Label2.caption(), "Aquí verás el resultado de cada cosa que pagues.");
        EXPECT_EQ(closed.bank(), "100000");
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(closed.p->Command3[i].enabled());
    }

    // The training is open here, so adviser 3 is refused for money alone: its 15 000 is one euro
    // above the bank, and the week points stay at 6.
    PaidHelp poor("14999");
    poor.openTraining(6, 0);
    poor.p->Command3[3].click();
    ASSERT_EQ(poor.rig.messages.size(), 1u);
    EXPECT_EQ(poor.rig.messages[0].text, "Esta compra cuesta 15.000 €, pero en el banco solo tienes 14.999 €.");
    EXPECT_EQ(poor.rig.messages[0].picture, 7);
    EXPECT_EQ(poor.bank(), "14999");
    EXPECT_EQ(poor.g.trainingScreen->weekPointsLabel.caption(), "6");
    EXPECT_TRUE(poor.p->Command3[3].enabled());
}

TEST(PaidActions, FinMovesNoMoneyAndReturnsToPrivateLife)
{
    PaidHelp help;
    // Two draws are pushed: one for the coach's gift (action 1) and one for adviser 0.
    help.rig.platform.random.push({0.9, 0.9});
    help.p->Command2[1].click();
    help.openTraining(6, 0);
    help.p->Command3[0].click();
    // Money that moves elsewhere meanwhile stays moved.
    testing_support::PlantMoney(help.g, {.bank = 50000});
    // A stray caption makes the card's reset to its opening words observable.
    help.p->Label2.setCaption("x");
    help.p->Command1.click();
    EXPECT_EQ(help.bank(), "50000");
    EXPECT_EQ(help.p->Label2.caption(), "Aquí verás el resultado de cada cosa que pagues.");
    // Volver re-enables all ten buttons, including the two bought in this visit.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(help.p->Command2[i].enabled());
        EXPECT_TRUE(help.p->Command3[i].enabled());
    }
    EXPECT_FALSE(help.p->isVisible());
    EXPECT_EQ(help.g.stage().activeForm(), &help.g.privateLifeScreen.object());
}
