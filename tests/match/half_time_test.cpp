// Half-time and minute 70: whether a benched player comes on, the message on
// the screen between the periods, and whether the match stops there.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <vector>

#include "match/half_time_texts.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/record.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"

using testing_support::MatchRig;
using Break = quindaro::MatchSheetState::Break;

namespace {

constexpr const char* kBench = "en el banquillo";
constexpr const char* kOn = "titular";
constexpr const char* kDemand = "La afición pide que salgas al campo.";
constexpr double kNoDraw = -1;  // the step draws nothing

// The last minute of a period (45 or 70), played on from a break.
struct PeriodEnd : MatchRig {
    PeriodEnd(int minute, const char* tbScore, const char* taScore, const char* status, const char* fans, int kind = 0)
    {
        career.match->kickoffDone = 1;
        career.match->nextMinute = static_cast<std::int16_t>(minute);
        career.match->periodEnd = static_cast<std::int16_t>(minute);
        career.match->minuteTwips = 20;
        testing_support::SetScore(career, std::stoi(tbScore), std::stoi(taScore));
        testing_support::SetLineUp(career, status);
        career.week->kind = static_cast<quindaro::MatchKind>(kind);
        auto& record = *career.record;
        record.fans = static_cast<int>(platform::val(fans));
        for (int row = 0; row <= 3; ++row) {
            record.games[row] = 5;
            record.careerGames[row] = 40;
        }
        quiet(1);
    }
    void draw(double r)
    {
        if (r != kNoDraw) draws({r});
    }
    std::string sheetLineUp() const { return testing_support::SheetWords(career).sheetLineUp(); }
    // The break in front: shown, the match not played on since.
    bool atBreak() const { return view.breakUp; }
    // The break's score, the home side's first.
    std::string homeGoals() const { return std::to_string(career.sheet->ownGoals); }
    std::string awayGoals() const { return std::to_string(career.sheet->opponentGoals); }
    // The games counted in this row, this season and in the career.
    bool counted(int row)
    {
        auto& record = *career.record;
        bool others = true;
        for (int k = 0; k <= 3; ++k) {
            if (k != row) others = others && std::to_string(record.games[k]) == "5" && std::to_string(record.careerGames[k]) == "40";
        }
        const bool one = std::to_string(record.games[row]) == "6" && std::to_string(record.careerGames[row]) == "41";
        const bool none = std::to_string(record.games[row]) == "5" && std::to_string(record.careerGames[row]) == "40";
        EXPECT_TRUE(others);
        EXPECT_TRUE(one || none);
        return one;
    }
};

struct HalfTimeCase {
    const char* tb;
    const char* ta;
    const char* status;
    const char* fans;
    double x;       // the draw of the side ahead
    double demand;  // the coach's answer to the fans
    const char* lineUpStatus;
    std::string message;
};

TEST(HalfTime, TheSubstitutionDecision)
{
    const HalfTimeCase cases[] = {
        // Not ahead: a benched player always comes on, without a draw.
        {"1", "1", kBench, "9", kNoDraw, kNoDraw, kOn, "Sales al campo."},
        {"0", "2", kBench, "0", kNoDraw, kNoDraw, kOn, "Sales al campo."},
        {"9", "10", kBench, "0", kNoDraw, kNoDraw, kOn, "Sales al campo."},
        // Ahead: a draw of 20 or less out of 100 brings him on.
        {"1", "0", kBench, "4", 0.2, kNoDraw, kOn, "Sales al campo."},
        {"1", "0", kBench, "4", 0.21, kNoDraw, kBench, ""},
        {"1", "0", kBench, "7", 0.1, kNoDraw, kOn, "Sales al campo."},
        // The scores are numbers: 10 is ahead of 9.
        {"10", "9", kBench, "0", 0.9, kNoDraw, kBench, ""},
        // Otherwise fans of 5 or more demand him; the coach may follow.
        {"1", "0", kBench, "5", 0.5, 0.5, kBench, std::string(kDemand) + " El entrenador no le hace caso."},
        {"1", "0", kBench, "5", 0.5, 0.51, kOn, std::string(kDemand) + " El entrenador le hace caso: ¡sales!"},
        {"3", "0", kBench, "12", 0.9, 0.9, kOn, std::string(kDemand) + " El entrenador le hace caso: ¡sales!"},
        // Nobody else is brought on; the side ahead draws all the same.
        {"1", "1", kOn, "9", kNoDraw, kNoDraw, kOn, ""},
        {"2", "0", kOn, "9", 0.1, kNoDraw, kOn, ""},
        {"0", "0", "sustituido", "9", kNoDraw, kNoDraw, "sustituido", ""},
        {"1", "0", "recién lesionado", "9", 0.0, kNoDraw, "recién lesionado", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tb) + ":" + c.ta + " " + c.status + " fans " + c.fans);
        PeriodEnd t(45, c.tb, c.ta, c.status, c.fans);
        t.draw(c.x);
        t.draw(c.demand);
        t.start();
        EXPECT_EQ(t.sheetLineUp(), c.lineUpStatus);
        EXPECT_EQ(t.career.match->breakMessage, c.message);
        EXPECT_EQ(t.counted(0), std::string(c.status) != c.lineUpStatus);
        EXPECT_TRUE(t.atBreak());
        EXPECT_TRUE(t.view.matchShown);
        EXPECT_EQ(t.view.breaks, std::vector<Break>{Break::HalfTime});
        EXPECT_EQ(t.career.sheet->venue, quindaro::SheetVenue::Home);  // the own side on the left
        EXPECT_EQ(t.career.sheet->ownSide, "Club A");
        EXPECT_EQ(t.career.sheet->opponent, "Club B");
        EXPECT_EQ(t.homeGoals(), c.tb);
        EXPECT_EQ(t.awayGoals(), c.ta);
        EXPECT_EQ(t.career.match->periodEnd, 45);
        EXPECT_EQ(t.career.match->nextMinute, 45);
        EXPECT_TRUE(t.sounds().empty());
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

struct Minute70Case {
    const char* tb;
    const char* ta;
    const char* status;
    const char* fans;
    double demand;
    bool stops;  // at the screen between the periods; else on to 90
    const char* lineUpStatus;
    std::string message;
};

TEST(HalfTime, TheMinute70Decision)
{
    const Minute70Case cases[] = {
        // Not ahead: a benched player comes on, and the break says so.
        {"0", "2", kBench, "0", kNoDraw, true, kOn, "Sales al campo."},
        {"1", "1", kBench, "9", kNoDraw, true, kOn, "Sales al campo."},
        // Three goals ahead and fans of 5 or more: the demand, with a break
        // whatever the coach does.
        {"3", "0", kBench, "7", 0.9, true, kOn, std::string(kDemand) + " El entrenador le hace caso: ¡sales!"},
        {"3", "0", kBench, "5", 0.1, true, kBench, std::string(kDemand) + " El entrenador no le hace caso."},
        // Otherwise play goes on to the end.
        {"3", "0", kBench, "4", kNoDraw, false, kBench, ""},
        {"2", "0", kBench, "20", kNoDraw, false, kBench, ""},
        {"10", "9", kBench, "0", kNoDraw, false, kBench, ""},
        {"0", "0", kOn, "9", kNoDraw, false, kOn, ""},
        {"0", "3", "en la tribuna", "9", kNoDraw, false, "en la tribuna", ""},
        {"0", "3", "Espectadores", "9", kNoDraw, false, "Espectadores", ""},
        {"5", "0", "recién sancionado", "9", kNoDraw, false, "recién sancionado", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tb) + ":" + c.ta + " " + c.status + " fans " + c.fans);
        PeriodEnd t(70, c.tb, c.ta, c.status, c.fans);
        t.draw(c.demand);
        if (!c.stops) t.quiet(21);  // minutes 70 to 90 in the nested run
        t.start();
        EXPECT_EQ(t.career.match->periodEnd, 90);
        EXPECT_EQ(t.sheetLineUp(), c.lineUpStatus);
        EXPECT_EQ(t.counted(0), std::string(c.status) != c.lineUpStatus);
        EXPECT_EQ(t.atBreak(), c.stops);
        if (c.stops) {
            EXPECT_EQ(t.view.breaks, std::vector<Break>{Break::FinalPhase});
            EXPECT_EQ(t.career.match->breakMessage, c.message);
            EXPECT_EQ(t.homeGoals(), c.tb);
            EXPECT_EQ(t.awayGoals(), c.ta);
            EXPECT_EQ(t.career.match->nextMinute, 70);
            EXPECT_FALSE(t.career.match->nextWeekOffered);
            EXPECT_TRUE(t.sounds().empty());
            EXPECT_EQ(std::to_string(t.career.record->fans), c.fans);
        } else {
            EXPECT_TRUE(t.view.breaks.empty());
            EXPECT_EQ(t.career.match->nextMinute, 90);
            EXPECT_EQ(t.barTwips(), 11070);
            EXPECT_TRUE(t.career.match->nextWeekOffered);  // full time
        }
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

// A benched player who comes on is a substitute for the rest of the match:
// his situation says since when he plays; the word kept for him stays the
// starter's, as saved games hold it.
TEST(HalfTime, ASubstituteSaysSinceWhenHePlays)
{
    const struct {
        int minute;
        const char* status;
        const char* shown;
    } cases[] = {
        {45, kBench, "en juego desde el descanso"},
        {70, kBench, "en juego desde el minuto 70"},
        {45, kOn, "titular"},
        {70, kOn, "titular"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + " " + c.status);
        PeriodEnd t(c.minute, "0", "1", c.status, "0");
        if (c.minute == 70 && c.status == std::string(kOn)) t.quiet(21);  // on to full time
        t.start();
        EXPECT_EQ(t.sheetLineUp(), kOn);
        // The match screen's situation: since when he plays, else the kept word.
        const auto* cameOn = quindaro::half_time::CameOnAt(t.career.sheet->cameOnAt);
        EXPECT_EQ(cameOn ? std::string(cameOn->situation) : t.sheetLineUp(), c.shown);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

// The club cup counts its games with the international club matches.
TEST(HalfTime, AClubCupSubstituteIsCountedWithTheInternationalMatches)
{
    for (int minute : {45, 70}) {
        PeriodEnd t(minute, "0", "1", kBench, "0", 4);
        t.start();
        EXPECT_EQ(t.sheetLineUp(), kOn);
        EXPECT_TRUE(t.counted(2)) << minute;
    }
    for (int kind = 0; kind <= 3; ++kind) {
        PeriodEnd t(45, "0", "0", kBench, "0", kind);
        t.start();
        EXPECT_TRUE(t.counted(kind)) << kind;
    }
}

// From the break at minute 70 play goes on to the end without a second stop.
TEST(HalfTime, AfterTheMinute70BreakPlayRunsToFullTime)
{
    PeriodEnd t(70, "0", "1", kBench, "0");
    t.start();
    ASSERT_EQ(t.view.breaks, std::vector<Break>{Break::FinalPhase});
    t.quiet(21);
    const int told = t.view.breakChanges;
    t.continueAfterBreak();
    // The break's message is cleared, and the break told so.
    EXPECT_EQ(t.career.match->breakMessage, "");
    EXPECT_GT(t.view.breakChanges, told);
    EXPECT_EQ(t.view.breaks, std::vector<Break>{Break::FinalPhase});  // no second stop
    EXPECT_EQ(t.career.match->nextMinute, 90);
    EXPECT_TRUE(t.career.match->nextWeekOffered);
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

}  // namespace
