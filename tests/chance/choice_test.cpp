// The choices: a run decided at once on speed, the long shot and the shot
// before the keeper turning the chance into a shot, and rounding the keeper.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <vector>

#include "chance/chance_tables.h"
#include "chance_fixture.h"
#include "state/match_week.h"
#include "state/record.h"
#include "training/training.h"

using namespace chance_testing;

namespace {

struct Start {
    Chance t;
    explicit Start(int row, int speed, int fitness = 55)
    {
        testing_support::PlantSkill(t.g, 1, speed);
        testing_support::PlantSkill(t.g, 5, fitness);
        testing_support::PlantSkillTotal(t.g, 300, {1, 5});
        t.g.career.record->fans = 0;
        t.g.career.record->coach = 0;
        t.open(row);
    }
    platform::ControlArray<platform::CommandButton>& pair() { return t.cs.situationCode == 9 ? t.cs.soloPair : t.cs.counterPair; }
    void zones(bool on)
    {
        for (int k = 0; k < 12; ++k) EXPECT_EQ(t.cs.Image16[k].enabled(), on) << "zone " << k;
    }
};

TEST(Choice, TheRunIsDecidedOnSpeed)
{
    struct Case {
        int row;  // 9: running alone, 10: the quick counter
        int speed;
        double draw;
        bool past;
        int speedAfter, ratingsDelta;
    };
    const Case cases[] = {
        {9, 41, 0.1, true, 43, 1},   {9, 40, 0.49, false, 39, 0}, {9, 40, 0.5, true, 42, 1},
        {9, 21, 0.5, true, 23, 1},   {9, 20, 0.9, false, 19, 0},  {9, 89, 0.0, true, 91, 1},
        {9, 90, 0.9, true, 90, 1},   {9, 10, 0.1, false, 10, 0},
        {10, 46, 0.0, true, 47, 0},  {10, 45, 0.24, false, 44, 0}, {10, 45, 0.25, true, 46, 0},
        {10, 16, 0.75, false, 15, 0}, {10, 16, 0.76, true, 17, 0}, {10, 15, 0.99, false, 14, 0},
        {10, 89, 0.9, true, 90, 0},  {10, 11, 0.0, false, 10, 0},
    };
    for (const auto& c : cases) {
        Start s(c.row, c.speed);
        auto& cs = s.t.cs;
        const int code = cs.situationCode;
        s.t.draws({c.draw});
        s.pair()[0].click();
        const std::string label = std::to_string(c.row) + "/" + std::to_string(c.speed) + "/" + std::to_string(c.draw);
        EXPECT_EQ(s.t.rig.platform.random.remaining(), 0u) << label;
        EXPECT_EQ(cs.situationCode, code) << label;
        EXPECT_FALSE(s.pair()[0].visible()) << label;
        EXPECT_FALSE(s.pair()[1].visible()) << label;
        EXPECT_EQ(cs.keeperPair[0].visible(), c.past) << label;
        EXPECT_EQ(cs.keeperPair[1].visible(), c.past) << label;
        s.zones(false);
        const char* past = code == 9 ? "¡Te vas de toda la defensa! La afición y el entrenador se emocionan."
                                     : "Vas más rápido con el balón que la defensa sin él.";
        const char* stopped = code == 9 ? "¡Gran entrada del defensa!" : "¡Un defensa te alcanza y te quita el balón!";
        EXPECT_EQ(cs.secondResult.caption(), c.past ? past : stopped) << label;
        EXPECT_EQ(cs.verdict.caption(), c.past ? "Solo te queda batir al portero." : "") << label;
        EXPECT_EQ(testing_support::SkillText(s.t.g, 1), std::to_string(c.speedAfter)) << label;
        EXPECT_EQ(cs.skillValues[1].caption(), std::to_string(c.speedAfter)) << label;
        EXPECT_EQ(testing_support::SkillText(s.t.g, 6), std::to_string(300 + c.speedAfter - c.speed)) << label;
        EXPECT_EQ(std::to_string(s.t.g.career.record->fans), std::to_string(c.ratingsDelta)) << label;
        EXPECT_EQ(std::to_string(s.t.g.career.record->coach), std::to_string(c.ratingsDelta)) << label;
    }
}

// The long shot draws nothing and opens the goal as code 7, which the
// release then decides.
TEST(Choice, TheLongShotBecomesAForcedLongShot)
{
    struct Case {
        int row;
        const char* title;
    };
    const Case cases[] = {
        {9, "¡Espacio para tirar desde media distancia tras tu escapada!"},
        {10, "Espacio para tirar desde media distancia: ¡dispara!"},
    };
    for (const auto& c : cases) {
        Start s(c.row, 50);
        auto& cs = s.t.cs;
        cs.secondResult.setCaption("antes");
        s.pair()[1].click();
        EXPECT_EQ(cs.situationCode, 7) << c.row;
        EXPECT_EQ(cs.situationTitle.caption(), c.title) << c.row;
        EXPECT_EQ(cs.situationText.caption(), "Intentas un disparo potente.") << c.row;
        EXPECT_EQ(cs.secondResult.caption(), "antes") << c.row;
        EXPECT_FALSE(cs.soloPair[1].visible() || cs.counterPair[1].visible()) << c.row;
        s.zones(true);
        EXPECT_EQ(s.t.rig.platform.random.remaining(), 0u) << c.row;
        s.t.shoot(3, 0.25, {0.1});  // the defence blocks
        EXPECT_EQ(cs.firstResult.caption(), "¡Magnífico tiro!") << c.row;
        EXPECT_EQ(cs.secondResult.caption(), "La defensa detiene tu tiro.") << c.row;
    }
}

// Alone before the keeper: round him on speed with breath enough, or shoot.
TEST(Choice, OneOnOneWithTheKeeper)
{
    struct Case {
        int speed, fitness;
        double draw;  // -1: no draw
        const char* situationTitle;
        const char* firstResult;
        const char* secondResult;
        const char* verdict;
        bool goal;
        int speedAfter;
    };
    const char* kRun = "Avanzas en solitario";
    const char* kPast = "¡Te vas de toda la defensa! La afición y el entrenador se emocionan.";
    const Case cases[] = {
        {50, 39, -1, kRun, "", kPast, "Te quedas sin aliento: ¡dispara!", false, 52},
        {50, 40, 0.21, "Magnífica escapada", "Empujas el balón hacia la portería.",
         "El estadio tiembla y el entrenador te abraza.", "¡Excelente gol!", true, 54},
        {41, 40, 0.2, "Magnífica escapada", "Quieres que te trague la tierra.", "", "", false, 42},
        {89, 60, 0.9, "Magnífica escapada", "Empujas el balón hacia la portería.",
         "El estadio tiembla y el entrenador te abraza.", "¡Excelente gol!", true, 91},  // 91 after the run: no more
    };
    for (const auto& c : cases) {
        Start s(9, c.speed, c.fitness);
        auto& cs = s.t.cs;
        s.t.draws({0.9});  // the run gets past
        cs.soloPair[0].click();
        ASSERT_TRUE(cs.keeperPair[0].visible());
        if (c.draw >= 0) s.t.draws({c.draw});
        cs.keeperPair[0].click();
        const std::string label = std::to_string(c.speed) + "/" + std::to_string(c.fitness);
        EXPECT_EQ(s.t.rig.platform.random.remaining(), 0u) << label;
        EXPECT_EQ(cs.situationTitle.caption(), c.situationTitle) << label;
        EXPECT_EQ(cs.firstResult.caption(), c.firstResult) << label;
        EXPECT_EQ(cs.secondResult.caption(), c.secondResult) << label;
        EXPECT_EQ(cs.verdict.caption(), c.verdict) << label;
        EXPECT_EQ(s.t.g.career.week->playerGoals, c.goal ? 1 : 0) << label;
        EXPECT_EQ(cs.Image2.visible(), c.goal) << label;
        EXPECT_EQ(testing_support::SkillText(s.t.g, 1), std::to_string(c.speedAfter)) << label;
        EXPECT_EQ(std::to_string(s.t.g.career.record->coach), c.goal ? "3" : "1") << label;  // the run's + 1 first
        EXPECT_EQ(std::to_string(s.t.g.career.record->fans), c.goal ? "2" : "1") << label;
        EXPECT_FALSE(cs.keeperPair[0].visible()) << label;
        EXPECT_EQ(cs.keeperPair[1].visible(), c.draw < 0) << label;  // out of breath: the shot is left
        EXPECT_EQ(cs.situationCode, 9) << label;
        s.zones(false);
    }
}

TEST(Choice, TheShotBeforeTheKeeperBecomesCode5)
{
    for (int fitness : {55, 39}) {
        Start s(10, 50, fitness);
        auto& cs = s.t.cs;
        s.t.draws({0.9});
        cs.counterPair[0].click();
        if (fitness < 40) cs.keeperPair[0].click();  // out of breath first
        cs.keeperPair[1].click();
        EXPECT_EQ(cs.situationCode, 5) << fitness;
        EXPECT_EQ(cs.situationTitle.caption(), "Mano a mano con el portero tras tu escapada individual") << fitness;
        EXPECT_EQ(cs.situationText.caption(), "¡Esta tiene que entrar!") << fitness;
        EXPECT_EQ(cs.firstResult.caption(), "Confía en tu instinto de gol.") << fitness;
        EXPECT_EQ(cs.secondResult.caption(), "") << fitness;
        EXPECT_EQ(cs.verdict.caption(), "") << fitness;
        EXPECT_FALSE(cs.keeperPair[0].visible() || cs.keeperPair[1].visible()) << fitness;
        s.zones(true);
        s.t.shoot(0, 0.25, {0.1, 0.9});  // past the keeper, instinct 60 doubled
        EXPECT_EQ(cs.verdict.caption(), "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!");
        EXPECT_EQ(s.t.g.career.week->playerGoals, 1) << fitness;
    }
}

}  // namespace

