// The paid help's purchases as rules: whether the player can pay, which
// refusal he is shown, and what one visit still lets him buy. (The screen's
// buttons and card: paid_actions_test.)

#include <gtest/gtest.h>

#include <string>

#include "game/message_picture.h"
#include "advice_refusals.h"
#include "life/paid_actions.h"
#include "state/private_life.h"
#include "state/record.h"
#include "support/money_figures.h"
#include "support/rules_rig.h"
#include "training/training.h"

using quindaro::PaidActionBought;
using quindaro::PaidHelp;
using Outcome = quindaro::PaidActionBought::Outcome;

namespace {

// A career whose week's training is still open, the bank at `bank`, the
// ratings at 0.
struct Visit {
    testing_support::RulesRig rig;

    explicit Visit(double bank = 100000)
    {
        rig.startCareer();
        quindaro::Training(rig.career).open = true;
        testing_support::PlantMoney(rig.rules(), {.bank = bank});
        auto& record = *rig.career.record;
        for (int* rating : {&record.press, &record.coach, &record.fans, &record.nationalCoach}) *rating = 0;
    }
    PaidActionBought buy(PaidHelp help, int index) { return quindaro::BuyPaidAction(rig.rules(), help, index); }
    bool open(PaidHelp help, int index) const { return quindaro::PaidActionOpen(rig.session, help, index); }
    std::string bank() const { return testing_support::MoneyNow(rig.career).bank; }
};

TEST(PaidPurchase, ThePlayerPaysWhenTheBankHoldsTheWholeCost)
{
    const struct {
        const char* what;
        PaidHelp help;
        int index;
        double bank;
        Outcome outcome;
        const char* bankAfter;
        const char* text;  // what it brought, or the refusal's box
    } cases[] = {
        {"a popularity action paid to the last euro", PaidHelp::Popularity, 0, 20000, Outcome::Bought, "0",
         "La recepción para la prensa ha sido un éxito rotundo. Subes mucho en la estima de la prensa."},
        {"a popularity action a cent short", PaidHelp::Popularity, 0, 19999.5, Outcome::Refused, "19999.5",
         "Esta compra cuesta 20.000 €, pero en el banco solo tienes 19.999,50 €."},
        {"an adviser paid", PaidHelp::Advice, 3, 15000, Outcome::Bought, "0",
         "La gran experiencia del Capitán Roca te ayuda mucho, ahora que ya dominas lo básico. "
         "(Bonificación de entrenamiento +2)"},
        {"an adviser with the bank in the red", PaidHelp::Advice, 3, -500, Outcome::Refused, "-500",
         "Esta compra cuesta 15.000 €, pero no tienes dinero en el banco."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Visit v(c.bank);
        const int pointsBefore = quindaro::Training(v.rig.career).weekPoints;
        if (c.outcome == Outcome::Bought) v.rig.draws({0.9});
        const PaidActionBought bought = v.buy(c.help, c.index);
        EXPECT_EQ(bought.outcome, c.outcome);
        EXPECT_EQ(bought.text, c.text);
        EXPECT_EQ(v.bank(), c.bankAfter);
        EXPECT_EQ(v.rig.random.remaining(), 0u);
        // Refused, nothing is drawn, told or closed for the visit.
        EXPECT_EQ(v.open(c.help, c.index), c.outcome != Outcome::Bought);
        EXPECT_TRUE(v.rig.port.told.empty());
        if (c.outcome == Outcome::Refused) {
            EXPECT_EQ(bought.title, "Saldo insuficiente");
            EXPECT_EQ(bought.picture, quindaro::MessagePicture::EmptyWallet);
            EXPECT_EQ(v.rig.career.record->press, 0);
            EXPECT_EQ(quindaro::Training(v.rig.career).weekPoints, pointsBefore);
        } else if (c.help == PaidHelp::Advice) {
            EXPECT_TRUE(bought.trainingGained);
            EXPECT_EQ(quindaro::Training(v.rig.career).weekPoints, pointsBefore + 2);
        } else {
            EXPECT_EQ(v.rig.career.record->press, 2);
        }
    }
}

// Advice needs the week's training open: the refusal says why it is closed,
// before the bank is looked at.
TEST(PaidPurchase, AdviceIsRefusedWhileTheTrainingIsClosed)
{
    for (const auto& c : life_testing::kAdviceRefusals) {
        SCOPED_TRACE(c.text);
        Visit v(0);
        quindaro::Training(v.rig.career).open = false;
        v.rig.career.life->health = c.health;
        const PaidActionBought bought = v.buy(PaidHelp::Advice, 4);
        EXPECT_EQ(bought.outcome, Outcome::Refused);
        EXPECT_EQ(bought.title, c.title);
        EXPECT_EQ(bought.text, c.text);
        EXPECT_EQ(bought.picture, quindaro::MessagePicture::ThreePlayers);
        EXPECT_TRUE(v.open(PaidHelp::Advice, 4));
    }
    // A popularity action does not need the training.
    Visit v;
    quindaro::Training(v.rig.career).open = false;
    v.rig.draws({0.5});
    EXPECT_EQ(v.buy(PaidHelp::Popularity, 1).outcome, Outcome::Bought);
}

// Each help once a visit: a second press of the same button buys nothing and
// draws nothing, the other buttons stay open, and «Volver» opens them all.
TEST(PaidPurchase, ASecondPurchaseOfOneHelpInAVisitIsRefused)
{
    Visit v;
    v.rig.draws({0.9, 0.9});
    ASSERT_EQ(v.buy(PaidHelp::Popularity, 2).outcome, Outcome::Bought);
    ASSERT_EQ(v.buy(PaidHelp::Advice, 2).outcome, Outcome::Bought);
    const std::string bank = v.bank();
    const int coach = v.rig.career.record->coach;

    for (const PaidHelp help : {PaidHelp::Popularity, PaidHelp::Advice}) {
        const PaidActionBought again = v.buy(help, 2);
        EXPECT_EQ(again.outcome, Outcome::Closed);
        EXPECT_TRUE(again.text.empty());
        EXPECT_FALSE(v.open(help, 2));
        for (int other : {0, 1, 3, 4}) EXPECT_TRUE(v.open(help, other));
    }
    EXPECT_EQ(v.bank(), bank);
    EXPECT_EQ(v.rig.career.record->coach, coach);
    EXPECT_EQ(v.rig.random.remaining(), 0u);
    // No such help: nothing happens.
    EXPECT_EQ(v.buy(PaidHelp::Popularity, 5).outcome, Outcome::Closed);

    quindaro::LeavePaidActions(v.rig.session);
    EXPECT_TRUE(v.open(PaidHelp::Popularity, 2));
    EXPECT_TRUE(v.open(PaidHelp::Advice, 2));
    v.rig.draws({0.9});
    EXPECT_EQ(v.buy(PaidHelp::Popularity, 2).outcome, Outcome::Bought);
}

}  // namespace
