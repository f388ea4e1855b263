// The shop of possessions: captions, prices, levels, pictures, sounds, the
// refusal, and the partner's mood after every click.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "life/private_life.h"
#include "life/private_life_screen.h"
#include "life/shop.h"
#include "platform/text.h"
#include "state/private_life.h"
#include "support/game_rig.h"

using testing_support::GameRig;

namespace {

// One shop row as the tests expect it: index is the Command1 button, price leaves the bank,
// satisfaction is added to state.satisfaction, sound is the file the click plays, secondRow with
// box picks the picture slot the item lands in, and image is the ImageList1 entry that slot must
// show.
struct Item {
    int index;
    const char* caption;
    long long price;
    int satisfaction;
    const char* sound;  // "" for none
    bool secondRow;
    int box;
    int image;
};

// The rows are in button order, so kItems[i - 1] is button i; LevelsSetOnlyUpwardsForCarsAndHomes
// indexes the table that way. The ten prices sum to 17,080,000, which SoundsOffNoSound checks. The
// first caption has a non-breaking space.
const Item kItems[] = {
    {1, "Coche\u00A0pequeño (10.000 €)", 10000, 1, "13.wav", false, 0, 5},
    {2, "Coche familiar (20.000 €)", 20000, 1, "13.wav", false, 0, 6},
    {3, "Deportivo (200.000 €)", 200000, 3, "13.wav", false, 0, 7},
    {4, "Piso (300.000 €)", 300000, 1, "11.wav", false, 1, 2},
    {5, "Casa (400.000 €)", 400000, 2, "11.wav", false, 1, 1},
    {6, "Mansión (1.000.000 €)", 1000000, 2, "11.wav", false, 1, 3},
    {7, "Avión (5.000.000 €)", 5000000, 3, "12.wav", false, 4, 8},
    {8, "Castillo (10.000.000 €)", 10000000, 4, "11.wav", false, 1, 4},
    {9, "Joyas (100.000 €)", 100000, 2, "", true, 0, 19},
    {10, "Reloj Relvano (50.000 €)", 50000, 1, "", true, 1, 18},
};

// Members initialize in declaration order, so rig must stay first: g, life and state are
// references taken from it and would bind to an unbuilt rig if moved above it.
struct Shop {
    GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::PrivateLifeScreen& life = *g.privateLifeScreen;
    quindaro::PrivateLifeState& state = *g.career.life;

