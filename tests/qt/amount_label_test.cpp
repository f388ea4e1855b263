// Sums of money on the screens: shown with a point between thousands, kept
// in the caption as the plain number the game reads back.

#include <gtest/gtest.h>

#include <QLabel>

#include "game/game.h"
#include "life/casino_screen.h"
#include "life/paid_actions_screen.h"
#include "life/private_life_screen.h"
#include "life/share_depot_screen.h"
#include "qt/host_probe.h"
#include "qt/layout_walk.h"
#include "support/game_rig.h"

namespace {

TEST(AmountLabels, ShowAThousandsPointAndKeepThePlainNumber)
{
    testing_support::GameRig rig;
    rig.startCareer();
    auto& g = rig.g();
    layout_walk::Walk walk;
    auto host = walk.draw(g.stage());
    const struct {
        platform::Label* label;
        const char* held;
        const char* shown;
    } cases[] = {
        {&g.privateLifeScreen->Label1[7], "12000.5", "12.000,50"},   // the bank account
        {&g.privateLifeScreen->Label1[9], "-3000", "-3.000"},       // the fortune
        {&g.privateLifeScreen->Label1[15], "1000", "1000"},         // the children: no amount
        {&g.shareDepotScreen->bankBalance, "250000", "250.000 €"},          // the depot's cash, in euros
        {&g.paidActionsScreen->bankBalance, "7000", "7.000 €"},          // the paid actions' balance
        {&g.casinoScreen->Label1[7], "-100000", "-100.000"},  // the casino's total
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->fullName());
        c.label->form().show();
        c.label->setCaption(c.held);
        host->sync();
        auto* drawn = qobject_cast<QLabel*>(HostProbe::widgetFor(*host, *c.label));
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->text().toStdString(), c.shown);
        EXPECT_EQ(c.label->caption(), c.held);
        c.label->form().hide();
    }
}

}  // namespace
