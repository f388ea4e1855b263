#include "season/national_tournament_screen.h"

#include "frame/field_layout.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "season/national_tournament.h"
#include "season/season_turnover.h"

namespace quindaro {

NationalTournamentScreen::NationalTournamentScreen(Game& g)
    : TournamentScreen(g, "wm", g.career.nationalTournament, {"Octavos de final", "Cuartos de final", "Semifinal", "Final"}),
      Shape1(*this, "Shape1"), Picture1(*this, "Picture1"), fit(*this, "fit"), tot(*this, "tot"), eins(*this, "eins", {0}), ein(*this, "ein"),
      Frame1(*this, "Frame1"), Label4(*this, "Label4", 6), Label5(*this, "Label5", 3)
{
    Command1.onClick = [this] { Command1_Click(); };
    SetTrainingBox({&Shape1, &Frame1, &eins[0], &ein, &fit, &tot, &Label4[0], &Label4[1], &Label4[2], &Label4[3],
                    &Label4[4]});
    SetSkillLabels(fit, tot);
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
    eins[0].move(676, 478, 70, 22);
    eins[0].setCaption("Sí");
    eins[0].setTransparent(true);
    eins[0].setFont(platform::Font{"Arial", 11, true});
    eins[0].setForeColor(kInk);
    eins[0].setValue(true);
    ein.move(756, 478, 70, 22);
    ein.setCaption("No");
    ein.setTransparent(true);
    ein.setFont(platform::Font{"Arial", 11, true});
    ein.setForeColor(kInk);
    layout::label(Label4[2], 414, 508, 94, "Habilidades", 11, true, kText);
    layout::label(Label4[3], 510, 508, 140, "Estado físico:", 11, false, kText);
    layout::label(fit, 650, 508, 50, "0", 11, true, kInk);
    layout::label(Label4[4], 740, 508, 60, "Total:", 11, false, kText);
    layout::label(tot, 800, 508, 60, "0", 11, true, kInk);

    // The newspaper under its title.
    layout::label(Label4[5], 30, 560, 400, kNationalPaperName, 14, true, kCaption, 24);
    ueber.move(30, 588, 900, 40);
    spa.move(30, 630, 900, 40);
}

void NationalTournamentScreen::Command1_Click()
{
    if (kept().over) {
        // The screen ready for the next tournament, the title screen in front.
        CloseNationalTournament(g_);
        CloseStanding();
        OpenTitleScreen(g_);
    } else {
        PrepareNationalTournamentMatch(g_, eins[0].value());
        ShowStanding();
    }
}

}  // namespace quindaro
