/*
 * Runs the television studio form, where an interview is followed by a shooting wall. The
 * constructor routes clicks, mouse presses, lost presses and timer events to the handlers. design
 * lays out the interview card, the answer buttons and the hidden wall once. Open starts a visit
 * with the welcome and the first question. Each answer and each shot goes to the rules
 * (AnswerInTheStudio, ShootAtTheWall), and the StudioOpen they return goes through ShowOpen to
 * decide which buttons and targets are enabled. When an answer ends the interview, SetUpWall puts
 * the wall in place of the journalist. Leaving hides the wall again and shows the press screen.
 */
#include "life/tv_studio_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "life/press_screen.h"
#include "platform/names.h"
#include "state/profile.h"

namespace quindaro {

// Members are built in declaration order, so bar can take shotPower and Image8, and wall can take
// bar and the counters, because the class declares all of them before bar and wall.
TvStudioScreen::TvStudioScreen(Game& g)
    : Form(g.stage(), "ferns"), Label1(*this, "Label1"), Label2(*this, "Label2"), Command1(*this, "Command1", 3),
      guestFrame(*this, "guestFrame"), Image1(*this, "Image1", {0, 1, 5}), Frame1(*this, "Frame1"), hits(*this, "treffer"),
      attempts(*this, "Versuche"), shotResult(*this, "ere"), Label21(*this, "Label21", {1, 2, 3, 4}), Image9(*this, "Image9"),
      Image8(*this, "Image8"), shotPower(*this, "schu"), Timer1(*this, "Timer1"),
      card(*this, "card"), bar(g, shotPower, Image8, 1),
      wall(g, bar, {hits, attempts, Label21, Image9, Image8, shotResult}), g_(g)
{
    Command1.onClick = [this](int i) { Command1_Click(i); };
    // Only the image index matters; the mouse button, shift state and position are ignored.
    Image1.onMouseDown = [this](int i, platform::MouseButton, int, int, int) { Image1_MouseDown(i); };
    Image1.onMouseUp = [this](int i, platform::MouseButton, int, int, int) { Image1_MouseUp(i); };
    // A box opened during the hold: no shot.
    Image1.onPressLost = [this](int) { bar.cancel(); };
    // Every timer event goes to the bar; design enables the timer once and never disables it.
    Timer1.onTimer = [this] { bar.tick(); };
}

void TvStudioScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kStudioBack.file));
    setBackColor(colors::kStudio);
    setKeyPreview(true);
    guestFrame.move(682, 142, pic::kGuestFrame.width, pic::kGuestFrame.height);
    guestFrame.setPicture(std::string(pic::kGuestFrame.file));
    Image1[5].move(700, 160, pic::kJournalist.width, pic::kJournalist.height);
    Image1[5].setPicture(std::string(pic::kJournalist.file));
    // The greeting and the question on a dark card over the studio's screen.
    layout::label(Label1, 110, 150, 440, "", 16, true, colors::kWhite, 66);
    layout::label(Label2, 110, 216, 440, "", 14, false, colors::kWhite, 194);
    for (platform::Label* l : {&Label1, &Label2}) l->setWordWrap(true);
    card.move(110, 150, 440, 260);
    card.setFilled(true);
    card.setFillColor(colors::kFrame);
    card.setBorderWidth(0);
    card.setPanel(true);
    // The answers on the desk, a long one on two lines; none before a question.
    layout::button(Command1[0], 60, 578, 560, 46, "");
    layout::button(Command1[1], 60, 630, 560, 46, "");
    // Both answer buttons stay hidden until ShowQuestion gives them captions and shows them.
    for (int i = 0; i < 2; ++i) {
        Command1[i].setFont(platform::Font{"Arial", 9, true});
        Command1[i].setWordWrap(true);
        Command1[i].hide();
    }
    // The leave button covers the area of both answer buttons: top 578 plus height 98 reaches 676,
    // the bottom edge of the second answer (630 + 46).
    layout::button(Command1[2], 60, 578, 560, 98, "Salir del estudio");
    Command1[2].hide();
    // The wall, in the place of the journalist and his frame once shown:
    // right of the studio screen (right edge x 590), clear of the stage's
    // edge, level with the screen's top and above the microphone (top y
    // 484), the power bar 3 pixels inside it.
    constexpr int left = 594, top = 130, wallWidth = 424, wallHeight = 346;
    constexpr int bar = left + 3;
    Frame1.move(left, top, wallWidth, wallHeight);
    Frame1.setBackColor(colors::kFrame);  // a dark ground for its white texts
    // Hits before attempts in a row, as the shot practice has them.
    wall.layOut({.hitsLeft = left + 16,
                 .hitsTop = top + 10,
                 .attemptsLeft = left + 216,
                 .attemptsTop = top + 10,
                 .counterWidth = 120,
                 .numberOffset = 120,
                 .numberWidth = 50,
                 .shotLeft = left + 16,
                 .shotTop = top + 244,
                 .barLeft = bar,
                 .barTop = top + 268,
                 .optimumTop = top + 288,
                 .captionColour = colors::kWhite});
    // The targets sit centred in the wall: left + 164 + 96/2 = left + 212, which is half of
    // wallWidth 424.
    Image1[0].move(left + 164, top + 38, 96, 96);
    Image1[1].move(left + 164, top + 142, 96, 96);
    for (int i = 0; i < 2; ++i) Image1[i].setPicture(std::string(pic::kShotTarget.file));
    layout::label(shotResult, left + 16, top + 314, 400, "", 13, true, colors::kWhite, 26);
    // The progress bar takes powers from 1 to 50 but stays hidden; ShowWall leaves it out of its
    // list.
    shotPower.setMin(1);
    shotPower.setMax(50);
    shotPower.hide();
    Timer1.setInterval(1);
    Timer1.setTimerEnabled(true);
    ShowWall(false);
}

