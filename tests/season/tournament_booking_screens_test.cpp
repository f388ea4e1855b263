// A match booked into either tournament board as the board and the match
// screen show it, extra time and the first round's verdict among them (its
// rules: tournament_booking_test).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "career/season_words.h"
#include "life/health_countdown.h"
#include "match/booking_cases.h"
#include "match/full_time_fixture.h"
#include "match/tournament_booking.h"
#include "platform/text.h"
#include "season/inter_cup_setup.h"
#include "season/national_tournament.h"
#include "season/national_tournament_setup.h"
#include "season/tournament_presses.h"
#include "season/tournament_selection.h"
#include "state/match_kind.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "support/game_rig.h"
#include "support/match_parts.h"
#include "support/match_sheet.h"
#include "support/tournament_kept.h"
#include "training/skills.h"
#include "training/training.h"


namespace booking_screens {

using match_testing::TournamentEnding;
using quindaro::TournamentScreen;

using booking_cases::Path;
using booking_cases::kFirstRoundVerdicts;
using quindaro::Tournament;

TournamentScreen& ScreenOf(TournamentEnding& t, Tournament s)
{
    return s == Tournament::National ? static_cast<TournamentScreen&>(*t.g.nationalTournamentScreen) : *t.g.interCupScreen;
}

// A board's training box: the question, its options, the skills and the
// panel they stand on.
std::vector<const platform::Control*> TrainingBox(TournamentEnding& t, Tournament s)
{
    if (s == Tournament::National) {
        auto& wm = *t.g.nationalTournamentScreen;
        return {&wm.Shape1,     &wm.Frame1,     &wm.fullTraining[0],    &wm.lightTraining,        &wm.fitness,       &wm.skillTotal,
                &wm.Label4[0], &wm.Label4[1], &wm.Label4[2], &wm.Label4[3], &wm.Label4[4]};
    }
    auto& cup = *t.g.interCupScreen;
    return {&cup.trainingPanel, &cup.Shape3[1], &cup.Frame1,    &cup.fullTraining[0],   &cup.lightTraining[1],   &cup.fitness,
            &cup.skillTotal,           &cup.Label2[35], &cup.Label1[5], &cup.Label1[4], &cup.Label1[0], &cup.Label1[3]};
}

TEST(TournamentBookingScreens, TheBoardAndTheMatchScreenAfterABooking)
{
    // one of each path and outcome, from the booking's table
    // (tournament_booking_test)
    const booking_cases::Booking cases[] = {
        {Tournament::InterCup, 1, Path::NinetyMinutes, "0", "3", 0, 0, "El Club A pierde ante el Equipo0 por 0-3", "0", "3", 1,
         nullptr},
        {Tournament::National, 4, Path::NinetyMinutes, "2", "1", 0, 0,
         "Patria vence a Rival3 por 2-1 y pasa a la siguiente ronda", "2", "1", 4, nullptr},
        {Tournament::National, 5, Path::ExtraTime, "1", "2", 0, 0,
         "Patria cae en la prórroga ante Rival4 por 1-2 y queda fuera", "1", "2",
         -1, "Rival6"},
        {Tournament::InterCup, 5, Path::ExtraTime, "2", "1", 0, 0,
         "El Club A vence al Equipo4 en la prórroga por 2-1 y pasa a la siguiente ronda", "2", "1", 5, nullptr},
        {Tournament::InterCup, 4, Path::Penalties, "0", "0", 0.75, 0.1,
         "El Club A pasa a la siguiente ronda en los penaltis ante el Equipo3", "4", "3", 4, nullptr},
        {Tournament::National, 7, Path::Penalties, "1", "1", 0.75, 0.9,
         "Patria pierde la final en los penaltis ante Rival6", "4", "5", -1, "Rival6"},
    };
    for (const auto& c : cases) {
        TournamentEnding t;
        const bool national = c.screen == Tournament::National;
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
TEST(TournamentBookingScreens, LevelKnockOutMatchGoesToExtraTime)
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
TEST(TournamentBookingScreens, FirstRoundVerdictInTheMessageBox)
{
    for (const auto& c : kFirstRoundVerdicts) {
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

// The whole cup through the screen's button: each press sets up the row
// booked next, and the closing button closes the cup.
TEST(TournamentBookingScreens, CupPlayedThroughItsButton)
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

// Either board coming up shows the fitness and the skill total as they
// stand, and writes nothing of the career.
TEST(TournamentBoard, ComingUpShowsTheSkillsAndWritesNothing)
{
    for (const Tournament s : {Tournament::National, Tournament::InterCup}) {
        SCOPED_TRACE(s == Tournament::National ? "national tournament" : "club cup");
        testing_support::GameRig rig;
        rig.startCareer();
        auto& g = rig.g();
        testing_support::PlantSkill(g, 5, 77);  // fitness
        testing_support::PlantSkillTotal(g, 310, {5});
        const quindaro::Career before = g.career;
        TournamentScreen& board = s == Tournament::National ? static_cast<TournamentScreen&>(*g.nationalTournamentScreen)
                                                        : *g.interCupScreen;
        board.show();
        g.stage().settle();
        EXPECT_TRUE(g.career == before) << "the board's activation wrote into the career";
        const auto& fitness = s == Tournament::National ? g.nationalTournamentScreen->fitness : g.interCupScreen->fitness;
        const auto& total = s == Tournament::National ? g.nationalTournamentScreen->skillTotal : g.interCupScreen->skillTotal;
        EXPECT_EQ(fitness.caption(), "77");
        EXPECT_EQ(total.caption(), "310");
    }
}

}  // namespace booking_screens
