/*
 * The international club cup's screen builds on the shared tournament screen and adds a training
 * line and a newspaper box. The constructor binds the named controls, wires the button and hands
 * the training controls and the skill labels to the base. design() lays them out over the base's
 * own layout. ShowInterCup shows the drawn cup, and each press of Command1 plays on through
 * GoOnInInterCup with the chosen training, shows the match sheet and, once the cup has closed,
 * shows the news and unloads the screen.
 */
#include "season/inter_cup_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "match/match_view.h"
#include "season/tournament_presses.h"
#include "state/tournaments.h"
#include "training/training.h"

namespace quindaro {

InterCupScreen::InterCupScreen(Game& g)
    : TournamentScreen(g, "uicup", InterCupRules(), {0, 1, 2, 35, 36}),
      Label1(*this, "Label1", {0, 3, 4, 5}), Frame1(*this, "Frame1"), fullTraining(*this, "eins", {0}), lightTraining(*this, "ein", {1}),
      fitness(*this, "fit"), skillTotal(*this, "tot"), Shape3(*this, "Shape3", {1}), Image2(*this, "Image2"),
      trainingPanel(*this, "trainingPanel")
{
    Command1.onClick = [this] { Command1_Click(); };
    // The training box receives every control of the training line, including the shared
    // Label2[35] heading, so the base can treat the line as one unit.
    SetTrainingBox({&trainingPanel, &Shape3[1], &Frame1, &fullTraining[0], &lightTraining[1], &fitness, &skillTotal, &Label2[35], &Label1[5],
                    &Label1[4], &Label1[0], &Label1[3]});
    SetSkillLabels(fitness, skillTotal);
}

void InterCupScreen::design()
{
    using colors::kCaption;
    using colors::kInk;
    using colors::kText;
    // The base layout comes first, so the lines below only add this screen's picture and its own
    // controls on top of it.
    TournamentScreen::design();
    setPicture(std::string(pic::kInterCupBack.file));

    // The first round's dashes (Label2 0..2), where the knock-out rows have theirs.
    for (int row = 0; row < kFirstKnockOutRow; ++row) PlaceSidesDash(Label2[row], row);

    // The training line, the button at its right.
    constexpr int kTrainingTop = 408;
    layout::panel(trainingPanel, pic::kInterCupTrainingPanel, 8, kTrainingTop - 8);
    layout::frame(Shape3[1], 16, kTrainingTop, 992, 92);
    layout::label(Label2[35], 32, kTrainingTop + 10, 200, "Entrenamiento", 12, true, kText);
    layout::label(Label1[5], 32, kTrainingTop + 40, 270, "¿Entrenar a máxima intensidad?", 11, false, kInk);
    Frame1.move(300, kTrainingTop + 12, 120, 70);
    Frame1.setTransparent(true);
    fullTraining[0].move(314, kTrainingTop + 24, 96, 22);
    fullTraining[0].setCaption("Sí");
    lightTraining[1].move(314, kTrainingTop + 52, 96, 22);
    lightTraining[1].setCaption("No");
    for (platform::OptionButton* option : {&fullTraining[0], &lightTraining[1]}) {
        option->setFont(platform::Font{"Arial", 11, true});
        option->setForeColor(kInk);
        option->setTransparent(true);
    }
    // "Sí" starts chosen, so fullTraining[0].value() passes true to GoOnInInterCup until the
    // player picks "No".
    fullTraining[0].setValue(true);
    layout::label(Label1[4], 456, kTrainingTop + 10, 200, "Habilidades", 12, true, kText);
    layout::label(Label1[0], 456, kTrainingTop + 38, 150, "Estado físico:", 11, false, kInk);
    // Both value labels start at "0"; SetSkillLabels in the constructor registered them with the
    // base, which fills them in.
    layout::label(fitness, 610, kTrainingTop + 38, 60, "0", 11, true, kInk);
    layout::label(Label1[3], 456, kTrainingTop + 62, 150, "Total:", 11, false, kInk);
    layout::label(skillTotal, 610, kTrainingTop + 62, 60, "0", 11, true, kInk);
    layout::button(Command1, 744, kTrainingTop + 24, 248, 44, "Ir al siguiente partido");

    // The newspaper box under the training line: a club's cup, the paper's
    // own masthead.
    layout::label(Label2[36], 32, 528, 300, kPaperName, 16, true, kCaption, 28);
    layout::label(headline, 32, 566, 820, "", 12, true, kInk, 46);
    headline.setWordWrap(true);
    layout::label(playerLine, 32, 616, 820, "", 12, false, kInk, 46);
    playerLine.setWordWrap(true);
    Image2.move(872, 532, pic::kInterCupPicture.width, pic::kInterCupPicture.height);
    Image2.setPicture(std::string(pic::kInterCupPicture.file));
}

void ShowInterCup(Game& g)
{
    auto& cup = *g.interCupScreen;
    cup.ShowDraw();
    cup.show();
}

void InterCupScreen::Command1_Click()
{
    // The training answer is read at the press, so changing it between matches affects only the
    // next match's training.
    const TournamentGoneOn on = GoOnInInterCup(g_.career, fullTraining[0].value());
    g_.showMatchSheet();
    // A closed cup shows the news before the screen is unloaded, and the next cup builds the
    // screen afresh; the match form comes up in either case.
    if (on.closed) {
        ShowNews(g_);
        // The screen starts afresh with the next cup.
        unload();
        g_.matchForm().show();
        return;
    }
    g_.matchForm().show();
    // While the cup still runs, the standing is redrawn only after the match form has been shown.
    ShowStanding();
}

}  // namespace quindaro
