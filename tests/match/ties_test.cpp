// Ties: the two legs of a European tie and of a national qualifier played
// in one week, extra time, the penalty shoot-out, the national cup, and
// national friendlies, on the match engine alone: the sheet, the break and
// what the engine tells its view. (The match screen's scale and final line
// and the break screen's shoot-out card: match/between_periods_test.)

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

#include "match/match_end.h"
#include "match/tournament_booking.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "state/tournaments.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"
#include "support/national_words.h"
#include "support/recording_view.h"
#include "tie_cases.h"
#include "week/weekly_cycle.h"

using Break = quindaro::MatchSheetState::Break;
using quindaro::MatchState;

namespace {

// A match about to end, read as the break screen and the match screen
// show it.
struct Ending : testing_support::EndingRig {
    void playLastMinute(const std::string& own, const std::string& opponent)
    {
        EndingRig::playLastMinute(std::stoi(own), std::stoi(opponent));
    }
    void playLastMinuteOfExtraTime(const std::string& own, const std::string& opponent,
                                   std::initializer_list<double> shootOut = {})
    {
        EndingRig::playLastMinuteOfExtraTime(std::stoi(own), std::stoi(opponent), shootOut);
    }
    // The same, seen by another view: the break's score as it was shown.
    void playLastMinute(const std::string& own, const std::string& opponent, quindaro::MatchView& seenBy)
    {
        score(std::stoi(own), std::stoi(opponent));
        career.match->kickoffDone = 1;
        career.match->nextMinute = 90;
        career.match->periodEnd = 90;
        career.match->minuteTwips = 89 * 123;
        quiet(1);
        quindaro::PlayMinutes(rules(), seenBy);
    }
    // The second leg is played from the break up to its half-time; a lead
    // at half-time costs the break one draw.
    void playSecondLegFirstHalf(bool leadingAtHalfTime)
    {
        quiet(45);
        if (leadingAtHalfTime) draws({0.99});
        continueAfterBreak();
    }
    Break phase() const { return career.sheet->breakPhase; }
    // The break in front, or the match.
    bool breakInFront() const { return view.breakUp; }
    bool matchInFront() const { return !view.breakUp && view.matchShown; }
    bool away() const { return career.sheet->venue == quindaro::SheetVenue::Away; }
    // The break's score and sides, the home side's first.
    std::string homeGoals() const { return std::to_string(away() ? career.sheet->opponentGoals : career.sheet->ownGoals); }
    std::string awayGoals() const { return std::to_string(away() ? career.sheet->ownGoals : career.sheet->opponentGoals); }
    std::string homeSide() const { return away() ? career.sheet->opponent : career.sheet->ownSide; }
    std::string ownGoals() const { return std::to_string(career.sheet->ownGoals); }
    std::string opponentGoals() const { return std::to_string(career.sheet->opponentGoals); }
    std::string sheetLineUp() const { return testing_support::SheetWords(career).sheetLineUp(); }
    // A chance's line stands under the match.
    bool chanceLine() const { return career.match->chanceSide != MatchState::ChanceSide::None; }
};

struct Tie : Ending {
    Tie()
    {
        career.week->kind = quindaro::MatchKind::EuropeanCup;
        career.match->secondLegsDue = 1;
        testing_support::SetCompetition(career, "Copa UEFA");
        testing_support::SetRound(career, 2);
        testing_support::SetVenue(career, "Partido fuera de casa");
        career.runs->european = quindaro::EuropeanRun::UefaCup;
    }
};

// Away 2 : 1, then lost 0 : 2 at home: 2 : 3 on aggregate, the tie is over.
TEST(EuropeanTie, AwayWinThenHomeLoss)
{
    Tie t;
    t.playLastMinute("2", "1");
    EXPECT_EQ(t.phase(), Break::SecondLeg);
    EXPECT_EQ(t.career.match->secondLegsDue, 0);
    // the home side on top: the opponent, then the own side
    EXPECT_EQ(t.homeGoals(), "1");
    EXPECT_EQ(t.awayGoals(), "2");
    EXPECT_TRUE(t.breakInFront());
    EXPECT_TRUE(t.view.matchShown);
    EXPECT_FALSE(t.career.match->nextWeekOffered);
    EXPECT_EQ(t.career.match->periodEnd, 45);
    EXPECT_EQ(t.barTwips(), 15);
    EXPECT_EQ(t.career.match->nextMinute, 1);

    t.career.match->chances = 2;
    t.playSecondLegFirstHalf(true);
    EXPECT_EQ(t.career.sheet->venue, quindaro::SheetVenue::Home);
    EXPECT_EQ(t.career.match->chances, 0);
    // The second leg goes on from the first leg's score and stops at
    // half-time, the break in front.
    EXPECT_EQ(t.ownGoals(), "2");
    EXPECT_EQ(t.barTwips(), 45 * 123);
    EXPECT_EQ(t.phase(), Break::HalfTime);
    EXPECT_TRUE(t.breakInFront());

    t.playLastMinute("2", "3");
    EXPECT_TRUE(t.career.match->nextWeekOffered);
    EXPECT_FALSE(t.chanceLine());
    EXPECT_EQ(t.phase(), Break::ExtraTime);
    EXPECT_NE(t.career.match->periodEnd, 30);  // no extra time
    EXPECT_EQ(t.ownGoals(), "2");
    EXPECT_EQ(t.opponentGoals(), "3");

    // The week's paper reads the sheet's score, the tie's aggregate, the
    // second leg's home side first.
    quindaro::ReportEuropeanMatch(t.rules());
    EXPECT_EQ(t.career.news->headline, "El Club A queda fuera de Europa ante el Club B con un global de 2-3");
}

// Level on aggregate: extra time, then penalties; the totals end the tie.
TEST(EuropeanTie, LevelAggregateGoesToExtraTimeAndPenalties)
{
    Tie t;
    t.playLastMinute("1", "1");
    t.playSecondLegFirstHalf(false);
    t.playLastMinute("2", "2");
    EXPECT_EQ(t.phase(), Break::ExtraTime);
    EXPECT_TRUE(t.breakInFront());
    EXPECT_TRUE(t.view.matchShown);
    EXPECT_EQ(t.career.match->periodEnd, 30);
    EXPECT_EQ(t.barTwips(), 3690);
    EXPECT_FALSE(t.career.match->nextWeekOffered);

    t.quiet(30);
    t.draws({0.5, 0.6});  // the loser scores 2, the opponent wins
    t.continueAfterBreak();
    EXPECT_EQ(t.phase(), Break::ShootOut);
    EXPECT_EQ(t.career.sheet->shootOutOwn, 4);
    EXPECT_EQ(t.career.sheet->shootOutOpponent, 5);
    EXPECT_EQ(t.career.match->shootOutVerdict, "Mala suerte: perdéis 2-3 en los penaltis.");
    EXPECT_EQ(t.ownGoals(), "2");  // the match keeps its score until continued
    EXPECT_EQ(quindaro::WeeksMatchEnd(t.career), quindaro::MatchEnd::Penalties);

    t.career.match->chanceSide = MatchState::ChanceSide::Opponent;
    t.continueAfterBreak();
    EXPECT_EQ(t.ownGoals(), "4");
    EXPECT_EQ(t.opponentGoals(), "5");
    EXPECT_TRUE(t.career.match->nextWeekOffered);
    // The line of the last chance stays as the extra time left it.
    EXPECT_TRUE(t.chanceLine());
    EXPECT_EQ(t.career.match->chanceSide, MatchState::ChanceSide::Opponent);
    EXPECT_EQ(t.career.sheet->opponent, "Club B");
    // The match ends on the extra time it went to, played out.
    EXPECT_EQ(quindaro::WeeksMatchEnd(t.career), quindaro::MatchEnd::Penalties);
    EXPECT_TRUE(t.matchInFront());
}

// A decided extra time ends the tie on the match screen.
TEST(EuropeanTie, DecidedExtraTimeEndsTheTie)
{
    Tie t;
    t.career.match->secondLegsDue = 0;
    t.playLastMinuteOfExtraTime("10", "9");
    EXPECT_TRUE(t.career.match->nextWeekOffered);
    EXPECT_EQ(quindaro::WeeksMatchEnd(t.career), quindaro::MatchEnd::ExtraTime);  // the scale of extra time
    EXPECT_EQ(t.ownGoals(), "10");
    EXPECT_TRUE(t.view.matchShown);
    EXPECT_NE(t.phase(), Break::ShootOut);
}

// The end of extra time by its score, in a national-cup tie and in a
// European tie's second leg: a win or a defeat ends the tie on the match
// screen at that score, with the next week's button; only a level score
// goes to the penalty shoot-out.
TEST(ExtraTime, ItsScoreEndsTheTieOrGoesToPenalties)
{
    for (const auto& c : tie_cases::kExtraTimeEnds) {
        SCOPED_TRACE(c.name);
        Tie t;
        t.career.match->secondLegsDue = 0;  // a European tie's second leg
        t.career.week->kind = c.kind;
        // a shoot-out's draws, should one come: the loser scores 2, we win
        t.playLastMinuteOfExtraTime(c.own, c.opponent, {0.5, 0.2});
        EXPECT_EQ(t.phase() == Break::ShootOut, c.penalties);
        EXPECT_EQ(t.career.week->wentToPenalties, c.penalties);  // what the week's report reads
        EXPECT_EQ(t.breakInFront(), c.penalties);
        EXPECT_EQ(t.matchInFront(), !c.penalties);
        EXPECT_EQ(t.career.match->nextWeekOffered, !c.penalties);
        EXPECT_EQ(t.ownGoals(), c.own);
        EXPECT_EQ(t.opponentGoals(), c.opponent);
        if (c.penalties) {
            EXPECT_EQ(t.career.match->shootOutVerdict, "¡Qué suerte! Ganáis 2-3 en los penaltis.");  // away
            t.continueAfterBreak();
        }
        EXPECT_EQ(t.rig.random.remaining(), c.penalties ? 0u : 2u);
        // How the tie was decided: the final line and the scale read it.
        EXPECT_EQ(quindaro::WeeksMatchEnd(t.career),
                  c.penalties ? quindaro::MatchEnd::Penalties : quindaro::MatchEnd::ExtraTime);
        EXPECT_TRUE(t.career.match->nextWeekOffered);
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
        t.career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
        t.career.runs->championsPoints = 4;
        t.career.runs->championsPointsShown = false;
        testing_support::SetCompetition(t.career, "Liga de Campeones");
        testing_support::SetRound(t.career, c.round);
        const bool group = c.extraTimeWhenLevel == false;
        t.playLastMinute(c.own, c.opponent);
        t.playSecondLegFirstHalf(!group && std::string(c.own) > c.opponent);
        EXPECT_EQ(t.career.runs->championsPoints, 4 + c.points) << c.round << " " << c.own;
        EXPECT_TRUE(t.career.runs->championsPointsShown);
        EXPECT_EQ(t.ownGoals(), group ? "0" : c.own) << c.round;

        t.playLastMinute("1", "1");
        EXPECT_EQ(t.phase(), Break::ExtraTime);
        EXPECT_EQ(t.career.match->nextWeekOffered, !c.extraTimeWhenLevel) << c.round;
        EXPECT_EQ(t.career.match->periodEnd == 30, c.extraTimeWhenLevel) << c.round;
    }
}

// In the Copa UEFA, or for a national qualifier, no group points.
TEST(EuropeanTie, NoGroupPointsOutsideTheChampionsLeague)
{
    Tie t;
    t.career.runs->championsPoints = 4;
    t.playLastMinute("3", "0");
    t.playSecondLegFirstHalf(true);
    EXPECT_EQ(t.career.runs->championsPoints, 4);
    EXPECT_EQ(t.ownGoals(), "3");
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
        t.career.week->kind = quindaro::MatchKind::NationalTeam;  // a national qualifier counts in column 3
        t.career.nationalTeam->match = testing_support::NationalMatchNamed("Partido de clasificación");
        t.career.record->games[3] = 4;
        t.career.record->careerGames[3] = 20;
        t.playLastMinute("0", "0");
        testing_support::SetLineUp(t.career, c.before);
        if (c.draw >= 0) t.draws({c.draw});
        t.ownChance();  // the second leg stops at its first minute
        t.continueAfterBreak();
        // as the match screen shows him: in his place from the start
        EXPECT_EQ(t.sheetLineUp(), c.after) << c.before << " " << c.draw;
        EXPECT_EQ(t.career.sheet->cameOnAt, 0) << c.before << " " << c.draw;
        EXPECT_EQ(std::to_string(t.career.record->games[3]), c.counted ? "5" : "4") << c.before;
        EXPECT_EQ(std::to_string(t.career.record->careerGames[3]), c.counted ? "21" : "20") << c.before;
        EXPECT_EQ(std::to_string(t.career.record->games[2]), "0") << c.before;
    }
}