// Label21[0] and shotPower are not in the list, so this never shows them; the journalist and his
// frame always take the opposite visibility of the wall.
void TvStudioScreen::ShowWall(bool visible)
{
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frame1, &Label21[1], &Label21[2], &Label21[3], &Label21[4], &hits, &attempts, &shotResult, &Image1[0],
             &Image1[1], &Image9, &Image8}) {
        c->setVisible(visible);
    }
    Image1[5].setVisible(!visible);
    guestFrame.setVisible(!visible);
}

void TvStudioScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

// The counters come from the session's running wall count before the form is shown, and the first
// question is set only after show().
void TvStudioScreen::Open(const TvVisit& tv)
{
    Label1.setCaption("Hoy queremos dar la bienvenida a " + g_.career.profile->name + ", " +
                      platform::clubNamed(g_.career.profile->club, platform::ClubCase::Of) + ".");
    ShowWallCount(g_.session.studioVisit.wall);
    ShowWall(false);
    ShowOpen(tv.studio);
    show();
    ShowQuestion(tv.firstQuestion);
}

void TvStudioScreen::ShowQuestion(const PutQuestion& put)
{
    Label2.setCaption(put.words.question);
    Command1[0].setCaption(put.words.first);
    Command1[1].setCaption(put.words.second);
    Command1[0].show();
    Command1[1].show();
}

// The leave button is shown only when the rules report the wall, and at most one target is enabled
// at a time, the one open.target names.
void TvStudioScreen::ShowOpen(const StudioOpen& open)
{
    Command1[0].setEnabled(open.answers);
    Command1[1].setEnabled(open.answers);
    Command1[2].setVisible(open.wall);
    Command1[2].setEnabled(open.leave);
    Image1[1].setEnabled(open.target == WallTarget::Lower);
    Image1[0].setEnabled(open.target == WallTarget::Upper);
}

// A reply can end the interview and also bring a next question; ShowOpen runs last, so its
// enabling holds over both.
void TvStudioScreen::Answer(int index)
{
    const StudioAnswer answer = AnswerInTheStudio(g_.rules(), index);
    if (answer.ended) {
        Label1.setCaption("Muchas gracias por la entrevista.");
        SetUpWall();
    }
    if (answer.next) ShowQuestion(*answer.next);
    ShowOpen(answer.open);
}

// If LeaveTheStudio refuses, the studio stays exactly as it was; otherwise the counters are
// refreshed from the session before the wall is hidden.
void TvStudioScreen::Command1_Click(int index)
{
    if (index == 0 || index == 1) {
        Answer(index);
    } else if (index == 2) {
        if (!LeaveTheStudio(g_.session)) return;
        Command1[2].hide();
        ShowWallCount(g_.session.studioVisit.wall);
        ShowWall(false);
        g_.pressScreen->show();
    }
}

void TvStudioScreen::SetUpWall()
{
    // The journalist asks for the six shots; the wall's line keeps it short.
    Label2.setCaption("Y ahora, a la pared: tres tiros a la diana de abajo y tres a la de arriba.");
    // The power bar is reset before the first shot of the wall.
    bar.reset(1, 15);
    shotResult.setCaption("Tres tiros abajo y tres arriba.");
    ShowWall(true);
}

void TvStudioScreen::ShowWallCount(const ShotCount& count)
{
    hits.setCaption(std::to_string(count.hits));
    attempts.setCaption(std::to_string(count.attempts));
}

// Only the two targets start a charge; pressing the journalist (index 5) does nothing.
void TvStudioScreen::Image1_MouseDown(int index)
{
    if (index == 0 || index == 1) bar.press();
}

// Image 1 is the lower target and image 0 the upper one. When the rules judge the last shot, the
// verdict caption replaces the hit or miss text.
void TvStudioScreen::Image1_MouseUp(int index)
{
    if ((index != 0 && index != 1) || !bar.charging()) return;
    const int power = bar.release();
    const WallShot shot = ShootAtTheWall(g_.rules(), index == 1 ? WallTarget::Lower : WallTarget::Upper, power);
    if (shot.taken) {
        shotResult.setCaption(shot.hit ? "¡Acierto!" : "¡Fuera!");
        ShowWallCount(shot.count);
    }
    if (shot.verdict.judged) {
        shotResult.setCaption(shot.verdict.praised ? "Muchas gracias por tu excelente actuación."
                                                   : "Muchas gracias y más suerte la próxima vez.");
    }
    ShowOpen(shot.open);
}

}  // namespace quindaro
