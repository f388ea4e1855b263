// The chance screen: the line over a chance says which of the player's
// chances in the match it is, in one label that reads as a sentence (its
// count is kept beside it and shows nothing of its own); its panels are
// drawn only with something on them. The shot shows the keeper's picture
// where the ball went, the dive's penalty its gauge at rest, and the skills
// that count in red. Each situation drawn shows its texts, its skills'
// colours, its zones, answers and scene; the scene follows the chance; the
// screen loaded in the middle of a chance shows it as it stands and writes
// nothing of the career.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chance/chance_screen.h"
#include "chance/chance_tables.h"
#include "chance_fixture.h"
#include "lost_shots.h"
#include "platform/error.h"
#include "situation_draws.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/record.h"
#include "state/skill.h"
#include "state/training.h"
#include "support/unseen_chance.h"

using namespace chance_testing;

namespace {

TEST(ChanceCountLine, SaysTheChanceAsASentence)
{
    const struct {
        int count;
        const char* line;
    } cases[] = {
        {1, "Tu primera ocasión de gol"},  {2, "Tu segunda ocasión de gol"},
        {3, "Tu tercera ocasión de gol"},  {7, "Tu séptima ocasión de gol"},
        {10, "Tu décima ocasión de gol"},  {11, "Tu ocasión de gol n.º 11"},
        {23, "Tu ocasión de gol n.º 23"},
    };
    Chance t;
    auto& cs = t.cs;
    for (const auto& c : cases) {
        EXPECT_EQ(quindaro::ChanceCountLine(c.count), c.line) << c.count;
        t.g.career.match->chances = c.count;
        cs.ShowChanceCount();
        EXPECT_EQ(cs.Label1[0].caption(), c.line) << c.count;
        EXPECT_TRUE(cs.Label1[0].visible()) << c.count;
        // The sentence says the count: its own box stays empty.
        EXPECT_EQ(cs.Label1[1].caption(), "") << c.count;
        EXPECT_EQ(cs.Label1[1].shownText(), "") << c.count;
    }
    // A chance given back leaves none counted: no line at all.
    t.g.career.match->chances = 0;
    cs.ShowChanceCount();
    EXPECT_FALSE(cs.Label1[0].visible());
    EXPECT_FALSE(cs.Label1[1].visible());
}

TEST(ChanceCountLine, StandsAtTheLeftEdgeOfTheLinesBelow)
{
    Chance t;
    t.open(0);
    EXPECT_TRUE(t.cs.Label1[0].visible());
    EXPECT_EQ(t.cs.Label1[0].caption(), "Tu primera ocasión de gol");
    EXPECT_EQ(t.cs.Label1[0].left(), t.cs.situationTitle.left());
}

// The answers' panel is drawn only while the situation offers a choice: a
// pair of answers, a tick box or the shot kinds; the texts' panel with
// every situation's text, and neither before the first chance.
TEST(ChanceScreen, TheAnswersPanelStandsOnlyUnderAChoice)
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

// A shot the keeper holds shows him where the ball went: one picture per
// part of the goal, named after the zones it covers.
TEST(ChanceScreen, TheKeeperIsShownInTheZoneShotAt)
{
    const char* const byZone[12] = {"action_zone01.png", "action_zone01.png", "action_zone2.png",
                                    "action_zone34.png", "action_zone34.png", "action_zone5.png",
                                    "action_zone67.png", "action_zone67.png", "action_zone8.png",
                                    "action_zone9.png",  "action_zone10.png", "action_zone11.png"};
    for (int zone = 0; zone < 12; ++zone) {
        Chance t;
        t.open(1);
        t.shoot(zone, 0.25, {0.7});  // the penalty is held
        auto& cs = t.cs;
        ASSERT_EQ(cs.secondResult.caption(), "El portero para el penalti.");
        std::vector<std::string> shown;
        for (const platform::Image* p : {&cs.Image1, &cs.Image13, &cs.Image18, &cs.Image19, &cs.Image20, &cs.Image23,
                                         &cs.Image24, &cs.Image28, &cs.Image29, &cs.Image30}) {
            if (p->visible()) shown.push_back(p->picture());
        }
        EXPECT_EQ(shown, std::vector<std::string>{byZone[zone]}) << "zone " << zone;
    }
}

// A dive at the corner: refused, its box is unticked; awarded, the penalty
// comes up with the power gauge at rest, set pieces in red and instinct
// greyed.
TEST(ChanceScreen, TheDiveAtACorner)
{
    {
        Chance t;
        t.g.career.record->fans = -20;
        t.open(3);
        t.cs.Check2.setValue(1);
        t.cs.Check2_Click();
        t.shoot(0, 0.40, {0.51});
        EXPECT_EQ(t.cs.firstResult.caption(), "El árbitro te manda levantarte. La afición se enfada.");
        EXPECT_EQ(t.cs.Check2.value(), 0);
        EXPECT_TRUE(t.cs.Check2.visible());
        for (int k = 0; k < 12; ++k) EXPECT_FALSE(t.cs.Image16[k].enabled());
    }
    {
        Chance t;
        t.open(3);
        t.cs.Check2.setValue(1);
        t.cs.Check2_Click();
        t.shoot(4, 0.40, {0.5});  // exactly 0.5: a penalty
        EXPECT_EQ(t.cs.situationTitle.caption(), "Penalti (después de tirarte)");
        EXPECT_EQ(t.cs.situationText.caption(), "Todo el estadio espera el penalti.");
        EXPECT_TRUE(t.cs.Check1.visible());
        EXPECT_FALSE(t.cs.Check2.visible());
        EXPECT_EQ(t.cs.powerGauge.value(), 0);
        EXPECT_EQ(t.cs.Image8.widthTwips(), 15);
        EXPECT_FALSE(t.cs.Command1.enabled());
        EXPECT_EQ(t.cs.skillCaptions[4].foreColor(), kRed);
        EXPECT_EQ(t.cs.skillCaptions[2].foreColor(), kGrey);
        EXPECT_EQ(t.cs.skillValues[2].foreColor(), kGrey);
        for (int k = 0; k < 12; ++k) EXPECT_TRUE(t.cs.Image16[k].enabled());
    }
}

// After a lost shot the skills that counted stand in red, the others not;
// the shot kinds' frame is gone and the goal takes no press.
TEST(ChanceScreen, ALostShotLeavesItsSkillsInRed)
{
    using shot_testing::Kind;
    for (const auto& c : shot_testing::kLostShots) {
        for (int above : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (above ? ", one above the floor" : ", at the floor"));
            Chance t;
            for (int i : c.skills) testing_support::PlantSkill(t.g, i, c.floor + above);
            t.open(c.row);
            if (c.kind == Kind::Normal) t.cs.Option1_Click(1);
            if (c.kind == Kind::Trick) {
                t.cs.Check1.setValue(1);
                t.cs.Check1_Click();
            }
            t.cs.Image16[0].mouseDown(platform::MouseButton::Left, 0, 3, 3);
            t.advance(c.seconds);
            for (double d : c.draws) t.draws({d});
            t.cs.Image16[0].mouseUp(platform::MouseButton::Left, 0, 3, 3);
            EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
            for (int i = 0; i < 6; ++i) {
                const bool red = std::find(c.red.begin(), c.red.end(), i) != c.red.end();
                EXPECT_EQ(t.cs.skillCaptions[i].foreColor() == kRed, red) << "skill " << i;
            }
            EXPECT_FALSE(t.cs.Frame1.visible());
            EXPECT_FALSE(t.cs.Image16[5].enabled());
        }
    }
}

