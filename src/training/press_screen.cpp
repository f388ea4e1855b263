/*
 * Runs the press screen, where Command1_Click sends button 0 to the resignation toggle, buttons
 * 1..4 to a press statement and button 5 to a television appearance. A statement draws a random
 * number, picks one of two fixed outcomes, shows its report in Label1 and moves ratings on Form4's
 * record. The resignation flips Form2's rueck and lowers nabo. The television appearance checks
 * prbo and Tor[0] before opening the studio screen and asking its first question.
 */
#include "training/press_screen.h"

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"
#include "training/tv_studio_screen.h"

namespace quindaro {

namespace {

// A rating moved by `change` on its whole part; never clamped here.
void Move(platform::Label& rating, int change)
{
    rating.setCaption(std::to_string(floorOf(rating) + change));
}

struct Outcome {
    const char* report;
    int coach, fans, press;  // changes of trbo, fabo, prbo
};

// Statements 1..4: outcome A when u + bias rounds below 1, else outcome B.
struct Statement {
    // Shifts the draw before rounding: a positive bias makes outcome B likelier, a negative one
    // outcome A.
    double bias;
    Outcome a, b;
};

const Statement kStatements[] = {
    // complain about the coach
    {0.2,
     {" El entrenador toma la crítica seriamente. Está complacido de que pelees por el equipo. Tu popularidad con "
      "tu entrenador y los espectadores aumenta.",
      2, 1, 0},
     {" El entrenador está enojado contigo, la prensa está feliz. Tu popularidad con el entrenador decae, pero con "
      "la prensa sube.",
      -1, 0, 1}},
    // praise the coach
    {0.0,
     {" Al entrenador no le gustan los lamebotas. Tu popularidad con el entrenado cae, pero sube con la prensa.", -1,
      0, 1},
     {" El entrenador está contento de que cumples con su trabajo correctametne. Tu popularidad con él aumenta, pero "
      "merma con la prensa.",
      1, 0, -1}},
    // praise the fans
    {0.2,
     {" Los espectadores están impresionados de cómo un tipo arrogante como tu pueda dar tales entrevistas. La "
      "prensa tiene mucho material para escribir chismes. Tu popularidad con los espectadores cae, pero aumenta con "
      "la prensa.",
      0, -1, 1},
     {" Los espectadores sienten que eres uno de ellos. Los periódicos publcan un encabezado de eso. Tu popularidad "
      "con tus espectadores y la prensa aumenta..",
      0, 2, 1}},
    // criticise the fans
    {-0.2,
     {" Tu seguidores están enojados contigo. Mejor deberías mostrar buen desempeño en la cancha. La prensa ha "
      "encontrado un nuevo enemigo. Tu popularidad con tus seguidores y la prensa disminuye considerablemente.",
      0, -2, -1},
     {" Los espectadores prometen apoyar más al equipo, después de que los criticaste. Los representantes de la "
      "prensa observan cuidadosamente. Tu popularidad con los espectadores y prensa aumenta.",
      0, 1, 1}},
};

// Entry 0 is empty because button 0 takes its caption from ResignationCaption instead.
const char* const kCaptions[] = {"", "Queja sobre el entrenador", "Elogiar al entrenador", "Elogios de los hinchas",
                                  "Criticar a los hinchas", "Aparición en Televisión"};

}  // namespace

// Only rueck 1 gives the take-back caption; any other value gives the announcement.
const char* ResignationCaption(int rueck)
{
    return rueck == 1 ? "Renuncia a la renuncia" : "Anunciando la rencuncia de la Selección Nacional";
}

PressScreen::PressScreen(Game& g)
    : FramedScreen(g, "Form7"), Command1(*this, "Command1", 6), Label1(*this, "Label1"), Label2(*this, "Label2"),
      Label3(*this, "Label3")
{
    Command1.onClick = [this](int i) { Command1_Click(i); };
}

void PressScreen::design()
{
    designFrame(std::string(pic::kPressBack.file));
    // The card's heading over its green rule (y 190 and 191), the statements under it.
    layout::label(Label3, 52, 168, 460, "Declaraciones a la prensa", 12, true, colors::kScoreCaption, 21);
    for (int i = 0; i < 6; ++i) {
        // Button 0 always starts with the caption for rueck 0; Resignation sets it again after
        // each click.
        layout::button(Command1[i], 60, 200 + 54 * i, 460, 44, i == 0 ? ResignationCaption(0) : kCaptions[i]);
    }
    // The report and the rule note on the white card under the statements.
    layout::label(Label1, 64, 558, 480, "-", 13, false, colors::kInk, 100);
    Label1.setWordWrap(true);
    layout::label(Label2, 64, 668, 480, "Las entrevistas estan permitidas una vez por ronda de ida o vuelta!", 11,
                  true, colors::kInk, 40);
    Label2.setWordWrap(true);
}

void PressScreen::Form_Activate() { ShowHeader(); }

void PressScreen::Command1_Click(int index)
{
    // Any index outside 0..5 does nothing.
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
    auto& match = *g_.Form2;
    auto& record = *g_.Form4;
    // rueck 1 means the resignation stands, so this branch takes it back at a cost of 1 nabo
    // point. The other branch resigns, clears the national team's caption and costs 5. Both
    // branches disable button 0.
    if (match.rueck == 1) {
        match.rueck = 0;
        Command1[0].setEnabled(false);
        Command1[0].setCaption(ResignationCaption(0));
        Move(record.nabo, -1);
        Label1.setCaption("El entrenador nacional está informado sobre tu renuncia.");
    } else {
        match.rueck = 1;
        Command1[0].setCaption(ResignationCaption(1));
        g_.national->team.setCaption("Ningún equipo Nacional");
        Command1[0].setEnabled(false);
        Move(record.nabo, -5);
        Label1.setCaption("El entrenador nacional acepta tu renuncia!");
    }
}

void PressScreen::PressStatement(int index)
{
    // Buttons 1..4 map to rows 0..3 of kStatements.
    const Statement& s = kStatements[index - 1];
    g_.random().randomize();
    const double u = g_.random().next();
    // For the first statement (bias 0.2), u = 0.25 gives 0.45, which rounds to 0 and picks A. u =
    // 0.8 gives 1.0, which picks B.
    const Outcome& o = platform::roundHalfEven(u + s.bias) < 1 ? s.a : s.b;
    auto& record = *g_.Form4;
    Label1.setCaption(o.report);
    // A zero change skips Move, so an untouched rating keeps its caption instead of being
    // rewritten through floorOf.
    if (o.coach != 0) Move(record.trbo, o.coach);
    if (o.fans != 0) Move(record.fabo, o.fans);
    if (o.press != 0) Move(record.prbo, o.press);
    // Each statement can be made once until its button is enabled again.
    Command1[index].setEnabled(false);
}

void PressScreen::TvAppearance()
{
    auto& record = *g_.Form4;
    // The press check comes first. With prbo 4 the invitation is refused; with prbo 5 and Tor[0] 9
    // it goes ahead.
    if (valueOf(record.prbo) <= 4) {
        ShowMessage(g_, "No le agradas mucho a la prensa. Ninguna televisora quiere invitarte.", "No hay invitación",
                    9);
        return;
    }
    if (valueOf(record.Tor[0]) <= 8) {
        ShowMessage(g_, "La audiencia no se da cuenta de que existes. Tienes que anotar más.", "No hay invitación", 9);
        return;
    }
    // The button is disabled only after both checks pass, so a refused appearance can be tried
    // again.
    Command1[5].setEnabled(false);
    auto& studio = *g_.ferns;
    // The greeting is built from Form10's Label41 and Label101 captions.
    studio.Label1.setCaption("Hoy quisieramos dar la bienvenida  al Sr " + g_.Form10->Label41.caption() + " de " +
                             g_.Form10->Label101.caption() + ".");
    // The studio is opened before its two answer buttons are enabled, then shown, and only then
    // asked its first question.
    studio.Open();
    studio.Command1[0].setEnabled(true);
    studio.Command1[1].setEnabled(true);
    studio.show();
    studio.frage();
}

}  // namespace quindaro
