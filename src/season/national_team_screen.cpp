/*
 * Builds the national-team screen and turns the national coach's rating into an attitude text and
 * picture. The constructor binds each control to its named part of the "national" form and wires
 * the contact button. design() places the labels with their starting captions, loads the attitude
 * pictures into ImageList1, and hides the qualification mark and the contact button.
 * NationalCoachAttitude then writes into butrainer and Picture2, taking its picture from the list
 * that design() filled.
 */
#include "season/national_team_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

// Rows run from the highest threshold down, so the first row the rating reaches wins. n = 6 passes
// 9 and 7, stops at 5, and shows "El entrenador lo apoya a usted." with picture 3. n = 0 or below
// reaches no row and leaves both controls as they were.
void NationalCoachAttitude(NationalTeamScreen& national, long long n)
{
    static const struct {
        long long from;
        const char* text;
        int image;
    } rows[] = {
        {9, "Al entrenador le gustan los jugadores de su clase.", 5},
        {7, "Al entrenador le gusta como juega usted futbol.", 4},
        {5, "El entrenador lo apoya a usted.", 3},
        {3, "El entrenador dificilmente lo toma en cuenta a usted.", 2},
        {1, "Al entrenador no le gusta como juega usted futbol.", 1},
    };
    for (const auto& row : rows) {
        if (n >= row.from) {
            national.butrainer.setCaption(row.text);
            // The row's picture number indexes ImageList1, which holds pictures only after
            // design() has added them.
            national.Picture2.setPicture(national.ImageList1.picture(row.image));
            return;
        }
    }
}

NationalTeamScreen::NationalTeamScreen(Game& g)
    : FramedScreen(g, "national"), Picture1(*this, "Picture1"), nation(*this, "nation"), nast(*this, "nast"),
      team(*this, "team"), wmem(*this, "wmem"), butrainer(*this, "butrainer"), Picture2(*this, "Picture2"),
      ImageList1(*this, "ImageList1"), Command1(*this, "Command1"), freund(*this, "freund"),
      punktena(*this, "punktena"), nagegner(*this, "nagegner", 2),
      qual(*this, "qual")
{
    Command1.onClick = [this] { Command1_Click(); };
}

void NationalTeamScreen::design()
{
    designFrame(std::string(pic::kNationalBack.file));
    // the coach's attitude pictures, worst to best
    for (const auto& spec : pic::kCoachAttitude) ImageList1.add(std::string(spec.file));
    Picture1.move(60, 180, 40, 30);
    layout::label(nation, 112, 180, 400, "", 18, true, layout::kDarkGrey, 30);
    layout::label(wmem, 60, 230, 460, "Calificación del C. Europeo", 14, true);
    layout::label(nast, 60, 264, 80, "68", 14, true);
    layout::label(team, 160, 264, 400, "Sin selección nacional", 14, true);
    Picture2.move(60, 330, 120, 120);
    layout::label(butrainer, 200, 330, 560,
                  "El entrenador nacional te considera un jugador mediano dentro de la liga nacional.", 12, false,
                  layout::kNavy, 60);
    // The qualification: this week's match, the next opponent, the points.
    layout::label(freund, 60, 470, 400, "-", 14, true);
    layout::label(nagegner[0], 60, 500, 300, "-", 12, true, layout::kNavy);
    layout::label(nagegner[1], 370, 500, 80, "-", 12, false, layout::kNavy);
    layout::label(punktena, 60, 530, 80, "0", 14, true);
    layout::label(qual, 160, 530, 300, "*", 14, true);
    qual.hide();
    // The contacts come with the national team's own buttons.
    layout::button(Command1, 700, 600, 280, 40, "");
    Command1.hide();
}

void NationalTeamScreen::Form_Activate() { ShowHeader(); }

// The body is empty, so a click changes nothing on this screen.
void NationalTeamScreen::Command1_Click()
{
    // The contacts with the national coach come with the national team.
}

}  // namespace quindaro
