// The match screen: its fields, its look, loading, activation and the mood
// pictures of the score. The engine's steps live in minute_loop.cpp,
// match_clock.cpp and full_time.cpp.

#include "match/match_screen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "career/season_screen.h"
#include "career/season_words.h"
#include "chance/chance_screen.h"
#include "frame/field_layout.h"
#include "frame/framed_screen.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/shown_values.h"
#include "game/game.h"
#include "game/match_words.h"
#include "game/stored_words.h"
#include "match/between_periods_screen.h"
#include "match/chance_panel.h"
#include "match/half_time_texts.h"
#include "match/match_end.h"
#include "match/match_engine.h"
#include "match/sheet_reads.h"
#include "match/tournament_screen.h"
#include "platform/text.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::Align;
using platform::Color;
using platform::Font;
using platform::val;

namespace {
// The minute scale on the background's track, in pixels: 90 minutes are
// 11055 twips.
constexpr int kScaleLeft = 144;
constexpr int kScaleTop = 316;
constexpr int kScaleHeight = 20;
constexpr int kScaleWidth = 11055 / MinuteBar::kTwipsPerPixel;
// The venue line's top under the board's line; the message of a week
// without a match stands alone in the board's middle, as the backgrounds
// draw them.
constexpr int kVenueTop = 195;
constexpr int kNoMatchTop = 141;

void text(platform::Label& l, int x, int y, int w, int h, const std::string& caption, double size, bool bold,
          Align align, Color color = colors::kWhite)
{
    layout::text(l, x, y, w, h, caption, Font{"Arial", size, bold}, color, align);
}

// The board's two sides, left and right: the club's name, its goals and
// its strength.
struct BoardSide {
    int name, goals, strength;
    Align align;  // of the name and the strength, towards the score
};
constexpr BoardSide kBoardLeft{112, 448, 320, Align::Right};
constexpr BoardSide kBoardRight{584, 520, 584, Align::Left};

void PlaceSide(platform::Label& name, platform::Label& goals, platform::Label& strength, const BoardSide& side)
{
    name.move(side.name, 92, 328, 40);
    name.setAlignment(side.align);
    goals.move(side.goals, 88, 56, 50);
    strength.move(side.strength, 148, 120, 24);
    strength.setAlignment(side.align);
}

// Where each mood picture stands, in twips: left, top (all 180 pixels high).
struct MoodPlace {
    int left, top;
};
constexpr MoodPlace kMoodPlaces[7] = {
    {10290, 6585}, {10290, 6705}, {10410, 6705}, {9570, 6705}, {10170, 6705}, {10050, 6945}, {9450, 6720},
};

constexpr const char* kNextWeek = "Pasar a la semana siguiente";
constexpr const char* kSpectatorShown = words::kInTheStand;
// Sent off in this match, suspended or not.
constexpr const char* kSentOffShown = "expulsado";
constexpr const char* kSituationHeading = "Tu situación:";
constexpr const char* kNoChanceYet = "Aún no ha habido ocasiones";
// The final line says how the match was decided: after a shoot-out the
// score on the board has the penalties in it.
const char* FinalWhistle(MatchEnd end)
{
    switch (end) {
    case MatchEnd::ExtraTime: return "Final del partido (tras la prórroga)";
    case MatchEnd::Penalties: return "Final del partido (tras la tanda de penaltis)";
    case MatchEnd::FullTime: break;
    }
    return "Final del partido";
}

// The scale's marks at its start, middle and end.
constexpr const char* kMatchMarks[3] = {"0", "45", "90"};
constexpr const char* kExtraTimeMarks[3] = {"90", "105", "120"};

}  // namespace

