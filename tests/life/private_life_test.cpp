// The private-life screen as a store and a screen: creation, the partner's
// mood, the money it shows, the coach box and the three doors.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/navigation.h"
#include "frame/screen_frame.h"
#include "life/casino_screen.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/paid_actions_screen.h"
#include "life/share_depot.h"
#include "life/private_life.h"
#include "life/private_life_screen.h"
#include "life/share_depot_screen.h"
#include "platform/text.h"
#include "state/private_life.h"
#include "state/money.h"
#include "state/profile.h"
#include "state/score.h"
#include "support/game_rig.h"
#include "support/pointer.h"

using testing_support::GameRig;

namespace {

// The screen's load shows the career and writes nothing of it.
TEST(PrivateLife, LoadShowsTheMoneyAndTheAge)
{
    GameRig rig;
    auto& g = rig.g();
    quindaro::SetPlayerAge(g.career, 21);
    const quindaro::Career before = g.career;
    auto& life = *g.privateLifeScreen;
    EXPECT_TRUE(g.career == before) << "the screen's load wrote into the career";
    const auto& state = *g.career.life;
    EXPECT_EQ(state.coachCharge, 0);
    EXPECT_EQ(state.car + state.home + state.plane + state.watch + state.jewels, 0);
    EXPECT_EQ(life.Label1[12].caption(), "21");
    EXPECT_EQ(life.Label1[6].caption(), "750");
    EXPECT_EQ(life.Label1[7].caption(), "750");
    EXPECT_EQ(life.Label1[8].caption(), "0");
    EXPECT_EQ(life.Label1[9].caption(), "750");
    EXPECT_EQ(life.Label1[15].caption(), "0");
    EXPECT_EQ(life.Label1[16].caption(), "-");
    EXPECT_EQ(life.Label1[18].caption(), "0");
    EXPECT_EQ(life.healthRow[0].caption(), "sano");
    EXPECT_EQ(life.healthRow[1].caption(), "");
    EXPECT_EQ(life.sharesValue.caption(), "0");
    EXPECT_EQ(life.Check1.value(), 0);
    EXPECT_EQ(life.Check2.value(), 0);
    EXPECT_EQ(g.career.score->fortune, 0);
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(life.Command1[i].enabled()) << i;
    EXPECT_FALSE(life.Label1.exists(21));
    EXPECT_FALSE(life.Label1.exists(22));
}

// The health row shows its state with a capital and, while it lasts, what
// it counts with its noun: an injury's weeks, a suspension's matches (it
// counts down only in league and cup weeks). The kept words stay as saved
// games hold them.
TEST(PrivateLife, TheHealthRowReadsAsARow)
{
    GameRig rig;
    auto& life = *rig.g().privateLifeScreen;
    auto& state = *rig.g().career.life;
    const struct {
        quindaro::Health health;
        std::int16_t weeks;
        const char* word;
        const char* shownWord;
        const char* shownWeeks;
    } cases[] = {{quindaro::Health::Fit, 0, "sano", "Sano", ""},
                 {quindaro::Health::Injured, 3, "lesionado", "Lesionado (3 semanas)", ""},
                 {quindaro::Health::Injured, 1, "lesionado", "Lesionado (1 semana)", ""},
                 {quindaro::Health::Suspended, 1, "sancionado", "Sancionado (1 partido)", ""},
                 {quindaro::Health::Suspended, 2, "sancionado", "Sancionado (2 partidos)", ""},
                 {quindaro::Health::Suspended, 0, "sancionado", "Sancionado", ""}};
    for (const auto& c : cases) {
        state.health = c.health;
        state.weeksOut = c.weeks;
        life.hide();
        life.show();  // the screen shows the career as it comes up
        EXPECT_EQ(quindaro::HealthWord(state.health), c.word);
        EXPECT_EQ(life.healthRow[0].caption(), c.shownWord);
        EXPECT_EQ(life.healthRow[0].shownText(), c.shownWord);
        EXPECT_EQ(life.healthRow[1].shownText(), c.shownWeeks) << c.word;
        EXPECT_EQ(life.healthRow[1].caption(), c.shownWeeks) << c.word;
    }
}

TEST(PrivateLife, FixedCaptions)
{
    GameRig rig;
    auto& life = *rig.g().privateLifeScreen;
    const struct {
        int index;
        const char* text;
    } rows[] = {{0, "Finanzas"},      {1, "Vida privada"},        {2, "Sueldo por semana"}, {3, "Dinero en el banco"},
                {4, "Bienes"}, {5, "Patrimonio"},    {10, "€"},               {13, "años"},
                {14, "Hijos:"},       {17, "Entrenador personal\n(700 € por semana)"},
                {19, "Tarjetas amarillas"}, {20, "Estado"}, {23, "Valor de las acciones"}};
    for (const auto& r : rows) EXPECT_EQ(life.Label1[r.index].caption(), r.text) << r.index;
    EXPECT_EQ(life.moodCaption[1].caption(), "Estado de ánimo:");
    EXPECT_EQ(life.Check1.caption(), "Entrenador personal");
    EXPECT_EQ(life.Check2.caption(), "Inversión arriesgada");
    EXPECT_EQ(life.Command1[0].caption(), "Ir al casino");
    EXPECT_EQ(life.Command2.caption(), "Ir a la bolsa");
    EXPECT_EQ(life.Command3.caption(), "Cuidar tu imagen");
}

// Opening the private life brings the satisfaction back into 0..8; a
// married player's partner takes the mood of it, a single player keeps none.
TEST(PrivateLife, SettlingTheSatisfaction)
{
    const struct {
        std::int16_t satisfaction;
        bool married;
        std::int16_t settled, mood;
    } cases[] = {
        {-2, true, 0, 0}, {0, true, 0, 0}, {3, true, 3, 3}, {7, true, 7, 7}, {8, true, 8, 7}, {9, true, 8, 7},
        {-2, false, 0, quindaro::kNoMood}, {12, false, 8, quindaro::kNoMood},
    };
    for (const auto& c : cases) {
        quindaro::PrivateLifeState life;
        life.married = c.married;
        life.satisfaction = c.satisfaction;
        quindaro::SettleSatisfaction(life);
        EXPECT_EQ(life.satisfaction, c.settled) << c.satisfaction << " " << c.married;
        EXPECT_EQ(life.mood, c.mood) << c.satisfaction << " " << c.married;
    }
}

TEST(PrivateLife, PartnerMood)
{
    const struct {
        std::int16_t z;
        const char* mood;
        int image;
    } cases[] = {{0, "enfadada", 10},      {1, "insatisfecha", 11}, {2, "normal", 11},
                 {3, "contenta", 12},     {4, "muy contenta", 13}, {5, "feliz", 14},
                 {6, "muy feliz", 15},    {7, "radiante", 16}, {12, "radiante", 16}};
    for (const auto& c : cases) {
        GameRig rig;
        auto& life = *rig.g().privateLifeScreen;
        auto& state = *rig.g().career.life;
        state.married = true;
        state.satisfaction = c.z;
        quindaro::SetPartnerMood(state);
        life.show();
        EXPECT_EQ(state.satisfaction, c.z);
        EXPECT_EQ(life.partnerMood.caption(), c.mood) << c.z;
        EXPECT_EQ(life.Picture1[2].picture(), life.ImageList1.picture(c.image)) << c.z;
    }
    {
        GameRig rig;  // married, below 0: the mood stays
        auto& state = *rig.g().career.life;
        state.married = true;
        state.mood = 5;
        state.satisfaction = -1;
        quindaro::SetPartnerMood(state);
        EXPECT_EQ(state.mood, 5);
    }
    GameRig rig;  // single: nothing happens
    auto& life = *rig.g().privateLifeScreen;
    auto& state = *rig.g().career.life;
    state.satisfaction = 5;
    quindaro::SetPartnerMood(state);
    life.show();
    EXPECT_EQ(state.mood, quindaro::kNoMood);
    EXPECT_EQ(life.partnerMood.caption(), "-");
    EXPECT_EQ(life.Picture1[2].picture(), "");
}

// The figures are the career's as the screen comes up, whatever moved them
// while it was away; opened from the menu while it is on top already, it
// shows the fortune recomputed.
TEST(PrivateLife, ShowsTheMoneyAsItComesUp)
{
    GameRig rig;
    auto& g = rig.g();
    quindaro::SetSalary(g.career, 2000, 0);
    quindaro::BookCash(g.career, 1250.5);
    quindaro::BuyPossession(g.career, 1000);
    quindaro::ValueShares(g.career, 300);
    ASSERT_FALSE(g.privateLifeScreen.object().isLoaded());
    auto& life = *g.privateLifeScreen;
    life.show();
    const auto shown = [&life] {
        return std::vector<std::string>{life.Label1[6].caption(), life.Label1[7].caption(), life.Label1[8].caption(),
                                        life.sharesValue.caption(), life.Label1[9].caption()};
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"2000", "1000", "1000", "300", "2000.5"}));

    quindaro::PreparePrivateScreen(g);
    EXPECT_EQ(g.stage().activeForm(), &g.privateLifeScreen.object());
    EXPECT_EQ(shown(), (std::vector<std::string>{"2000", "1000", "1000", "300", "2300"}));
}

