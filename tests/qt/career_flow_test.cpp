// A whole game on the real host, clicked as a user clicks: new careers in one
// run, and keys that must not reach screens the user cannot see.

#include <QLocale>

#include "career/season_screen.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "support/match_parts.h"
#include "platform/qt/qt_services.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "support/game_rig.h"
#include "top/career_setup.h"
#include "top/main_window.h"

TEST_F(QtGame, ANewGameFromTheMainWindowStartsAFreshCareerAgainAndAgain)
{
    startCareer("Nico");
    expectFullTable();
    for (const char* name : {"Teo", "Íñigo Alcázar"}) {  // typed as the player types them, accents too
        click(testing_support::NavIcon(g.seasonScreen.object(), 0));  // the main window
        ASSERT_TRUE(g.mainWindow.object().isVisible());
        const int expected = modalsExpected;
        startOnTheNewGameQuestion();
        click(g.mainWindow.object().newGameEntry);  // "Nueva partida"
        modalsExpected = expected;
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        EXPECT_EQ(g.careerSetup.object().Text1.text(), "");
        startCareer(name);
        expectFullTable();
        EXPECT_EQ(g.career.profile->name, name);
    }
}

TEST_F(QtGame, ANewGameFromTheNewsPageStartsAFreshCareer)
{
    startCareer("Nico");
    click(testing_support::NavIcon(g.seasonScreen.object(), 4));  // the news page
    ASSERT_TRUE(g.newsPage.object().isVisible());
    click(testing_support::NavIcon(g.newsPage.object(), 0));
    const int expected = modalsExpected;
    startOnTheNewGameQuestion();
    click(g.mainWindow.object().newGameEntry);
    modalsExpected = expected;
    startCareer("Teo");
    expectFullTable();
}

TEST_F(QtGame, KeysReachNoButtonOfAScreenTheUserCannotSee)
{
    startCareer("Nico");
    // The match screen's next-week button at matchday 0, then the news page.
    click(testing_support::NavIcon(g.seasonScreen.object(), 8));
    ASSERT_TRUE(g.matchFormObject().isVisible()) << HostProbe::lastError(host);
    ASSERT_TRUE(testing_support::MatchParts::AsItIs(g).Command1.visible());
    click(testing_support::MatchParts::AsItIs(g).Command1);
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    const int matchday = g.career.week->matchday;
    const platform::Form* top = g.stage().activeForm();
    for (int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A, Qt::Key_Space}) key(k);
    EXPECT_EQ(g.career.week->matchday, matchday);
    EXPECT_EQ(g.stage().activeForm(), top);

    // The press screen's button, then the season screen: Space changes nothing.
    click(testing_support::NavIcon(g.newsPage.object(), 5));
    ASSERT_TRUE(g.pressScreen.object().isVisible());
    click(g.pressScreen.object().Command1[0]);
    const auto resigned = g.career.nationalTeam->resigned;
    click(testing_support::NavIcon(g.pressScreen.object(), 9));
    ASSERT_TRUE(g.seasonScreen.object().isVisible());
    for (int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_X, Qt::Key_Space}) key(k);
    EXPECT_EQ(g.career.week->matchday, matchday);
    EXPECT_EQ(g.career.nationalTeam->resigned, resigned);
    EXPECT_EQ(g.stage().activeForm(), &g.seasonScreen.object());
}

TEST(SystemLocale, TheDecimalSeparatorReachesTheGame)
{
    EXPECT_EQ(platform::qt::decimalSeparatorOf(QLocale(QLocale::Spanish, QLocale::Spain)), ',');
    EXPECT_EQ(platform::qt::decimalSeparatorOf(QLocale(QLocale::German)), ',');
    EXPECT_EQ(platform::qt::decimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    EXPECT_EQ(platform::qt::decimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
}