MatchScreen::MatchScreen(Game& g)
    : Form(g.stage(), "Form2"), Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}), ownScore(*this, "tb"),
      opponentScore(*this, "ta"), minus(*this, "minus"), lineUpStatus(*this, "aufg"), chanceSide(*this, "cf"), chanceOutcome(*this, "toran"),
      Image8(*this, "Image8"), Image9(*this, "Image9"), Image1(*this, "Image1"),
      Image2(*this, "Image2"), Image3(*this, "Image3"), Image4(*this, "Image4"), Image5(*this, "Image5"),
      Image6(*this, "Image6"), Image7(*this, "Image7"), start(*this, "start"), Command1(*this, "Command1"),
      decideButton(*this, "cok"), resumeButton(*this, "weiter"), Timer1(*this, "Timer1"), roundPanel(*this, "roundPanel"),
      statusPanel(*this, "statusPanel"), chancePanel(*this, "chancePanel"), buttonPanel(*this, "buttonPanel"), g_(g)
{
    start.onClick = [this] {
        if (!ChanceScreenUp()) start_Click();
    };
    Command1.onClick = [this] {
        if (!ChanceScreenUp()) Command1_Click();
    };
    decideButton.onClick = [this] { decideButton_Click(); };
    resumeButton.onClick = [this] { resumeButton_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    ownScore.onChange = [this] { ownScore_Change(); };
    opponentScore.onChange = [this] { opponentScore_Change(); };
    chanceSide.onChange = [this] { ShowChanceLine(); };
    chanceOutcome.onChange = [this] { ShowChanceLine(); };
}

void MatchScreen::ShowChanceLine()
{
    const ChancePanel panel = ChancePanelOf(g_.career);
    Label2[12].setVisible(panel == ChancePanel::Side);
    Label2[13].setVisible(panel == ChancePanel::NoChanceYet || panel == ChancePanel::FinalWhistle);
    Label2[13].setCaption(MatchOver(*g_.career.match) ? FinalWhistle(WeeksMatchEnd(g_.career)) : kNoChanceYet);
}

void MatchScreen::ShowMinuteScale()
{
    const int twips = g_.career.match->minuteTwips;
    const bool over = MatchOver(*g_.career.match);
    // Extra time counts its own minutes from 1 to 30; a match that went to
    // extra time or to penalties ends on the full scale of extra time.
    const bool extraTime = g_.career.sheet->extraTime || (over && WeeksMatchEnd(g_.career) != MatchEnd::FullTime);
    int drawn = twips;
    if (extraTime && over) {
        drawn = bar::kFullTime;
    } else if (extraTime && twips >= bar::kTwipsPerMinute) {
        drawn = twips * (period::kFullTime / period::kExtraTime);
    }
    Image8.setWidthTwips(drawn);
    const bool noRival = !HasRival();
    const auto& marks = extraTime ? kExtraTimeMarks : kMatchMarks;
    Label2[8].setCaption(noRival ? "" : marks[0]);
    Label2[9].setCaption(noRival ? "" : marks[1]);
    Label2[11].setCaption(noRival ? "" : marks[2]);
}

bool MatchScreen::HasRival() const { return SheetHasRival(*g_.career.sheet); }

void MatchScreen::ShowWhatIsKnown()
{
    const MatchSheetState& sheet = *g_.career.sheet;
    const bool noRival = !HasRival();
    ShowRound();
    Label2[4].setCaption(noRival ? words::kNoMatchThisWeek : KnownOrBlank(KeptWordOf(sheet.venue)));
    // Without a match there is no scoreboard: no side, score or strength,
    // and a background without the score boxes. A side or a strength not
    // known yet is kept as "-" and shows as nothing.
    Label2[2].setCaption(noRival ? "" : KnownOrBlank(sheet.ownSide));
    Label2[3].setCaption(noRival ? "" : KnownOrBlank(sheet.opponent));
    Label2[5].setCaption(noRival ? "" : StrengthShown(StrengthText(sheet.ownStrength)));
    Label2[6].setCaption(noRival ? "" : StrengthShown(StrengthText(sheet.opponentStrength)));
    ownScore.setCaption(noRival ? "" : platform::numText(sheet.ownGoals));
    opponentScore.setCaption(noRival ? "" : platform::numText(sheet.opponentGoals));
    minus.setCaption(noRival ? "" : "-");
    // The home side on the left, as the papers print a result: away, the
    // own side, its goals and its strength change places with the opponent's.
    const bool away = sheet.venue == SheetVenue::Away;
    PlaceSide(Label2[2], ownScore, Label2[5], away ? kBoardRight : kBoardLeft);
    PlaceSide(Label2[3], opponentScore, Label2[6], away ? kBoardLeft : kBoardRight);
    setPicture(std::string((noRival ? pic::kMatchBackNoMatch : pic::kMatchBack).file));
    Label2[4].setTop(noRival ? kNoMatchTop : kVenueTop);
    // Nor a situation, a minute scale or a chance line: the player has no
    // match to stand in. Outside the tournament's squad the player watches
    // from the stand; a situation not known yet shows nothing.
    const bool noStatus = sheet.lineUp == LineUpStatus::NotYet;
    ShowSituation();
    Label2[7].setCaption(noRival || noStatus ? "" : kSituationHeading);
    ShowMinuteScale();
    Image8.setVisible(!noRival);
    Image9.setVisible(!noRival);
    ShowChanceLine();
}

void MatchScreen::ShowSituation()
{
    const MatchSheetState& sheet = *g_.career.sheet;
    const half_time::CameOnWords* cameOn = half_time::CameOnAt(sheet.cameOnAt);
    std::string shown;
    if (!HasRival()) {
        shown = "";
    } else if (sheet.lineUp == LineUpStatus::Spectator) {
        // Outside the tournament's squad the player watches from the stand.
        shown = kSpectatorShown;
    } else if (sheet.lineUp == LineUpStatus::NewlySuspended) {
        shown = kSentOffShown;
    } else if (sheet.lineUp == LineUpStatus::LinedUp && cameOn) {
        shown = cameOn->situation;
    } else {
        shown = KnownOrBlank(KeptWordOf(sheet.lineUp));
    }
    lineUpStatus.setCaption(shown);
}

platform::Image& MatchScreen::MoodImage(int k)
{
    platform::Image* pictures[7] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7};
    if (k < 1 || k > 7) throw platform::GameError("La pantalla del partido no tiene la imagen de ánimo " + std::to_string(k));
    return *pictures[k - 1];
}

void MatchScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(colors::kPitch);
    // The background follows whether the week has a match: ShowWhatIsKnown.

    // The header band: title and round; the scoreboard below it.
    // The captions of the header, the scoreboard and the situation come
    // from the sheet: ShowWhatIsKnown.
    text(Label2[0], 70, 12, 630, 34, "", 20, true, Align::Center);
    text(Label2[1], 880, 14, 128, 30, "", 16, true, Align::Center);
    // The clubs in a size that holds the longest name of the ten leagues.
    text(Label2[2], kBoardLeft.name, 92, 328, 40, "", 17, true, kBoardLeft.align);
    text(ownScore, kBoardLeft.goals, 88, 56, 50, "", 28, true, Align::Center, colors::kCaption);
    text(minus, 504, 88, 16, 50, "", 28, true, Align::Center);
    text(opponentScore, kBoardRight.goals, 88, 56, 50, "", 28, true, Align::Center, colors::kCaption);
    text(Label2[3], kBoardRight.name, 92, 328, 40, "", 17, true, kBoardRight.align);
    text(Label2[5], kBoardLeft.strength, 148, 120, 24, "", 13, false, kBoardLeft.align);
    text(Label2[6], kBoardRight.strength, 148, 120, 24, "", 13, false, kBoardRight.align);
    text(Label2[4], 312, kVenueTop, 400, 26, "", 13, false, Align::Center);
    text(Label2[7], 112, 258, 160, 26, "", 13, false, Align::Left, colors::kCaption);
    text(lineUpStatus, 272, 258, 240, 26, "", 13, true, Align::Left, colors::kCaption);

    // The minute scale: backdrop, bar and the marks at its start, middle
    // and end (ShowMinuteScale).
    Image9.move(kScaleLeft, kScaleTop, kScaleWidth, kScaleHeight);
    Image9.setStretch(true);
    Image8.move(kScaleLeft, kScaleTop, 1, kScaleHeight);
    Image8.setStretch(true);
    Image8.setTransparent(false);
    Image8.setBackColor(colors::kMinuteBar);
    constexpr int kMarkTop = kScaleTop + kScaleHeight + 11;
    text(Label2[8], kScaleLeft - 15, kMarkTop, 30, 22, "", 11, true, Align::Center, colors::kCaption);
    text(Label2[9], kScaleLeft + kScaleWidth / 2 - 15, kMarkTop, 30, 22, "", 11, true, Align::Center, colors::kCaption);
    text(Label2[11], kScaleLeft + kScaleWidth - 15, kMarkTop, 30, 22, "", 11, true, Align::Center, colors::kCaption);

    // The chance line and its outcome, on the panel's two lines.
    text(Label2[12], 112, 399, 180, 28, "Ocasión:", 14, true, Align::Left, colors::kCaption);
    Label2[12].hide();
    text(chanceSide, 292, 399, 300, 28, "", 14, true, Align::Left, colors::kCaption);
    text(chanceOutcome, 112, 437, 472, 28, "", 14, true, Align::Center, colors::kCaption);
    text(Label2[13], 112, 399, 472, 28, kNoChanceYet, 13, false, Align::Center, colors::kCaption);


    // The cheerleader: one of seven moods, level score at first.
    for (int k = 1; k <= 7; ++k) {
        const auto& place = kMoodPlaces[k - 1];
        const auto& spec = pic::kMoodPictures[k - 1];
        auto& picture = MoodImage(k);
        picture.move(place.left / MinuteBar::kTwipsPerPixel, place.top / MinuteBar::kTwipsPerPixel, spec.width,
                     spec.height);
        picture.setPicture(std::string(spec.file));
        picture.setVisible(k == 1);
    }

    // The buttons' panel.
    start.move(112, 632, 150, 46);
    start.setCaption("Jugar");
    start.setFont(Font{"Arial", 14, true});
    start.hide();
    Command1.move(274, 632, 310, 46);
    Command1.setCaption(kNextWeek);
    Command1.setFont(Font{"Arial", 12, true});
    decideButton.move(0, 0, 60, 24);
    decideButton.setCaption("Aceptar");
    decideButton.hide();
    resumeButton.move(0, 0, 60, 24);
    resumeButton.setCaption("Continuar");
    resumeButton.hide();

    Timer1.setInterval(1);
    Timer1.setTimerEnabled(true);

    // An area's panel with its shadow around it, as the background's others.
    layout::panel(roundPanel, pic::kMatchRoundPanel, 879, 9);
    layout::panel(statusPanel, pic::kMatchStatusPanel, 88, 242);
    layout::panel(chancePanel, pic::kMatchChancePanel, 88, 380);
    layout::panel(buttonPanel, pic::kMatchButtonPanel, 88, 610);
    // What the week shows follows what is known of its match.
    ShowWhatIsKnown();
}

