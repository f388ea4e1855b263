/*
 * Shows the pause between match periods: the phase title, the score with the home club on top, a
 * message or a next-period line, and a shoot-out verdict. ShowBreak reads the match sheet and the
 * match state and fills the labels through ShowPhase, ShowScore, ShowMessage and the shoot-out
 * methods. Continuar hands control to ContinueAfterBreak. Changes to the title or the message
 * labels re-evaluate the next-period line, so it shows only while no message is set.
 */
#include "match/between_periods_screen.h"

#include <string>

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/shown_values.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "match/match_engine.h"
#include "match/match_screen.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace quindaro {

using platform::Align;
using platform::Color;
using platform::Font;

namespace {
// The background is a stadium with a white card in the middle: a green band
// at its top for the phase, a score box and a message box below.
using layout::kTwipsPerPixel;

// Twips as laid out for this screen, drawn in pixels.
void place(platform::Label& l, int left, int top, int width, int height, const std::string& caption,
           const char* font, double size, bool bold, Color color, Align align)
{
    // Positions in design are given in twips; layout::textTwips places the label and sets its
    // caption, font, colour and alignment.
    layout::textTwips(l, left, top, width, height, caption, Font{font, size, bold}, color, align);
}
// HalfTime, and any value outside the enumerators, falls through to the half-time title.
const char* PhaseTitle(MatchSheetState::Break b)
{
    switch (b) {
    case MatchSheetState::Break::FinalPhase: return phase::kFinalPhase;
    case MatchSheetState::Break::ExtraTime: return phase::kExtraTime;
    case MatchSheetState::Break::SecondLeg: return phase::kSecondLeg;
    case MatchSheetState::Break::ShootOut: return phase::kShootOut;
    case MatchSheetState::Break::HalfTime: break;
    }
    return phase::kHalfTime;
}
// What comes next, in the message box of a break without a message.
const char* NextPeriodLine(MatchSheetState::Break b)
{
    switch (b) {
    case MatchSheetState::Break::HalfTime: return "Los equipos vuelven al campo para la segunda parte.";
    case MatchSheetState::Break::ExtraTime: return "Se juegan 30 minutos de prórroga.";
    case MatchSheetState::Break::SecondLeg: return "Terminada la ida, se juega el partido de vuelta.";
    case MatchSheetState::Break::FinalPhase:
    case MatchSheetState::Break::ShootOut: break;
    }
    return "";
}
}  // namespace

BetweenPeriodsScreen::BetweenPeriodsScreen(Game& g)
    : Form(g.stage(), "HZ"), Label5(*this, "Label5"), sides(*this, "hb", 2), homeGoals(*this, "ab"), awayGoals(*this, "aa"),
      scoreHeading(*this, "st"), Label1(*this, "Label1"), Label3(*this, "Label3"), Label2(*this, "Label2", {2, 3, 4}),
      ownPenalties(*this, "tb"), opponentPenalties(*this, "ta"), minus(*this, "minus"), Command1(*this, "Command1"),
      messagePanel(*this, "messagePanel"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    // A break without a message says in the message box what comes next.
    auto nextPeriod = [this] {
        const std::string line = NextPeriodLine(g_.career.sheet->breakPhase);
        Label2[4].setCaption(line);
        Label2[4].setVisible(Label1.caption().empty() && !line.empty());
    };
    Label1.onChange = nextPeriod;
    Label5.onChange = nextPeriod;
}

void BetweenPeriodsScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(colors::kPitch);
    setPicture(std::string(pic::kBreakBack.file));
    // The title is set from the current phase at design time; ShowPhase refreshes it for each
    // break.
    place(Label5, 5040, 840, 4575, 615, PhaseTitle(g_.career.sheet->breakPhase), "Arial", 20.25, true, colors::kWhite,
          Align::Center);
    place(scoreHeading, 6510, 2520, 2295, 375, "Marcador", "Verdana", 14.25, false, colors::kScoreCaption, Align::Center);
    // The clubs' names reach up to the score boxes, in a size that holds the
    // longest name of the ten leagues.
    place(sides[0], 5460, 3045, 3435, 495, "", "Arial", 12, false, colors::kCaption, Align::Left);
    place(homeGoals, 8925, 3045, 615, 495, "0", "Verdana", 14.25, false, colors::kCaption, Align::Center);
    place(minus, 6930, 3570, 615, 375, "-", "Arial", 14.25, false, colors::kCaption, Align::Center);
    minus.hide();
    place(sides[1], 5460, 3990, 3435, 495, "", "Arial", 12, false, colors::kCaption, Align::Left);
    place(awayGoals, 8925, 3990, 615, 495, "0", "Verdana", 14.25, false, colors::kCaption, Align::Center);
    // Label1, Label2[4] and Label3 share one box; the visibility rule of the next-period line
    // checks only Label1's caption.
    place(Label1, 4515, 6300, 5415, 1815, "", "Arial", 20.25, true, colors::kCaption, Align::Center);
    Label1.setWordWrap(true);
    // Starts with the half-time line until a phase change runs the handler.
    place(Label2[4], 4515, 6300, 5415, 1815, NextPeriodLine(MatchSheetState::Break::HalfTime), "Arial", 16, true,
          colors::kCaption, Align::Center);
    Label2[4].setWordWrap(true);
    // A shoot-out's verdict, in the message box under the score.
    place(Label3, 4515, 6300, 5415, 1815, "Resultado final", "Arial", 20.25, true, colors::kValueRed, Align::Center);
    Label3.setWordWrap(true);
    Label3.hide();
    place(Label2[2], 5355, 6615, 3435, 495, "", "Arial", 12, true, colors::kCaption, Align::Left);
    Label2[2].hide();
    place(ownPenalties, 8925, 6615, 615, 495, "0", "Arial", 14.25, false, colors::kCaption, Align::Center);
    ownPenalties.hide();
    place(Label2[3], 5355, 7350, 3435, 495, "", "Arial", 12, true, colors::kCaption, Align::Left);
    Label2[3].hide();
    place(opponentPenalties, 8925, 7350, 615, 495, "0", "Arial", 14.25, false, colors::kCaption, Align::Center);
    opponentPenalties.hide();
    // The button takes pixels directly, so the twips are divided here.
    Command1.move(6360 / kTwipsPerPixel, 9120 / kTwipsPerPixel, 2055 / kTwipsPerPixel, 495 / kTwipsPerPixel);
    Command1.setCaption("Continuar");
    Command1.setFont(Font{"Arial", 9.75, true});
    layout::panel(messagePanel, pic::kBreakMessagePanel, 288, 408);
}

void BetweenPeriodsScreen::Command1_Click() { ContinueAfterBreak(g_.rules(), MatchViewOf(g_)); }

// Phase first, then the message, so the last run of the next-period handler sees both. An empty
// verdict blanks Label3 and hides it; the tallies are captioned only with a verdict.
void BetweenPeriodsScreen::ShowBreak()
{
    const MatchSheetState& sheet = *g_.career.sheet;
    const MatchState& match = *g_.career.match;
    ShowPhase();
    ShowScore(sheet.ownSide, sheet.opponent, platform::numText(sheet.ownGoals), platform::numText(sheet.opponentGoals),
              sheet.venue == SheetVenue::Away);
    ShowMessage(match.breakMessage);
    if (match.shootOutVerdict.empty()) {
        Label3.setCaption("");
        HideShootOutVerdict();
    } else {
        ShowShootOut(sheet.shootOutOwn, sheet.shootOutOpponent, match.shootOutVerdict);
    }
}

void BetweenPeriodsScreen::ShowPhase() { Label5.setCaption(PhaseTitle(g_.career.sheet->breakPhase)); }

// Away swaps the rows: own club A away with 1 goal against B with 2 puts B and 2 on the home row,
// A and 1 below.
void BetweenPeriodsScreen::ShowScore(const std::string& own, const std::string& opponent, const std::string& ownGoals,
                                     const std::string& opponentGoals, bool away)
{
    // Before the clubs are set their names are kept as "-": none shows.
    sides[0].setCaption(KnownOrBlank(away ? opponent : own));
    sides[1].setCaption(KnownOrBlank(away ? own : opponent));
    homeGoals.setCaption(away ? opponentGoals : ownGoals);
    awayGoals.setCaption(away ? ownGoals : opponentGoals);
}

void BetweenPeriodsScreen::ShowMessage(const std::string& message) { Label1.setCaption(message); }

// The tallies are captioned here, but only the verdict label is shown.
void BetweenPeriodsScreen::ShowShootOut(int own, int opponent, const std::string& verdict)
{
    ownPenalties.setCaption(platform::numText(own));
    opponentPenalties.setCaption(platform::numText(opponent));
    Label3.setCaption(verdict);
    Label3.show();
}

void BetweenPeriodsScreen::HideShootOutVerdict() { Label3.hide(); }

}  // namespace quindaro
