// The screen between the periods: its look, and what its button does in each
// phase; a tie's legs, extra time and shoot-out as it and the match screen
// show them (the ties' rules: ties_test).

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/message_box.h"
#include "frame/pictures.h"
#include "match/between_periods_screen.h"
#include "full_time_fixture.h"
#include "match/match_end.h"
#include "match_fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "support/match_sheet.h"
#include "tie_cases.h"
#include "week/weekly_cycle.h"

using match_testing::Match;

namespace {

// The break whose title the screen shows, into the career and onto the screen.
void SetPhase(quindaro::Game& g, std::string_view title)
{
    using B = quindaro::MatchSheetState::Break;
    const std::pair<std::string_view, B> phases[] = {{"Descanso", B::HalfTime},
                                                     {"Recta final", B::FinalPhase},
                                                     {"Prórroga", B::ExtraTime},
                                                     {"Partido de vuelta", B::SecondLeg},
                                                     {"Tanda de penaltis", B::ShootOut}};
    for (const auto& [shown, phase] : phases) {
        if (shown == title) g.career.sheet->breakPhase = phase;
    }
    g.betweenPeriodsScreen->ShowPhase();
    ASSERT_EQ(g.betweenPeriodsScreen->Label5.caption(), title);
}

TEST(BetweenPeriods, LooksAsDesigned)
{
    Match t;
    auto& hz = *t.g.betweenPeriodsScreen;
    EXPECT_EQ(hz.picture(), std::string(quindaro::pic::kBreakBack.file));
    EXPECT_EQ(hz.width(), 1024);
    EXPECT_EQ(hz.height(), 768);

    const struct {
        platform::Label* label;
        int left, top, width, height;
        const char* font;
        double size;
        bool bold;
        const char* caption;
        bool visible;
    } fields[] = {
        {&hz.Label5, 336, 56, 305, 41, "Arial", 20.25, true, "Descanso", true},
        {&hz.scoreHeading, 434, 168, 153, 25, "Verdana", 14.25, false, "Marcador", true},
        {&hz.sides[0], 364, 203, 229, 33, "Arial", 12, false, "", true},  // the longest club name fits
        {&hz.homeGoals, 595, 203, 41, 33, "Verdana", 14.25, false, "0", true},
        {&hz.minus, 462, 238, 41, 25, "Arial", 14.25, false, "-", false},
        {&hz.sides[1], 364, 266, 229, 33, "Arial", 12, false, "", true},
        {&hz.awayGoals, 595, 266, 41, 33, "Verdana", 14.25, false, "0", true},
        {&hz.Label1, 301, 420, 361, 121, "Arial", 20.25, true, "", true},
        {&hz.Label3, 301, 420, 361, 121, "Arial", 20.25, true, "Resultado final", false},  // a shoot-out's verdict
        {&hz.Label2[2], 357, 441, 229, 33, "Arial", 12, true, "", false},
        {&hz.ownPenalties, 595, 441, 41, 33, "Arial", 14.25, false, "0", false},
        {&hz.Label2[3], 357, 490, 229, 33, "Arial", 12, true, "", false},
        {&hz.opponentPenalties, 595, 490, 41, 33, "Arial", 14.25, false, "0", false},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.label->name() + " " + f.caption);
        EXPECT_EQ(f.label->left(), f.left);
        EXPECT_EQ(f.label->top(), f.top);
        EXPECT_EQ(f.label->width(), f.width);
        EXPECT_EQ(f.label->height(), f.height);
        EXPECT_EQ(f.label->font().name, f.font);
        EXPECT_EQ(f.label->font().size, f.size);
        EXPECT_EQ(f.label->font().bold, f.bold);
        EXPECT_EQ(f.label->caption(), f.caption);
        EXPECT_EQ(f.label->visible(), f.visible);
        // Dark on the white card, white on its green band.
        EXPECT_NE(f.label->foreColor(), f.label == &hz.Label5 ? platform::Color::rgb(0, 0, 0)
                                                              : platform::Color::rgb(255, 255, 255));
    }
    EXPECT_EQ(hz.Command1.caption(), "Continuar");
    EXPECT_EQ(hz.Command1.left(), 424);
    EXPECT_EQ(hz.Command1.top(), 608);
    EXPECT_EQ(hz.Command1.font().size, 9.75);
    EXPECT_TRUE(hz.Command1.font().bold);
}

