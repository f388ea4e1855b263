// A high ball into the box: the bicycle kick decided at once on the total
// skill, and the header that becomes a corner header with the dive.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <array>
#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "game/rules.h"
#include "platform/services.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/record.h"
#include "support/match_rig.h"
#include "training/skills.h"
#include "training/training.h"

using testing_support::ChanceRig;
using quindaro::Answers;
using quindaro::ChancePicture;
using quindaro::ChanceText;

namespace {

constexpr int kHighBallRow = 15;

TEST(HighBall, TheBicycleKick)
{
    // Beyond means the kick never gets there, and the first result is left as it was. Saved means
    // the kick arrives but the keeper stops it. Goal means both draws pass.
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
    // The first draw picks a factor for the total: below 0.25 it counts once, from 0.25 to 0.75
    // twice, above 0.75 three times. The product must pass a bar between 700 and 702: 350×2=700
    // and 233×3=699 fail, while 351×2=702 and 234×3=702 get there, and 600 once falls short. A
    // second draw then decides the keeper: 0.3 saves, 0.31 and above score. A goal raises the four
    // skills by one unless one of them is 90 or more; 89 still rises.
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
        ChanceRig t;
        t.career.week->kind = c.national ? quindaro::MatchKind::NationalTeam : quindaro::MatchKind::League;
        auto& record = *t.career.record;
        record.coach = 5;
        record.fans = -20;
        record.nationalCoach = 0;
        // PlantSkill takes the skill's row on the column, so i + 1 puts the four values at rows 1
        // to 4.
        for (int i = 0; i < 4; ++i) testing_support::PlantSkill(t.rules(), i + 1, c.four[static_cast<std::size_t>(i)]);
        // shot power and fitness make up the total
        testing_support::PlantSkillTotal(t.rules(), c.total, {1, 2, 3, 4});
        const std::string shotPower = testing_support::SkillText(t.rules(), 0);
        const std::string fitness = testing_support::SkillText(t.rules(), 5);
        t.open(kHighBallRow);
        ASSERT_EQ(t.state().code, 11);
        // A first result written beforehand shows whether the answer rewrites it: a kick beyond
        // the player's level leaves it, and the other endings overwrite it.
        t.career.chance->texts[static_cast<std::size_t>(ChanceText::FirstResult)] = "antes";  // left from before
        // Clears what the recorder saw while opening, so that skillShown and the pictures speak
        // only of the answer.
        t.view.forgetChance();
        for (double d : c.draws) t.draws({d});
        t.answer(Answers::HighBall, 0);

        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_FALSE(t.answerShown(Answers::HighBall, 0));
        EXPECT_FALSE(t.answerShown(Answers::HighBall, 1));
        EXPECT_EQ(t.state().code, 11);
        EXPECT_EQ(t.text(ChanceText::Title), "Balón alto dentro del área");
        EXPECT_EQ(t.text(ChanceText::Text), "¿Quieres intentar una chilena o cabecear?");
        switch (c.end) {
        case End::Beyond:
            EXPECT_EQ(t.text(ChanceText::FirstResult), "antes");
            EXPECT_EQ(t.text(ChanceText::SecondResult), "¡Pierdes el balón!");
            EXPECT_EQ(t.text(ChanceText::Verdict), "Ese tipo de gol todavía está muy por encima de tu nivel.");
            break;
        case End::Saved:
            EXPECT_EQ(t.text(ChanceText::FirstResult), "¡Qué chilena!");
            EXPECT_EQ(t.text(ChanceText::SecondResult), "El portero evita el gol con una gran parada.");
            EXPECT_EQ(t.text(ChanceText::Verdict), "¡Lástima! No hay gol.");
            break;
        case End::Goal:
            EXPECT_EQ(t.text(ChanceText::FirstResult), "¡Qué chilena!");
            EXPECT_EQ(t.text(ChanceText::SecondResult), "El portero no tiene nada que hacer.");
            EXPECT_EQ(t.text(ChanceText::Verdict), "La grada y el entrenador se vuelven locos. ¡Goool!");
            break;
        }
        const bool goal = c.end == End::Goal;
        EXPECT_EQ(t.picture(ChancePicture::KeeperTopLeft), c.end == End::Saved);  // the keeper at zone 0
        EXPECT_EQ(t.picture(ChancePicture::Goal), goal);
        EXPECT_EQ(t.picture(ChancePicture::KeeperAtRest), c.end == End::Beyond);
        EXPECT_EQ(t.career.week->playerGoals, goal ? 1 : 0);
        EXPECT_EQ(t.career.sheet->ownGoals, goal ? 1 : 0);
        // The ratings are compared as text. A goal adds 2 to the coach (5 to 7) and 2 to the fans
        // (-20 to -18); anything else leaves both alone.
        EXPECT_EQ(std::to_string(record.coach), goal ? "7" : "5");
        EXPECT_EQ(std::to_string(record.fans), goal ? "-18" : "-20");
        EXPECT_EQ(std::to_string(record.nationalCoach), !goal ? "0" : c.national ? "3" : "2");
        // gain is 1 only for goals whose four skills are all below 90. Each of the four rises by
        // gain, and the total at row 6 by four times it, so 400 becomes 404.
        const int gain = c.skillsRise ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
            const std::string want = std::to_string(c.four[static_cast<std::size_t>(i)] + gain);
            EXPECT_EQ(testing_support::SkillText(t.rules(), i + 1), want) << "skill " << i + 1;
            // The column shows a skill afresh when it rises.
            EXPECT_EQ(t.view.skillShown(quindaro::SkillAt(i + 1)), c.skillsRise) << "skill " << i + 1;
        }
        EXPECT_EQ(testing_support::SkillText(t.rules(), 6), std::to_string(c.total + 4 * gain));
        EXPECT_EQ(testing_support::SkillText(t.rules(), 0), shotPower);  // shot power and fitness take no part
        EXPECT_EQ(testing_support::SkillText(t.rules(), 5), fitness);
        // The kick is settled without a shot, so the goal's zones never open.
        EXPECT_FALSE(t.state().zonesOpen);
    }
}