    // The bank string goes through platform::val, so fractional and negative balances such as
    // "9999.9" or "-5" can be planted. The fortune is 77777, which every test later expects
    // unchanged in Label1[9].
    explicit Shop(const std::string& bank, bool married = true)
    {
        testing_support::PlantMoney(g, {.bank = platform::val(bank), .fortune = 77777});
        state.married = married;
        life.show();
        // Anything show() played is dropped, so each test's sound list holds only what its clicks
        // played.
        rig.platform.sound.played.clear();
    }
    // Picture2 holds the second-row items (jewels and watch) and Picture1 the rest; it.box indexes
    // whichever array applies.
    platform::Image& box(const Item& it) { return it.secondRow ? life.Picture2[it.box] : life.Picture1[it.box]; }
};

// Every row bought with exactly its price: the bank ends at 0.
TEST(Shop, EachItemWithExactlyItsPrice)
{
    // Each row gets a fresh Shop with exactly its price in the bank, so purchases never pile up
    // and the bank must land on exactly 0.
    for (const auto& it : kItems) {
        Shop s(std::to_string(it.price));
        auto& life = s.life;
        auto& state = s.state;
        EXPECT_EQ(life.Command1[it.index].caption(), it.caption);
        // A known starting satisfaction makes the expected value exact. For example, the castle
        // gives 2 + 4 = 6.
        state.satisfaction = 2;
        life.Command1[it.index].click();
        // Label1[7] is the bank and Label1[8] the possessions. With nothing owned before, the
        // possessions equal the single price.
        EXPECT_EQ(life.Label1[7].caption(), "0") << it.index;
        EXPECT_EQ(life.Label1[8].caption(), std::to_string(it.price)) << it.index;
        EXPECT_EQ(life.Label1[9].caption(), "77777") << it.index;
        EXPECT_EQ(state.satisfaction, 2 + it.satisfaction) << it.index;
        EXPECT_FALSE(life.Command1[it.index].enabled()) << it.index;
        EXPECT_EQ(s.box(it).picture(), life.ImageList1.picture(it.image)) << it.index;
        // An empty sound field means the click must play nothing; *it.sound tests only the first
        // character.
        const std::vector<std::string> sounds =
            *it.sound ? std::vector<std::string>{it.sound} : std::vector<std::string>{};
        EXPECT_EQ(s.rig.platform.sound.played, sounds) << it.index;
        EXPECT_TRUE(s.rig.messages.empty()) << it.index;
        // the mood follows the new satisfaction
        EXPECT_EQ(life.partnerMood.caption(), quindaro::kPartnerMoods[std::min(state.satisfaction, std::int16_t{7})].mood)
            << it.index;
        // the other buttons stay open
        for (int k = 1; k <= 10; ++k) {
            // Buying one item disables only its own button.
            if (k != it.index) {
                EXPECT_TRUE(life.Command1[k].enabled()) << it.index << " " << k;
            }
        }
    }
}

TEST(Shop, LevelsSetOnlyUpwardsForCarsAndHomes)
{
    const struct {
        int owned;         // bought first
        int bought;        // then this one
        int levelAfter;    // car or home level
        int imageAfter;
        bool home;
    } rows[] = {
        {2, 1, 2, 6, false},  // small car after the family car: the family car stays
        {3, 2, 3, 7, false},
        {1, 2, 2, 6, false},
        {5, 4, 2, 1, true},   // condominium after the house
        {6, 5, 3, 3, true},   // house after the villa
        {8, 6, 4, 4, true},   // villa after the castle
        {4, 8, 4, 4, true},
    };
    for (const auto& r : rows) {
        // 20,000,000 covers any pair in the rows. The dearest pair, castle then mansion, costs
        // 11,000,000.
        Shop s("20000000");
        auto& life = s.life;
        auto& state = s.state;
        life.Command1[r.owned].click();
        // The possessions after the first purchase are kept so the second purchase can be checked
        // as an exact increase by its price.
        const std::string possessions = life.Label1[8].caption();
        const std::int16_t z = state.satisfaction;
        // The first purchase's sound is dropped, so the check below sees only the second click's
        // sound.
        s.rig.platform.sound.played.clear();
        life.Command1[r.bought].click();
        const auto& it = kItems[r.bought - 1];
        EXPECT_EQ(r.home ? state.home : state.car, r.levelAfter) << r.owned << "->" << r.bought;
        // Cars show in Picture1[0] and homes in Picture1[1], matching the box fields in kItems.
        // The picture follows the higher level, not the last click. For example, after the house
        // (home 2, image 1), buying the flat keeps home 2 and image 1.
        EXPECT_EQ(life.Picture1[r.home ? 1 : 0].picture(), life.ImageList1.picture(r.imageAfter));
        // paid, pleased, closed and heard all the same
        EXPECT_EQ(std::stoll(life.Label1[8].caption()), std::stoll(possessions) + it.price);
        EXPECT_EQ(state.satisfaction, z + it.satisfaction);
        EXPECT_FALSE(life.Command1[r.bought].enabled());
        // Every item used in these rows has a sound, so exactly one file is expected.
        EXPECT_EQ(s.rig.platform.sound.played, std::vector<std::string>{it.sound});
    }
    // Plane, jewels and watch have no ranking. One purchase of each just sets its field to 1.
    Shop s("20000000");
    s.life.Command1[7].click();
    s.life.Command1[9].click();
    s.life.Command1[10].click();
    EXPECT_EQ(s.state.plane, 1);
    EXPECT_EQ(s.state.jewels, 1);
    EXPECT_EQ(s.state.watch, 1);
}

TEST(Shop, RefusalsAndBalances)
{
    // bankAfter is the bank caption after the click. On a refusal it is the planted string
    // unchanged, for example "9999.9", not reformatted.
    const struct {
        const char* bank;
        int index;
        bool bought;
        const char* bankAfter;
        const char* refusal;  // the price and the money in the bank
    } rows[] = {
        {"10000.5", 1, true, "0", ""},  // the fraction is dropped at the purchase
        {"10000", 1, true, "0", ""},
        {"9999.9", 1, false, "9999.9", "Esta compra cuesta 10.000 €, pero en el banco solo tienes 9.999,90 €."},
        {"9999", 1, false, "9999", "Esta compra cuesta 10.000 €, pero en el banco solo tienes 9.999 €."},
        {"49999", 10, false, "49999", "Esta compra cuesta 50.000 €, pero en el banco solo tienes 49.999 €."},
        {"50001", 10, true, "1", ""},
        {"9999999", 8, false, "9999999", "Esta compra cuesta 10.000.000 €, pero en el banco solo tienes 9.999.999 €."},
        {"0.5", 1, false, "0.5", "Esta compra cuesta 10.000 €, pero en el banco solo tienes 0,50 €."},
        {"0", 1, false, "0", "Esta compra cuesta 10.000 €, pero no tienes dinero en el banco."},
        {"-5", 1, false, "-5", "Esta compra cuesta 10.000 €, pero no tienes dinero en el banco."},
        {"-5", 10, false, "-5", "Esta compra cuesta 50.000 €, pero no tienes dinero en el banco."},
    };
    for (const auto& r : rows) {
        Shop s(r.bank);
        auto& life = s.life;
        auto& state = s.state;
        // Satisfaction 4 is planted so a refusal can be shown to leave it untouched.
        state.satisfaction = 4;
        life.Command1[r.index].click();
        EXPECT_EQ(life.Label1[7].caption(), r.bankAfter) << r.bank << " #" << r.index;
        EXPECT_EQ(life.Command1[r.index].enabled(), !r.bought) << r.bank;
        EXPECT_EQ(life.Label1[9].caption(), "77777");
        if (r.bought) {
            EXPECT_TRUE(s.rig.messages.empty()) << r.bank;
            continue;
        }
        // A refusal raises exactly one message box. Its text formats amounts with dots for
        // thousands and a comma with two decimals for cents. A zero or negative bank gets the
        // wording that names no balance.
        ASSERT_EQ(s.rig.messages.size(), 1u) << r.bank;
        EXPECT_EQ(s.rig.messages[0].text, r.refusal) << r.bank;
        EXPECT_EQ(s.rig.messages[0].title, "Saldo insuficiente");
        EXPECT_EQ(s.rig.messages[0].picture, 7);
        EXPECT_EQ(life.Label1[8].caption(), "0");
        EXPECT_EQ(state.satisfaction, 4);
        EXPECT_TRUE(s.rig.platform.sound.played.empty());
        // All five possession levels stay 0 after a refusal, so nothing is recorded as owned.
        EXPECT_EQ(state.car + state.home + state.plane + state.watch + state.jewels, 0);
    }
}

TEST(Shop, SoundsOffNoSound)
{
    Shop s("20000000");
    // Sounds are switched off after the constructor, so only the ten clicks are tested. They still
    // buy everything: 17,080,000 spent and 20,000,000 − 17,080,000 = 2,920,000 left.
    s.g.settings.soundsOff = true;
    for (int i = 1; i <= 10; ++i) s.life.Command1[i].click();
    EXPECT_TRUE(s.rig.platform.sound.played.empty());
    EXPECT_EQ(s.life.Label1[8].caption(), "17080000");
    EXPECT_EQ(s.life.Label1[7].caption(), "2920000");
}

// After every click, bought or refused, the mood is set again from the
// satisfaction; a single player's screen does not change.
TEST(Shop, MoodAfterEveryClick)
{
    const struct {
        bool married;
        const char* bank;
        const char* moodAfter;
        int imageAfter;  // 0: no picture
    } rows[] = {
        {true, "0", "muy contenta", 13},          // refused: the satisfaction 4 shown again
        {true, "10000", "feliz", 14},             // bought: 4 + 1
        {false, "0", "-", 0},
        {false, "10000", "-", 0},
    };
    for (const auto& r : rows) {
        Shop s(r.bank, r.married);
        auto& life = s.life;
        auto& state = s.state;
        state.satisfaction = 4;
        // The mood is planted away from its expected result, so the click itself must recompute
        // it.
        state.mood = r.married ? std::int16_t{0} : quindaro::kNoMood;
        life.Command1[1].click();
        EXPECT_EQ(life.partnerMood.caption(), r.moodAfter) << r.married << r.bank;
        // Picture1[2] is no item's box in kItems, so here it carries only the mood picture. It is
        // empty for a single player.
        EXPECT_EQ(life.Picture1[2].picture(), r.imageAfter ? life.ImageList1.picture(r.imageAfter) : "")
            << r.married << r.bank;
    }
}

}  // namespace
