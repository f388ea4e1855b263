#include "season/inter_cup_screen.h"

#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

InterCupScreen::InterCupScreen(Game& g) : TournamentScreen(g, "uicup", {"Cuartos de Final", "Semifinal", "Final"})
{
    Command1.onClick = [this] { Command1_Click(); };
}

void InterCupScreen::Command1_Click()
{
    auto& match = *g_.Form2;
    if (Command1.caption() == "Fin") {
        // Closing the cup: the judgement of the final and the news come
        // with the seasons. Every tournament starts with gewna 1; the
        // caption "2" tells the match screen that the cup is over; the next
        // cup starts from the screen's design state.
        match.gewna = 1;
        match.Command1.setCaption("2");
        unload();
        match.show();
        return;
    }
    // The next match, from row spnr - 1. (The line-up decision and the
    // training before the match come with the seasons.)
    const int row = static_cast<int>(floorInt(val(spnr.caption()))) - 1;
    match.Label2[0].setCaption("Copa Inter");
    match.Label2[4].setCaption("Estadio");
    match.Label2[1].setCaption(spnr.caption());
    match.Label2[2].setCaption(bo[row].caption());
    match.Label2[3].setCaption(geg[row].caption());
    match.Label2[5].setCaption(nast.caption());
    match.Label2[6].setCaption(gegst[row].caption());
    match.Spielart = 4;
    match.halbzeit = 45;
    match.start.show();
    match.show();
    spnr.setCaption(numText(floorInt(val(spnr.caption())) + 1));
}

}  // namespace quindaro
