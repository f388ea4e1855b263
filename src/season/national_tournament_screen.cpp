#include "season/national_tournament_screen.h"

#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

NationalTournamentScreen::NationalTournamentScreen(Game& g)
    : TournamentScreen(g, "wm", {"Octavos de Final", "Cuartos de Final", "Semifinal", "Final"})
{
    Command1.onClick = [this] { Command1_Click(); };
}

void NationalTournamentScreen::Command1_Click()
{
    auto& match = *g_.Form2;
    if (Command1.caption() == "Fin") {
        // Closing the tournament: the title, the news and the trophy come
        // with the seasons; here the screen and the match screen are put
        // back for the next tournament.
        Command1.setCaption("Siguiente partido");
        match.gewna = 1;
        spnr.setCaption("1");
        wmp.setCaption("0");
        tore.setCaption("0");
        tur.setCaption("");
        welt.setCaption("");
        welt.hide();
        we[7].hide();
        match.Command1.show();
        return;
    }
    // The next match, from row spnr - 1. (The line-up decision and the
    // training before the match come with the seasons.)
    const bool european = tur.caption() == "Campeonato Europeo";
    const int row = static_cast<int>(floorInt(val(spnr.caption()))) - 1;
    match.Label2[0].setCaption(european ? "Partido del C. europeo" : "Partido del C. mundial");
    match.Label2[4].setCaption(european ? "Estadio del C. europeo" : "Estadio del C. mundial");
    match.Label2[1].setCaption(spnr.caption());
    match.Label2[2].setCaption(bo[row].caption());
    match.Label2[3].setCaption(geg[row].caption());
    match.Label2[5].setCaption(nast.caption());
    match.Label2[6].setCaption(gegst[row].caption());
    match.Spielart = 3;
    match.halbzeit = 45;
    match.start.show();
    match.show();
    spnr.setCaption(numText(floorInt(val(spnr.caption())) + 1));
}

}  // namespace quindaro
