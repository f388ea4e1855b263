/*
 * Shows six buttons, mapped by index to the actions in press.h, and a card with the last report.
 * Each click calls the matching action on the career and then redraws through ShowPress. ShowPress
 * enables each button from its press->open slot and takes the resignation caption from the
 * national team's resigned flag. Form_Load and Form_Activate redraw as well, so changes made
 * elsewhere show when the screen comes back.
 */
#include "life/press_screen.h"

#include <algorithm>
#include <string>

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "life/press.h"
#include "life/tv_studio_screen.h"
#include "platform/text.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/profile.h"

namespace quindaro {

namespace {

// Index 0 stays empty because the resignation button's caption depends on whether the player has
// resigned.
const char* const kCaptions[] = {"", "Quejarse del entrenador", "Elogiar al entrenador", "Elogiar a la afición",
                                  "Criticar a la afición", "Aparecer en televisión"};

}  // namespace

const char* ResignationCaption(int resigned)
{
    return resigned == 1 ? "Retirar la renuncia" : "Anunciar la renuncia a la selección nacional";
}

PressScreen::PressScreen(Game& g)
    : FramedScreen(g, "Form7"), Command1(*this, "Command1", 6), Label1(*this, "Label1"), Label2(*this, "Label2"),
      Label3(*this, "Label3")
{
    Command1.onClick = [this](int i) { Command1_Click(i); };
}

namespace {
constexpr const char* kPressWaits = "La prensa espera declaraciones.";
}  // namespace

void PressScreen::design()
{
    designFrame(std::string(pic::kPressBack.file));
    // The card's heading over its green rule (y 190 and 191), the statements under it.
    layout::label(Label3, 52, 168, 460, "Declaraciones a la prensa", 12, true, colors::kScoreCaption, 21);
    for (int i = 0; i < 6; ++i) {
        // Buttons are 44 pixels high at 54-pixel steps, so the sixth ends at 514, above the report
        // label at 558.
        layout::button(Command1[i], 60, 200 + 54 * i, 460, 44, i == 0 ? ResignationCaption(0) : kCaptions[i]);
    }
    // The report and the rule note on the white card under the statements.
    layout::label(Label1, 64, 558, 480, "", 13, false, colors::kInk, 100);
    Label1.setWordWrap(true);
    layout::label(Label2, 64, 668, 480, "Cada declaración, solo una vez por vuelta", 11,
                  true, colors::kInk, 40);
    Label2.setWordWrap(true);
}

// A screen loaded shows the career as it stands.
void PressScreen::Form_Load() { ShowPress(); }

void PressScreen::Form_Activate()
{
    ShowHeader();
    ShowPress();
}

void PressScreen::ShowPress()
{
    const PressState& press = *g_.career.press;
    Command1[0].setCaption(ResignationCaption(g_.career.nationalTeam->resigned));
    for (int i = 0; i < 6; ++i) Command1[i].setEnabled(press.open[static_cast<std::size_t>(i)]);
    // Before the first statement the card is not left blank: the press waits.
    const bool anyOpen = std::find(press.open.begin(), press.open.end(), true) != press.open.end();
    // With no report yet and a statement still open, the card shows kPressWaits. Once every slot
    // is closed, an empty report stays empty.
    Label1.setCaption(press.report.empty() && anyOpen ? std::string(kPressWaits) : press.report);
}

void PressScreen::Command1_Click(int index)
{
    // Indexes outside 0..5 do nothing.
    if (index == 0) {
        Resignation();
    } else if (index >= 1 && index <= 4) {
        PressStatement(index);
    } else if (index == 5) {
        TvAppearance();
    }
}

void PressScreen::Resignation()
{
    AnnounceResignation(g_.career);
    Command1[0].setCaption(ResignationCaption(g_.career.nationalTeam->resigned));
    ShowPress();
}

void PressScreen::PressStatement(int index)
{
    MakePressStatement(g_.rules(), index);
    ShowPress();
}

void PressScreen::TvAppearance()
{
    // A refusal only shows its message and returns. An invitation redraws the press screen first,
    // so the screen behind the studio shows the current slots, and then opens the studio with the
    // visit.
    const TvVisit tv = GoOnTelevision(g_.rules());
    switch (tv.invitation) {
    case TvInvitation::PressDislikesHim:
        ShowMessage(g_, "No le caes muy bien a la prensa. Ninguna cadena de televisión quiere invitarte.",
                    "No hay invitación", MessagePicture::OnePlayer);
        return;
    case TvInvitation::TooFewGoals:
        ShowMessage(g_, "El público ni se entera de que existes. Tienes que marcar más goles.", "No hay invitación",
                    MessagePicture::OnePlayer);
        return;
    case TvInvitation::Invited: break;
    }
    ShowPress();
    g_.tvStudioScreen->Open(tv);
}

}  // namespace quindaro