// The coach box runs its handler whenever its value changes: by the user
// (the host sets the value) or by the program, as the loader does. The bank
// does not move at the click; the pay days book the charge.
TEST(PrivateLife, CoachBox)
{
    const struct {
        int before, after;
        std::int16_t fit;
        double charge;
        const char* shown;
    } rows[] = {{0, 1, 1, -700, "-700"}, {1, 0, 0, 0, "0"}, {1, 2, 1, -700, "-700"}, {0, 2, 0, 0, "0"}};
    for (const auto& r : rows) {
        GameRig rig;
        auto& life = *rig.g().privateLifeScreen;
        life.Check1.setValue(r.before);
        life.Label1[18].setCaption("x");
        life.show();
        life.Check1.setValue(r.after);
        EXPECT_EQ(rig.g().career.life->coachHired, r.fit) << r.before << r.after;
        EXPECT_EQ(rig.g().career.life->coachCharge, r.charge) << r.before << r.after;
        EXPECT_EQ(life.Label1[18].caption(), r.shown) << r.before << r.after;
        EXPECT_EQ(life.Label1[7].caption(), "750");
        EXPECT_EQ(life.Label1[9].caption(), "750");
    }
}

TEST(PrivateLife, ActivationShowsFamilyOnlyWhileMarried)
{
    for (const bool married : {false, true}) {
        GameRig rig;
        auto& g = rig.g();
        g.career.profile->name = "Ana";
        auto& life = *g.privateLifeScreen;
        g.career.life->married = married;
        life.Picture1[2].show();
        life.Picture1[3].show();
        life.show();
        EXPECT_EQ(life.Picture1[2].visible(), married);
        EXPECT_EQ(life.Picture1[3].visible(), married);
        EXPECT_EQ(life.Picture1[3].picture(), "");  // no child yet
        EXPECT_EQ(life.screenFrame().playerName.caption(), "Ana");
    }
}

