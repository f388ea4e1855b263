// The situations of a chance as the chance engine enters them: the draw of
// the match engine's evaluation decides the title, text, code, the skill
// that counts and what the chance offers (zones, answers, tick boxes, the
// shot kinds, the scene); the scene follows the chance, and the dive
// penalty enters with a penalty. The chance screen's test shows them.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "chance/chance_engine.h"
#include "situation_draws.h"
#include "state/chance.h"
#include "state/match.h"
#include "support/match_rig.h"
#include "training/skills.h"

using testing_support::ChanceRig;
using quindaro::Answers;
using quindaro::ChanceScene;
using quindaro::ChanceText;
using quindaro::Skill;
using quindaro::SkillMark;

namespace {

TEST(ChanceSituations, EachDrawEntersItsSituationTextsCodeSkillZonesAndAnswers)
{
    for (const auto& c : chance_testing::kSituationDraws) {
        ChanceRig t;
        t.ownChance();
        t.start();
        t.draws({ChanceRig::kToTheScreen, c.r});
        t.advance(1.1);

        EXPECT_EQ(t.text(ChanceText::Title), c.title) << c.r;
        EXPECT_EQ(t.text(ChanceText::Text), c.text) << c.r;
        EXPECT_EQ(t.state().code, c.code) << c.r;
        // The chance's decision mutes every skill; what is marked after it
        // stands, the last mark of a skill over the earlier.
        ASSERT_EQ(t.view.chancesDecided, 1) << c.r;
        std::array<SkillMark, 7> marked;
        marked.fill(SkillMark::Muted);
        for (std::size_t k = t.view.marksWhenDecided; k < t.view.marks.size(); ++k) {
            marked[static_cast<std::size_t>(t.view.marks[k].first)] = t.view.marks[k].second;
        }
        for (int i = 0; i <= 6; ++i) {
            // The goal kick chooses the chip: cleverness counts, shot power not.
            SkillMark want = i == c.redSkill ? SkillMark::Counts : SkillMark::Muted;
            if (c.code == 0 && i == 0) want = SkillMark::Plain;
            if (c.code == 0 && i == 3) want = SkillMark::Counts;
            EXPECT_EQ(marked[static_cast<std::size_t>(quindaro::SkillAt(i))], want) << c.r << " skill " << i;
        }
        EXPECT_EQ(t.state().zonesOpen, c.zones) << c.r;
        for (int p = 0; p < static_cast<int>(Answers::Keeper); ++p) {
            EXPECT_EQ(t.answerShown(static_cast<Answers>(p), 0), p == c.pair) << c.r << " pair " << p;
            EXPECT_EQ(t.answerShown(static_cast<Answers>(p), 1), p == c.pair) << c.r << " pair " << p;
        }
        EXPECT_EQ(t.state().chipShot, c.code == 0) << c.r;
        EXPECT_EQ(t.state().shotKindsShown, c.code == 0) << c.r;
        EXPECT_EQ(t.view.chipsChosen, c.code == 0 ? 1 : 0) << c.r;
        EXPECT_EQ(t.state().foolShown, c.code == 1) << c.r;
        EXPECT_EQ(t.state().diveShown, c.code == 3) << c.r;
        EXPECT_EQ(t.view.chancesOpened, 1) << c.r;
        EXPECT_EQ(t.view.divePenalties, 0) << c.r;
        EXPECT_FALSE(t.view.matchShown) << c.r;
        EXPECT_EQ(t.career.match->chanceOutcome, "Sin gol") << c.r;
        EXPECT_EQ(testing_support::SkillText(t.rules(), 2), "60") << c.r;
        EXPECT_EQ(testing_support::SkillText(t.rules(), 6), "280") << c.r;
        // The scene beside the texts: the wall, the bicycle kick, the wing.
        const ChanceScene scene = c.code == 2 ? ChanceScene::Wall : c.code == 11 ? ChanceScene::BicycleKick
                                  : c.code == 18 ? ChanceScene::Wing : ChanceScene::None;
        EXPECT_EQ(t.state().scene, scene) << c.r;
        EXPECT_EQ(t.rig.random.remaining(), 0u) << c.r;
    }
}

// The scene follows the chance: the wall is built when the free kick is
// prepared, the bicycle kick goes with the header, "Continuar" clears it.
TEST(ChanceSituations, TheSceneFollowsTheChance)
{
    ChanceRig t;
    t.open(22);  // a free kick without a wall
    EXPECT_EQ(t.state().scene, ChanceScene::None);
    t.answer(Answers::QuickFreeKick, 1);
    EXPECT_EQ(t.state().scene, ChanceScene::Wall);
    t.shoot(4, 0.25, {0.1});  // into the wall
    EXPECT_EQ(t.state().scene, ChanceScene::Wall);
    t.next();
    EXPECT_EQ(t.state().scene, ChanceScene::None);

    t.open(16);  // a high ball
    EXPECT_EQ(t.state().scene, ChanceScene::BicycleKick);
    t.answer(Answers::HighBall, 1);  // the header
    EXPECT_EQ(t.state().scene, ChanceScene::None);
    t.next();

    t.open(19);  // the wing: the scene stays with the outcome
    t.draws({0.1});
    t.answer(Answers::Wing, 1);  // the cross goes out
    EXPECT_EQ(t.state().scene, ChanceScene::Wing);
    t.next();
    t.engine().EnterDivePenalty();
    EXPECT_EQ(t.state().scene, ChanceScene::None);
}

}  // namespace
