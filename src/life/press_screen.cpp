#include "life/press_screen.h"

#include <algorithm>
#include <optional>

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "game/stored_words.h"
#include "life/tv_studio_screen.h"
#include "platform/names.h"
#include "platform/text.h"

namespace quindaro {

namespace {

struct Outcome {
    const char* report;
    int coach, fans, press;  // changes of the ratings
};

// Statements 1..4: outcome A when u + bias rounds below 1, else outcome B.
struct Statement {
    double bias;
    Outcome a, b;
};

const Statement kStatements[] = {
    // complain about the coach
    {0.2,
     {"El entrenador se toma la crítica en serio y valora que luches por el equipo. Tu popularidad con el "
      "entrenador y la afición sube.",
      2, 1, 0},
     {"El entrenador está enfadado contigo; la prensa, encantada. Tu popularidad con el entrenador baja, pero con "
      "la prensa sube.",
      -1, 0, 1}},
    // praise the coach
    {0.0,
     {"Al entrenador no le gustan los aduladores. Tu popularidad con el entrenador baja, pero con la prensa sube.",
      -1, 0, 1},
     {"Al entrenador le gusta que reconozcas su buen trabajo. Tu popularidad con él sube, pero con la prensa "
      "baja.",
      1, 0, -1}},
    // praise the fans
    {0.2,
     {"A la afición le extraña que alguien tan arrogante como tú hable así. La prensa tiene material de sobra "
      "para sus cotilleos. Tu popularidad con la afición baja, pero con la prensa sube.",
      0, -1, 1},
     {"La afición siente que eres uno de los suyos, y los periódicos lo llevan a portada. Tu popularidad con la "
      "afición y la prensa sube.",
      0, 2, 1}},
    // criticise the fans
    {-0.2,
     {"La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo "
      "enemigo. Tu popularidad con la afición y la prensa baja mucho.",
      0, -2, -1},
     {"Tras tus críticas, la afición promete apoyar más al equipo, y la prensa toma nota. Tu popularidad con la "
      "afición y la prensa sube.",
      0, 1, 1}},
};

const char* const kCaptions[] = {"", "Quejarse del entrenador", "Elogiar al entrenador", "Elogiar a la afición",
                                  "Criticar a la afición", "Aparecer en televisión"};

}  // namespace

std::vector<std::string_view> PressStatementReports()
{
    std::vector<std::string_view> out;
    for (const auto& s : kStatements) {
        out.push_back(s.a.report);
        out.push_back(s.b.report);
    }
    return out;
}

const char* ResignationCaption(int rueck)
{
    return rueck == 1 ? "Retirar la renuncia" : "Anunciar la renuncia a la selección nacional";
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
        layout::button(Command1[i], 60, 200 + 54 * i, 460, 44, i == 0 ? ResignationCaption(0) : kCaptions[i]);
    }
    // The report and the rule note on the white card under the statements.
    layout::label(Label1, 64, 558, 480, "", 13, false, colors::kInk, 100);
    Label1.setWordWrap(true);
    layout::label(Label2, 64, 668, 480, "Solo se permite hablar con la prensa una vez en cada vuelta de la temporada.", 11,
                  true, colors::kInk, 40);
    Label2.setWordWrap(true);
}

void PressScreen::Form_Activate()
{
    ShowHeader();
    ShowPress();
}

void PressScreen::ShowPress()
{
    const PressState& press = g_.career.press;
    Command1[0].setCaption(ResignationCaption(g_.career.nationalTeam.resigned));
    for (int i = 0; i < 6; ++i) Command1[i].setEnabled(press.open[static_cast<std::size_t>(i)]);
    Label1.setCaption(press.report);
    // Before the first statement the card is not left blank: the press waits.
    const bool anyOpen = std::find(press.open.begin(), press.open.end(), true) != press.open.end();
    Label1.setShownInstead(press.report.empty() && anyOpen ? std::optional<std::string>(kPressWaits) : std::nullopt);
}

void PressScreen::Command1_Click(int index)
{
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
    auto& record = g_.career.record;
    if (g_.career.nationalTeam.resigned == 1) {
        g_.career.nationalTeam.resigned = 0;
        Command1[0].setCaption(ResignationCaption(0));
        record.nationalCoach -= 1;
        g_.career.press.report = kResignationWithdrawnReport;
    } else {
        g_.career.nationalTeam.resigned = 1;
        Command1[0].setCaption(ResignationCaption(1));
        g_.career.nationalTeam.standing = words::kNoNationalTeam;
        record.nationalCoach -= 5;
        g_.career.press.report = kResignationAcceptedReport;
    }
    g_.career.press.open[0] = false;
    ShowPress();
}

void PressScreen::PressStatement(int index)
{
    const Statement& s = kStatements[index - 1];
    g_.random().randomize();
    const double u = g_.random().next();
    const Outcome& o = platform::roundHalfEven(u + s.bias) < 1 ? s.a : s.b;
    auto& record = g_.career.record;
    g_.career.press.report = o.report;
    record.coach += o.coach;
    record.fans += o.fans;
    record.press += o.press;
    g_.career.press.open[static_cast<std::size_t>(index)] = false;
    ShowPress();
}

void PressScreen::TvAppearance()
{
    const auto& record = g_.career.record;
    if (record.press <= 4) {
        ShowMessage(g_, "No caes muy bien a la prensa. Ninguna cadena de televisión quiere invitarte.",
                    "No hay invitación", 9);
        return;
    }
    if (record.goals[kLeagueColumn] <= 8) {
        ShowMessage(g_, "El público ni se entera de que existes. Tienes que marcar más goles.", "No hay invitación", 9);
        return;
    }
    g_.career.press.open[5] = false;
    ShowPress();
    auto& studio = *g_.tvStudioScreen;
    studio.Label1.setCaption("Hoy queremos dar la bienvenida a " + g_.career.profile.name + ", " +
                             platform::clubNamed(g_.career.profile.club, platform::ClubCase::Of) + ".");
    studio.Open();
    studio.Command1[0].setEnabled(true);
    studio.Command1[1].setEnabled(true);
    studio.show();
    studio.frage();
}

}  // namespace quindaro
