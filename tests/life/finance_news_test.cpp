// The finance line of the week: conditions, amounts, bank and fortune, and
// the wife's moods.

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/news_lines.h"
#include "life/life_rules_rig.h"
#include "life/private_life.h"
#include "state/money.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"

using life_testing::nearest;
using life_testing::RuleWeekEnd;

namespace {

// One finance roll and what it must leave behind. x picks the event row through the first draw
// nearest(x, 26), and more holds any further draws that row takes. The other fields set the career
// before the roll and give the expected line, bank, satisfaction change and sound.
struct Case {
    const char* name = "";
    int x = 0;
    std::vector<double> more = {};  // the row's own draws
    const char* bank = "0";
    bool married = false;
    bool risky = false;
    const char* strength = "50";
    const char* season = "1";
    int age = 24;
    std::string line = {};
    const char* bankAfter = "0";  // the fortune moves by the same amount
    int satisfaction = 0;
    const char* sound = "";
};

// kNoNews is what the news holds when nothing is set. The rows expect it to read as this text.
const std::string kNone = "No hay noticias";

// Builds a week end with a salary of 750, the row's bank, a fortune of 100000 scored with
// ScoreTheFortune, and satisfaction 4. It then scripts exactly the row's draws, rolls once and
// checks every effect.
void Check(const Case& c)
{
    SCOPED_TRACE(c.name);
    RuleWeekEnd w(c.married ? "Casado con" : "-");
    auto& money = *w.rig.career.money;
    money.salary = 750;
    money.bank = platform::val(c.bank);
    money.fortune = 100000;
    quindaro::ScoreTheFortune(w.rig.career);
    w.rig.career.life->riskyInvestments = c.risky;
    w.rig.career.life->satisfaction = 4;
    w.rig.career.nextMatch->ownStrength = quindaro::StrengthOf(c.strength);
    w.rig.career.record->season = static_cast<int>(platform::val(c.season));
    w.rig.career.profile->age = c.age;
    // The row's draws are scripted after the setup, so none of them is taken before
    // RollFinanceNews.
    w.draws({nearest(c.x, 26)});
    for (double r : c.more) w.draws({r});
    // The setup may already have counted reseeds, so only the calls made by the roll are counted.
    // The count must be 1 + more.size(), which proves that rows without more take no second draw
    // (for example "shopping, bank 999" never tosses its coin).
    const int reseeds = w.rig.random.randomizeCalls;
    quindaro::RollFinanceNews(w.rig.rules());
    EXPECT_EQ(w.rig.random.remaining(), 0u);
    EXPECT_EQ(w.rig.random.randomizeCalls - reseeds, 1 + static_cast<int>(c.more.size()));
    EXPECT_EQ(w.rig.career.news->finance.value_or(quindaro::kNoNews), c.line);
    EXPECT_EQ(platform::numText(money.bank), c.bankAfter);
    // For x 1 and 11 with news, the fortune moves by the change from the whole-euro bank. For
    // example, a bank of 10000.75 becomes 10378, so the fortune moves by 378, not 377.25. Every
    // other row moves the fortune by the exact bank difference, for example 2500.5 to 500.5 gives
    // -2000.
    const double moved = std::stod(c.bankAfter) - std::floor(std::stod(c.bank));
    const bool whole = (c.x == 1 || c.x == 11) && c.line != kNone;
    const double fortune = 100000 + (whole ? moved : std::stod(c.bankAfter) - std::stod(c.bank));
    EXPECT_DOUBLE_EQ(std::stod(platform::numText(money.fortune)), fortune);
    EXPECT_EQ(w.rig.career.life->satisfaction, 4 + c.satisfaction);
    // An empty sound means the roll must play nothing at all.
    EXPECT_EQ(w.sounds(), c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
}

// Row 1 pays 375 to 378 € as its extra draw rises from 0.0 to 0.99. The wording turns to the
// advert line in the row with strength 44.9. Row 2 takes 2000 € and can leave the bank negative
// (500 becomes -1500). Its wording changes between strength 45 and 46.
TEST(FinanceNews, SponsorsAndTheClub)
{
    const Case cases[] = {
        {.name = "quiet 0", .x = 0, .bank = "10000", .line = kNone, .bankAfter = "10000"},
        {.name = "quiet 12", .x = 12, .bank = "10000", .line = kNone, .bankAfter = "10000"},
        {.name = "quiet 26", .x = 26, .bank = "10000", .line = kNone, .bankAfter = "10000"},
        {.name = "sponsor 375", .x = 1, .more = {0.0}, .bank = "10000", .strength = "45",
         .line = "Tu patrocinador te paga una prima especial de 375 €.", .bankAfter = "10375"},
        {.name = "sponsor 376", .x = 1, .more = {0.3}, .bank = "10000", .strength = "45.9",
         .line = "Tu patrocinador te paga una prima especial de 376 €.", .bankAfter = "10376"},
        {.name = "sponsor 377", .x = 1, .more = {0.7}, .bank = "10000", .strength = "80",
         .line = "Tu patrocinador te paga una prima especial de 377 €.", .bankAfter = "10377"},
        {.name = "advert 378, fraction dropped", .x = 1, .more = {0.99}, .bank = "10000.75", .strength = "44.9",
         .line = "Firmas un contrato publicitario y cobras 378 € de golpe.", .bankAfter = "10378"},
        {.name = "club in trouble", .x = 2, .bank = "500", .strength = "45",
         .line = "Tu club tiene problemas económicos. La plantilla acuerda que cada jugador aporte 2.000 €.",
         .bankAfter = "-1500"},
        {.name = "charity, fraction kept", .x = 2, .bank = "2500.5", .strength = "46",
         .line = "La plantilla acuerda donar 2.000 € por jugador a una causa benéfica.",
         .bankAfter = "500.5"},
    };
    for (const Case& c : cases) Check(c);
}

// Every risky row needs riskyInvestments ticked. Row 3 also needs a bank above 5000 and takes a
// whole-euro quarter: 5001 and 5003.5 both lose 1250. Rows 4 and 5 gain an amount chosen by their
// extra draw. Row 6 needs at least 3000 € to lose 3000.
TEST(FinanceNews, RiskyInvestments)
{
    const std::string lost = "Especulas con inmuebles y pierdes la cuarta parte de tu dinero. ¡Mala suerte!";
    const std::string won = "Especulas con inmuebles y, ¿quién lo iba a decir?, te embolsas ";
    const std::string pork =
        "Especulas en bolsa con futuros de panceta y, para tu sorpresa, te embolsas ";
    const std::string juice =
        "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000 €. ¡Mala suerte!";
    const Case cases[] = {
        {.name = "quarter, unticked", .x = 3, .bank = "90000", .line = kNone, .bankAfter = "90000"},
        {.name = "quarter, bank 5000", .x = 3, .bank = "5000", .risky = true, .line = kNone, .bankAfter = "5000"},
        {.name = "quarter, bank 5001", .x = 3, .bank = "5001", .risky = true, .line = lost, .bankAfter = "3751"},
        {.name = "quarter, fraction kept", .x = 3, .bank = "5003.5", .risky = true, .line = lost,
         .bankAfter = "3753.5"},
        {.name = "land, unticked", .x = 4, .bank = "100", .line = kNone, .bankAfter = "100"},
        {.name = "land 1000", .x = 4, .more = {0.09}, .bank = "100", .risky = true, .line = won + "1.000 €.",
         .bankAfter = "1100"},
        {.name = "land 6000", .x = 4, .more = {0.95}, .bank = "100.25", .risky = true, .line = won + "6.000 €.",
         .bankAfter = "6100.25"},
        {.name = "pork 4000", .x = 5, .more = {0.0}, .bank = "0", .risky = true, .line = pork + "4.000 €.",
         .bankAfter = "4000"},
        {.name = "pork 9000", .x = 5, .more = {0.91}, .bank = "0", .risky = true, .line = pork + "9.000 €.",
         .bankAfter = "9000"},
        {.name = "pork, unticked", .x = 5, .bank = "0", .line = kNone, .bankAfter = "0"},
        {.name = "juice, bank 3000", .x = 6, .bank = "3000", .risky = true, .line = juice, .bankAfter = "0"},
        {.name = "juice, bank 2999", .x = 6, .bank = "2999", .risky = true, .line = kNone, .bankAfter = "2999"},
        {.name = "juice, unticked", .x = 6, .bank = "9000", .line = kNone, .bankAfter = "9000"},
    };
    for (const Case& c : cases) Check(c);
}

// Row 7 needs marriage, at least 1000 € and a coin draw above 0.5. Row 8 depends on the season.
// Row 9 is a night out for a single player with 5000 €, and for a married one a dinner that leaves
// the bank at 5000. Row 10 only hits a single player. Row 11 needs 20000 € and chooses its line by
// age.
TEST(FinanceNews, TheWifeAndTheSingleLife)
{
    const std::string shopping = "Tu esposa se va de compras. Ella está feliz; tú, no tanto. Te cuesta 5.000 €.";
    const Case cases[] = {
        {.name = "shopping, coin falls", .x = 7, .more = {0.5001}, .bank = "1000", .married = true,
         .line = shopping, .bankAfter = "-4000", .satisfaction = 1, .sound = "25.wav"},
        {.name = "shopping, coin stays", .x = 7, .more = {0.5}, .bank = "1000", .married = true, .line = kNone,
         .bankAfter = "1000"},
        {.name = "shopping, bank 999", .x = 7, .bank = "999", .married = true, .line = kNone, .bankAfter = "999"},
        {.name = "shopping, single", .x = 7, .bank = "90000", .line = kNone, .bankAfter = "90000"},
        {.name = "inheritance, season 2", .x = 8, .bank = "0", .married = true, .season = "2",
         .line = "Tu esposa ha recibido una pequeña herencia. Te llegan 10.000 €, pero ella está triste por la muerte de un familiar.",
         .bankAfter = "10000", .satisfaction = -1, .sound = "26.wav"},
        {.name = "jealous, season 3", .x = 8, .bank = "0", .married = true, .season = "3",
         .line = "Tu esposa está celosa de tu fama. Se consuela yéndose de compras. Te cuesta 3.000 €.",
         .bankAfter = "-3000", .satisfaction = -1, .sound = "26.wav"},
        {.name = "row 8, single", .x = 8, .bank = "0", .line = kNone, .bankAfter = "0"},
        {.name = "night out", .x = 9, .bank = "5000",
         .line = "Te vas de juerga a lo grande. A la mañana siguiente, tu reloj, tu dinero y tu ropa han desaparecido. Te cuesta 5.000 €.",
         .bankAfter = "0"},
        {.name = "restaurant", .x = 9, .bank = "5000", .married = true,
         .line = "Llevas a tu esposa a cenar a un restaurante de lujo. Está encantada. La cuenta ronda los 1.000 €.",
         .bankAfter = "5000", .satisfaction = 1, .sound = "27.wav"},
        {.name = "row 9, bank 4999", .x = 9, .bank = "4999", .married = true, .line = kNone, .bankAfter = "4999"},
        {.name = "lifestyle", .x = 10, .bank = "7000",
         .line = "Tanta vida de soltero te pasa factura: te cuesta 7.000 €. ¡Deberías buscarte una esposa!",
         .bankAfter = "0"},
        {.name = "lifestyle, married", .x = 10, .bank = "90000", .married = true, .line = kNone,
         .bankAfter = "90000"},
        {.name = "tax return, age 22", .x = 11, .bank = "20000", .age = 22,
         .line = "Un amigo te hace la declaración de la renta. Te cuesta 10.000 €.", .bankAfter = "10000"},
        {.name = "insurance, age 23, fraction dropped", .x = 11, .bank = "20000.9", .age = 23,
         .line = "Piensas en tu futuro después del fútbol. Un pésimo seguro de vida te cuesta 10.000 €.",
         .bankAfter = "10000"},
        {.name = "row 11, bank 19999.9", .x = 11, .bank = "19999.9", .line = kNone, .bankAfter = "19999.9"},
    };
    for (const Case& c : cases) Check(c);
}

// The wife's mood follows; with the sounds off it still does.
TEST(FinanceNews, WifeEventsWithTheSoundsOff)
{
    // Row 9 with a married player and 9000 € gives the dinner event: satisfaction goes from 4 to 5
    // and the mood reads "feliz", even though no sound is played.
    RuleWeekEnd w("Casado con");
    w.rig.settings.soundsOff = true;
    w.rig.career.money->bank = 9000;
    quindaro::ScoreTheFortune(w.rig.career);
    w.rig.career.life->satisfaction = 4;
    w.draws({nearest(9, 26)});
    quindaro::RollFinanceNews(w.rig.rules());
    EXPECT_EQ(w.rig.career.life->satisfaction, 5);
    EXPECT_EQ(quindaro::MoodWord(w.rig.career.life->mood), "feliz");
    EXPECT_TRUE(w.sounds().empty());
}

}  // namespace
