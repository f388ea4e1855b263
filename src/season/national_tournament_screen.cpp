/*
 * Builds the national tournament screen on the shared tournament screen, adding the nation's flag,
 * a training box with a full or light option, and the newspaper. Each click moves the tournament
 * on by one match. ShowSummer either opens the title screen or fills in the flag and the draw and
 * shows this screen. Each Command1 click hands the training choice to GoOnInNationalTournament. A
 * closed tournament then goes to the news, the match sheet, the standing and the title screen; any
 * other result goes to the match screen with this screen hidden.
 */
#include "season/national_tournament_screen.h"

#include "frame/field_layout.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "match/match_view.h"
#include "season/title_screen.h"
#include "season/tournament_presses.h"
#include "state/tournaments.h"
#include "training/training_screen.h"

namespace quindaro {

NationalTournamentScreen::NationalTournamentScreen(Game& g)
    : TournamentScreen(g, "wm", NationalTournamentRules()),
      Shape1(*this, "Shape1"), Picture1(*this, "Picture1"), fitness(*this, "fit"), skillTotal(*this, "tot"), fullTraining(*this, "eins", {0}), lightTraining(*this, "ein"),
      Frame1(*this, "Frame1"), Label4(*this, "Label4", 6), Label5(*this, "Label5", 3)
{
    Command1.onClick = [this] { Command1_Click(); };
    // The base class receives the training box's controls as one set, caption labels 0 to 4
    // included; label 5, the paper's name, stays outside it.
    SetTrainingBox({&Shape1, &Frame1, &fullTraining[0], &lightTraining, &fitness, &skillTotal, &Label4[0], &Label4[1], &Label4[2], &Label4[3],
                    &Label4[4]});
    SetSkillLabels(fitness, skillTotal);
}

void NationalTournamentScreen::design()
{
    using colors::kCaption;
    using colors::kInk;
    using colors::kText;
    TournamentScreen::design();

    // The flag beside the nation.
    Picture1.move(30, 106, 40, 30);
    Picture1.setStretch(true);
    nation.move(80, 104, 290, 34);

    // The group rows' dashes, where the knock-out rows have theirs.
    for (int r = 0; r < kFirstKnockOutRow; ++r) PlaceSidesDash(Label5[r], r);

    // The training before each match, under the rows.
    layout::frame(Shape1, 400, 446, 600, 90);
    Shape1.setFilled(true);
    Shape1.setFillColor(colors::kCard);
    layout::label(Label4[0], 414, 452, 300, "Entrenamiento", 12, true, kCaption);
    layout::label(Label4[1], 414, 480, 250, "¿Entrenar a máxima intensidad?", 11, true, kText);
    Frame1.move(670, 474, 170, 30);
    Frame1.setTransparent(true);
    fullTraining[0].move(676, 478, 70, 22);
    fullTraining[0].setCaption("Sí");
    fullTraining[0].setTransparent(true);
    fullTraining[0].setFont(platform::Font{"Arial", 11, true});
    fullTraining[0].setForeColor(kInk);
    // Full training starts selected, so a click without a choice trains at full intensity.
    fullTraining[0].setValue(true);
    lightTraining.move(756, 478, 70, 22);
    lightTraining.setCaption("No");
    lightTraining.setTransparent(true);
    lightTraining.setFont(platform::Font{"Arial", 11, true});
    lightTraining.setForeColor(kInk);
    layout::label(Label4[2], 414, 508, 94, "Habilidades", 11, true, kText);
    layout::label(Label4[3], 510, 508, 140, "Estado físico:", 11, false, kText);
    layout::label(fitness, 650, 508, 50, "0", 11, true, kInk);
    layout::label(Label4[4], 740, 508, 60, "Total:", 11, false, kText);
    layout::label(skillTotal, 800, 508, 60, "0", 11, true, kInk);

    // The newspaper under its title.
    layout::label(Label4[5], 30, 560, 400, kNationalPaperName, 14, true, kCaption, 24);
    headline.move(30, 588, 900, 40);
    playerLine.move(30, 630, 900, 40);
}

void ShowSummer(Game& g, bool tournamentDrawn)
{
    if (!tournamentDrawn) {
        OpenTitleScreen(g);
        return;
    }
    // Dereferences the game's tournament screen, which must exist whenever a tournament was drawn.
    auto& wm = *g.nationalTournamentScreen;
    wm.Picture1.setPicture(g.nationFlag());
    wm.ShowDraw();
    wm.show();
}

void NationalTournamentScreen::Command1_Click()
{
    // Only the "Sí" option is read: true means full training, and false, however it was cleared,
    // means light training.
    const TournamentGoneOn on = GoOnInNationalTournament(g_.rules(), fullTraining[0].value());
    if (on.closed) {
        ShowNews(g_);
        g_.showMatchSheet();
        ShowStanding();
        OpenTitleScreen(g_);
        return;
    }
    // The training screen updates only when this step charged training.
    if (on.trainingCharged) ShowTraining(g_);
    g_.showMatchSheet();
    hide();
    g_.newsPage->hide();
    g_.matchForm().show();
    ShowStanding();
}

}  // namespace quindaro
