#include "career/national_team_screen.h"

#include "career/career_record.h"
#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "game/stored_words.h"

namespace quindaro {

using platform::numText;

namespace {
// The coach's opinion, tested from the top.
constexpr OpinionBand kOpinions[] = {
    {9, "Al seleccionador le gustan los jugadores de tu clase.", 5},
    {7, "Al seleccionador le gusta cómo juegas al fútbol.", 4},
    {5, "El seleccionador te apoya.", 3},
    {3, "El seleccionador apenas te tiene en cuenta.", 2},
    {1, "Al seleccionador no le gusta cómo juegas al fútbol.", 1},
};

// A contact's two answers: the likely one (seven times in ten) and the
// other, each with its change of the national coach's rating.
constexpr CoachContact kContacts[3] = {
    {"Llamar al seleccionador",
     {"El seleccionador agradece que quieras jugar con la selección.", +1},
     {"El seleccionador está enfadado porque todo el mundo lo llama.", -1}},
    {"Plantear exigencias abiertamente / reclamar privilegios",
     {"Al seleccionador le disgusta que uses la prensa para decir esas cosas.", -1},
     {"El seleccionador está contento de que quieras jugar con tu país.", +1}},
    {"Dejar que tu entrenador hable con el seleccionador",
     {"El seleccionador no deja que otros entrenadores se metan en su trabajo.", -1},
     {"El seleccionador escucha el consejo de tu entrenador y te sigue de cerca.",
      +2}},
};
}  // namespace

std::span<const OpinionBand> NationalCoachOpinions() { return kOpinions; }

std::span<const CoachContact> NationalCoachContacts() { return kContacts; }

void NationalCoachOpinion(NationalTeamScreen& national, long long n)
{
    for (const auto& band : kOpinions) {
        if (n >= band.from) {
            national.butrainer.setCaption(band.text);
            national.Picture2.setPicture(national.ImageList1.picture(band.image));
            return;
        }
    }
}

NationalTeamScreen::NationalTeamScreen(Game& g)
    : FramedScreen(g, "national"), Picture1(*this, "Picture1"), nation(*this, "nation"), nast(*this, "nast"),
      team(*this, "team"), wmem(*this, "wmem"), qual(*this, "qual"), butrainer(*this, "butrainer"),
      Picture2(*this, "Picture2"), ImageList1(*this, "ImageList1"), Command1(*this, "Command1", 3), tel(*this, "tel"),
      freund(*this, "freund"), punktena(*this, "punktena"), nagegner(*this, "nagegner", 2), Label1(*this, "Label1", 5),
      Label3(*this, "Label3", 1)
{
    Command1.onClick = [this](int i) { Command1_Click(i); };
}

void NationalTeamScreen::design()
{
    using colors::kCaption;
    using colors::kInk;
    using colors::kText;
    designFrame(std::string(pic::kNationalBack.file));
    // the coach's opinion pictures, worst to best
    for (const auto& spec : pic::kCoachAttitude) ImageList1.add(std::string(spec.file));
    auto heading = [](platform::Label& l, int x, int y, int w, const char* text) {
        layout::label(l, x, y, w, text, 14, true, kText, 26);
    };

    // The nation, its strength, the season's competition and the
    // qualification.
    Picture1.move(60, 180, 40, 30);
    Picture1.setStretch(true);
    heading(Label1[0], 116, 182, 480, "Selección nacional");
    layout::label(nation, 60, 228, 380, "", 16, true, kCaption, 26);
    layout::label(nast, 520, 228, 80, "68", 16, true, kInk, 26);
    nast.setAlignment(platform::Align::Right);
    layout::label(wmem, 60, 260, 360, words::kEuroQualifying, 12, true, kInk);
    layout::label(qual, 430, 260, 170, words::kNoVerdictYet, 12, true, kInk);
    qual.setBlankFor(words::kNoVerdictYet);
    qual.setAlignment(platform::Align::Right);

    // The player's standing.
    heading(Label1[1], 656, 176, 330, "Situación en la selección");
    layout::label(team, 656, 218, 210, words::kNoYoungTalents, 14, true, kInk, 80);
    team.setWordWrap(true);

    // The national coach: picture, opinion and his answer to the last
    // contact.
    Picture2.move(60, 330, 120, 120);
    // neutral until his opinion of the player is known
    Picture2.setPicture(std::string(pic::kCoachAttitude[2].file));
    heading(Label1[2], 208, 332, 548, "El seleccionador");
    layout::label(butrainer, 208, 358, 548, kFirstNationalCoachOpinion, 11, false, kInk, 34);
    butrainer.setWordWrap(true);
    layout::label(tel, 208, 404, 770, "", 11, true, kCaption, 50);
    tel.setWordWrap(true);

    // The contacts, each once a season.
    heading(Label3[0], 56, 486, 548, "Cada acción, solo una vez por temporada");
    Label3[0].setFontSize(12);
    for (int i = 0; i < 3; ++i) {
        layout::button(Command1[i], 56, 534 + 60 * i, 548, 44, kContacts[i].caption);
        Command1[i].setFontSize(10);
    }

    // The next national match and the qualification points.
    heading(Label1[3], 656, 486, 330, kNoNationalMatch);
    layout::label(freund, 656, 530, 330, "", 12, true, kText);
    layout::label(nagegner[0], 656, 560, 250, kNoNationalMatch, 12, true, kInk, 44);
    nagegner[0].setWordWrap(true);
    layout::label(nagegner[1], 920, 560, 60, "-", 12, false, kInk);
    nagegner[1].setAlignment(platform::Align::Right);
    heading(Label1[4], 656, 640, 160, "Puntos:");
    layout::label(punktena, 830, 642, 150, "0", 14, true, kInk, 26);
    punktena.setAlignment(platform::Align::Right);
}

void NationalTeamScreen::Form_Activate()
{
    ShowHeader();
    ShowNextMatch();
}

// Between national matches the opponent holds "-" (in a new career the
// design's words): the box then says only that there is no match.
void NationalTeamScreen::ShowNextMatch()
{
    const std::string& opponent = nagegner[0].caption();
    const bool match = !opponent.empty() && opponent != words::kNoValue && opponent != kNoNationalMatch;
    Label1[3].setCaption(match ? kNextNationalMatch : kNoNationalMatch);
    freund.setVisible(match);
    nagegner[0].setVisible(match);
    nagegner[1].setVisible(match);
}

void NationalTeamScreen::Command1_Click(int index)
{
    auto& random = g_.random();
    random.randomize();
    const double u = random.next();
    const CoachContact& contact = kContacts[Command1[index].index()];
    const CoachAnswer& answer = platform::roundHalfEven(u + 0.2) >= 1 ? contact.likely : contact.other;
    tel.setCaption(answer.text);
    auto& nabo = g_.Form4->nabo;
    nabo.setCaption(numText(floorOf(nabo) + answer.change));
    Command1[index].setEnabled(false);
    NationalCoachOpinion(*this, floorOf(nabo));
}

}  // namespace quindaro
