// The rules' test rig starts the career the game starts: the same set-up,
// the same «Comenzar carrera», topic by topic, on every league. Its port
// answers and records as the message box does for GameRig.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "career/league_files.h"
#include "game/message_picture.h"
#include "game/game.h"
#include "game/sound_cue.h"
#include "support/career_topics.h"
#include "support/game_rig.h"
#include "support/rules_rig.h"
#include "top/career_setup.h"

namespace {

void ExpectSameStart(testing_support::GameRig& game, testing_support::RulesRig& rig)
{
    testing_support::ExpectSameCareer(game.g().career, rig.career);
    EXPECT_TRUE(*game.g().setup == *rig.setup);
    EXPECT_EQ(game.platform.random.remaining(), rig.random.remaining());
    EXPECT_EQ(game.platform.random.randomizeCalls, rig.random.randomizeCalls);
}

TEST(RulesRig, SetUpAsTheProgramStartLoadsIt)
{
    testing_support::GameRig game;
    testing_support::RulesRig rig;
    rig.loadSetUp();
    ExpectSameStart(game, rig);
}

TEST(RulesRig, StartsTheCareerTheSetUpStartsOnItsDefaultLeague)
{
    testing_support::GameRig game;
    game.startCareer("Nico");
    testing_support::RulesRig rig;
    rig.startCareer("Nico");
    ExpectSameStart(game, rig);
    EXPECT_TRUE(rig.port.told.empty());
    EXPECT_TRUE(rig.port.asked.empty());
}

// Every league by its flag, at every club row that decides a European
// place and at the default row.
TEST(RulesRig, StartsTheCareerTheSetUpStartsOnEveryLeagueAndClub)
{
    for (int flag = 0; flag < quindaro::kLeagueCountryCount; ++flag) {
        const std::string country(quindaro::kLeagueCountries[static_cast<std::size_t>(flag)].text);
        for (const std::optional<int> row : {std::optional<int>(), std::optional<int>(0), std::optional<int>(1),
                                             std::optional<int>(2), std::optional<int>(3), std::optional<int>(4),
                                             std::optional<int>(5), std::optional<int>(6), std::optional<int>(7)}) {
            SCOPED_TRACE(country + " row " + (row ? std::to_string(*row) : "by default"));
            testing_support::GameRig game;
            game.showSetup();
            auto& setup = *game.g().careerSetup;
            setup.Image1[flag].click();
            if (row) setup.Combo1.setListIndex(*row);
            game.startCareer("Ana");
            testing_support::RulesRig rig;
            rig.startCareer("Ana", country, row);
            ExpectSameStart(game, rig);
        }
    }
}

TEST(RulesRig, PortRecordsAndAnswersFromItsScript)
{
    testing_support::RulesRig rig;
    auto& port = rig.rules().port;
    port.tell("Texto", "Título", quindaro::MessagePicture::EmptyWallet);
    rig.port.answer(false);
    EXPECT_FALSE(port.ask("¿Sí?", "Pregunta", quindaro::MessagePicture::OnePlayer, "No", "Sí"));
    // The script run out: the right-hand answer, as the message box's default.
    EXPECT_TRUE(port.ask("¿Otra?", "Otra", quindaro::MessagePicture::TwoPlayers, "No", "Sí"));
    port.play(quindaro::SoundCue::Click);
    rig.settings.soundsOff = true;
    port.play(quindaro::SoundCue::Shot);  // not played: the sounds are off

    ASSERT_EQ(rig.port.told.size(), 1u);
    EXPECT_EQ(rig.port.told[0].title, "Título");
    EXPECT_EQ(rig.port.told[0].text, "Texto");
    EXPECT_EQ(rig.port.told[0].picture, 7);
    ASSERT_EQ(rig.port.asked.size(), 2u);
    EXPECT_EQ(rig.port.asked[0].title, "Pregunta");
    EXPECT_EQ(rig.port.asked[0].left, "No");
    EXPECT_EQ(rig.port.asked[0].right, "Sí");
    EXPECT_FALSE(rig.port.asked[0].answer);
    EXPECT_TRUE(rig.port.asked[1].answer);
    EXPECT_EQ(rig.port.played, std::vector{quindaro::SoundCue::Click});
}

}  // namespace
