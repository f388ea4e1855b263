// The casino: spins from scripted draws, the result block, one spin a week.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/navigation.h"
#include "life/casino.h"
#include "life/casino_screen.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/match_week.h"
#include "state/private_life.h"
#include "support/game_rig.h"
#include "training/training.h"

using testing_support::GameRig;

namespace {

// Ball draws: the first picks red (below 0.5) or black, the second
// (times 8, rounded) gives a zero from 7.
constexpr double kRed = 0.2, kBlack = 0.8, kNoZero = 0.3, kZero = 0.9;

// Opens the casino the way a player does. It starts the training week, plants equal bank and
// fortune, shows the private life screen and clicks its Command1[0].
struct Casino {
    GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::PrivateLifeScreen& life = *g.privateLifeScreen;
    quindaro::CasinoScreen& casino = *g.casinoScreen;

    explicit Casino(const char* bank = "1000")
    {
        rig.startTraining();
        // Bank and fortune start equal so that a spin can be checked against one expected amount
        // for both.
        testing_support::PlantMoney(g, {.bank = platform::val(bank), .fortune = platform::val(bank)});
        life.show();
        // Sounds from starting the career and the week are dropped here, so the played list holds
        // only what happens from opening the casino onward.
        rig.platform.sound.played.clear();
        life.Command1[0].click();
    }
    // Field 0 is red and 1 is black. The colour draw is pushed before the zero draw because the
    // spin reads them in that order. A zero draw is times 8 and rounded, and only 7 is a zero: 0.9
    // gives 7.2, so 7, a zero; 0.3 gives 2.4, so 2; 6.49/8 gives 6.49, so 6, still a colour.
    void spin(const char* stake, int field, double colour, double zero)
    {
        casino.Text1.setText(stake);
        rig.platform.random.push({colour, zero});
        casino.Image1[field].click();
    }
};

// Both won rows and lost rows are listed. On a win, gain shows the stake, total shows twice the
// stake, and bank and fortune grow by the stake (500 from 1000 gives 1500). On a loss, gain and
// total both show minus the stake.
TEST(Casino, Spins)
{
    const platform::Color red = platform::Color::rgb(192, 0, 0), black = platform::Color::rgb(0, 0, 0),
                          green = platform::Color::rgb(32, 115, 100);
    const struct {
        const char* stake;
        int field;  // 0 red, 1 black
        double colour, zero;
        platform::Color ball;
        const char* ballCaption;
        const char* gain;
        const char* total;
        const char* bank;
        // Only the table's-limit row overrides this, because a stake of 100000 needs a bank of at
        // least that much.
        const char* before = "1000";  // the bank before the spin
    } rows[] = {
        {"500", 0, kRed, kNoZero, red, "Rojo", "500", "1000", "1500"},
        {"500", 0, kBlack, kNoZero, black, "Negro", "-500", "-500", "500"},
        {"500", 1, kBlack, kNoZero, black, "Negro", "500", "1000", "1500"},
        {"500", 0, kRed, kZero, green, "El cero. ¡Gana la banca!", "-500", "-500", "500"},
        {"500", 1, kBlack, kZero, green, "El cero. ¡Gana la banca!", "-500", "-500", "500"},
        {"500", 0, kRed, 6.49 / 8, red, "Rojo", "500", "1000", "1500"},  // 6: not yet a zero
        {"0100", 0, kRed, kNoZero, red, "Rojo", "0100", "200", "1100"},   // shown as typed
        {"1.5", 1, kRed, kNoZero, red, "Rojo", "-1.5", "-1.5", "998.5"},
        {"1000", 1, kBlack, kNoZero, black, "Negro", "1000", "2000", "2000"},  // the whole balance
        {"1", 1, kBlack, kNoZero, black, "Negro", "1", "2", "1001"},
        {"100000", 0, kRed, kNoZero, red, "Rojo", "100000", "200000", "200000", "100000"},  // the table's limit
    };
    for (const auto& r : rows) {
        // A fresh Casino per row makes each spin the week's first, so none is refused as a second
        // spin.
        Casino c(r.before);
        // Until the first spin the result panel says how to play.
        EXPECT_TRUE(c.casino.hint.visible());
        EXPECT_FALSE(c.casino.hint.caption().empty());
        c.spin(r.stake, r.field, r.colour, r.zero);
        auto& casino = c.casino;
        const std::string what = std::string(r.stake) + " on " + (r.field ? "black" : "red");
        // No message box means the stake was accepted and the spin went ahead.
        EXPECT_TRUE(c.rig.messages.empty()) << what;
        EXPECT_TRUE(casino.Command2.visible()) << what;
        EXPECT_FALSE(casino.hint.visible()) << what;
        EXPECT_EQ(casino.Command2.backColor(), r.ball) << what;
        EXPECT_EQ(casino.Command2.caption(), r.ballCaption) << what;
        for (int k = 1; k <= 7; ++k) EXPECT_TRUE(casino.Label1[k].visible()) << what << " " << k;
        EXPECT_EQ(casino.Label1[5].caption(), r.stake) << what;
        EXPECT_EQ(casino.Label1[6].caption(), r.gain) << what;
        EXPECT_EQ(casino.Label1[7].caption(), r.total) << what;
        EXPECT_EQ(testing_support::MoneyNow(c.g).bank, r.bank) << what;
        EXPECT_EQ(testing_support::MoneyNow(c.g).fortune, r.bank) << what;
        // Two randomize calls, one for each of the two scripted draws the spin takes.
        EXPECT_EQ(c.rig.platform.random.randomizeCalls, 2) << what;
        EXPECT_EQ(c.rig.platform.sound.played, std::vector<std::string>{"cas.wav"}) << what;  // the door's only
    }
}

// After a spin casinoOpen is false and the field clicks only explain this. The week's preparation
// reopens it.
TEST(Casino, OneSpinAWeek)
{
    Casino c;
    c.spin("100", 0, kRed, kNoZero);
    EXPECT_EQ(testing_support::MoneyNow(c.g).bank, "1100");
    EXPECT_FALSE(c.g.career.life->casinoOpen);
    EXPECT_TRUE(c.rig.messages.empty());

    // a second spin says why it does nothing (a draw would fail: none is scripted)
    for (int field : {1, 0}) {
        // Both fields are tried, so neither image bypasses the weekly check.
        c.rig.messages.clear();
        c.casino.Text1.setText("200");
        c.casino.Image1[field].click();
        ASSERT_EQ(c.rig.messages.size(), 1u);
        EXPECT_EQ(c.rig.messages[0].title, "Una jugada por semana");
        EXPECT_EQ(c.rig.messages[0].text, "Ya has jugado en el casino esta semana. Vuelve la semana que viene.");
        EXPECT_EQ(testing_support::MoneyNow(c.g).bank, "1100");
        EXPECT_EQ(c.casino.Label1[5].caption(), "100");  // the spin's result stays
        // The count stays at 2 from the first spin, so the refusal comes before any draw is taken.
        EXPECT_EQ(c.rig.platform.random.randomizeCalls, 2);
    }

    // leaving hides the result; the button stays shut; the private life
    // comes back up with the bank the spin left
    c.casino.end.click();
    // Leaving returns to the private life screen, whose labels 7 and 9 show the bank after the won
    // spin.
    EXPECT_EQ(c.g.stage().activeForm(), &c.g.privateLifeScreen.object());
    EXPECT_EQ(c.life.Label1[7].caption(), "1100");
    EXPECT_EQ(c.life.Label1[9].caption(), "1100");
    EXPECT_FALSE(c.g.casinoScreen.object().isVisible());
    EXPECT_TRUE(c.life.isVisible());
    for (int k = 1; k <= 7; ++k) EXPECT_FALSE(c.casino.Label1[k].visible()) << k;
    EXPECT_FALSE(c.casino.Command2.visible());
    EXPECT_EQ(c.casino.Text1.text(), "200");  // the box keeps what was typed last
    // A second click on the private life's casino button does not show the casino again that week.
    c.life.Command1[0].click();
    EXPECT_FALSE(c.g.casinoScreen.object().isVisible());

    // the next week opens it again
    auto& g = c.g;
    // PrepareMatchWeek is reached with training marked done and matchday 1, and is given four
    // draws of 0.5 to use.
    testing_support::PlantTrainingOpen(g, false);  // training done
    g.career.week->matchday = 1;
    c.rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::PrepareMatchWeek(g);
    EXPECT_TRUE(c.g.career.life->casinoOpen);
    c.life.show();
    c.life.Command1[0].click();
    // The ball button from last week's spin is hidden again when the casino reopens.
    EXPECT_FALSE(c.casino.Command2.visible());
    c.spin("100", 1, kBlack, kZero);
    EXPECT_EQ(c.casino.Command2.caption(), "El cero. ¡Gana la banca!");
}

// With a bank of 300, "" is refused for no stake, "0.5" as too low and "500" as more than the
// bank. Each refusal gives one message box, takes no draw and leaves the casino open, so a valid
// stake of 300 still spins and doubles the bank to 600.
TEST(Casino, RefusedStakesLeaveTheSpinOpen)
{
    Casino c("300");
    for (const char* stake : {"", "0.5", "500"}) {
        c.casino.Text1.setText(stake);
        c.casino.Image1[0].click();
    }
    ASSERT_EQ(c.rig.messages.size(), 3u);
    EXPECT_TRUE(c.casino.Image1[0].enabled());
    EXPECT_TRUE(c.g.career.life->casinoOpen);
    EXPECT_FALSE(c.casino.Command2.visible());
    EXPECT_EQ(c.rig.platform.random.randomizeCalls, 0);
    c.spin("300", 0, kRed, kNoZero);
    EXPECT_EQ(testing_support::MoneyNow(c.g).bank, "600");
}

// The bet's rule alone: the week's door, the table's limits and the bank
// decide whether the ball is spun; a refused bet draws nothing.
TEST(Casino, PlaceBetRefusesOrSpins)
{
    using Refusal = quindaro::BetOutcome::Refusal;
    // Each row pushes a red colour draw and a non-zero draw and bets on field 0, so bankAfter is
    // the bank plus the stake when the bet is taken.
    const struct {
        const char* what;
        bool open;
        double bank;
        std::optional<double> stake;
        Refusal refusal;
        double bankAfter;  // red staked, red comes out
    } rows[] = {
        {"shut", false, 1000, 100, Refusal::CasinoShut, 1000},
        {"shut, nothing typed", false, 1000, std::nullopt, Refusal::CasinoShut, 1000},
        {"nothing typed", true, 1000, std::nullopt, Refusal::NoStake, 1000},
        {"zero", true, 1000, 0, Refusal::TooLow, 1000},
        {"just below the least", true, 1000, 0.99, Refusal::TooLow, 1000},
        {"the least", true, 1000, 1, Refusal::None, 1001},
        {"the table's limit", true, 100000, 100000, Refusal::None, 200000},
        {"just above the limit", true, 200000, 100000.5, Refusal::TooHigh, 200000},
        {"above the limit and the bank", true, 1000, 200000, Refusal::TooHigh, 1000},
        {"the whole bank", true, 300, 300, Refusal::None, 600},
        {"just above the bank", true, 300, 300.5, Refusal::TooLittleMoney, 300},
        {"overdrawn", true, -50, 1, Refusal::TooLittleMoney, -50},
    };
    // A fresh rig per row sets casinoOpen and the bank directly, so PlaceBet is tested without the
    // screen.
    for (const auto& r : rows) {
        GameRig rig;
        auto& g = rig.g();
        g.career.life->casinoOpen = r.open;
        g.career.money->bank = r.bank;
        rig.platform.random.push({kRed, kNoZero});
        // The stake is optional; nullopt is the case where nothing usable was typed.
        const auto bet = quindaro::PlaceBet(g.rules(), 0, r.stake);
        EXPECT_EQ(bet.refusal, r.refusal) << r.what;
        EXPECT_EQ(g.career.money->bank, r.bankAfter) << r.what;
        // The rows also fix the order of the checks. "shut, nothing typed" gives CasinoShut, so
        // the door is checked before the stake. "above the limit and the bank" gives TooHigh, so
        // the table's limit is checked before the bank. "overdrawn" refuses even the least stake
        // because the bank is -50.
        const bool spun = r.refusal == Refusal::None;
        EXPECT_EQ(bet.spin.won, spun) << r.what;
        // Only a spin closes the casino. A refused bet leaves casinoOpen as it was set.
        EXPECT_EQ(g.career.life->casinoOpen, r.open && !spun) << r.what;
        EXPECT_EQ(rig.platform.random.randomizeCalls, spun ? 2 : 0) << r.what;
        // A refused bet leaves both pushed draws unread; a spin reads both.
        EXPECT_EQ(rig.platform.random.remaining(), spun ? 0u : 2u) << r.what;
    }
}

// The screen's state before any visit: captions and colours as designed, result labels and buttons
// hidden, and the stake box holding "0".
TEST(Casino, DesignAndLoad)
{
    GameRig rig;
    auto& casino = *rig.g().casinoScreen;
    EXPECT_EQ(casino.Text1.text(), "0");
    EXPECT_EQ(casino.Label1[0].caption(), "Apuesta:");
    EXPECT_EQ(casino.Label1[1].caption(), "Ha salido:");
    EXPECT_EQ(casino.Label1[2].caption(), "Apuesta:");
    EXPECT_EQ(casino.Label1[3].caption(), "Resultado:");
    EXPECT_EQ(casino.Label1[4].caption(), "Total:");
    EXPECT_EQ(casino.Label1[8].caption(), "Rojo o negro");
    EXPECT_EQ(casino.end.caption(), "Volver");
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(casino.Label1[k].foreColor(), platform::Color::rgb(64, 64, 64)) << k;
    for (int k = 5; k <= 7; ++k) {
        // Labels 5 to 7 carry the placeholder caption "Total:" until a spin writes the stake, gain
        // and total into them.
        EXPECT_EQ(casino.Label1[k].caption(), "Total:") << k;
        EXPECT_EQ(casino.Label1[k].foreColor(), platform::Color::rgb(192, 0, 0)) << k;
    }
    for (int k = 1; k <= 7; ++k) EXPECT_FALSE(casino.Label1[k].visible()) << k;
    EXPECT_FALSE(casino.Command2.visible());
    EXPECT_FALSE(casino.Command1[0].visible());
    EXPECT_FALSE(casino.Command1[1].visible());
    EXPECT_EQ(casino.Command1[0].backColor(), platform::Color::rgb(192, 0, 0));
    EXPECT_EQ(casino.Command1[1].backColor(), platform::Color::rgb(0, 0, 0));
    // red above black on the left
    EXPECT_LT(casino.Image1[0].top(), casino.Image1[1].top());
    // The red field's left edge lies below 512.
    EXPECT_LT(casino.Image1[0].left(), 512);
}

}  // namespace