// The header draws nothing: the chance becomes a corner header with the
// dive offered, and the release resolves it as one.
TEST(HighBall, TheHeaderBecomesACornerHeader)
{
    ChanceRig t;
    t.open(kHighBallRow);
    t.engine().TickDive(true);  // a tick the box still has
    auto& texts = t.career.chance->texts;
    texts[static_cast<std::size_t>(ChanceText::FirstResult)] = "a";
    texts[static_cast<std::size_t>(ChanceText::SecondResult)] = "b";
    texts[static_cast<std::size_t>(ChanceText::Verdict)] = "c";
    t.view.forgetChance();
    t.answer(Answers::HighBall, 1);

    EXPECT_EQ(t.rig.random.remaining(), 0u);
    // Code 3 is the corner header's state. Title and text switch to that situation, but the answer
    // itself takes no draw.
    EXPECT_EQ(t.state().code, 3);
    EXPECT_EQ(t.text(ChanceText::Title), "Ocasión para cabecear");
    EXPECT_EQ(t.text(ChanceText::Text), "Saltas para cabecear, ¡y un defensa te agarra de la camiseta!");
    EXPECT_EQ(t.text(ChanceText::FirstResult), "");
    EXPECT_EQ(t.text(ChanceText::SecondResult), "");
    EXPECT_EQ(t.text(ChanceText::Verdict), "");
    EXPECT_FALSE(t.answerShown(Answers::HighBall, 0));
    EXPECT_FALSE(t.answerShown(Answers::HighBall, 1));
    EXPECT_TRUE(t.state().diveShown);
    EXPECT_TRUE(t.state().diveTicked);
    // Instinct keeps the mark it had.
    for (const auto& mark : t.view.marks) EXPECT_NE(mark.first, quindaro::Skill::Instinct);
    // The header moves no skill, so the total keeps its value while the zones open for the shot.
    EXPECT_EQ(testing_support::SkillText(t.rules(), 6), "280");
    EXPECT_TRUE(t.state().zonesOpen);

    // Still ticked: the release is a dive, which the referee waves away.
    t.shoot(7, 0.25, {0.9});
    EXPECT_EQ(t.text(ChanceText::FirstResult), "El árbitro te manda levantarte. La afición se enfada.");
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    // next() closes this chance, so the high ball can be opened afresh from the same row.
    t.next();

    // Unticked: a header, held by the keeper.
    t.open(kHighBallRow);
    t.answer(Answers::HighBall, 1);
    EXPECT_FALSE(t.state().diveTicked);
    t.shoot(7, 0.25, {0.9});
    EXPECT_EQ(t.text(ChanceText::FirstResult), "¡Gran cabezazo a portería!");
    EXPECT_EQ(t.text(ChanceText::SecondResult), "El portero atrapa el balón.");
    EXPECT_TRUE(t.picture(ChancePicture::KeeperUpRight));
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

// A click of another index takes the buttons away and decides nothing.
TEST(HighBall, AnotherIndexOnlyHidesTheButtons)
{
    ChanceRig t;
    t.open(kHighBallRow);
    // Only indexes 0 and 1 are answers. Index 2 hides both buttons, keeps code 11, writes no
    // verdict and takes no draw.
    t.answer(Answers::HighBall, 2);
    EXPECT_FALSE(t.answerShown(Answers::HighBall, 0));
    EXPECT_FALSE(t.answerShown(Answers::HighBall, 1));
    EXPECT_EQ(t.state().code, 11);
    EXPECT_EQ(t.text(ChanceText::Verdict), "");
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

// The keeper is beaten seven times in ten once the kick is good enough.
TEST(HighBall, TheKeeperOddsHoldWithARealGenerator)
{
    // Rules is built by hand so that SystemRandom, not the scripted queue, is the generator every
    // kick draws from.
    testing_support::RulesRig rig;
    platform::SystemRandom random{rig.clock};
    quindaro::Rules rules{rig.career,   rig.session, rig.setup, random, rig.clock, rig.settings,
                          {rig.programDir, rig.userDir.path(), rig.files}, rig.port};
    testing_support::MatchRecorder view{rig.career};
    auto& texts = rig.career.chance->texts;
    // With 20000 kicks, the spread of a share near 0.75 is about 0.003, so the 0.015 tolerance
    // leaves room of about five spreads.
    constexpr int kKicks = 20000;
    int reached = 0, goals = 0;
    for (int i = 0; i < kKicks; ++i) {
        // A goal raises the skills and with them the total, so the total is planted back to 351
        // before each kick. At 351 a doubled or tripled kick gets there and only a single one
        // falls short.
        testing_support::PlantSkillTotal(rules, 351);
        quindaro::ChanceEngine(rules, view).Answer(Answers::HighBall, 0);
        if (rig.career.chance->text(ChanceText::FirstResult) == "¡Qué chilena!") ++reached;
        if (rig.career.chance->text(ChanceText::SecondResult) == "El portero no tiene nada que hacer.") ++goals;
        // A kick beyond the player's level leaves FirstResult untouched, so the line is cleared to
        // keep the previous kick's "¡Qué chilena!" from being counted again. SecondResult is
        // written on every kick and needs no reset.
        texts[static_cast<std::size_t>(ChanceText::FirstResult)] = "";
    }
    EXPECT_NEAR(static_cast<double>(reached) / kKicks, 0.75, 0.015);  // factor 2 or 3
    // Among kicks that arrive, the keeper's draw scores above 0.3, so seven in ten.
    EXPECT_NEAR(static_cast<double>(goals) / reached, 0.7, 0.015);
}

}  // namespace