// A married player's first child brings the baby's picture to the card.
TEST(PrivateLife, AChildShowsTheBabysPicture)
{
    for (const int children : {0, 1, 4}) {
        GameRig rig;
        auto& g = rig.g();
        auto& life = *g.privateLifeScreen;
        g.career.life->married = true;
        g.career.life->children = static_cast<std::int16_t>(children);
        life.show();
        EXPECT_EQ(life.Picture1[3].picture(), children >= 1 ? life.ImageList1.picture(9) : "") << children;
    }
}

// The private card's rows: a married player's five, each on its stripe; a
// single player's age and children close up under «Soltero», and the rows
// left over show no empty stripe. Marrying brings the partner's rows back.
TEST(PrivateLife, TheFamilyRowsCloseUpForASinglePlayer)
{
    GameRig rig;
    auto& life = *rig.g().privateLifeScreen;
    auto rowOf = [](const platform::Label& l) { return (l.top() - 208) / 28; };
    for (const bool married : {false, true, false}) {
        SCOPED_TRACE(married ? "married" : "single");
        rig.g().career.life->married = married;
        rig.g().career.life->partner = married ? "Lucía" : "-";
        life.show();
        EXPECT_EQ(life.Label1[11].caption(), married ? "Casado" : "Soltero");
        EXPECT_EQ(life.Label1[11].shownText(), married ? "Casado" : "Soltero");
        EXPECT_EQ(life.Label1[16].caption(), married ? "Esposa: Lucía" : "-");
        EXPECT_EQ(life.Label1[16].shownText(), married ? "Esposa: Lucía" : "-");
        EXPECT_EQ(rowOf(life.Label1[12]), married ? 3 : 1);  // the age
        EXPECT_EQ(rowOf(life.Label1[13]), rowOf(life.Label1[12]));
        EXPECT_EQ(rowOf(life.Label1[14]), married ? 4 : 2);  // the children
        EXPECT_EQ(rowOf(life.Label1[15]), rowOf(life.Label1[14]));
        for (int row = 0; row < 5; ++row) EXPECT_EQ(life.rowPanel[row].drawn(), married || row < 3) << "row " << row;
        life.hide();
    }
}

