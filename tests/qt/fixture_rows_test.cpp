// A fixture drawn as three labels, home side, «-» and away side, reads as
// the game writes it, «Real Almadrén - UD Marisal»: each name one gap from
// the dash, on the fixture list and on both tournament boards.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

#include <cstdlib>
#include <string>

#include "career/fixture_list_screen.h"
#include "qt_game.h"
#include "season/inter_cup_screen.h"
#include "season/inter_cup_setup.h"
#include "season/national_tournament_screen.h"
#include "state/cups.h"
#include "support/tournament_kept.h"

namespace {

struct FixtureRows : QtGame {
    // Where a label's letters stand on the stage, in the font it is drawn with.
    QRect letters(const platform::Label& l)
    {
        auto* label = qobject_cast<QLabel*>(widget(l));
        if (label == nullptr) return {};
        return QFontMetrics(label->font())
            .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
            .translated(label->mapTo(HostProbe::stageWidget(host), QPoint(0, 0)));
    }
    // The dash stands one gap from each side's name, the same on both.
    void expectEvenGaps(const platform::Label& home, const platform::Label& dash, const platform::Label& away)
    {
        ASSERT_TRUE(home.visible() && dash.visible() && away.visible()) << dash.fullName();
        const QRect a = letters(home), d = letters(dash), b = letters(away);
        const int before = d.left() - a.right(), after = b.left() - d.right();
        const std::string row = home.caption() + " " + dash.caption() + " " + away.caption() + " (" + dash.fullName() +
                                "): gaps " + std::to_string(before) + " and " + std::to_string(after);
        EXPECT_GE(before, 2) << row;
        EXPECT_GE(after, 2) << row;
        EXPECT_LE(before, 12) << row;
        EXPECT_LE(after, 12) << row;
        EXPECT_LE(std::abs(before - after), 2) << row;
    }
};

TEST_F(FixtureRows, EachSideStandsOneGapFromTheDash)
{
    startCareerDirectly();
    host.dispatch([&] { g.fixtureListScreen->show(); });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    host.sync();
    auto& list = g.fixtureListScreen.object();
    int rows = 0;
    for (int i = 0; i < quindaro::FixtureListScreen::kSlots; ++i) {
        if (!list.Label2[i].visible()) continue;
        const bool away = quindaro::FixtureListScreen::opponentOnLeft(i);
        expectEvenGaps(away ? list.opponents[i] : list.ownSides[i], list.Label2[i], away ? list.ownSides[i] : list.opponents[i]);
        ++rows;
    }
    EXPECT_GT(rows, 20);
    host.dispatch([&] { list.hide(); });

    // The club cup and the national tournament, a group row and a knock-out row each.
    host.dispatch([&] {
        g.career.cups->seasonStart = quindaro::CupsState::Start::ClubCup;
        quindaro::DrawInterCup(g.career, g.random());
        quindaro::ShowInterCup(g);
        testing_support::Kept(g.career, *g.interCupScreen).rowsShown = 4;
        g.interCupScreen->ShowStanding();
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    host.sync();
    auto& cup = g.interCupScreen.object();
    for (int i = 0; i < 3; ++i) expectEvenGaps(cup.ownSides[i], cup.Label2[i], cup.opponents[i]);
    expectEvenGaps(cup.ownSides[3], cup.sideDashes[3], cup.opponents[3]);

    host.dispatch([&] {
        cup.hide();
        auto& wm = *g.nationalTournamentScreen;
        quindaro::TournamentState& kept = testing_support::Kept(g.career, wm);
        kept.name = "Mundial";
        kept.side = "Alemania";
        const char* rivals[] = {"Egipto", "Japón", "Uruguay", "Gales"};
        for (int i = 0; i < 4; ++i) {
            testing_support::KeptRow(g.career, wm, i).side = "Alemania";
            testing_support::KeptRow(g.career, wm, i).opponent = rivals[i];
        }
        kept.rowsShown = 4;
        wm.ShowStanding();
        wm.show();
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    host.sync();
    auto& wm = g.nationalTournamentScreen.object();
    for (int i = 0; i < 3; ++i) expectEvenGaps(wm.ownSides[i], wm.Label5[i], wm.opponents[i]);
    expectEvenGaps(wm.ownSides[3], wm.sideDashes[3], wm.opponents[3]);
}

}  // namespace
