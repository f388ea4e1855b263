// A high ball into the box: the bicycle kick decided at once on the total
// skill, and the header that becomes a corner header with the dive.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <array>
#include <string>
#include <vector>

#include "chance/chance_screen.h"
#include "chance_fixture.h"
#include "real_draws.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/record.h"
#include "training/training.h"

using namespace chance_testing;

namespace {

constexpr int kHighBallRow = 15;

TEST(HighBall, TheBicycleKick)
{
    enum class End { Beyond, Saved, Goal };
    struct Case {
        const char* name;
        int total;
        std::array<int, 4> four;  // speed, goal instinct, cleverness, set pieces
        bool national;
        std::vector<double> draws;
        End end;
        bool skillsRise;
    };
    const std::array<int, 4> kLow{50, 60, 30, 45};
    const Case cases[] = {
        {"350 doubled is not enough", 350, kLow, false, {0.75}, End::Beyond, false},
        {"350 tripled, keeper at 0.3", 350, kLow, false, {0.76, 0.3}, End::Saved, false},
        {"351 doubled scores", 351, kLow, false, {0.25, 0.31}, End::Goal, true},
        {"600 once is not enough", 600, kLow, false, {0.24}, End::Beyond, false},
        {"233 never gets there", 233, kLow, false, {0.99}, End::Beyond, false},
        {"234 tripled", 234, kLow, false, {0.8, 0.9}, End::Goal, true},
        {"speed 89 rises with the others", 400, {89, 89, 89, 89}, false, {0.5, 0.9}, End::Goal, true},
        {"set pieces 90: no skill moves", 400, {50, 60, 30, 90}, false, {0.5, 0.9}, End::Goal, false},
        {"speed 90: no skill moves", 400, {90, 10, 10, 10}, false, {0.5, 0.9}, End::Goal, false},
        // the national coach: 2 here and 1 more from the booking's draw
        {"national", 400, kLow, true, {0.5, 0.9, 0.81}, End::Goal, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chance t;
        t.g.career.week->kind = c.national ? quindaro::MatchKind::NationalTeam : quindaro::MatchKind::League;
        auto& record = *t.g.career.record;
        record.coach = 5;
        record.fans = -20;
        record.nationalCoach = 0;
        for (int i = 0; i < 4; ++i) testing_support::PlantSkill(t.g, i + 1, c.four[static_cast<std::size_t>(i)]);
        // shot power and fitness make up the total
        testing_support::PlantSkillTotal(t.g, c.total, {1, 2, 3, 4});
        const std::string shotPower = testing_support::SkillText(t.g, 0);
        const std::string fitness = testing_support::SkillText(t.g, 5);
        t.open(kHighBallRow);
        auto& cs = t.cs;
        ASSERT_EQ(cs.situationCode, 11);
        cs.firstResult.setCaption("antes");
        for (double d : c.draws) t.draws({d});
        cs.highBallPair[0].click();

        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
        EXPECT_FALSE(cs.highBallPair[0].visible());
        EXPECT_FALSE(cs.highBallPair[1].visible());
        EXPECT_EQ(cs.situationCode, 11);
        EXPECT_EQ(cs.situationTitle.caption(), "Balón alto dentro del área");
        EXPECT_EQ(cs.situationText.caption(), "¿Quieres intentar una chilena o cabecear?");
        switch (c.end) {
        case End::Beyond:
            EXPECT_EQ(cs.firstResult.caption(), "antes");
            EXPECT_EQ(cs.secondResult.caption(), "¡Pierdes el balón!");
            EXPECT_EQ(cs.verdict.caption(), "Ese tipo de gol todavía está muy por encima de tu nivel.");
            break;
        case End::Saved:
            EXPECT_EQ(cs.firstResult.caption(), "¡Qué chilena!");
            EXPECT_EQ(cs.secondResult.caption(), "El portero evita el gol con una gran parada.");
            EXPECT_EQ(cs.verdict.caption(), "¡Lástima! No hay gol.");
            break;
        case End::Goal:
            EXPECT_EQ(cs.firstResult.caption(), "¡Qué chilena!");
            EXPECT_EQ(cs.secondResult.caption(), "El portero no tiene nada que hacer.");
            EXPECT_EQ(cs.verdict.caption(), "La grada y el entrenador se vuelven locos. ¡Goool!");
            break;
        }
        const bool goal = c.end == End::Goal;
        EXPECT_EQ(cs.Image20.visible(), c.end == End::Saved);  // the keeper at zone 0
        EXPECT_EQ(cs.Image2.visible(), goal);
        EXPECT_EQ(cs.Image13.visible(), c.end == End::Beyond);
        EXPECT_EQ(t.g.career.week->playerGoals, goal ? 1 : 0);
        EXPECT_EQ(t.m.ownScore.caption(), goal ? "1" : "0");
        EXPECT_EQ(std::to_string(record.coach), goal ? "7" : "5");
        EXPECT_EQ(std::to_string(record.fans), goal ? "-18" : "-20");
        EXPECT_EQ(std::to_string(record.nationalCoach), !goal ? "0" : c.national ? "3" : "2");
        const int gain = c.skillsRise ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
            const std::string want = std::to_string(c.four[static_cast<std::size_t>(i)] + gain);
            EXPECT_EQ(testing_support::SkillText(t.g, i + 1), want) << "skill " << i + 1;
            EXPECT_EQ(cs.skillValues[i + 1].caption(), c.skillsRise ? want : std::to_string(c.four[static_cast<std::size_t>(i)]))
                << "skill " << i + 1;
        }
        EXPECT_EQ(testing_support::SkillText(t.g, 6), std::to_string(c.total + 4 * gain));
        EXPECT_EQ(testing_support::SkillText(t.g, 0), shotPower);  // shot power and fitness take no part
        EXPECT_EQ(testing_support::SkillText(t.g, 5), fitness);
        for (int k = 0; k < 12; ++k) EXPECT_FALSE(cs.Image16[k].enabled()) << k;
    }
}

// The header draws nothing: the chance becomes a corner header with the
// dive offered, and the release resolves it as one.
TEST(HighBall, TheHeaderBecomesACornerHeader)
{
    Chance t;
    t.open(kHighBallRow);
    auto& cs = t.cs;
    cs.Check2.setValue(1);  // a tick the box still has
    cs.firstResult.setCaption("a");
    cs.secondResult.setCaption("b");
    cs.verdict.setCaption("c");
    const auto instinctColour = cs.skillCaptions[2].foreColor();
    cs.highBallPair[1].click();

    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    EXPECT_EQ(cs.situationCode, 3);
    EXPECT_EQ(cs.situationTitle.caption(), "Ocasión para cabecear");
    EXPECT_EQ(cs.situationText.caption(), "Saltas para cabecear, ¡y un defensa te agarra de la camiseta!");
    EXPECT_EQ(cs.firstResult.caption(), "");
    EXPECT_EQ(cs.secondResult.caption(), "");
    EXPECT_EQ(cs.verdict.caption(), "");
    EXPECT_FALSE(cs.highBallPair[0].visible());
    EXPECT_FALSE(cs.highBallPair[1].visible());
    EXPECT_TRUE(cs.Check2.visible());
    EXPECT_EQ(cs.Check2.value(), 1);
    EXPECT_EQ(cs.skillCaptions[2].foreColor(), instinctColour);
    EXPECT_EQ(testing_support::SkillText(t.g, 6), "280");
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(cs.Image16[k].enabled()) << k;

    // Still ticked: the release is a dive, which the referee waves away.
    t.shoot(7, 0.25, {0.9});
    EXPECT_EQ(cs.firstResult.caption(), "El árbitro te manda levantarte. La afición se enfada.");
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    t.next();

    // Unticked: a header, held by the keeper.
    t.open(kHighBallRow);
    cs.highBallPair[1].click();
    EXPECT_EQ(cs.Check2.value(), 0);
    t.shoot(7, 0.25, {0.9});
    EXPECT_EQ(cs.firstResult.caption(), "¡Gran cabezazo a portería!");
    EXPECT_EQ(cs.secondResult.caption(), "El portero atrapa el balón.");
    EXPECT_TRUE(cs.Image30.visible());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

// A click of another index takes the buttons away and decides nothing.
TEST(HighBall, AnotherIndexOnlyHidesTheButtons)
{
    Chance t;
    t.open(kHighBallRow);
    t.cs.highBallPair_Click(2);
    EXPECT_FALSE(t.cs.highBallPair[0].visible());
    EXPECT_FALSE(t.cs.highBallPair[1].visible());
    EXPECT_EQ(t.cs.situationCode, 11);
    EXPECT_EQ(t.cs.verdict.caption(), "");
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

// The keeper is beaten seven times in ten once the kick is good enough.
TEST(HighBall, TheKeeperOddsHoldWithARealGenerator)
{
    RealDraws real;
    auto& cs = *real.g.chanceScreen;
    constexpr int kKicks = 20000;
    int reached = 0, goals = 0;
    for (int i = 0; i < kKicks; ++i) {
        testing_support::PlantSkillTotal(real.g, 351);
        cs.highBallPair_Click(0);
        if (cs.firstResult.caption() == "¡Qué chilena!") ++reached;
        if (cs.secondResult.caption() == "El portero no tiene nada que hacer.") ++goals;
        cs.firstResult.setCaption("");
    }
    EXPECT_NEAR(static_cast<double>(reached) / kKicks, 0.75, 0.015);  // factor 2 or 3
    EXPECT_NEAR(static_cast<double>(goals) / reached, 0.7, 0.015);
}

}  // namespace