// The three doors: each hands its working copy over, unchanged, and opens
// its screen on top of this one.
TEST(PrivateLife, Doors)
{
    GameRig rig;
    auto& g = rig.g();
    g.career.profile->name = "Ana";
    auto& life = *g.privateLifeScreen;
    testing_support::PlantMoney(g, {.bank = 1234.5, .shares = 880});
    g.career.life->married = true;
    g.career.life->mood = 5;
    g.career.life->satisfaction = 3;
    life.show();
    rig.platform.sound.played.clear();

    // casino: its sound, both fields open, no call of the mood
    life.Command1[0].click();
    EXPECT_EQ(rig.platform.sound.played, std::vector<std::string>{"cas.wav"});
    EXPECT_TRUE(g.casinoScreen->Image1[0].enabled());
    EXPECT_TRUE(g.casinoScreen->Image1[1].enabled());
    EXPECT_TRUE(g.casinoScreen.object().isVisible());
    EXPECT_TRUE(life.isVisible());
    EXPECT_EQ(life.partnerMood.caption(), "feliz");
    g.casinoScreen->end.click();
    EXPECT_TRUE(life.Command1[0].enabled());  // no spin: the week's visit stays open

    // sounds off: the casino opens silently
    g.settings.soundsOff = true;
    rig.platform.sound.played.clear();
    life.Command1[0].click();
    EXPECT_TRUE(rig.platform.sound.played.empty());
    g.casinoScreen->end.click();

    // depot
    life.Command2.click();
    EXPECT_EQ(g.shareDepotScreen->bankBalance.caption(), "1234.5");
    EXPECT_EQ(g.shareDepotScreen->sharesValue.caption(), "880");
    EXPECT_TRUE(g.shareDepotScreen.object().isVisible());
    EXPECT_TRUE(life.isVisible());
    g.shareDepotScreen->Command3.click();
    EXPECT_EQ(life.Label1[7].caption(), "1234.5");
    EXPECT_EQ(life.sharesValue.caption(), "880");

    // paid actions, once a week
    life.Command3.click();
    EXPECT_FALSE(life.Command3.enabled());
    EXPECT_EQ(g.paidActionsScreen->bankBalance.caption(), "1234.5");
    EXPECT_EQ(g.paidActionsScreen->Label4.caption(), "Ana");
    EXPECT_TRUE(g.paidActionsScreen.object().isVisible());
    EXPECT_TRUE(rig.messages.empty());
}

// A careless double-click on "Cuidar tu imagen": the first click opens the paid
// actions with a purchase under the pointer; the second press of the pair
// reaches nothing on the new screen.
TEST(PrivateLife, ADoubleClickOpensTheActionsAndBuysNothing)
{
    GameRig rig;
    auto& g = rig.g();
    auto& life = *g.privateLifeScreen;
    testing_support::PlantMoney(g, {.bank = 50000});
    life.show();
    testing_support::Pointer pointer(g.stage());
    auto centre = [](const platform::Control& c) {
        return std::pair{c.form().left() + c.left() + c.width() / 2, c.form().top() + c.top() + c.height() / 2};
    };
    const auto [x, y] = centre(life.Command3);
    ASSERT_EQ(pointer.hit(x, y), &life.Command3);

    pointer.doubleClick(x, y);
    EXPECT_TRUE(g.paidActionsScreen.object().isVisible());
    ASSERT_NE(pointer.hit(x, y), nullptr);
    EXPECT_EQ(&pointer.hit(x, y)->form(), &g.paidActionsScreen.object());  // a purchase under the pointer
    EXPECT_EQ(g.paidActionsScreen->bankBalance.caption(), "50000");
    EXPECT_TRUE(rig.messages.empty());

    // On the purchase itself a double-click buys, once: the purchase then
    // closes for the week, as after two clicks.
    rig.platform.random.push({0.5});
    pointer.doubleClick(x, y);
    EXPECT_EQ(g.paidActionsScreen->bankBalance.caption(), "40000");
    EXPECT_EQ(rig.platform.random.remaining(), 0u);
}

}  // namespace

