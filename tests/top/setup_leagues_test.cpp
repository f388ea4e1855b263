// What the set-up offers as it comes up, however the player reaches it:
// the world's leagues, the default league and its club list, the pools and
// the scorers, whatever the career before chose; the screen alone writes
// nothing of the career.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/league_files.h"
#include "frame/framed_screen.h"
#include "frame/navigation.h"
#include "frame/screen_frame.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/record.h"
#include "state/setup_choice.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/soak_player.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "top/start_screen.h"
#include "training/skills.h"
#include "training/training.h"

using testing_support::GameRig;

namespace {

// What the set-up offers as it comes up: the world's leagues, the default
// league with its clubs in the club list, the pools and the scorers.
struct Offer {
    quindaro::WorldState world;
    quindaro::LeagueState league;
    quindaro::LeagueTableState table;
    quindaro::InternationalPoolsState pools;
    std::vector<std::string> scorers;
    std::vector<std::string> clubList;
    quindaro::SetupChoice choice;
    bool operator==(const Offer&) const = default;
};

Offer OfferOf(quindaro::Game& g)
{
    return {*g.career.world, *g.career.league, *g.career.leagueTable, *g.career.pools, g.career.record->scorerNames,
            g.careerSetup.object().Combo1.items(), g.setup->choice};
}

// The set-up as the program's start brings it up, through the start screen.
Offer OfferAtTheStart(GameRig& rig, int width, int height)
{
    rig.platform.display.setDesktop(width, height);
    quindaro::Game g(rig.platform.services());  // not the rig's: its set-up came up already
    g.begin();
    g.startScreen->Form_Click();
    EXPECT_EQ(g.stage().activeForm(), &g.careerSetup.object());
    return OfferOf(g);
}

// A career of «Nueva partida» after another: set up in `league` for the
// nation of flag `nation`, started and played into its second week.
void PlayAWeek(GameRig& rig, int league, int nation)
{
    auto& g = rig.g();
    auto& s = *g.careerSetup;
    s.Image1[league].click();
    s.Image10[nation].click();
    rig.platform.random.cycleAfterScript = true;
    rig.startCareer("Rubén");
    rig.startTraining();
    g.playWeek();
    EXPECT_GT(g.career.week->matchday, 0);
}

}  // namespace

// However the set-up comes up, it offers what it offered at the program's
// start: the world's leagues as their files hold them, a European nation,
// the default league of 18 clubs and its club list, whatever the career
// before chose, played or turned over.
TEST(LoadSetUpLeagues, EveryWayInOffersWhatTheProgramsStartOffers)
{
    GameRig reference;
    const Offer start = OfferAtTheStart(reference, 1024, 768);
    ASSERT_EQ(start.world.leagues.size(), quindaro::kLeagueCountries.size());
    for (std::size_t k = 0; k < start.world.leagues.size(); ++k) {
        const auto& league = start.world.leagues[k];
        EXPECT_EQ(league.name, quindaro::kLeagueCountries[k].text);
        EXPECT_EQ(league.lastTeamIndex, quindaro::kLeagueCountries[k].lastTeamIndex);
        EXPECT_TRUE(std::none_of(league.teams.begin(), league.teams.end(), [](const auto& club) { return club.empty(); }))
            << league.name;
    }
    EXPECT_EQ(start.world.lastClubRow, 17);
    EXPECT_EQ(start.world.americanNation, 0);
    EXPECT_EQ(start.choice, quindaro::SetupChoice{});
    EXPECT_EQ(start.choice.country, "Alemania");
    EXPECT_EQ(start.choice.nation, 1);
    EXPECT_EQ(start.clubList, start.table.byStrength.names);
    EXPECT_EQ(start.clubList.size(), 18u);
    EXPECT_EQ(start.scorers.size(), 12u);

    {
        SCOPED_TRACE("the start screen on a desktop of another size");
        GameRig rig;
        EXPECT_TRUE(OfferAtTheStart(rig, 800, 600) == start);
    }

    const struct {
        const char* career;
        std::function<void(GameRig&)> play;
    } careers[] = {
        {"in the USA for Brazil", [](GameRig& rig) { PlayAWeek(rig, 8, 10); }},
        {"in Spain for Argentina", [](GameRig& rig) { PlayAWeek(rig, 3, 11); }},
    };
    for (const auto& c : careers) {
        SCOPED_TRACE(c.career);
        GameRig rig;
        auto& g = rig.g();
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE("«Nueva partida» #" + std::to_string(time));
            c.play(rig);
            ASSERT_FALSE(OfferOf(g) == start);
            g.mainWindow->show();
            rig.answerNextWithEnd();  // «Empezar»
            g.mainWindow->newGameEntry.click();
            ASSERT_EQ(g.stage().activeForm(), &g.careerSetup.object());
            EXPECT_TRUE(OfferOf(g) == start);
            EXPECT_TRUE(*g.career.world == start.world);
        }
    }

    SCOPED_TRACE("after a season whose end turned the world's leagues over");
    reliability::SoakPlayer played(5, 3, reliability::SoakPlayer::kStrongestClub);
    auto& g = played.g();
    ASSERT_TRUE(played.playUntil([&] { return g.career.record->season >= 2 && g.career.week->matchday >= 3; }, 40000))
        << played.lastActions();
    ASSERT_NE(g.career.world->leagues, start.world.leagues);
    g.mainWindow->show();
    // «Empezar», the question's left button
    played.platform().host.pushResponder(
        [](platform::Form& box) { dynamic_cast<quindaro::MessageBox&>(box).Label4.click(); });
    g.mainWindow->newGameEntry.click();
    ASSERT_EQ(g.stage().activeForm(), &g.careerSetup.object());
    EXPECT_TRUE(*g.career.world == start.world);
    EXPECT_TRUE(OfferOf(g) == start);
}

// The set-up's screen only shows: loaded without the set-up coming up (as a
// career's screens load it for a flag), it writes nothing of the career.
TEST(LoadSetUpLeagues, TheScreenAloneWritesNothing)
{
    {
        SCOPED_TRACE("a new game");
        GameRig rig;
        quindaro::Game g(rig.platform.services());
        const quindaro::Career before = g.career;
        g.careerSetup.object().ensureLoaded();
        EXPECT_TRUE(g.careerSetup.object().isLoaded());
        EXPECT_TRUE(g.career == before);
    }
    SCOPED_TRACE("a career under way in Spain");
    GameRig rig;
    PlayAWeek(rig, 3, 11);
    auto& g = rig.g();
    g.careerSetup.object().unload();
    const quindaro::Career before = g.career;
    EXPECT_FALSE(g.nationFlag().empty());  // the header's flag loads the set-up's screen
    EXPECT_TRUE(g.careerSetup.object().isLoaded());
    EXPECT_TRUE(g.career == before);
    EXPECT_EQ(g.career.world->lastClubRow, 19);
}