// A zone from outside the twelve is refused, not read past the end.
TEST(ChanceScreen, AZoneOutsideTheGoalIsAGameError)
{
    Chance t;
    t.open(7);
    t.cs.Image16_MouseDown(12, platform::MouseButton::Left, 0, 0, 0);
    EXPECT_THROW(t.cs.Image16_MouseUp(12, platform::MouseButton::Left, 0, 0, 0), platform::GameError);
}

TEST(ChanceScreen, EachDrawShowsItsSituationTextsCodeSkillZonesAndAnswers)
{
    using Pair = platform::ControlArray<platform::CommandButton> quindaro::ChanceScreen::*;
    using quindaro::ChanceScreen;
    // The answers' button pairs, by Answers.
    const Pair pairs[] = {&ChanceScreen::soloPair, &ChanceScreen::counterPair, &ChanceScreen::highBallPair,
                          &ChanceScreen::wingPair, &ChanceScreen::offsidePair, &ChanceScreen::quickFreeKickPair};
    const platform::Color grey = platform::Color::rgb(128, 128, 128);
    const platform::Color red = platform::Color::rgb(255, 0, 0);
    for (const auto& c : kSituationDraws) {
        const Pair shown = c.pair == kNoAnswers ? nullptr : pairs[c.pair];
        Chance t;
        t.ownChance();
        t.m.start.click();
        t.draws({kToTheScreen, c.r});
        t.advance(1.1);

        auto& cs = t.g.chanceScreen.object();
        EXPECT_EQ(cs.situationTitle.caption(), c.title) << c.r;
        EXPECT_EQ(cs.situationText.caption(), c.text) << c.r;
        EXPECT_EQ(cs.situationCode, c.code) << c.r;
        for (int i = 0; i <= 6; ++i) {
            // The goal kick shows the chip chosen: cleverness counts, shot power not.
            platform::Color want = i == c.redSkill ? red : grey;
            if (c.code == 0 && i == 0) want = kDarkGrey;
            if (c.code == 0 && i == 3) want = red;
            EXPECT_TRUE(cs.skillCaptions[i].foreColor() == want) << c.r << " caption " << i;
            EXPECT_TRUE(cs.skillValues[i].foreColor() == want) << c.r << " value " << i;
        }
        for (int i = 0; i <= 11; ++i) EXPECT_EQ(cs.Image16[i].enabled(), c.zones) << c.r << " zone " << i;
        for (Pair p : pairs) {
            EXPECT_EQ((cs.*p)[0].visible(), p == shown) << c.r;
            EXPECT_EQ((cs.*p)[1].visible(), p == shown) << c.r;
        }
        EXPECT_EQ(cs.chipShot, c.code == 0) << c.r;
        EXPECT_EQ(cs.Frame1.visible(), c.code == 0) << c.r;
        EXPECT_EQ(cs.Check1.visible(), c.code == 1) << c.r;
        EXPECT_EQ(cs.Check2.visible(), c.code == 3) << c.r;
        EXPECT_EQ(cs.Option1[0].visible(), c.code == 0) << c.r;
        EXPECT_EQ(cs.Option1[0].value(), true) << c.r;
        EXPECT_TRUE(cs.isVisible()) << c.r;
        EXPECT_FALSE(t.m.isVisible()) << c.r;
        EXPECT_EQ(t.m.chanceOutcome.caption(), "Sin gol") << c.r;
        EXPECT_EQ(cs.skillValues[2].caption(), "60") << c.r;
        EXPECT_EQ(cs.skillValues[6].caption(), "280") << c.r;
        // The scene beside the texts: the wall, the bicycle kick, the wing.
        const char* scene = c.code == 2 ? "action_wall.png" : c.code == 11 ? "action_bicycle.png"
                            : c.code == 18 ? "action_wing.png" : "";
        EXPECT_EQ(cs.scene.visible(), *scene != 0) << c.r;
        if (*scene != 0) {
            EXPECT_EQ(cs.scene.picture(), scene) << c.r;
        }
    }
}