// The money model through the screens: which operation moves bank,
// possessions, shares and fortune, each through the screen or procedure
// that does it in the game.
namespace {

struct Row {
    const char* operation;
    std::function<void(GameRig&)> run;
    const char* bank;
    const char* possessions;
    const char* shares;
    const char* fortune;
};

// Start: bank 12000.5, possessions 20000, shares 3000 and a fortune of
// 40000 that does not match them, so a recomputation shows.
void Start(GameRig& rig)
{
    testing_support::PlantMoney(rig.g(), {.bank = 12000.5, .possessions = 20000, .shares = 3000, .fortune = 40000});
    rig.g().privateLifeScreen->show();
}

TEST(MoneyModel, EachOperationMovesItsFields)
{
    const Row rows[] = {
        {"cash in", [](GameRig& r) { quindaro::BookCash(r.g().career, 500); }, "12500.5", "20000", "3000", "40500"},
        {"cash out below zero", [](GameRig& r) { quindaro::BookCash(r.g().career, -13000); }, "-999.5", "20000", "3000",
         "27000"},
        {"shop: small car", [](GameRig& r) { r.g().privateLifeScreen->Command1[1].click(); }, "2000", "30000", "3000", "40000"},
        {"depot: a buy, then back",
         [](GameRig& r) {
             auto& g = r.g();
             g.privateLifeScreen->Command2.click();
             g.shareDepotScreen->Text1[1].setText("10");  // 10 at 40
             g.shareDepotScreen->Command1[1].click();
             g.shareDepotScreen->Command3.click();
         },
         "11600", "20000", "3400", "40000"},
        {"depot: back without a trade",
         [](GameRig& r) {
             r.g().privateLifeScreen->Command2.click();
             r.g().shareDepotScreen->Command3.click();
         },
         "12000.5", "20000", "3000", "40000"},
        {"weekly price step",
         [](GameRig& r) {
             r.g().career.depot->held[0] = 100;
             r.platform.random.push({0.5, 0.5, 0.5, 0.5});  // no price moves
             quindaro::UpdateSharePrices(r.g().rules());
         },
         "12000.5", "20000", "1400", "40000"},
        {"opening from the main menu", [](GameRig& r) { quindaro::PreparePrivateScreen(r.g()); }, "12000.5", "20000",
         "3000", "35000"},
        {"casino: 500 on red, red",
         [](GameRig& r) {
             auto& g = r.g();
             g.privateLifeScreen->Command1[0].click();
             g.casinoScreen->Text1.setText("500");
             r.platform.random.push({0.2, 0.1});
             g.casinoScreen->Image1[0].click();
         },
         "12500.5", "20000", "3000", "40500"},
        {"casino: 1.5 on black, zero",
         [](GameRig& r) {
             auto& g = r.g();
             g.privateLifeScreen->Command1[0].click();
             g.casinoScreen->Text1.setText("1.5");
             r.platform.random.push({0.9, 0.95});
             g.casinoScreen->Image1[1].click();
         },
         "11999", "20000", "3000", "39998.5"},
    };
    for (const auto& row : rows) {
        GameRig rig;
        rig.startTraining();
        Start(rig);
        row.run(rig);
        const auto money = testing_support::MoneyNow(rig.g());
        EXPECT_EQ(money.bank, row.bank) << row.operation;
        EXPECT_EQ(money.possessions, row.possessions) << row.operation;
        EXPECT_EQ(money.shares, row.shares) << row.operation;
        EXPECT_EQ(money.fortune, row.fortune) << row.operation;
        EXPECT_TRUE(rig.messages.empty()) << row.operation;
    }
}

// Large sums stay exact and never wrap round into negative money.
TEST(MoneyModel, LargeSumsDoNotWrap)
{
    GameRig rig;
    rig.startTraining();
    auto& g = rig.g();
    auto& life = *g.privateLifeScreen;
    testing_support::PlantMoney(g, {.bank = 2147483000, .possessions = 2147483000, .shares = 2147483000});
    quindaro::PreparePrivateScreen(g);
    EXPECT_EQ(life.Label1[9].caption(), "6442449000");
    quindaro::BookCash(g.career, 40000);
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "2147523000");
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, "6442489000");

    // Shares worth more than a 32-bit number holds.
    auto& depot = *g.career.depot;
    depot.price[3] = 9000;
    depot.held[3] = 300000;
    depot.held[2] = 1000000;
    depot.price[2] = 900;
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(g.rules());
    EXPECT_EQ(testing_support::MoneyNow(g).shares, "3600000000");  // 1e6 * 900 + 3e5 * 9000

    // A figure far beyond any whole number is read without harm, and the
    // fortune reckoned from it stops at the money's ceiling.
    testing_support::PlantMoney(g, {.bank = 1e300});
    life.show();
    life.Command1[8].click();
    EXPECT_FALSE(life.Command1[8].enabled());
    quindaro::PreparePrivateScreen(g);
    EXPECT_EQ(life.Label1[9].caption(), "1000000000000");
}

}  // namespace