namespace {

// A free kick without a wall: at once on cleverness, or prepared.
TEST(Choice, TheQuickFreeKick)
{
    struct Case {
        int cleverness;
        std::vector<double> draws;
        const char* secondResult;
        const char* verdict;
        bool goal, miss, zone0;
        int clevernessAfter, fans;
    };
    const char* kWide = "Tu tiro se va fuera y la afición se enfada.";
    const Case cases[] = {
        {60, {0.1, 0.21, 0.61}, "El portero se queda mirando, sorprendido.", "¡Qué goleador tan astuto! ¡Goool!", true, false, false, 62, 0},
        {60, {0.1, 0.2}, "", kWide, false, true, false, 60, -1},
        {30, {0.5, 0.9, 0.9}, "El portero se queda mirando, sorprendido.", "¡Qué goleador tan astuto! ¡Goool!", true, false, false, 32, 0},
        {59, {0.49, 0.9}, "", kWide, false, true, false, 59, -1},
        {90, {0.9, 0.9, 0.6}, "El portero para el balón sin problemas.", "", false, false, true, 90, 0},
        {89, {0.9, 0.9, 0.9}, "El portero se queda mirando, sorprendido.", "¡Qué goleador tan astuto! ¡Goool!", true, false, false, 91, 0},
    };
    for (const auto& c : cases) {
        Start s(22, 50);
        auto& cs = s.t.cs;
        testing_support::PlantSkill(s.t.g, 3, c.cleverness);
        for (double d : c.draws) s.t.draws({d});
        cs.quickFreeKickPair[0].click();
        const std::string label = std::to_string(c.cleverness);
        EXPECT_EQ(s.t.rig.platform.random.remaining(), 0u) << label;
        EXPECT_FALSE(cs.quickFreeKickPair[0].visible() || cs.quickFreeKickPair[1].visible()) << label;
        EXPECT_EQ(cs.firstResult.caption(), "Sacas rápido y disparas a puerta.") << label;
        EXPECT_EQ(cs.secondResult.caption(), c.secondResult) << label;
        EXPECT_EQ(cs.verdict.caption(), c.verdict) << label;
        EXPECT_EQ(cs.Image2.visible(), c.goal) << label;
        EXPECT_EQ(cs.Image3.visible(), c.miss) << label;
        EXPECT_EQ(cs.Image20.visible(), c.zone0) << label;
        EXPECT_EQ(s.t.g.career.week->playerGoals, c.goal ? 1 : 0) << label;
        EXPECT_EQ(testing_support::SkillText(s.t.g, 3), std::to_string(c.clevernessAfter)) << label;
        EXPECT_EQ(std::to_string(s.t.g.career.record->fans), std::to_string(c.fans)) << label;
        EXPECT_EQ(cs.situationCode, 22) << label;
        s.zones(false);
    }

    Start s(22, 50);
    auto& cs = s.t.cs;
    cs.firstResult.setCaption("x");
    cs.quickFreeKickPair[1].click();
    EXPECT_EQ(cs.situationCode, 2);
    EXPECT_EQ(cs.situationTitle.caption(), "Tiro libre");
    EXPECT_EQ(cs.situationText.caption(), "Con tranquilidad colocas el balón para preparar tu tiro.");
    EXPECT_EQ(cs.firstResult.caption(), "");
    EXPECT_FALSE(cs.Check1.visible());
    s.zones(true);
    s.t.shoot(0, 0.25, {0.1});
    EXPECT_EQ(cs.firstResult.caption(), "El balón da en la barrera.");
}

}  // namespace

namespace {

// The answers' panel is drawn only while the situation offers a choice: a
// pair of answers, a tick box or the shot kinds; the texts' panel with
// every situation's text, and neither before the first chance.
TEST(Choice, TheAnswersPanelStandsOnlyUnderAChoice)
{
    using quindaro::chance_tables::Offer;
    {
        Chance t;
        t.cs.show();
        EXPECT_FALSE(t.cs.choicePanel.drawn()) << "before the first chance";
        EXPECT_FALSE(t.cs.textsPanel.drawn()) << "before the first chance";
    }
    for (int row = 0; row < 23; ++row) {
        const auto& situation = quindaro::chance_tables::kSituations[row];
        Chance t;
        t.open(row);
        ASSERT_TRUE(t.cs.isVisible()) << row;
        const bool choice = situation.offer != Offer::None && situation.offer != Offer::NoTick;
        EXPECT_EQ(t.cs.choicePanel.drawn(), choice) << row << " " << situation.title;
        EXPECT_TRUE(t.cs.textsPanel.drawn()) << row << " " << situation.title;
    }
}

}  // namespace
