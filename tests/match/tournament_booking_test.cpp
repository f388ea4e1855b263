// Matches of the national tournament (wm) and of the international club cup
// (uicup) booked into their screens after 90 minutes, after extra time and
// after penalties.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "full_time_fixture.h"
#include "match/tournament_booking.h"
#include "platform/error.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "support/match_sheet.h"
#include "support/tournament_kept.h"

using match_testing::TournamentEnding;
using quindaro::TournamentScreen;

namespace {

enum class Path { NinetyMinutes, ExtraTime, Penalties };
enum class Screen { National, Cup };

struct Case {
    Screen screen;
    int match;  // number of the match in the tournament, 1 for the first
    Path path;
    const char* own;
    const char* opponent;
    double penalties, winner;  // shoot-out draws (penalties path only)
    const char* headline;
    const char* rowOwn;  // score booked into the row just played
    const char* rowOpponent;
    int nextRow;         // row opened next, -1 when the tournament is over
    const char* winnerName;  // when over
};

TournamentScreen& ScreenOf(TournamentEnding& t, Screen s)
{
    return s == Screen::National ? static_cast<TournamentScreen&>(*t.g.nationalTournamentScreen) : *t.g.interCupScreen;
}

// A board's training box: the question, its options, the skills and the
// panel they stand on.
std::vector<const platform::Control*> TrainingBox(TournamentEnding& t, Screen s)
{
    if (s == Screen::National) {
        auto& wm = *t.g.nationalTournamentScreen;
        return {&wm.Shape1,     &wm.Frame1,     &wm.fullTraining[0],    &wm.lightTraining,        &wm.fitness,       &wm.skillTotal,
                &wm.Label4[0], &wm.Label4[1], &wm.Label4[2], &wm.Label4[3], &wm.Label4[4]};
    }
    auto& cup = *t.g.interCupScreen;
    return {&cup.trainingPanel, &cup.Shape3[1], &cup.Frame1,    &cup.fullTraining[0],   &cup.lightTraining[1],   &cup.fitness,
            &cup.skillTotal,           &cup.Label2[35], &cup.Label1[5], &cup.Label1[4], &cup.Label1[0], &cup.Label1[3]};
}

TEST(TournamentBooking, ScreenRoundOutcomeAndPath)
{
    const Case cases[] = {
        // national tournament: group, last sixteen (row 3) ... final (row 6)
        {Screen::National, 1, Path::NinetyMinutes, "2", "0", 0, 0, "Patria vence a Rival0 por 2-0", "2", "0", 1,
         nullptr},
        {Screen::National, 2, Path::NinetyMinutes, "1", "1", 0, 0, "Patria solo empata 1-1 con Rival1", "1",
         "1", 2, nullptr},
        {Screen::National, 2, Path::NinetyMinutes, "10", "9", 0, 0, "Patria vence a Rival1 por 10-9", "10", "9",
         2, nullptr},
        {Screen::National, 2, Path::NinetyMinutes, "2", "10", 0, 0, "Patria pierde ante Rival1 por 2-10", "2",
         "10", 2, nullptr},
        {Screen::National, 4, Path::NinetyMinutes, "2", "1", 0, 0,
         "Patria vence a Rival3 por 2-1 y pasa a la siguiente ronda", "2", "1", 4, nullptr},
        {Screen::National, 4, Path::NinetyMinutes, "0", "1", 0, 0,
         "Patria queda fuera tras perder ante Rival3 por 0-1", "0", "1", -1, "Rival6"},
        {Screen::National, 7, Path::NinetyMinutes, "3", "2", 0, 0, "Patria gana el título tras vencer a Rival6 por 3-2",
         "3", "2", -1, "Patria"},
        {Screen::National, 5, Path::ExtraTime, "2", "1", 0, 0,
         "Patria vence a Rival4 en la prórroga por 2-1 y pasa a la siguiente ronda", "2", "1", 5, nullptr},
        {Screen::National, 5, Path::ExtraTime, "1", "2", 0, 0,
         "Patria cae en la prórroga ante Rival4 por 1-2 y queda fuera", "1", "2",
         -1, "Rival6"},
        {Screen::National, 7, Path::ExtraTime, "10", "9", 0, 0,
         "Patria gana el título en la prórroga ante Rival6 por 10-9", "10", "9", -1, "Patria"},
        {Screen::National, 6, Path::Penalties, "1", "1", 0.75, 0.2,
         "Patria pasa a la siguiente ronda en los penaltis ante Rival5", "5", "4", 6, nullptr},
        {Screen::National, 7, Path::Penalties, "1", "1", 0.75, 0.9,
         "Patria pierde la final en los penaltis ante Rival6", "4", "5", -1, "Rival6"},
        // a final lost is told as the final
        {Screen::National, 7, Path::NinetyMinutes, "0", "2", 0, 0, "Patria pierde la final ante Rival6 por 0-2", "0", "2",
         -1, "Rival6"},
        {Screen::National, 7, Path::ExtraTime, "1", "2", 0, 0, "Patria pierde la final en la prórroga ante Rival6 por 1-2",
         "1", "2", -1, "Rival6"},
        {Screen::Cup, 6, Path::NinetyMinutes, "1", "3", 0, 0, "El Club A pierde la final ante el Equipo5 por 1-3", "1",
         "3", -1, "Equipo5"},
        {Screen::National, 7, Path::Penalties, "9", "9", 0.0, 0.5,
         "Patria gana el título en los penaltis ante Rival6", "10", "9", -1, "Patria"},
        // international club cup: first round, quarter-final (row 3), semi-final, final (row 5)
        {Screen::Cup, 1, Path::NinetyMinutes, "0", "3", 0, 0, "El Club A pierde ante el Equipo0 por 0-3", "0", "3", 1,
         nullptr},
        {Screen::Cup, 2, Path::NinetyMinutes, "2", "2", 0, 0, "El Club A solo empata 2-2 con el Equipo1", "2", "2", 2,
         nullptr},
        {Screen::Cup, 4, Path::NinetyMinutes, "2", "0", 0, 0,
         "El Club A vence al Equipo3 por 2-0 y pasa a la siguiente ronda", "2", "0", 4, nullptr},
        {Screen::Cup, 5, Path::NinetyMinutes, "9", "10", 0, 0,
         "El Club A queda fuera tras perder ante el Equipo4 por 9-10", "9", "10", -1, "Equipo5"},
        {Screen::Cup, 6, Path::NinetyMinutes, "1", "0", 0, 0, "El Club A gana el título tras vencer al Equipo5 por 1-0", "1",
         "0", -1, "Club A"},
        {Screen::Cup, 5, Path::ExtraTime, "2", "1", 0, 0,
         "El Club A vence al Equipo4 en la prórroga por 2-1 y pasa a la siguiente ronda", "2", "1", 5, nullptr},
        {Screen::Cup, 6, Path::ExtraTime, "3", "2", 0, 0, "El Club A gana el título en la prórroga ante el Equipo5 por 3-2", "3", "2",
         -1, "Club A"},
        {Screen::Cup, 4, Path::ExtraTime, "0", "1", 0, 0,
         "El Club A cae en la prórroga ante el Equipo3 por 0-1 y queda fuera", "0", "1",
         -1, "Equipo5"},
        {Screen::Cup, 4, Path::Penalties, "0", "0", 0.75, 0.1,
         "El Club A pasa a la siguiente ronda en los penaltis ante el Equipo3", "4", "3", 4, nullptr},
        {Screen::Cup, 5, Path::Penalties, "0", "0", 0.75, 0.7,
         "El Club A cae en los penaltis ante el Equipo4 y queda fuera", "3", "4", -1,
         "Equipo5"},
        {Screen::Cup, 6, Path::Penalties, "2", "2", 0.99, 0.0,
         "El Club A gana el título en los penaltis ante el Equipo5", "7", "6", -1, "Club A"},
    };
    for (const auto& c : cases) {
        TournamentEnding t;
        const bool national = c.screen == Screen::National;
        national ? t.nationalTournament() : t.interCup();
        auto& screen = ScreenOf(t, c.screen);
        t.atMatch(screen, national ? 3 : 4, c.match);
        const std::string label = screen.name() + " match " + std::to_string(c.match) + " " + c.own + ":" + c.opponent;
        switch (c.path) {
        case Path::NinetyMinutes: t.playLastMinute(c.own, c.opponent); break;
        case Path::ExtraTime: t.playLastMinuteOfExtraTime(c.own, c.opponent); break;
        case Path::Penalties:
            // the loser's penalties: r * 4 rounded half to even; the
            // winner: up to 0.5 the own side
            t.playLastMinuteOfExtraTime(c.own, c.opponent, {c.penalties, c.winner});
            ASSERT_EQ(t.hz.Label5.caption(), "Tanda de penaltis") << label;
            t.hz.Command1.click();
            break;
        }
        const int row = c.match - 1;
        EXPECT_EQ(screen.headline.caption(), c.headline) << label;
        // the row's score in one cell, as the papers print it; a shoot-out's
        // totals say they hold the penalties
        const std::string shootOut = c.path == Path::Penalties ? " (pen.)" : "";
        EXPECT_EQ(screen.scores[row].caption(), std::string(c.rowOwn) + "-" + c.rowOpponent + shootOut) << label;
        EXPECT_TRUE(screen.isVisible()) << label;
        EXPECT_TRUE(t.inFront(screen)) << label;
        EXPECT_EQ(t.m.ownScore.caption(), "0") << label;
        EXPECT_EQ(t.m.opponentScore.caption(), "0") << label;
        // The match screen behind the board: after a shoot-out it ends on
        // the extra time played out.
        const bool extraTimeScale = c.path == Path::Penalties;
        EXPECT_EQ(t.m.Label2[9].caption(), extraTimeScale ? "105" : "45") << label;
        EXPECT_EQ(t.m.Label2[11].caption(), extraTimeScale ? "120" : "90") << label;
        EXPECT_EQ(t.g.career.match->nextMinute, 1) << label;
        EXPECT_TRUE(t.m.Command1.visible()) << label;
        EXPECT_EQ(t.m.isVisible(), c.path != Path::ExtraTime) << label;
        // No row after the next one is opened; none but the played one is scored.
        for (int i = 0; i <= screen.finalRow(); ++i) {
            if (i != row) {
                EXPECT_EQ(screen.scores[i].caption(), "") << label << " row " << i;
            }
            if (i > row + 1 && i >= 3) {
                EXPECT_FALSE(screen.ownSides[i].visible()) << label << " row " << i;
                EXPECT_FALSE(screen.sideDashes[i].visible()) << label << " row " << i;
                EXPECT_FALSE(screen.scores[i].visible()) << label << " row " << i;
            }
        }
        if (c.nextRow >= 0) {
            EXPECT_EQ(t.g.career.nationalTeam->goesOn, 1) << label;
            EXPECT_EQ(screen.Command1.caption(), "Ir al siguiente partido") << label;
            EXPECT_EQ(screen.nextOpponent.caption(), screen.opponents[c.nextRow].caption()) << label;
            EXPECT_EQ(screen.nextOpponentStrength.caption(), "Fuerza: " + std::to_string(60 + c.nextRow)) << label;
            EXPECT_TRUE(screen.opponents[c.nextRow].visible()) << label;
            EXPECT_TRUE(screen.nextOpponent.visible() && screen.nextMatchNumber.visible()) << label;
            for (const platform::Control* training : TrainingBox(t, c.screen)) {
                EXPECT_TRUE(training->drawn()) << label << " " << training->fullName();
            }
            if (c.nextRow >= 3) {
                // The whole knock-out row: round, sides, the "-" between
                // them, and its score's cell, empty until it is played.
                for (auto* shown : {&screen.roundCaptions[c.nextRow], &screen.ownSides[c.nextRow], &screen.sideDashes[c.nextRow],
                                    &screen.scores[c.nextRow]}) {
                    EXPECT_TRUE(shown->visible()) << label << " " << shown->name();
                }
                EXPECT_EQ(screen.sideDashes[c.nextRow].caption(), "-") << label;
                EXPECT_EQ(screen.scores[c.nextRow].caption(), "") << label;
            }
            EXPECT_FALSE(screen.winner.visible()) << label;
        } else {
            EXPECT_EQ(t.g.career.nationalTeam->goesOn, 0) << label;
            EXPECT_EQ(screen.Command1.caption(), quindaro::kTournamentOverCaption) << label;
            EXPECT_EQ(screen.winner.caption(), c.winnerName) << label;
            EXPECT_TRUE(screen.winner.visible()) << label;
            EXPECT_TRUE(screen.winnerCaption[7].visible()) << label;
            // no next match to number or name
            for (const platform::Label* next : {&screen.Label2[30], &screen.nextMatchNumber, &screen.Label3, &screen.nextOpponent,
                                                &screen.nextOpponentStrength}) {
                EXPECT_FALSE(next->visible()) << label << " " << next->fullName();
            }
            // nor a match to train for
            for (const platform::Control* training : TrainingBox(t, c.screen)) {
                EXPECT_FALSE(training->drawn()) << label << " " << training->fullName();
            }
        }
    }
}

// A level knock-out match goes to extra time: nothing is booked yet.
TEST(TournamentBooking, LevelKnockOutMatchGoesToExtraTime)
{
    for (int kind : {3, 4}) {
        TournamentEnding t;
        kind == 3 ? t.nationalTournament() : t.interCup();
        auto& screen = kind == 3 ? static_cast<TournamentScreen&>(*t.g.nationalTournamentScreen) : *t.g.interCupScreen;
        t.atMatch(screen, kind, 5);
        testing_support::Kept(t.g.career, screen).headline = "antes";
        t.g.career.week->playerGoals = 1;
        t.playLastMinute("2", "2");
        EXPECT_EQ(t.hz.Label5.caption(), "Prórroga");
        EXPECT_EQ(t.hz.homeGoals.caption(), "2");
        EXPECT_TRUE(t.inFront(t.hz));
        EXPECT_TRUE(t.m.isVisible());
        EXPECT_EQ(t.g.career.match->periodEnd, 30);
        EXPECT_EQ(t.barTwips(), 15);
        EXPECT_EQ(screen.kept().headline, "antes");
        EXPECT_EQ(screen.scores[4].caption(), "");
        EXPECT_EQ(t.m.ownScore.caption(), "2");
        EXPECT_EQ(t.g.career.week->playerGoals, 1);
        // The extra time starts from the screen between the periods.
        t.quiet(30);
        t.draws({0.75, 0.2});  // still level after 30 minutes: penalties
        t.hz.Command1.click();
        EXPECT_EQ(t.m.Label2[11].caption(), "120");
        EXPECT_EQ(t.hz.Label5.caption(), "Tanda de penaltis");
    }
}

// After the third first-round match the points decide, in the message box.
TEST(TournamentBooking, FirstRoundVerdict)
{
    struct Verdict {
        bool national;
        const char* pointsBefore;
        const char* own;
        const char* opponent;
        const char* text;
        bool goesOn;
    };
    const Verdict cases[] = {
        {true, "2", "1", "1", "Solo sumáis tres puntos en la fase de grupos y quedáis eliminados.", false},
        {true, "4", "1", "1", "Sumáis cinco puntos en la fase de grupos y pasáis a los octavos de final.", true},
        {false, "4", "0", "2", "Solo sumáis cuatro puntos en la fase de grupos y quedáis eliminados.", false},
        {false, "4", "10", "9", "Sumáis siete puntos en la fase de grupos y pasáis a los cuartos de final.", true},
        {true, "0", "1", "1", "Solo sumáis un punto en la fase de grupos y quedáis eliminados.", false},
        {false, "0", "0", "2", "No sumáis ningún punto en la fase de grupos y quedáis eliminados.", false},
    };
    for (const auto& c : cases) {
        TournamentEnding t;
        c.national ? t.nationalTournament() : t.interCup();
        auto& screen = c.national ? static_cast<TournamentScreen&>(*t.g.nationalTournamentScreen) : *t.g.interCupScreen;
        t.atMatch(screen, c.national ? 3 : 4, 3);
        testing_support::Kept(t.g.career, screen).points = std::stoi(c.pointsBefore);
        t.playLastMinute(c.own, c.opponent);
        ASSERT_EQ(t.rig.messages.size(), 1u) << c.text;
        // The club cup goes by its name: «Copa» alone is the national cup's.
        EXPECT_EQ(t.rig.messages[0].title, c.national ? "Selección nacional" : "Copa Intertoto");
        EXPECT_EQ(t.rig.messages[0].text, c.text);
        EXPECT_EQ(t.rig.messages[0].picture, 6);
        EXPECT_EQ(t.g.career.nationalTeam->goesOn, c.goesOn ? 1 : 0) << c.text;
        EXPECT_EQ(screen.ownSides[3].visible(), c.goesOn) << c.text;
        EXPECT_EQ(screen.sideDashes[3].visible(), c.goesOn) << c.text;
        EXPECT_EQ(screen.scores[3].visible(), c.goesOn) << c.text;
        EXPECT_EQ(screen.Command1.caption(), c.goesOn ? std::string_view("Ir al siguiente partido") : quindaro::kTournamentOverCaption) << c.text;
        if (c.goesOn) {
            EXPECT_EQ(screen.nextOpponent.caption(), screen.opponents[3].caption());
        }
        if (!c.goesOn) {
            EXPECT_EQ(screen.winner.caption(), screen.opponents[screen.finalRow()].caption());
        }
    }
}

// The line about the player and his goals, in every booked match.
TEST(TournamentBooking, PlayerLineAndGoals)
{
    struct Line {
        const char* status;
        int goals;
        const char* playerLine;
    };
    const Line cases[] = {
        {"titular", 0, "Juan Pérez jugó todo el partido."},
        {"titular", 1, "Juan Pérez jugó todo el partido y marcó un gol."},
        {"titular", 2, "Juan Pérez jugó todo el partido y marcó dos goles."},
        {"sustituido", 0, "Juan Pérez jugó y fue sustituido."},
        {"sustituido", 1, "Juan Pérez marcó un gol y fue sustituido."},
        {"en el banquillo", 0, "Juan Pérez no salió del banquillo."},
        {"en la tribuna", 0, "Juan Pérez vio el partido desde la tribuna."},
        {"recién lesionado", 0, "Juan Pérez se lesionó."},
        {"recién lesionado", 1, "Juan Pérez marcó un gol y se lesionó."},
        {"recién sancionado", 0, "Juan Pérez vio la tarjeta roja."},
        {"recién sancionado", 2, "Juan Pérez marcó dos goles y vio la tarjeta roja."},
        {"lesionado", 0, "Juan Pérez no jugó por lesión."},
        {"sancionado", 0, "Juan Pérez no jugó por sanción."},
        // outside the squad, the line before stands
        {"Espectadores", 0, "antes"},
    };
    for (const auto& c : cases) {
        TournamentEnding t;
        t.interCup();
        auto& cup = *t.g.interCupScreen;
        t.atMatch(cup, 4, 2);
        testing_support::Kept(t.g.career, cup).playerLine = "antes";
        testing_support::Kept(t.g.career, cup).playerGoals = 3;
        testing_support::SetLineUp(t.g, c.status);
        t.g.career.week->playerGoals = static_cast<std::int16_t>(c.goals);
        t.g.career.match->chances = 2;
        t.playLastMinute("1", "0");
        EXPECT_EQ(cup.playerLine.caption(), c.playerLine) << c.status;
        EXPECT_EQ(cup.playerGoals.caption(), std::to_string(3 + c.goals)) << c.status;
        EXPECT_EQ(t.g.career.week->playerGoals, 0);
        EXPECT_EQ(t.g.career.match->chances, 0);
    }
}

// A player brought on from the bench is told as a substitute, by when he
// came on: not as one who played the whole match.
TEST(TournamentBooking, ASubstitutesLineSaysWhenHeCameOn)
{
    const struct {
        int minute;
        int goals;
        const char* playerLine;
    } cases[] = {
        {45, 0, "Juan Pérez entró en la segunda parte."},
        {45, 1, "Juan Pérez entró en la segunda parte y marcó un gol."},
        {70, 0, "Juan Pérez entró en el minuto 70."},
        {70, 2, "Juan Pérez entró en el minuto 70 y marcó dos goles."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + " " + std::to_string(c.goals));
        TournamentEnding t;
        t.interCup();
        auto& cup = *t.g.interCupScreen;
        t.atMatch(cup, 4, 2);
        testing_support::SetLineUp(t.g, "en el banquillo");
        t.playToBreak(c.minute);  // level: he comes on
        ASSERT_EQ(t.m.sheetLineUp(), "titular");
        t.g.career.week->playerGoals = static_cast<std::int16_t>(c.goals);
        t.playLastMinute("1", "0");
        EXPECT_EQ(cup.playerLine.caption(), c.playerLine);
    }
}

// No cup runs (empty title): no points and no line, but the row, the goals
// and the rest; a final booked so never opens a row after the last one.
TEST(TournamentBooking, ClubCupMatchWithoutARunningCup)
{
    TournamentEnding t;
    t.interCup();
    auto& cup = *t.g.interCupScreen;
    testing_support::Kept(t.g.career, cup).name = "";
    testing_support::Kept(t.g.career, cup).headline = "antes";

    t.atMatch(cup, 4, 2);
    t.playLastMinute("1", "1");
    EXPECT_EQ(cup.points.caption(), "0");
    EXPECT_EQ(cup.headline.caption(), "antes");
    EXPECT_EQ(cup.scores[1].caption(), "1-1");
    EXPECT_EQ(cup.nextOpponent.caption(), "Equipo2");

    // A level final books its row without extra time and ends the cup.
    t.atMatch(cup, 4, 6);
    t.playLastMinute("2", "2");
    EXPECT_NE(t.hz.Label5.caption(), "Prórroga");
    EXPECT_EQ(cup.scores[5].caption(), "2-2");
    EXPECT_EQ(cup.Command1.caption(), quindaro::kTournamentOverCaption);
    EXPECT_EQ(cup.winner.caption(), "Equipo5");
    EXPECT_TRUE(cup.winner.visible());
    EXPECT_EQ(t.g.career.nationalTeam->goesOn, 0);
}

// The whole cup through the screen's button: each press sets up the row
// booked next, and the closing button closes the cup.
TEST(TournamentBooking, CupPlayedThroughItsButton)
{
    TournamentEnding t;
    t.interCup();
    auto& cup = *t.g.interCupScreen;
    testing_support::Kept(t.g.career, cup).sideStrength = quindaro::RecordStrength::Of(55);
    const char* scores[6][2] = {{"1", "0"}, {"1", "1"}, {"0", "0"}, {"3", "1"}, {"2", "0"}, {"1", "0"}};
    for (int n = 1; n <= 6; ++n) {
        cup.Command1.click();
        EXPECT_EQ(t.m.Label2[0].caption(), "Copa Intertoto");
        EXPECT_EQ(t.m.sheetRound(), std::to_string(n));
        EXPECT_EQ(t.m.Label2[3].caption(), "Equipo" + std::to_string(n - 1));
        EXPECT_EQ(t.m.Label2[5].caption(), "Fuerza: 55");
        EXPECT_EQ(t.m.Label2[6].caption(), "Fuerza: " + std::to_string(59 + n));
        EXPECT_EQ(t.g.career.week->kind, quindaro::MatchKind::ClubCup);
        EXPECT_TRUE(t.m.start.visible());
        EXPECT_EQ(cup.nextMatchNumber.caption(), std::to_string(n + 1));
        t.playLastMinute(scores[n - 1][0], scores[n - 1][1]);
    }
    EXPECT_EQ(cup.points.caption(), "5");
    EXPECT_EQ(cup.headline.caption(), "El Club A gana el título tras vencer al Equipo5 por 1-0");
    EXPECT_EQ(cup.Command1.caption(), quindaro::kTournamentOverCaption);
    cup.Command1.click();
    EXPECT_EQ(t.g.career.nationalTeam->goesOn, 1);
    // back at matchday 0, where the cup's end offers the season's first week
    EXPECT_EQ(t.g.career.week->matchday, 0);
    EXPECT_EQ(t.m.Command1.caption(), "Pasar a la semana siguiente");
    EXPECT_FALSE(cup.isLoaded());
    EXPECT_TRUE(t.m.isVisible());
}

// A row past the board stops the game with the tournament named as the
// player knows it; the last row of each board is still there.
TEST(TournamentBooking, ARowPastTheBoardIsAnErrorNamingTheTournament)
{
    const struct {
        quindaro::Tournament which;
        const char* name;
        int row;
        const char* said;  // nullptr: the row is there
    } cases[] = {
        {quindaro::Tournament::National, "Mundial", 7, "el Mundial"},
        {quindaro::Tournament::National, "Eurocopa", -1, "la Eurocopa"},
        {quindaro::Tournament::National, "", 7, "el torneo de selecciones"},
        {quindaro::Tournament::National, "Mundial", 6, nullptr},
        {quindaro::Tournament::InterCup, "Copa Intertoto", 6, "la Copa Intertoto"},
        {quindaro::Tournament::InterCup, "Copa Interamericana", 6, "la Copa Interamericana"},
        {quindaro::Tournament::InterCup, "", -1, "la copa de clubes de verano"},
        {quindaro::Tournament::InterCup, "Copa Intertoto", 5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(c.row));
        quindaro::TournamentState t;
        t.name = c.name;
        const quindaro::TournamentRules& rules = quindaro::RulesOf(c.which);
        if (!c.said) {
            EXPECT_NO_THROW(quindaro::TournamentRow(t, rules, c.row));
            continue;
        }
        try {
            quindaro::TournamentRow(t, rules, c.row);
            ADD_FAILURE() << "no error";
        } catch (const platform::GameError& e) {
            EXPECT_EQ(std::string(e.what()), "Fila fuera de rango en " + std::string(c.said) + ": " + std::to_string(c.row));
        }
    }
}

}  // namespace

// Either board coming up shows the fitness and the skill total as they
// stand, and writes nothing of the career.
TEST(TournamentBoard, ComingUpShowsTheSkillsAndWritesNothing)
{
    for (const Screen s : {Screen::National, Screen::Cup}) {
        SCOPED_TRACE(s == Screen::National ? "national tournament" : "club cup");
        testing_support::GameRig rig;
        rig.startCareer();
        auto& g = rig.g();
        testing_support::PlantSkill(g, 5, 77);  // fitness
        testing_support::PlantSkillTotal(g, 310, {5});
        const quindaro::Career before = g.career;
        TournamentScreen& board = s == Screen::National ? static_cast<TournamentScreen&>(*g.nationalTournamentScreen)
                                                        : *g.interCupScreen;
        board.show();
        g.stage().settle();
        EXPECT_TRUE(g.career == before) << "the board's activation wrote into the career";
        const auto& fitness = s == Screen::National ? g.nationalTournamentScreen->fitness : g.interCupScreen->fitness;
        const auto& total = s == Screen::National ? g.nationalTournamentScreen->skillTotal : g.interCupScreen->skillTotal;
        EXPECT_EQ(fitness.caption(), "77");
        EXPECT_EQ(total.caption(), "310");
    }
}