// A break: the match stands at the end of a period and the screen shows the
// phase; its last press left a message and a verdict behind.
struct Break : Match {
    explicit Break(const char* phase, int abcAt, int period)
    {
        g.career.match->kickoffDone = 1;
        g.career.match->nextMinute = static_cast<std::int16_t>(abcAt);
        g.career.match->periodEnd = static_cast<std::int16_t>(period);
        g.career.match->minuteTwips = abcAt * 123;
        auto& hz = *g.betweenPeriodsScreen;
        SetPhase(g, phase);
        g.career.match->breakMessage = "Sales al campo.";
        g.career.match->shootOutVerdict = "Resultado final";
        hz.ShowBreak();
        hz.show();
    }
};

TEST(BetweenPeriods, EachPhaseResumesItsPeriod)
{
    const struct {
        const char* phase;
        int abcAt, period;  // where the match stands
        int halbzeit;       // the period the press sets
        int firstMinute;    // the first minute played after the press
        // The minute scale: its marks at the start, middle and end, and
        // the bar drawn at the first minute; extra time's 30 minutes fill
        // the scale as the match's 90 do.
        const char* marks[3];
        int drawnTwips;
        bool whistle;
    } cases[] = {
        {"Descanso", 45, 45, 70, 45, {"0", "45", "90"}, 45 * 123, true},
        {"Recta final", 70, 90, 90, 70, {"0", "45", "90"}, 70 * 123, false},
        {"Prórroga", 90, 90, 30, 1, {"90", "105", "120"}, 3 * 123, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        Break t(c.phase, c.abcAt, c.period);
        auto& hz = t.g.betweenPeriodsScreen.object();
        t.ownChance();  // the first minute brings a chance: the run stops there
        hz.Command1.click();

        EXPECT_EQ(t.g.career.match->periodEnd, c.halbzeit);
        EXPECT_EQ(t.g.career.match->nextMinute, c.firstMinute);
        EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);
        EXPECT_EQ(t.m.Label2[8].caption(), c.marks[0]);
        EXPECT_EQ(t.m.Label2[9].caption(), c.marks[1]);
        EXPECT_EQ(t.m.Label2[11].caption(), c.marks[2]);
        EXPECT_EQ(t.drawnBarTwips(), c.drawnTwips);
        // The break's message and the verdict go as play goes on.
        EXPECT_EQ(t.g.career.match->breakMessage, "");
        EXPECT_EQ(t.g.career.match->shootOutVerdict, "");
        EXPECT_EQ(hz.Label1.caption(), "");
        EXPECT_EQ(hz.Label3.caption(), "");
        EXPECT_FALSE(hz.Label3.visible());
        EXPECT_EQ(hz.Label5.caption(), c.phase);
        // The screen stays open beneath the match.
        EXPECT_TRUE(hz.isVisible());
        EXPECT_TRUE(t.m.isVisible());
        EXPECT_EQ(t.g.stage().activeForm(), &t.m.form);
        const std::vector<std::string> whistle = {"whistleshort.wav"};
        EXPECT_EQ(t.sounds(), c.whistle ? whistle : std::vector<std::string>{});
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    }
}

// The message box is never an empty frame: a break without a message says
// what comes next; the minute-70 break holds its message, and without one
// its box is not drawn.
TEST(BetweenPeriods, WithoutAMessageTheBoxSaysWhatComesNext)
{
    Match t;
    auto& hz = t.g.betweenPeriodsScreen.object();
    const struct {
        const char* phase;
        const char* message;
        const char* next;  // words of the line shown, or nullptr
        bool boxDrawn;
    } cases[] = {
        {"Descanso", "", "segunda parte", true},
        {"Descanso", "Sales al campo.", nullptr, true},
        {"Recta final", "", nullptr, false},
        {"Recta final", "Los aficionados piden tu entrada.", nullptr, true},
        {"Prórroga", "", "30 minutos de prórroga", true},
        {"Prórroga", "Sales al campo.", nullptr, true},
        {"Partido de vuelta", "", "partido de vuelta", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + " «" + c.message + "»");
        hz.Label1.setCaption(c.message);
        SetPhase(t.g, c.phase);
        EXPECT_EQ(hz.Label2[4].visible(), c.next != nullptr);
        if (c.next != nullptr) {
            EXPECT_NE(hz.Label2[4].caption().find(c.next), std::string::npos);
        }
        EXPECT_EQ(hz.messagePanel.drawn(), c.boxDrawn);
    }
}