// Before the season's first league matchday the next-week button says where
// it leads (ChooseSeasonStart); what the rules changed behind the screen
// shows as it comes up.
void MatchScreen::Form_Activate() { ShowSheet(); }

// A screen loaded shows the career as it stands.
void MatchScreen::Form_Load() { ShowSheet(); }

void MatchScreen::ShowSheet()
{
    const MatchState& match = *g_.career.match;
    start.setVisible(match.kickOffOffered);
    Command1.setVisible(match.nextWeekOffered);
    if (g_.career.week->matchday == 0) ShowSeasonStart();
    chanceSide.setCaption(ChanceSideName(g_.career));
    chanceOutcome.setCaption(match.chanceOutcome);
    ShowWhatIsKnown();
    ownScore_Change();
}

void MatchScreen::MatchChanged() { ShowSheet(); }

// The league's matchday is not shown before the season's first, nor any
// competition in a week without a match.
void MatchScreen::ShowRound()
{
    const MatchSheetState& sheet = *g_.career.sheet;
    // Nor a matchday past the season's last, while the season ends.
    ShowMatchday(Label2[0], Label2[1], sheet.competition, sheet.round, !SheetRoundNamed(g_.career), g_.career.league->country);
}

MatchView& MatchViewOf(Game& g) { return *g.matchScreen; }

void MatchScreen::ShowMatch(bool shown)
{
    if (shown) {
        show();
    } else {
        hide();
    }
}

void MatchScreen::TellIncident(const std::string& text, const std::string& title, MessagePicture picture)
{
    ShowMessage(g_, text, title, picture);
}

void MatchScreen::ChanceDecided() { g_.chanceScreen->MuteSkillMarks(); }

ChanceView& MatchScreen::Chance() { return *g_.chanceScreen; }

void MatchScreen::BreakChanged(bool shown)
{
    auto& breakScreen = *g_.betweenPeriodsScreen;
    breakScreen.ShowBreak();
    if (shown) breakScreen.show();
}

// The board in front of the match at rest, and the verdict after the third
// match over the board it speaks of.
void MatchScreen::ShowTournament(const TournamentBooked& booked)
{
    TournamentScreen& board = booked.which == Tournament::National ? g_.nationalTournament() : g_.interCup();
    board.ShowNextOpponent();
    board.ShowStanding();
    board.show();
    if (booked.verdict) ShowMessage(g_, booked.verdict->text, booked.verdict->title, MessagePicture::FlagsBall);
}

void MatchScreen::TrainingClosed() { ShowTraining(g_); }

void MatchScreen::ShowSeasonStart()
{
    const bool cup = g_.career.cups->seasonStart == CupsState::Start::ClubCup;
    Command1.setCaption(cup ? "Empezar la " + std::string(words::InterCupName(g_.career.league->country)) : kNextWeek);
}

// The next-week button: the weekly cycle plays the week.
void MatchScreen::Command1_Click() { g_.playWeek(); }

void MatchScreen::start_Click() { PlayMinutes(g_.rules(), *this); }
void MatchScreen::decideButton_Click() { DecideChance(g_.rules(), *this); }
void MatchScreen::resumeButton_Click() { ResumeAfterChance(g_.rules(), *this); }
void MatchScreen::Timer1_Timer() { TickMatchClock(g_.rules(), *this); }
bool MatchScreen::ChanceScreenUp() { return g_.chanceScreen.object().isVisible(); }

void MatchScreen::ownScore_Change()
{
    const int chosen = MoodPictureFor(g_.career.sheet->goalDifference());
    for (int k = 1; k <= 7; ++k) MoodImage(k).setVisible(k == chosen);
}

void MatchScreen::opponentScore_Change() { ownScore_Change(); }

}  // namespace quindaro
