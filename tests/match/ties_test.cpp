// Ties: the two legs of a European tie and of a national qualifier played
// in one week, extra time, the penalty shoot-out, the national cup, and
// national friendlies.

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include "state/cups.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "support/national_words.h"
#include "full_time_fixture.h"
#include "life/news.h"
#include "match/match_end.h"
#include "season/national_tournament_screen.h"
#include "support/match_sheet.h"
#include "support/tournament_kept.h"
#include "week/weekly_cycle.h"

using match_testing::Ending;

namespace {

struct Tie : Ending {
    Tie()
    {
        g.career.week->kind = quindaro::MatchKind::EuropeanCup;
        g.career.match->secondLegsDue = 1;
        testing_support::SetCompetition(g, "Copa UEFA");
        testing_support::SetRound(g, 2);
        testing_support::SetVenue(g, "Partido fuera de casa");
        g.career.runs->european = quindaro::EuropeanRun::UefaCup;
    }
};

// Away 2 : 1, then lost 0 : 2 at home: 2 : 3 on aggregate, the tie is over.
TEST(EuropeanTie, AwayWinThenHomeLoss)
{
    Tie t;
    t.playLastMinute("2", "1");
    EXPECT_EQ(t.hz.Label5.caption(), "Partido de vuelta");
    EXPECT_EQ(t.g.career.match->secondLegsDue, 0);
    // the home side on top: the opponent, then the own side
    EXPECT_EQ(t.hz.homeGoals.caption(), "1");
    EXPECT_EQ(t.hz.awayGoals.caption(), "2");
    EXPECT_TRUE(t.inFront(t.hz));
    EXPECT_TRUE(t.m.isVisible());
    EXPECT_FALSE(t.m.Command1.visible());
    EXPECT_EQ(t.g.career.match->periodEnd, 45);
    EXPECT_EQ(t.barTwips(), 15);
    EXPECT_EQ(t.g.career.match->nextMinute, 1);

    t.g.career.match->chances = 2;
    t.playSecondLegFirstHalf(true);
    EXPECT_EQ(t.m.Label2[4].caption(), "Partido en casa");
    EXPECT_EQ(t.g.career.match->chances, 0);
    // The second leg goes on from the first leg's score and stops at
    // half-time, the screen between the periods in front.
    EXPECT_EQ(t.m.ownScore.caption(), "2");
    EXPECT_EQ(t.barTwips(), 45 * 123);
    EXPECT_EQ(t.hz.Label5.caption(), "Descanso");
    EXPECT_TRUE(t.inFront(t.hz));

    t.playLastMinute("2", "3");
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_FALSE(t.m.Label2[12].visible());
    EXPECT_EQ(t.hz.Label5.caption(), "Prórroga");
    EXPECT_NE(t.g.career.match->periodEnd, 30);  // no extra time
    EXPECT_EQ(t.m.ownScore.caption(), "2");
    EXPECT_EQ(t.m.opponentScore.caption(), "3");

    // The week's paper reads the sheet's score, the tie's aggregate, the
    // second leg's home side first.
    quindaro::ReportEuropeanMatch(t.g.rules());
    EXPECT_EQ(t.g.career.news->headline, "El Club A queda fuera de Europa ante el Club B con un global de 2-3");
}

// Level on aggregate: extra time, then penalties; the totals end the tie.
TEST(EuropeanTie, LevelAggregateGoesToExtraTimeAndPenalties)
{
    Tie t;
    t.playLastMinute("1", "1");
    t.playSecondLegFirstHalf(false);
    t.playLastMinute("2", "2");
    EXPECT_EQ(t.hz.Label5.caption(), "Prórroga");
    EXPECT_TRUE(t.inFront(t.hz));
    EXPECT_TRUE(t.m.isVisible());
    EXPECT_EQ(t.g.career.match->periodEnd, 30);
    EXPECT_EQ(t.barTwips(), 3690);
    EXPECT_FALSE(t.m.Command1.visible());

    t.quiet(30);
    t.draws({0.5, 0.6});  // the loser scores 2, the opponent wins
    t.hz.Command1.click();
    // Behind the shoot-out the scale stands at the end of extra time.
    EXPECT_EQ(t.m.Label2[11].caption(), "120");
    EXPECT_EQ(t.drawnBarTwips(), 90 * 123);
    EXPECT_EQ(t.hz.Label5.caption(), "Tanda de penaltis");
    EXPECT_EQ(t.hz.ownPenalties.caption(), "4");
    EXPECT_EQ(t.hz.opponentPenalties.caption(), "5");
    EXPECT_EQ(t.hz.Label3.caption(), "Mala suerte: perdéis 2-3 en los penaltis.");
    EXPECT_EQ(t.m.ownScore.caption(), "2");  // the match keeps its score until continued

    t.g.career.match->chanceSide = quindaro::MatchState::ChanceSide::Opponent;
    t.hz.Command1.click();
    EXPECT_EQ(t.m.ownScore.caption(), "4");
    EXPECT_EQ(t.m.opponentScore.caption(), "5");
    EXPECT_TRUE(t.m.Command1.visible());
    // The line of the last chance stays as the extra time left it.
    EXPECT_TRUE(t.m.Label2[12].visible());
    EXPECT_EQ(t.m.chanceSide.caption(), "Club B");
    // The scale keeps the extra time the match went to, played out.
    EXPECT_EQ(t.m.Label2[8].caption(), "90");
    EXPECT_EQ(t.m.Label2[9].caption(), "105");
    EXPECT_EQ(t.m.Label2[11].caption(), "120");
    EXPECT_EQ(t.drawnBarTwips(), 90 * 123);
    EXPECT_FALSE(t.hz.ownPenalties.visible());
    EXPECT_FALSE(t.hz.Label3.visible());
    EXPECT_TRUE(t.inFront(t.m.form));
}

// A decided extra time ends the tie on the match screen.
TEST(EuropeanTie, DecidedExtraTimeEndsTheTie)
{
    Tie t;
    t.g.career.match->secondLegsDue = 0;
    t.playLastMinuteOfExtraTime("10", "9");
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_EQ(t.m.Label2[8].caption(), "90");
    EXPECT_EQ(t.m.Label2[11].caption(), "120");
    EXPECT_EQ(t.drawnBarTwips(), 90 * 123);
    EXPECT_EQ(t.m.ownScore.caption(), "10");
    EXPECT_TRUE(t.m.isVisible());
    EXPECT_NE(t.hz.Label5.caption(), "Tanda de penaltis");
}

// The end of extra time by its score, in a national-cup tie and in a
// European tie's second leg: a win or a defeat ends the tie on the match
// screen at that score, with the next week's button; only a level score
// goes to the penalty shoot-out.
TEST(ExtraTime, ItsScoreEndsTheTieOrGoesToPenalties)
{
    const struct {
        const char* name;
        quindaro::MatchKind kind;
        const char* own;
        const char* opponent;
        bool penalties;
    } cases[] = {
        {"cup tie won", quindaro::MatchKind::Cup, "2", "1", false},
        {"cup tie lost", quindaro::MatchKind::Cup, "1", "2", false},
        {"cup tie level", quindaro::MatchKind::Cup, "1", "1", true},
        {"European tie won", quindaro::MatchKind::EuropeanCup, "3", "2", false},
        {"European tie lost", quindaro::MatchKind::EuropeanCup, "0", "1", false},
        {"European tie level", quindaro::MatchKind::EuropeanCup, "2", "2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tie t;
        t.g.career.match->secondLegsDue = 0;  // a European tie's second leg
        t.g.career.week->kind = c.kind;
        // a shoot-out's draws, should one come: the loser scores 2, we win
        t.playLastMinuteOfExtraTime(c.own, c.opponent, {0.5, 0.2});
        EXPECT_EQ(t.hz.Label5.caption() == "Tanda de penaltis", c.penalties);
        EXPECT_EQ(t.g.career.week->wentToPenalties, c.penalties);  // what the week's report reads
        EXPECT_EQ(t.inFront(t.hz), c.penalties);
        EXPECT_EQ(t.inFront(t.m.form), !c.penalties);
        EXPECT_EQ(t.m.Command1.visible(), !c.penalties);
        EXPECT_EQ(t.m.ownScore.caption(), c.own);
        EXPECT_EQ(t.m.opponentScore.caption(), c.opponent);
        if (c.penalties) {
            EXPECT_EQ(t.hz.Label3.caption(), "¡Qué suerte! Ganáis 2-3 en los penaltis.");  // away
            t.hz.Command1.click();
        }
        EXPECT_EQ(t.rig.platform.random.remaining(), c.penalties ? 0u : 2u);
        EXPECT_EQ(quindaro::WeeksMatchEnd(t.g.career),
                  c.penalties ? quindaro::MatchEnd::Penalties : quindaro::MatchEnd::ExtraTime);
        // The final line says how the tie was decided: the board's score
        // holds the penalties after a shoot-out.
        EXPECT_TRUE(t.m.Command1.visible());
        EXPECT_EQ(t.m.Label2[13].shownText(), c.penalties ? "Final del partido (tras la tanda de penaltis)"
                                                          : "Final del partido (tras la prórroga)");
        // The scale ends on extra time, played out, its «90» where it began.
        EXPECT_EQ(t.m.Label2[8].caption(), "90");
        EXPECT_EQ(t.m.Label2[9].caption(), "105");
        EXPECT_EQ(t.m.Label2[11].caption(), "120");
        EXPECT_EQ(t.drawnBarTwips(), 90 * 123);
    }
}

// Champions-league group pairings (rounds 1 to 3) are two matches worth
// points: the first is booked before the second leg, which starts at 0 : 0;
// a level group pairing has no extra time. From round 4 on, a tie.
TEST(EuropeanTie, ChampionsLeagueGroupPairing)
{
    struct Pairing {
        int round;
        const char* own;
        const char* opponent;
        int points;
        bool extraTimeWhenLevel;
    };
    const Pairing cases[] = {
        {1, "2", "1", 3, false}, {3, "10", "2", 3, false}, {2, "1", "1", 1, false},
        {3, "0", "2", 0, false}, {4, "2", "1", 0, true},
    };
    for (const auto& c : cases) {
        Tie t;
        t.g.career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
        t.g.career.runs->championsPoints = 4;
        t.g.career.runs->championsPointsShown = false;
        testing_support::SetCompetition(t.g, "Liga de Campeones");
        testing_support::SetRound(t.g, c.round);
        const bool group = c.extraTimeWhenLevel == false;
        t.playLastMinute(c.own, c.opponent);
        t.playSecondLegFirstHalf(!group && std::string(c.own) > c.opponent);
        EXPECT_EQ(t.g.career.runs->championsPoints, 4 + c.points) << c.round << " " << c.own;
        EXPECT_TRUE(t.g.career.runs->championsPointsShown);
        EXPECT_EQ(t.m.ownScore.caption(), group ? "0" : c.own) << c.round;

        t.playLastMinute("1", "1");
        EXPECT_EQ(t.hz.Label5.caption(), "Prórroga");
        EXPECT_EQ(t.m.Command1.visible(), !c.extraTimeWhenLevel) << c.round;
        EXPECT_EQ(t.g.career.match->periodEnd == 30, c.extraTimeWhenLevel) << c.round;
    }
}

// In the Copa UEFA, or for a national qualifier, no group points.
TEST(EuropeanTie, NoGroupPointsOutsideTheChampionsLeague)
{
    Tie t;
    t.g.career.runs->championsPoints = 4;
    t.playLastMinute("3", "0");
    t.playSecondLegFirstHalf(true);
    EXPECT_EQ(t.g.career.runs->championsPoints, 4);
    EXPECT_EQ(t.m.ownScore.caption(), "3");
}

// The player's place in the second leg, and his game counted.
TEST(SecondLeg, LineUpAndGamesCounted)
{
    struct LineUp {
        const char* before;
        double draw;  // only drawn for a substituted player
        const char* after;
        bool counted;
    };
    const LineUp cases[] = {
        {"sustituido", 0.5, "en el banquillo", false},   {"sustituido", 0.51, "titular", true},
        {"titular", -1, "titular", true},          {"en la tribuna", -1, "en la tribuna", false},
        {"lesionado", -1, "lesionado", false},
    };
    for (const auto& c : cases) {
        Tie t;
        t.g.career.week->kind = quindaro::MatchKind::NationalTeam;  // a national qualifier counts in column 3
        t.g.career.nationalTeam->match = testing_support::NationalMatchNamed("Partido de clasificación");
        t.g.career.record->games[3] = 4;
        t.g.career.record->careerGames[3] = 20;
        t.playLastMinute("0", "0");
        testing_support::SetLineUp(t.g, c.before);
        if (c.draw >= 0) t.draws({c.draw});
        t.ownChance();  // the second leg stops at its first minute
        t.hz.Command1.click();
        EXPECT_EQ(t.m.lineUpStatus.caption(), c.after) << c.before << " " << c.draw;
        EXPECT_EQ(std::to_string(t.g.career.record->games[3]), c.counted ? "5" : "4") << c.before;
        EXPECT_EQ(std::to_string(t.g.career.record->careerGames[3]), c.counted ? "21" : "20") << c.before;
        EXPECT_EQ(std::to_string(t.g.career.record->games[2]), "0") << c.before;
    }
}

// A player who came on in the first leg at half-time starts the second:
// there he is a starter.
TEST(SecondLeg, ASubstituteOfTheFirstLegStartsTheSecond)
{
    Tie t;
    testing_support::SetLineUp(t.g, "en el banquillo");
    t.playToBreak(45);  // level: he comes on
    ASSERT_EQ(t.m.lineUpStatus.shownText(), "en juego desde el descanso");
    t.playLastMinute("1", "0");
    ASSERT_EQ(t.hz.Label5.caption(), "Partido de vuelta");
    t.ownChance();  // the second leg stops at its first minute
    t.hz.Command1.click();
    EXPECT_EQ(t.m.lineUpStatus.caption(), "titular");
    EXPECT_EQ(t.m.lineUpStatus.shownText(), "titular");
}

// The shoot-out: the loser's penalties k (0 to 4) and the winner's k + 1 on
// top of the level score. The card shows the score once: the level score
// in its box, the shoot-out in the verdict under it, the home side first.
TEST(PenaltyShootOut, TotalsAndVerdict)
{
    struct ShootOut {
        const char* level;
        double penalties, winner;
        const char* own;
        const char* opponent;
        const char* venue;
        const char* top;  // the box's upper side
        const char* verdict;
    };
    const char* home = "Partido en casa";
    const char* away = "Partido fuera de casa";
    const ShootOut cases[] = {
        {"0", 0.0, 0.0, "1", "0", home, "Club A", "¡Qué suerte! Ganáis 1-0 en los penaltis."},
        {"2", 0.99, 0.9, "6", "7", home, "Club A", "Mala suerte: perdéis 4-5 en los penaltis."},
        {"1", 0.125, 0.5, "2", "1", home, "Club A", "¡Qué suerte! Ganáis 1-0 en los penaltis."},
        {"1", 0.5, 0.51, "3", "4", home, "Club A", "Mala suerte: perdéis 2-3 en los penaltis."},
        {"9", 0.0, 0.3, "10", "9", home, "Club A", "¡Qué suerte! Ganáis 1-0 en los penaltis."},
        {"8", 0.3, 0.2, "10", "9", home, "Club A", "¡Qué suerte! Ganáis 2-1 en los penaltis."},
        {"1", 0.99, 0.2, "6", "5", away, "Club B", "¡Qué suerte! Ganáis 4-5 en los penaltis."},
        {"1", 0.5, 0.9, "3", "4", away, "Club B", "Mala suerte: perdéis 3-2 en los penaltis."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        Ending t;
        t.g.career.week->kind = quindaro::MatchKind::Cup;
        testing_support::SetVenue(t.g, c.venue);
        t.playLastMinuteOfExtraTime(c.level, c.level, {c.penalties, c.winner});
        EXPECT_EQ(t.hz.Label5.caption(), "Tanda de penaltis");
        EXPECT_EQ(t.hz.ownPenalties.caption(), c.own) << c.level << " " << c.penalties;
        EXPECT_EQ(t.hz.opponentPenalties.caption(), c.opponent) << c.level << " " << c.penalties;
        EXPECT_EQ(t.hz.sides[0].caption(), c.top);
        EXPECT_EQ(t.hz.homeGoals.caption(), c.level);
        EXPECT_EQ(t.hz.awayGoals.caption(), c.level);
        EXPECT_EQ(t.hz.Label3.caption(), c.verdict);
        EXPECT_TRUE(t.hz.Label3.visible());
        // the totals are kept for the match, not shown a second time
        for (auto* kept : {&t.hz.ownPenalties, &t.hz.opponentPenalties, &t.hz.Label2[2], &t.hz.Label2[3]}) {
            EXPECT_FALSE(kept->visible()) << kept->fullName();
        }
        // the verdict stands in the message box, clear of the band and the score
        EXPECT_TRUE(t.hz.messagePanel.drawn());
        EXPECT_GE(t.hz.Label3.top(), t.hz.messagePanel.top());
        EXPECT_LE(t.hz.Label3.top() + t.hz.Label3.height(), t.hz.messagePanel.top() + t.hz.messagePanel.height());
        EXPECT_TRUE(t.inFront(t.hz));
        EXPECT_EQ(t.m.ownScore.caption(), c.level);
        EXPECT_TRUE(t.sounds().empty());
        // pressed, the box takes the totals, still the home side on top
        t.hz.Command1.click();
        EXPECT_EQ(t.hz.sides[0].caption(), c.top);
        EXPECT_EQ(t.hz.homeGoals.caption(), c.top == std::string("Club A") ? c.own : c.opponent);
        EXPECT_EQ(t.hz.awayGoals.caption(), c.top == std::string("Club A") ? c.opponent : c.own);
    }
}

// The week after a cup tie lost on penalties: the paper says so, not «a
// close defeat» by the totals.
TEST(PenaltyShootOut, TheWeeksPaperSaysTheTieWentToPenalties)
{
    Ending t;
    t.g.career.week->kind = quindaro::MatchKind::Cup;
    t.g.career.cups->cupRound = 2;
    t.g.career.cups->cupTiesWon = 1;
    t.playLastMinuteOfExtraTime("1", "1", {0.5, 0.6});  // the loser scores 2, the opponent wins
    t.hz.Command1.click();
    ASSERT_EQ(t.m.ownScore.caption(), "3");
    ASSERT_EQ(t.m.opponentScore.caption(), "4");
    for (int i = 0; i < 40; ++i) t.draws({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    t.m.Command1.click();
    EXPECT_EQ(t.g.career.news->headline, "El Club A cae en los penaltis ante el Club B y queda fuera de la copa");
}

// A national-cup tie is one match: level means extra time, with the match
// screen hidden behind the screen between the periods.
TEST(NationalCup, LevelMatchGoesToExtraTime)
{
    Ending t;
    t.g.career.week->kind = quindaro::MatchKind::Cup;
    t.playLastMinute("10", "9");
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_TRUE(t.m.isVisible());

    Ending u;
    u.g.career.week->kind = quindaro::MatchKind::Cup;
    u.playLastMinute("4", "4");
    EXPECT_FALSE(u.m.isVisible());
    EXPECT_EQ(u.hz.Label5.caption(), "Prórroga");
    EXPECT_EQ(u.hz.homeGoals.caption(), "4");
    EXPECT_EQ(u.g.career.match->periodEnd, 30);
    EXPECT_EQ(u.barTwips(), 15);
    EXPECT_FALSE(u.m.Command1.visible());
    u.quiet(30);
    u.draws({0.0, 0.0});
    u.hz.Command1.click();
    EXPECT_TRUE(u.m.isVisible());
    EXPECT_EQ(u.hz.Label5.caption(), "Tanda de penaltis");
}

struct NationalMatch : Ending {
    NationalMatch()
    {
        g.career.week->kind = quindaro::MatchKind::NationalTeam;
        g.career.profile->club = "Club A";
        g.career.nextMatch->ownSide = "Patria";
        g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(70);
        g.career.match->clubStrength = 55;
        g.career.nationalTeam->opponent = "Vecino";
        g.career.nationalTeam->opponentStrength = "66";
        g.career.nationalTeam->qualifierPoints = 2;
    }
    void clubRestored()
    {
        EXPECT_EQ(g.career.nextMatch->ownSide, "Club A");
        EXPECT_EQ(g.career.nextMatch->ownStrength.reckoned(), 55);
    }
};

TEST(NationalMatch, FriendlyBooksNoPoints)
{
    NationalMatch t;
    t.g.career.nationalTeam->match = testing_support::NationalMatchNamed("Partido amistoso");
    t.g.career.match->secondLegsDue = 1;
    t.playLastMinute("3", "0");
    EXPECT_EQ(std::to_string(t.g.career.nationalTeam->qualifierPoints), "2");
    EXPECT_EQ(t.g.career.nationalTeam->opponent.value_or(""), "-");
    EXPECT_EQ(t.g.career.nationalTeam->opponentStrength, "-");
    t.clubRestored();
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_EQ(t.m.ownScore.caption(), "3");
    EXPECT_NE(t.hz.Label5.caption(), "Partido de vuelta");
}

// Both legs of a qualifier count by themselves; scores compare as numbers.
TEST(NationalMatch, QualifierBooksEachLeg)
{
    struct Legs {
        const char* first[2];
        const char* second[2];
        const char* points;
    };
    const Legs cases[] = {
        {{"1", "0"}, {"2", "1"}, "8"}, {{"1", "0"}, {"0", "0"}, "6"}, {{"0", "0"}, {"0", "3"}, "3"},
        {{"10", "9"}, {"2", "10"}, "5"},
    };
    for (const auto& c : cases) {
        NationalMatch t;
        t.g.career.nationalTeam->match = testing_support::NationalMatchNamed("");  // any caption but a friendly's is a qualifier
        t.g.career.match->secondLegsDue = 1;
        t.playLastMinute(c.first[0], c.first[1]);
        EXPECT_EQ(t.hz.Label5.caption(), "Partido de vuelta");
        EXPECT_EQ(t.hz.homeGoals.caption(), c.first[0]);
        EXPECT_EQ(t.m.ownScore.caption(), "0");
        EXPECT_EQ(t.m.opponentScore.caption(), "0");
        EXPECT_EQ(t.g.career.match->secondLegsDue, 0);
        EXPECT_FALSE(t.m.Command1.visible());
        EXPECT_EQ(t.g.career.nationalTeam->opponent.value_or(""), "Vecino");
        t.clubRestored();

        t.playSecondLegFirstHalf(false);
        EXPECT_EQ(t.m.ownScore.caption(), "0");
        t.playLastMinute(c.second[0], c.second[1]);
        EXPECT_EQ(std::to_string(t.g.career.nationalTeam->qualifierPoints), c.points) << c.first[0] << ":" << c.first[1];
        EXPECT_EQ(t.g.career.nationalTeam->opponent.value_or(""), "-");
        EXPECT_TRUE(t.m.Command1.visible());
        EXPECT_EQ(t.m.ownScore.caption(), c.second[0]);
        t.clubRestored();
    }
}

// A national-team match while a tournament runs belongs to it.
TEST(NationalMatch, DuringATournamentItIsBookedThere)
{
    NationalMatch t;
    testing_support::Kept(t.g.career, *t.g.nationalTournamentScreen).name = "Mundial";
    testing_support::Kept(t.g.career, *t.g.nationalTournamentScreen).nextMatch = 2;
    testing_support::SetRound(t.g, 1);
    t.playLastMinute("1", "0");
    EXPECT_EQ(t.g.nationalTournamentScreen->points.caption(), "3");
    EXPECT_EQ(std::to_string(t.g.career.nationalTeam->qualifierPoints), "2");
    EXPECT_EQ(t.g.career.nationalTeam->opponent.value_or(""), "Vecino");
    EXPECT_TRUE(t.g.nationalTournamentScreen->isVisible());
}

}  // namespace