// A player who came on in the first leg at half-time starts the second:
// there he is a starter.
TEST(SecondLeg, ASubstituteOfTheFirstLegStartsTheSecond)
{
    Tie t;
    testing_support::SetLineUp(t.career, "en el banquillo");
    t.playToBreak(45);  // level: he comes on
    ASSERT_EQ(t.sheetLineUp(), "titular");
    ASSERT_EQ(t.career.sheet->cameOnAt, 45);  // «en juego desde el descanso»
    t.playLastMinute("1", "0");
    ASSERT_EQ(t.phase(), Break::SecondLeg);
    t.ownChance();  // the second leg stops at its first minute
    t.continueAfterBreak();
    EXPECT_EQ(t.sheetLineUp(), "titular");
    EXPECT_EQ(t.career.sheet->cameOnAt, 0);
}

// The shoot-out: the loser's penalties k (0 to 4) and the winner's k + 1 on
// top of the level score. The break keeps the level score until its
// button, the shoot-out's totals beside it and its verdict, the home side
// first.
TEST(PenaltyShootOut, TotalsAndVerdict)
{
    for (const auto& c : tie_cases::kShootOuts) {
        SCOPED_TRACE(c.verdict);
        Ending t;
        t.career.week->kind = quindaro::MatchKind::Cup;
        testing_support::SetVenue(t.career, c.venue);
        t.playLastMinuteOfExtraTime(c.level, c.level, {c.penalties, c.winner});
        EXPECT_EQ(t.phase(), Break::ShootOut);
        EXPECT_EQ(std::to_string(t.career.sheet->shootOutOwn), c.own) << c.level << " " << c.penalties;
        EXPECT_EQ(std::to_string(t.career.sheet->shootOutOpponent), c.opponent) << c.level << " " << c.penalties;
        EXPECT_EQ(t.homeSide(), c.top);
        EXPECT_EQ(t.homeGoals(), c.level);
        EXPECT_EQ(t.awayGoals(), c.level);
        EXPECT_EQ(t.career.match->shootOutVerdict, c.verdict);
        EXPECT_TRUE(t.breakInFront());
        EXPECT_EQ(t.ownGoals(), c.level);
        EXPECT_TRUE(t.sounds().empty());
        // pressed, the score takes the totals, still the home side on top
        t.continueAfterBreak();
        EXPECT_EQ(t.homeSide(), c.top);
        EXPECT_EQ(t.homeGoals(), c.top == std::string("Club A") ? c.own : c.opponent);
        EXPECT_EQ(t.awayGoals(), c.top == std::string("Club A") ? c.opponent : c.own);
    }
}