TEST(BetweenPeriods, WithSoundsOffHalfTimeEndsWithoutAWhistle)
{
    Break t("Descanso", 45, 45);
    t.g.settings.soundsOff = true;
    t.ownChance();
    t.g.betweenPeriodsScreen->Command1.click();
    EXPECT_EQ(t.g.career.match->periodEnd, 70);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);
    EXPECT_TRUE(t.sounds().empty());
}

// Until the first minute after the break is played the bar is 20 twips wide:
// neither a fresh match nor the end of a period.
TEST(BetweenPeriods, TheBarMarksTheResumedPeriodUntilItsFirstMinute)
{
    for (const char* phase : {"Descanso", "Recta final", "Prórroga"}) {
        Break t(phase, phase[0] == 'F' ? 70 : 45, phase[0] == 'F' ? 90 : 45);
        testing_support::SetLineUp(t.g, "titular");
        int bar = 0;
        std::string message = "-";
        t.rig.platform.host.pushResponder([&](platform::Form& box) {
            bar = t.barTwips();
            message = t.g.betweenPeriodsScreen->Label1.caption();
            dynamic_cast<quindaro::MessageBox&>(box).Label3.click();
        });
        t.draws({10 / 3000.0, match_testing::kChance, 0.99, 0.0});  // a hard foul, then a chance
        t.g.betweenPeriodsScreen->Command1.click();
        EXPECT_EQ(bar, 20) << phase;
        EXPECT_EQ(message, "");
        EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);
    }
}

// A whole match with a benched player who comes on at half-time.
TEST(BetweenPeriods, TheSubstituteComesOnAtHalfTimeAndPlaysTheSecondHalf)
{
    Match t;
    testing_support::SetLineUp(t.g, "en el banquillo");
    t.g.career.record->games[0] = 0;
    t.quiet(46);
    t.m.start.click();
    auto& hz = t.g.betweenPeriodsScreen.object();
    EXPECT_EQ(hz.Label5.caption(), "Descanso");
    EXPECT_EQ(hz.Label1.caption(), "Sales al campo.");
    EXPECT_EQ(std::to_string(t.g.career.record->games[0]), "1");

    // The second half: an incident comes to the player now on the pitch.
    t.quiet(10);
    t.draws({2993 / 3000.0, match_testing::kNoChance});
    t.quiet(15 + 21);  // to minute 70, then on to 90
    hz.Command1.click();
    ASSERT_EQ(t.rig.messages.size(), 1u);
    EXPECT_EQ(t.rig.messages[0].title, "Entrada limpia");
    EXPECT_EQ(t.g.career.match->nextMinute, 90);
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

}  // namespace

namespace tie_screens {

using match_testing::Ending;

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
TEST(TieScreens, AwayWinThenHomeLoss)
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
TEST(TieScreens, LevelAggregateGoesToExtraTimeAndPenalties)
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
TEST(TieScreens, DecidedExtraTimeEndsTheTie)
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
TEST(TieScreens, ExtraTimesScoreEndsTheTieOrGoesToPenalties)
{
    for (const auto& c : tie_cases::kExtraTimeEnds) {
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

// A player who came on in the first leg at half-time starts the second:
// there he is a starter.
TEST(TieScreens, ASubstituteOfTheFirstLegStartsTheSecond)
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
TEST(TieScreens, ShootOutTotalsAndVerdict)
{
    for (const auto& c : tie_cases::kShootOuts) {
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

}  // namespace tie_screens
