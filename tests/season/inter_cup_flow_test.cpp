// A whole club cup through the match engine: drawn, played match by match
// and closed, back at the season's first week.

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include <filesystem>
#include <string>

#include "match/full_time_fixture.h"
#include "frame/framed_screen.h"
#include "top/main_window.h"
#include "season/inter_cup_screen.h"
#include "season/inter_cup_setup.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "training/training.h"

namespace {

struct CupRun : match_testing::Ending {
    quindaro::InterCupScreen& cup = *g.interCupScreen;

    CupRun()
    {
        auto& pool = g.career.pools->interCupClubs;
        pool = {};
        for (int x = 0; x < 40; ++x) {
            pool.names.push_back("U" + std::to_string(x));
            pool.strengths.push_back(40 + x);
        }
        g.career.league->country = "Alemania";
        g.career.nextMatch->ownSide = "Club A";
        g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(70);
        g.career.runs->european = quindaro::EuropeanRun::NotQualified;
        g.career.profile->name = "Nico";
        g.career.record->coach = 10;
        testing_support::PlantTrainedTotal(g, 300);
        g.career.week->matchday = 0;
        g.career.cups->seasonStart = quindaro::CupsState::Start::ClubCup;
        m.ShowSeasonStart();
        m.Command1.show();
        m.start.hide();
        draws({0, 0, 0, 0, 0, 0});
        quindaro::DrawInterCup(g.career, g.random());
        quindaro::ShowInterCup(g);
    }
    // "Ir al siguiente partido", then the match to its final whistle.
    void play(const std::string& own, const std::string& opponent)
    {
        cup.Command1.click();
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(m.Label2[0].caption(), "Copa Intertoto");
        playLastMinute(own, opponent);
        EXPECT_TRUE(inFront(cup)) << "back on the cup after match " << m.Label2[1].caption();
    }
    // The screen right under the message box, while one is up.
    const platform::Form* underTheBox()
    {
        const auto& order = g.stage().zOrder();
        for (auto f = order.rbegin(); f != order.rend(); ++f) {
            if ((*f)->isVisible() && (*f)->name() != "Form17") return *f;
        }
        return nullptr;
    }
};

TEST(InterCupRun, FromTheDrawToTheFirstWeek)
{
    CupRun t;
    auto& cup = t.cup;
    t.play("2", "0");
    t.play("1", "1");
    t.play("3", "1");  // 7 points: the quarter-final
    ASSERT_EQ(t.rig.messages.size(), 1u);
    EXPECT_EQ(cup.points.caption(), "7");
    EXPECT_TRUE(cup.ownSides[3].visible());
    t.play("2", "1");
    t.play("1", "0");
    EXPECT_EQ(cup.nextOpponent.caption(), cup.opponents[5].caption());
    t.play("10", "9");
    EXPECT_EQ(cup.Command1.caption(), quindaro::kTournamentOverCaption);
    EXPECT_EQ(cup.winner.caption(), "Club A");
    EXPECT_EQ(std::to_string(t.g.career.record->games[2]), "6");
    EXPECT_EQ(t.g.career.week->matchday, 0);

    cup.Command1.click();
    EXPECT_EQ(t.g.career.runs->european, quindaro::EuropeanRun::UefaCup);
    EXPECT_TRUE(t.inFront(t.m.form));
    EXPECT_EQ(t.m.Command1.caption(), "Pasar a la semana siguiente");
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_EQ(t.g.career.week->matchday, 0);
    EXPECT_FALSE(cup.isLoaded());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

TEST(InterCupRun, OutInTheFirstRound)
{
    CupRun t;
    t.play("0", "1");
    t.play("1", "1");
    // The verdict is read over the board with the last result on it, not
    // over the match screen at rest.
    t.rig.whileNextBoxIsUp([&] {
        EXPECT_EQ(t.underTheBox(), &t.cup);
        EXPECT_EQ(t.cup.points.caption(), "2");
    });
    t.play("2", "2");  // 2 points
    ASSERT_EQ(t.rig.messages.size(), 1u);
    EXPECT_EQ(t.cup.Command1.caption(), quindaro::kTournamentOverCaption);
    t.cup.Command1.click();
    EXPECT_EQ(t.g.career.runs->european, quindaro::EuropeanRun::NotQualified);
    EXPECT_EQ(t.m.Command1.caption(), "Pasar a la semana siguiente");
}

// A club placed for the cup: "JUEGO" at the season's first week would
// offer it again unless it is over.
struct PlacedCupRun : CupRun {
    const std::filesystem::path file = rig.platform.userDir.path() / "cup.kvq";

    PlacedCupRun() { g.career.leagueTable->tableClubs.at(6) = "Club A"; }
    // "Guardar partida" and "Cargar partida" from the main window; the
    // loaded career's first training and the week's draws are not followed.
    void save()
    {
        rig.platform.fileDialog.answers.push_back(file);
        g.mainWindow->show();
        testing_support::ClickSave(g);
        ASSERT_EQ(rig.messages.back().title, "Guardar partida");
        rig.platform.random.cycleAfterScript = true;
    }
    void load()
    {
        rig.platform.fileDialog.answers.push_back(file);
        g.mainWindow->show();
        testing_support::ClickLoad(g);
        ASSERT_EQ(rig.messages.back().title, "Cargar partida");
    }
    void pressJuego()
    {
        testing_support::PlantTrainingOpen(g, false);
        g.mainFrame().show();
        testing_support::NavIcon(g.mainFrame(), 8).click();
    }
};

// A career saved at the season's first week after the cup, and loaded:
// the cup stays over, as it does in play.
TEST(InterCupRun, OverWhenTheCareerSavedAfterItIsLoaded)
{
    PlacedCupRun t;
    t.play("0", "1");
    t.play("1", "1");
    t.play("2", "2");
    t.cup.Command1.click();
    ASSERT_EQ(t.g.career.runs->european, quindaro::EuropeanRun::NotQualified);
    t.save();
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "played on");
        if (loaded) t.load();
        EXPECT_EQ(t.g.career.cups->seasonStart, quindaro::CupsState::Start::AfterClubCup);
        t.pressJuego();  // the week comes, not the cup
        EXPECT_EQ(t.g.career.cups->seasonStart, quindaro::CupsState::Start::AfterClubCup);
        EXPECT_EQ(t.m.Command1.caption(), "Pasar a la semana siguiente");
    }
}

// The cup's table is not in a saved game: a career saved between two of
// its matches loads with the cup still to play, and "JUEGO" offers it again.
TEST(InterCupRun, SavedBetweenItsMatchesItIsOfferedAgain)
{
    PlacedCupRun t;
    t.play("2", "0");
    t.save();
    t.load();
    t.pressJuego();
    EXPECT_EQ(t.g.career.cups->seasonStart, quindaro::CupsState::Start::ClubCup);
    EXPECT_EQ(t.m.Command1.caption(), "Empezar la Copa Intertoto");
}

}  // namespace
