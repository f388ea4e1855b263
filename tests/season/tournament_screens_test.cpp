// The tournament screens as the match engine finds them, their button, and
// the season turnover's resets of the match screen.

#include <gtest/gtest.h>

#include <vector>

#include "match/tournament_booking.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "state/tournaments.h"
#include "support/game_rig.h"
#include "support/tournament_kept.h"

namespace {

TEST(TournamentScreens, DesignState)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    struct Screen {
        quindaro::TournamentScreen& screen;
        int finalRow;
        std::vector<const char*> rounds;
    };
    const Screen screens[] = {
        {*g.nationalTournamentScreen, 6, {"Octavos de final", "Cuartos de final", "Semifinales", "Final"}},
        {*g.interCupScreen, 5, {"Cuartos de final", "Semifinales", "Final"}},
    };
    for (const auto& s : screens) {
        auto& t = s.screen;
        EXPECT_EQ(t.finalRow(), s.finalRow);
        EXPECT_EQ(t.nextMatchNumber.caption(), "1");
        EXPECT_EQ(t.points.caption(), "0");
        EXPECT_EQ(t.playerGoals.caption(), "0");
        EXPECT_EQ(t.tournamentName.caption(), "");
        EXPECT_EQ(t.Command1.caption(), "Ir al siguiente partido");
        EXPECT_EQ(t.winnerCaption[7].caption(), "Ganador:");
        EXPECT_FALSE(t.winnerCaption[7].visible());
        EXPECT_FALSE(t.winner.visible());
        for (int i = 0; i <= s.finalRow; ++i) {
            EXPECT_EQ(t.ownSides[i].visible(), i < 3) << t.name() << " row " << i;
            EXPECT_FALSE(t.opponentStrengths[i].visible());
            EXPECT_EQ(t.scores[i].caption(), "");
        }
        for (int i = 3; i <= s.finalRow; ++i) {
            EXPECT_EQ(t.roundCaptions[i].caption(), s.rounds[static_cast<std::size_t>(i - 3)]);
            EXPECT_FALSE(t.roundCaptions[i].visible());
            EXPECT_EQ(t.sideDashes[i].caption(), "-");
        }
        EXPECT_FALSE(t.roundCaptions.exists(2));
        EXPECT_FALSE(t.ownSides.exists(s.finalRow + 1));
        EXPECT_THROW(t.opponents[s.finalRow + 1], platform::GameError);
    }
}

// A played row's score reads «2-1» in one cell, the own side's goals
// first; a row not played shows nothing, no lone mark, also once the
// tournament is closed.
TEST(TournamentScreens, APlayedRowsScoreIsOneText)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    const struct {
        quindaro::TournamentState::Score score;
        const char* shown;
    } scores[] = {{{2, 1}, "2-1"}, {{0, 0}, "0-0"}, {{10, 9}, "10-9"}, {{1, 3}, "1-3"}};
    quindaro::TournamentScreen* screens[] = {&*g.nationalTournamentScreen, &*g.interCupScreen};
    for (quindaro::TournamentScreen* screen : screens) {
        auto& t = *screen;
        for (int i = 0; i <= t.finalRow(); ++i) {
            SCOPED_TRACE(t.scores[i].fullName());
            for (const auto& s : scores) {
                testing_support::KeptRow(g.career, t, i).score = s.score;
                t.ShowStanding();
                EXPECT_EQ(t.scores[i].caption(), s.shown);
            }
            quindaro::CloseTournamentStanding(testing_support::Kept(g.career, t));
            t.ShowStanding();
            EXPECT_EQ(t.scores[i].caption(), "");
        }
    }
}

// Before the draw the board names no side: no «Fuerza: 0» and no lone «-»
// in a group row; a drawn side and row bring them.
TEST(TournamentScreens, BeforeTheDrawNoStrengthNorDashStands)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    const struct {
        quindaro::TournamentScreen& screen;
        platform::ControlArray<platform::Label>& groupDashes;
    } screens[] = {{*g.nationalTournamentScreen, g.nationalTournamentScreen->Label5}, {*g.interCupScreen, g.interCupScreen->Label2}};
    for (const auto& s : screens) {
        auto& t = s.screen;
        SCOPED_TRACE(t.name());
        t.ShowStanding();
        EXPECT_FALSE(t.sideStrength.visible());
        for (int i = 0; i < quindaro::TournamentScreen::kFirstKnockOutRow; ++i) EXPECT_FALSE(s.groupDashes[i].visible());

        testing_support::Kept(g.career, t).side = "Alemania";
        testing_support::Kept(g.career, t).sideStrength = quindaro::RecordStrength::Of(68);
        testing_support::KeptRow(g.career, t, 1).side = "Alemania";
        testing_support::KeptRow(g.career, t, 1).opponent = "Austria";
        t.ShowStanding();
        EXPECT_TRUE(t.sideStrength.visible());
        EXPECT_FALSE(s.groupDashes[0].visible());
        EXPECT_TRUE(s.groupDashes[1].visible());
    }
}

}  // namespace
