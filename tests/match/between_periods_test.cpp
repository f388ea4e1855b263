// The screen between the periods: its look, and what its button does in each
// phase.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/message_box.h"
#include "frame/pictures.h"
#include "match/between_periods_screen.h"
#include "match_fixture.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/record.h"
#include "support/match_sheet.h"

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
