// The title screen, the awards screen and the club cup drawn on the real
// host with their fields filled as at a season's end and during a cup. With
// QUINDARO_SHOTS set to a folder, the pictures are saved there to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <string>

#include "career/league_files.h"
#include "career/season_words.h"
#include "platform/names.h"
#include "platform/text.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "season/awards_screen.h"
#include "season/inter_cup_screen.h"
#include "season/inter_cup_setup.h"
#include "season/title_screen.h"
#include "shots.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/season.h"
#include "state/tournaments.h"
#include "state/world.h"
#include "support/tournament_kept.h"

TEST_F(QtGame, SeasonEndScreensAndTheClubCupLookFinished)
{
    startCareerDirectly();
    auto shoot = [&](const std::string& name) {
        ASSERT_FALSE(host.ended()) << name << ": " << HostProbe::lastError(host);
        const QImage image = HostProbe::stageWidget(host)->grab().toImage();
        EXPECT_EQ(image.size(), QSize(1024, 768)) << name;
        EXPECT_GT(distinctColours(image), 40) << name << " looks like a flat box";
        SaveShot(image, name + ".png");
    };
    const auto& own = g.career.world->leagues[static_cast<std::size_t>(quindaro::LeagueCountryIndex(g.career.league->country))];
    const std::string player = g.career.profile->name;

    // The title screen at a season's end, then one country behind its flag.
    host.dispatch([&] {
        auto& t = *g.career.titles;
        t.champion = own.teams[2];
        t.cupWinner = own.teams[5];
        t.championsLeague = g.career.world->leagues[3].teams[0];
        t.uefaCup = g.career.world->leagues[4].teams[1];
        t.playerOfTheYear = player;
        t.topScorer = player;
        for (std::size_t k = 0; k < 3; ++k) {
            t.promoted[k] = own.teams[18 + k];
            t.relegated[k] = own.teams[15 + k];
        }
        g.titleScreen->show();
    });
    shoot("titel");
    auto& titel = g.titleScreen.object();
    QWidget* italy = widget(titel.Image1[4]);
    ASSERT_NE(italy, nullptr);
    EXPECT_EQ(italy->toolTip(), QString("Italia"));
    click(titel.Image1[4]);
    EXPECT_EQ(titel.Label1[0].caption(),
              g.career.world->leagues[4].teams[static_cast<std::size_t>(g.career.titles->championRow[4])]);
    shoot("titel_italia");

    // The awards, as the season start fills them.
    host.dispatch([&] {
        auto& awards = *g.awardsScreen;
        awards.ShowAwards(player, own.teams[2], own.teams[5]);
        awards.show();
    });
    shoot("Form8");

    // The club cup drawn, then in its quarter-final.
    host.dispatch([&] {
        g.career.cups->seasonStart = quindaro::CupsState::Start::ClubCup;
        quindaro::DrawInterCup(g.career, g.random());
        quindaro::ShowInterCup(g);
    });
    shoot("uicup");
    host.dispatch([&] {
        auto& cup = *g.interCupScreen;
        quindaro::TournamentState& kept = testing_support::Kept(g.career, cup);
        const int scores[3][2] = {{2, 1}, {1, 1}, {3, 0}};
        for (int row = 0; row < 3; ++row) testing_support::KeptRow(g.career, cup, row).score = quindaro::TournamentState::Score{scores[row][0], scores[row][1]};
        kept.points = 7;
        kept.playerGoals = 2;
        kept.rowsShown = 4;
        kept.nextMatch = 4;
        const std::string sides[] = {kept.side, cup.row(2).opponent, "3 : 0"};
        kept.headline = platform::filledNames("{el} vence {al} por {-}", sides);
        kept.playerLine = player + " jugó todo el partido y marcó un gol.";
        cup.ShowStanding();
        cup.ShowNextOpponent();
        // A strength under a side's name says what it is.
        EXPECT_EQ(cup.sideStrength.shownText(), "Fuerza: " + quindaro::StrengthText(cup.kept().sideStrength));
        EXPECT_EQ(cup.nextOpponentStrength.shownText(), "Fuerza: " + platform::numText(cup.row(3).opponentStrength));
    });
    shoot("uicup_cuartos");
}