// The week after a cup tie lost on penalties: the paper says so, not «a
// close defeat» by the totals.
TEST(PenaltyShootOut, TheWeeksPaperSaysTheTieWentToPenalties)
{
    Ending t;
    t.career.week->kind = quindaro::MatchKind::Cup;
    t.career.cups->cupRound = 2;
    t.career.cups->cupTiesWon = 1;
    t.playLastMinuteOfExtraTime("1", "1", {0.5, 0.6});  // the loser scores 2, the opponent wins
    t.continueAfterBreak();
    ASSERT_EQ(t.ownGoals(), "3");
    ASSERT_EQ(t.opponentGoals(), "4");
    for (int i = 0; i < 40; ++i) t.draws({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    ASSERT_TRUE(t.career.match->nextWeekOffered);
    quindaro::PlayWeek(t.rules());  // the next week's button
    EXPECT_EQ(t.career.news->headline, "El Club A cae en los penaltis ante el Club B y queda fuera de la copa");
}

// A national-cup tie is one match: level means extra time, with the match
// screen hidden behind the screen between the periods.
TEST(NationalCup, LevelMatchGoesToExtraTime)
{
    Ending t;
    t.career.week->kind = quindaro::MatchKind::Cup;
    t.playLastMinute("10", "9");
    EXPECT_TRUE(t.career.match->nextWeekOffered);
    EXPECT_TRUE(t.view.matchShown);

    Ending u;
    u.career.week->kind = quindaro::MatchKind::Cup;
    u.playLastMinute("4", "4");
    EXPECT_FALSE(u.view.matchShown);
    EXPECT_EQ(u.phase(), Break::ExtraTime);
    EXPECT_EQ(u.homeGoals(), "4");
    EXPECT_EQ(u.career.match->periodEnd, 30);
    EXPECT_EQ(u.barTwips(), 15);
    EXPECT_FALSE(u.career.match->nextWeekOffered);
    u.quiet(30);
    u.draws({0.0, 0.0});
    u.continueAfterBreak();
    EXPECT_TRUE(u.view.matchShown);
    EXPECT_EQ(u.phase(), Break::ShootOut);
}

struct NationalMatch : Ending {
    NationalMatch()
    {
        career.week->kind = quindaro::MatchKind::NationalTeam;
        career.profile->club = "Club A";
        career.nextMatch->ownSide = "Patria";
        career.nextMatch->ownStrength = quindaro::RecordStrength::Of(70);
        career.match->clubStrength = 55;
        career.nationalTeam->opponent = "Vecino";
        career.nationalTeam->opponentStrength = "66";
        career.nationalTeam->qualifierPoints = 2;
    }
    void clubRestored()
    {
        EXPECT_EQ(career.nextMatch->ownSide, "Club A");
        EXPECT_EQ(career.nextMatch->ownStrength.reckoned(), 55);
    }
};

TEST(NationalMatch, FriendlyBooksNoPoints)
{
    NationalMatch t;
    t.career.nationalTeam->match = testing_support::NationalMatchNamed("Partido amistoso");
    t.career.match->secondLegsDue = 1;
    t.playLastMinute("3", "0");
    EXPECT_EQ(std::to_string(t.career.nationalTeam->qualifierPoints), "2");
    EXPECT_EQ(t.career.nationalTeam->opponent.value_or(""), "-");
    EXPECT_EQ(t.career.nationalTeam->opponentStrength, "-");
    t.clubRestored();
    EXPECT_TRUE(t.career.match->nextWeekOffered);
    EXPECT_EQ(t.ownGoals(), "3");
    EXPECT_NE(t.phase(), Break::SecondLeg);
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
        t.career.nationalTeam->match = testing_support::NationalMatchNamed("");  // any caption but a friendly's is a qualifier
        t.career.match->secondLegsDue = 1;
        testing_support::RecordingView shown(t.career);
        t.playLastMinute(c.first[0], c.first[1], shown);
        EXPECT_EQ(t.phase(), Break::SecondLeg);
        // the break shows the first leg's score (at home: the own side's on
        // top), the sheet starts the second at 0 : 0
        ASSERT_EQ(shown.breaks.size(), 1u);
        EXPECT_EQ(shown.breaks[0].phase, Break::SecondLeg);
        EXPECT_EQ(t.career.sheet->venue, quindaro::SheetVenue::Home);
        EXPECT_EQ(std::to_string(shown.breaks[0].ownGoals), c.first[0]);
        EXPECT_EQ(t.ownGoals(), "0");
        EXPECT_EQ(t.opponentGoals(), "0");
        EXPECT_EQ(t.career.match->secondLegsDue, 0);
        EXPECT_FALSE(t.career.match->nextWeekOffered);
        EXPECT_EQ(t.career.nationalTeam->opponent.value_or(""), "Vecino");
        t.clubRestored();

        t.playSecondLegFirstHalf(false);
        EXPECT_EQ(t.ownGoals(), "0");
        t.playLastMinute(c.second[0], c.second[1]);
        EXPECT_EQ(std::to_string(t.career.nationalTeam->qualifierPoints), c.points) << c.first[0] << ":" << c.first[1];
        EXPECT_EQ(t.career.nationalTeam->opponent.value_or(""), "-");
        EXPECT_TRUE(t.career.match->nextWeekOffered);
        EXPECT_EQ(t.ownGoals(), c.second[0]);
        t.clubRestored();
    }
}

// A national-team match while a tournament runs belongs to it.
TEST(NationalMatch, DuringATournamentItIsBookedThere)
{
    NationalMatch t;
    auto& tournament = quindaro::StateOf(t.career, quindaro::Tournament::National);
    tournament.name = "Mundial";
    tournament.nextMatch = 2;
    testing_support::SetRound(t.career, 1);
    t.playLastMinute("1", "0");
    EXPECT_EQ(tournament.points, 3);
    EXPECT_EQ(std::to_string(t.career.nationalTeam->qualifierPoints), "2");
    EXPECT_EQ(t.career.nationalTeam->opponent.value_or(""), "Vecino");
    ASSERT_EQ(t.view.tournaments.size(), 1u);
    EXPECT_EQ(t.view.tournaments[0].which, quindaro::Tournament::National);
}

}  // namespace