// The scene follows the chance: the wall is built when the free kick is
// prepared, the bicycle kick goes with the header, "Continuar" clears it.
TEST(ChanceScreen, TheSceneFollowsTheChance)
{
    Chance t;
    auto& cs = t.cs;
    t.open(22);  // a free kick without a wall
    EXPECT_FALSE(cs.scene.visible());
    cs.quickFreeKickPair[1].click();
    EXPECT_TRUE(cs.scene.visible());
    EXPECT_EQ(cs.scene.picture(), "action_wall.png");
    t.shoot(4, 0.25, {0.1});  // into the wall
    EXPECT_TRUE(cs.scene.visible());
    t.next();
    EXPECT_FALSE(cs.scene.visible());

    t.open(16);  // a high ball
    EXPECT_EQ(cs.scene.picture(), "action_bicycle.png");
    cs.highBallPair[1].click();  // the header
    EXPECT_FALSE(cs.scene.visible());
    t.next();

    t.open(19);  // the wing: the scene stays with the outcome
    t.draws({0.1});
    cs.wingPair[1].click();  // the cross goes out
    EXPECT_TRUE(cs.scene.visible());
    EXPECT_EQ(cs.scene.picture(), "action_wing.png");
    t.next();
    quindaro::ChanceEngine(t.g.rules(), t.cs).EnterDivePenalty();
    EXPECT_FALSE(cs.scene.visible());
}

using testing_support::UnseenChance;

// The chance screen's first load and its activation write nothing of the
// career: entering a chance on it leaves exactly the career that the engine
// alone leaves, the chance's opening, and the goals of the match stand as
// they were. The skills it shows are read as they stand, even in a career
// whose first week has not started.
TEST(Situations, TheChanceScreenComingUpWritesOnlyTheChancesOpening)
{
    const struct {
        quindaro::MatchKind kind;
        bool weekStarted;
    } cases[] = {{quindaro::MatchKind::League, true}, {quindaro::MatchKind::ClubCup, true}, {quindaro::MatchKind::League, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.weekStarted ? " week started" : " week not started"));
        match_testing::Match t, alone;
        for (quindaro::Game* g : {&t.g, &alone.g}) {
            g->career.week->kind = c.kind;
            g->career.week->playerGoals = 2;
            testing_support::PlantSkill(*g, 0, 41);
            g->career.training->started = c.weekStarted;
        }
        UnseenChance unseen;  // no screen: the engine alone
        quindaro::ChanceEngine(alone.g.rules(), unseen).EnterSituation(7);
        t.g.chanceScreen.object().unload();  // the entry loads it afresh
        quindaro::ChanceEngine(t.g.rules(), *t.g.chanceScreen).EnterSituation(7);
        t.g.stage().settle();
        ASSERT_TRUE(t.g.chanceScreen.object().isVisible());
        EXPECT_EQ(t.g.career.chance->text(quindaro::ChanceText::Title), "Espacio libre para tirar");
        EXPECT_TRUE(t.g.career == alone.g.career);
        EXPECT_EQ(t.g.career.week->playerGoals, 2);
        EXPECT_EQ(t.g.chanceScreen->skillValues[0].caption(), "41");
        EXPECT_EQ(t.g.chanceScreen->situationTitle.caption(), "Espacio libre para tirar");
        // Loaded again in the middle of the chance, it shows the chance as
        // it stands.
        t.g.chanceScreen.object().unload();
        t.g.chanceScreen->show();
        t.g.stage().settle();
        EXPECT_TRUE(t.g.career == alone.g.career);
        EXPECT_EQ(t.g.chanceScreen->situationTitle.caption(), "Espacio libre para tirar");
    }
}

}  // namespace
