// Matches of the national tournament (wm) and of the international club cup
// (uicup) booked into the career after 90 minutes, after extra time and
// after penalties: the tournament as its board shows it, and what the match
// engine tells its view. (The boards and the match screen as they show a
// booking: season/tournament_screens_test.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking_cases.h"
#include "match/match_end.h"
#include "match/tournament_booking.h"
#include "platform/error.h"
#include "season/tournament_presses.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/tournaments.h"
#include "state/training.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"
#include "training/skills.h"
#include "training/training.h"

using quindaro::Skill;
using quindaro::Tournament;
using quindaro::TournamentState;
using Break = quindaro::MatchSheetState::Break;

namespace {

using booking_cases::Path;
using booking_cases::kFirstRoundVerdicts;

// A running tournament, rows named "<prefix><row>" of strength 60 + row, so
// that a booking into the wrong row shows.
struct TournamentRig : testing_support::EndingRig {
    static constexpr const char* kPlayer = "Juan Pérez";
    Tournament which = Tournament::National;

    void setUp(Tournament t, const std::string& title, const std::string& own, const std::string& prefix)
    {
        which = t;
        career.profile->name = kPlayer;
        TournamentState& kept = this->kept();
        kept.name = title;
        kept.side = own;
        for (int i = 0; i <= finalRow(); ++i) {
            TournamentState::Row& r = row(i);
            r.side = own;
            r.opponent = prefix + std::to_string(i);
            r.opponentStrength = 60 + i;
        }
        kept.nextMatch = 1;
    }
    void nationalTournament() { setUp(Tournament::National, "Mundial", "Patria", "Rival"); }
    void interCup() { setUp(Tournament::InterCup, "Copa Intertoto", "Club A", "Equipo"); }
    TournamentState& kept() { return quindaro::StateOf(career, which); }
    const quindaro::TournamentRules& tournamentRules() const { return quindaro::RulesOf(which); }
    int finalRow() const { return tournamentRules().finalRow(); }
    TournamentState::Row& row(int i) { return quindaro::TournamentRow(kept(), tournamentRules(), i); }
    // The row the board names as the next match, -1 when none.
    int nextRow()
    {
        const TournamentState::Row* next = quindaro::NextTournamentRow(kept(), tournamentRules());
        if (!next) return -1;
        for (int i = 0; i <= finalRow(); ++i) {
            if (&row(i) == next) return i;
        }
        return -2;
    }
    // Match number n of the tournament (1 for the first) is being played.
    void atMatch(int kind, int n)
    {
        kept().nextMatch = n + 1;
        career.week->kind = static_cast<quindaro::MatchKind>(kind);
        testing_support::SetRound(career, n);
        testing_support::SetOwnSide(career, kept().side);
        testing_support::SetOpponent(career, row(n - 1).opponent);
    }
    void playLastMinute(const std::string& own, const std::string& opponent)
    {
        EndingRig::playLastMinute(std::stoi(own), std::stoi(opponent));
    }
    void playLastMinuteOfExtraTime(const std::string& own, const std::string& opponent,
                                   std::initializer_list<double> shootOut = {})
    {
        EndingRig::playLastMinuteOfExtraTime(std::stoi(own), std::stoi(opponent), shootOut);
    }
    // The board of this tournament in front: a booking shown, play not
    // back on the match since.
    bool boardShown() const { return !view.tournaments.empty() && view.tournaments.back().which == which; }
    bool atBreak(Break b) const { return view.breakUp && !view.breaks.empty() && view.breaks.back() == b; }
    std::string sheetLineUp() const { return testing_support::SheetWords(career).sheetLineUp(); }
};

// Each booking as the board shows it: the headline, the row's score (a
// shoot-out's totals marked as penalties), the rows opened, the next match
// or the winner, the training box while there is a match to train for; the
// match cleared behind the board.
TEST(TournamentBooking, ScreenRoundOutcomeAndPath)
{
    const booking_cases::Booking cases[] = {
        // national tournament: group, last sixteen (row 3) ... final (row 6)
        {Tournament::National, 1, Path::NinetyMinutes, "2", "0", 0, 0, "Patria vence a Rival0 por 2-0", "2", "0", 1,
         nullptr},
        {Tournament::National, 2, Path::NinetyMinutes, "1", "1", 0, 0, "Patria solo empata 1-1 con Rival1", "1",
         "1", 2, nullptr},
        {Tournament::National, 2, Path::NinetyMinutes, "10", "9", 0, 0, "Patria vence a Rival1 por 10-9", "10", "9",
         2, nullptr},
        {Tournament::National, 2, Path::NinetyMinutes, "2", "10", 0, 0, "Patria pierde ante Rival1 por 2-10", "2",
         "10", 2, nullptr},
        {Tournament::National, 4, Path::NinetyMinutes, "2", "1", 0, 0,
         "Patria vence a Rival3 por 2-1 y pasa a la siguiente ronda", "2", "1", 4, nullptr},
        {Tournament::National, 4, Path::NinetyMinutes, "0", "1", 0, 0,
         "Patria queda fuera tras perder ante Rival3 por 0-1", "0", "1", -1, "Rival6"},
        {Tournament::National, 7, Path::NinetyMinutes, "3", "2", 0, 0, "Patria gana el título tras vencer a Rival6 por 3-2",
         "3", "2", -1, "Patria"},
        {Tournament::National, 5, Path::ExtraTime, "2", "1", 0, 0,
         "Patria vence a Rival4 en la prórroga por 2-1 y pasa a la siguiente ronda", "2", "1", 5, nullptr},
        {Tournament::National, 5, Path::ExtraTime, "1", "2", 0, 0,
         "Patria cae en la prórroga ante Rival4 por 1-2 y queda fuera", "1", "2",
         -1, "Rival6"},
        {Tournament::National, 7, Path::ExtraTime, "10", "9", 0, 0,
         "Patria gana el título en la prórroga ante Rival6 por 10-9", "10", "9", -1, "Patria"},
        {Tournament::National, 6, Path::Penalties, "1", "1", 0.75, 0.2,
         "Patria pasa a la siguiente ronda en los penaltis ante Rival5", "5", "4", 6, nullptr},
        {Tournament::National, 7, Path::Penalties, "1", "1", 0.75, 0.9,
         "Patria pierde la final en los penaltis ante Rival6", "4", "5", -1, "Rival6"},
        // a final lost is told as the final
        {Tournament::National, 7, Path::NinetyMinutes, "0", "2", 0, 0, "Patria pierde la final ante Rival6 por 0-2", "0", "2",
         -1, "Rival6"},
        {Tournament::National, 7, Path::ExtraTime, "1", "2", 0, 0, "Patria pierde la final en la prórroga ante Rival6 por 1-2",
         "1", "2", -1, "Rival6"},
        {Tournament::InterCup, 6, Path::NinetyMinutes, "1", "3", 0, 0, "El Club A pierde la final ante el Equipo5 por 1-3", "1",
         "3", -1, "Equipo5"},
        {Tournament::National, 7, Path::Penalties, "9", "9", 0.0, 0.5,
         "Patria gana el título en los penaltis ante Rival6", "10", "9", -1, "Patria"},
        // international club cup: first round, quarter-final (row 3), semi-final, final (row 5)
        {Tournament::InterCup, 1, Path::NinetyMinutes, "0", "3", 0, 0, "El Club A pierde ante el Equipo0 por 0-3", "0", "3", 1,
         nullptr},
        {Tournament::InterCup, 2, Path::NinetyMinutes, "2", "2", 0, 0, "El Club A solo empata 2-2 con el Equipo1", "2", "2", 2,
         nullptr},
        {Tournament::InterCup, 4, Path::NinetyMinutes, "2", "0", 0, 0,
         "El Club A vence al Equipo3 por 2-0 y pasa a la siguiente ronda", "2", "0", 4, nullptr},
        {Tournament::InterCup, 5, Path::NinetyMinutes, "9", "10", 0, 0,
         "El Club A queda fuera tras perder ante el Equipo4 por 9-10", "9", "10", -1, "Equipo5"},
        {Tournament::InterCup, 6, Path::NinetyMinutes, "1", "0", 0, 0, "El Club A gana el título tras vencer al Equipo5 por 1-0", "1",
         "0", -1, "Club A"},
        {Tournament::InterCup, 5, Path::ExtraTime, "2", "1", 0, 0,
         "El Club A vence al Equipo4 en la prórroga por 2-1 y pasa a la siguiente ronda", "2", "1", 5, nullptr},
        {Tournament::InterCup, 6, Path::ExtraTime, "3", "2", 0, 0, "El Club A gana el título en la prórroga ante el Equipo5 por 3-2", "3", "2",
         -1, "Club A"},
        {Tournament::InterCup, 4, Path::ExtraTime, "0", "1", 0, 0,
         "El Club A cae en la prórroga ante el Equipo3 por 0-1 y queda fuera", "0", "1",
         -1, "Equipo5"},
        {Tournament::InterCup, 4, Path::Penalties, "0", "0", 0.75, 0.1,
         "El Club A pasa a la siguiente ronda en los penaltis ante el Equipo3", "4", "3", 4, nullptr},
        {Tournament::InterCup, 5, Path::Penalties, "0", "0", 0.75, 0.7,
         "El Club A cae en los penaltis ante el Equipo4 y queda fuera", "3", "4", -1,
         "Equipo5"},
        {Tournament::InterCup, 6, Path::Penalties, "2", "2", 0.99, 0.0,
         "El Club A gana el título en los penaltis ante el Equipo5", "7", "6", -1, "Club A"},
    };
    for (const auto& c : cases) {
        TournamentRig t;
        const bool national = c.screen == Tournament::National;
        national ? t.nationalTournament() : t.interCup();
        t.atMatch(national ? 3 : 4, c.match);
        const std::string label = std::string(national ? "wm" : "uicup") + " match " + std::to_string(c.match) + " " +
                                  c.own + ":" + c.opponent;
        switch (c.path) {
        case Path::NinetyMinutes: t.playLastMinute(c.own, c.opponent); break;
        case Path::ExtraTime: t.playLastMinuteOfExtraTime(c.own, c.opponent); break;
        case Path::Penalties:
            // the loser's penalties: r * 4 rounded half to even; the
            // winner: up to 0.5 the own side
            t.playLastMinuteOfExtraTime(c.own, c.opponent, {c.penalties, c.winner});
            ASSERT_TRUE(t.atBreak(Break::ShootOut)) << label;
            t.continueAfterBreak();
            break;
        }
        const int row = c.match - 1;
        auto& kept = t.kept();
        EXPECT_EQ(kept.headline, c.headline) << label;
        // the row's score; a shoot-out's totals say they hold the penalties
        ASSERT_TRUE(t.row(row).score.has_value()) << label;
        EXPECT_EQ(t.row(row).score->own, std::stoi(c.rowOwn)) << label;
        EXPECT_EQ(t.row(row).score->opponent, std::stoi(c.rowOpponent)) << label;
        EXPECT_EQ(t.row(row).score->penalties, c.path == Path::Penalties) << label;
        // the board in front, the verdict only after the third match
        ASSERT_EQ(t.view.tournaments.size(), 1u) << label;
        EXPECT_TRUE(t.boardShown()) << label;
        EXPECT_TRUE(t.view.tournaments.back().booked) << label;
        EXPECT_FALSE(t.view.tournaments.back().verdict.has_value()) << label;
        EXPECT_EQ(t.career.sheet->ownGoals, 0) << label;
        EXPECT_EQ(t.career.sheet->opponentGoals, 0) << label;
        // The match behind the board: after a shoot-out it ends on the
        // extra time played out (the scale the match screen draws from it:
        // tournament_screens_test).
        const bool extraTimeScale = c.path == Path::Penalties;
        EXPECT_EQ(t.career.sheet->extraTime || quindaro::WeeksMatchEnd(t.career) != quindaro::MatchEnd::FullTime,
                  extraTimeScale)
            << label;
        EXPECT_EQ(t.career.match->nextMinute, 1) << label;
        EXPECT_TRUE(t.career.match->nextWeekOffered) << label;
        EXPECT_EQ(t.view.matchShown, c.path != Path::ExtraTime) << label;
        // No row after the next one is opened; none but the played one is scored.
        for (int i = 0; i <= t.finalRow(); ++i) {
            if (i != row) {
                EXPECT_FALSE(t.row(i).score.has_value()) << label << " row " << i;
            }
            if (i > row + 1 && i >= 3) {
                EXPECT_GE(i, kept.rowsShown) << label << " row " << i;
            }
        }
        if (c.nextRow >= 0) {
            EXPECT_EQ(t.career.nationalTeam->goesOn, 1) << label;
            EXPECT_FALSE(kept.over) << label;
            EXPECT_EQ(t.nextRow(), c.nextRow) << label;
            EXPECT_EQ(t.row(c.nextRow).opponentStrength, 60 + c.nextRow) << label;
            // the whole knock-out row, its score empty until it is played
            EXPECT_LT(c.nextRow, kept.rowsShown) << label;
            EXPECT_FALSE(t.row(c.nextRow).score.has_value()) << label;
            EXPECT_TRUE(kept.winner.empty()) << label;
        } else {
            EXPECT_EQ(t.career.nationalTeam->goesOn, 0) << label;
            // the board's button closes it; no next match, nor one to train for
            EXPECT_TRUE(kept.over) << label;
            EXPECT_EQ(kept.winner, c.winnerName) << label;
            EXPECT_EQ(t.nextRow(), -1) << label;
        }
    }
}

// A level knock-out match goes to extra time: nothing is booked yet.
TEST(TournamentBooking, LevelKnockOutMatchGoesToExtraTime)
{
    for (int kind : {3, 4}) {
        TournamentRig t;
        kind == 3 ? t.nationalTournament() : t.interCup();
        t.atMatch(kind, 5);
        t.kept().headline = "antes";
        t.career.week->playerGoals = 1;
        t.playLastMinute("2", "2");
        EXPECT_TRUE(t.atBreak(Break::ExtraTime));
        EXPECT_EQ(t.career.sheet->ownGoals, 2);
        EXPECT_EQ(t.career.sheet->opponentGoals, 2);
        EXPECT_TRUE(t.view.matchShown);
        EXPECT_EQ(t.career.match->periodEnd, 30);
        EXPECT_EQ(t.barTwips(), 15);
        EXPECT_EQ(t.kept().headline, "antes");
        EXPECT_FALSE(t.row(4).score.has_value());
        EXPECT_TRUE(t.view.tournaments.empty());
        EXPECT_EQ(t.career.week->playerGoals, 1);
        // The extra time starts from the break.
        t.quiet(30);
        t.draws({0.75, 0.2});  // still level after 30 minutes: penalties
        t.continueAfterBreak();
        EXPECT_TRUE(t.career.sheet->extraTime);  // the scale of extra time
        EXPECT_TRUE(t.atBreak(Break::ShootOut));
    }
}

// After the third first-round match the points decide, in the message box
// (its picture: tournament_screens_test).
TEST(TournamentBooking, FirstRoundVerdict)
{
    for (const auto& c : kFirstRoundVerdicts) {
        TournamentRig t;
        c.national ? t.nationalTournament() : t.interCup();
        t.atMatch(c.national ? 3 : 4, 3);
        t.kept().points = std::stoi(c.pointsBefore);
        t.playLastMinute(c.own, c.opponent);
        ASSERT_EQ(t.view.tournaments.size(), 1u) << c.text;
        ASSERT_TRUE(t.view.tournaments[0].verdict.has_value()) << c.text;
        const auto& verdict = *t.view.tournaments[0].verdict;
        // The club cup goes by its name: «Copa» alone is the national cup's.
        EXPECT_EQ(verdict.title, c.national ? "Selección nacional" : "Copa Intertoto");
        EXPECT_EQ(verdict.text, c.text);
        EXPECT_TRUE(t.rig.port.told.empty());
        EXPECT_EQ(t.career.nationalTeam->goesOn, c.goesOn ? 1 : 0) << c.text;
        EXPECT_EQ(3 < t.kept().rowsShown, c.goesOn) << c.text;
        EXPECT_EQ(t.kept().over, !c.goesOn) << c.text;
        if (c.goesOn) {
            EXPECT_EQ(t.nextRow(), 3);
        }
        if (!c.goesOn) {
            EXPECT_EQ(t.kept().winner, t.row(t.finalRow()).opponent);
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
        TournamentRig t;
        t.interCup();
        t.atMatch(4, 2);
        t.kept().playerLine = "antes";
        t.kept().playerGoals = 3;
        testing_support::SetLineUp(t.career, c.status);
        t.career.week->playerGoals = static_cast<std::int16_t>(c.goals);
        t.career.match->chances = 2;
        t.playLastMinute("1", "0");
        EXPECT_EQ(t.kept().playerLine, c.playerLine) << c.status;
        EXPECT_EQ(t.kept().playerGoals, 3 + c.goals) << c.status;
        EXPECT_EQ(t.career.week->playerGoals, 0);
        EXPECT_EQ(t.career.match->chances, 0);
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
        TournamentRig t;
        t.interCup();
        t.atMatch(4, 2);
        testing_support::SetLineUp(t.career, "en el banquillo");
        t.playToBreak(c.minute);  // level: he comes on
        ASSERT_EQ(t.sheetLineUp(), "titular");
        t.career.week->playerGoals = static_cast<std::int16_t>(c.goals);
        t.playLastMinute("1", "0");
        EXPECT_EQ(t.kept().playerLine, c.playerLine);
    }
}

// No cup runs (empty title): no points and no line, but the row, the goals
// and the rest; a final booked so never opens a row after the last one.
TEST(TournamentBooking, ClubCupMatchWithoutARunningCup)
{
    TournamentRig t;
    t.interCup();
    t.kept().name = "";
    t.kept().headline = "antes";

    t.atMatch(4, 2);
    t.playLastMinute("1", "1");
    EXPECT_EQ(t.kept().points, 0);
    EXPECT_EQ(t.kept().headline, "antes");
    ASSERT_TRUE(t.row(1).score.has_value());
    EXPECT_EQ(*t.row(1).score, (TournamentState::Score{1, 1, false}));
    ASSERT_EQ(t.nextRow(), 2);
    EXPECT_EQ(t.row(2).opponent, "Equipo2");

    // A level final books its row without extra time and ends the cup.
    t.view.breaks.clear();
    t.atMatch(4, 6);
    t.playLastMinute("2", "2");
    EXPECT_TRUE(t.view.breaks.empty());
    ASSERT_TRUE(t.row(5).score.has_value());
    EXPECT_EQ(*t.row(5).score, (TournamentState::Score{2, 2, false}));
    EXPECT_TRUE(t.kept().over);
    EXPECT_EQ(t.kept().winner, "Equipo5");
    EXPECT_EQ(t.career.nationalTeam->goesOn, 0);
}

// The training before a tournament's match, full or light, for a player of
// the national squad: the club cup's comes off the fitness alone, the
// national tournament's off the trained fitness too, which the training
// screen then shows.
TEST(TournamentBooking, TheTrainingBeforeAMatchComesOffWhatItsTournamentCharges)
{
    const struct {
        Tournament which;
        bool full;
        int fitness, trained;  // after the press, both 60 before
        bool shown;
    } cases[] = {
        {Tournament::InterCup, true, 55, 60, false},
        {Tournament::InterCup, false, 58, 60, false},
        {Tournament::National, true, 55, 55, true},
        {Tournament::National, false, 58, 58, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.which == Tournament::InterCup ? "club cup" : "national") +
                     (c.full ? ", full" : ", light"));
        TournamentRig t;
        c.which == Tournament::InterCup ? t.interCup() : t.nationalTournament();
        t.career.nationalTeam->squadLevel = 2;
        quindaro::SetSkill(t.career, Skill::Fitness, 60);
        quindaro::Training(t.career).trained.at(static_cast<std::size_t>(Skill::Fitness)) = 60;
        const quindaro::TournamentGoneOn on = c.which == Tournament::InterCup
                                                  ? quindaro::GoOnInInterCup(t.career, c.full)
                                                  : quindaro::GoOnInNationalTournament(t.rules(), c.full);
        EXPECT_FALSE(on.closed);
        EXPECT_EQ(quindaro::SkillOf(t.career, Skill::Fitness), c.fitness);
        EXPECT_EQ(quindaro::Training(t.career).trainedValue(Skill::Fitness), c.trained);
        EXPECT_EQ(on.trainingCharged, c.shown);
    }
}

// The whole cup through the board's button: each press sets up the row
// booked next, and the closing press closes the cup (the board and the
// match screen as the player presses it: tournament_screens_test).
TEST(TournamentBooking, CupPlayedThroughItsButton)
{
    TournamentRig t;
    t.interCup();
    t.kept().sideStrength = quindaro::RecordStrength::Of(55);
    const char* scores[6][2] = {{"1", "0"}, {"1", "1"}, {"0", "0"}, {"3", "1"}, {"2", "0"}, {"1", "0"}};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(quindaro::GoOnInInterCup(t.career, true).closed);
        const testing_support::SheetWords sheet(t.career);
        EXPECT_EQ(sheet.sheetCompetition(), "Copa Intertoto");
        EXPECT_EQ(sheet.sheetRound(), std::to_string(n));
        EXPECT_EQ(sheet.sheetOpponent(), "Equipo" + std::to_string(n - 1));
        EXPECT_EQ(t.career.sheet->ownStrength.reckoned(), 55);
        EXPECT_EQ(t.career.sheet->opponentStrength.reckoned(), 59 + n);
        EXPECT_EQ(t.career.week->kind, quindaro::MatchKind::ClubCup);
        EXPECT_TRUE(t.career.match->kickOffOffered);
        EXPECT_EQ(t.kept().nextMatch, n + 1);
        t.playLastMinute(scores[n - 1][0], scores[n - 1][1]);
    }
    EXPECT_EQ(t.kept().points, 5);
    EXPECT_EQ(t.kept().headline, "El Club A gana el título tras vencer al Equipo5 por 1-0");
    EXPECT_TRUE(t.kept().over);
    EXPECT_TRUE(quindaro::GoOnInInterCup(t.career, true).closed);
    EXPECT_EQ(t.career.nationalTeam->goesOn, 1);
    // back at matchday 0, where the cup's end offers the season's first week
    EXPECT_EQ(t.career.week->matchday, 0);
    EXPECT_TRUE(t.career.match->nextWeekOffered);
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
