#include "career/national_team_screen.h"

#include "career/national_team.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/shown_values.h"
#include "game/game.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "state/match_week.h"
#include "state/national_team.h"

namespace quindaro {

using platform::numText;

NationalTeamScreen::NationalTeamScreen(Game& g)
    : FramedScreen(g, "national"), Picture1(*this, "Picture1"), nation(*this, "nation"), teamStrength(*this, "nast"),
      team(*this, "team"), seasonCompetition(*this, "wmem"), qualificationVerdict(*this, "qual"), coachOpinion(*this, "butrainer"),
      Picture2(*this, "Picture2"), ImageList1(*this, "ImageList1"), Command1(*this, "Command1", 3), coachAnswer(*this, "tel"),
      nextMatchHeading(*this, "freund"), qualificationPoints(*this, "punktena"), nextOpponent(*this, "nagegner", 2),
      tournamentAhead(*this, "tournamentAhead"), Label1(*this, "Label1", 5), Label3(*this, "Label3", 1)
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
    layout::label(teamStrength, 440, 228, 160, "", 16, true, kInk, 26);
    teamStrength.setAlignment(platform::Align::Right);
    layout::label(seasonCompetition, 60, 258, 540, "", 12, true, kInk);
    // The verdict under it, said of the nation.
    layout::label(qualificationVerdict, 60, 280, 540, "", 12, true, kInk);

    // The player's standing.
    heading(Label1[1], 656, 176, 330, "Situación en la selección");
    layout::label(team, 656, 218, 210, "", 14, true, kInk, 80);
    team.setWordWrap(true);

    // The national coach: picture, opinion and his answer to the last
    // contact.
    Picture2.move(60, 330, 120, 120);
    heading(Label1[2], 208, 332, 548, "El seleccionador");
    layout::label(coachOpinion, 208, 358, 548, "", 11, false, kInk, 34);
    coachOpinion.setWordWrap(true);
    layout::label(coachAnswer, 208, 404, 770, "", 11, true, kCaption, 50);
    coachAnswer.setWordWrap(true);

    // The contacts, each once a season.
    heading(Label3[0], 56, 486, 548, "Cada acción, solo una vez por temporada");
    Label3[0].setFontSize(12);
    for (int i = 0; i < 3; ++i) {
        layout::button(Command1[i], 56, 534 + 60 * i, 548, 44, NationalCoachContacts()[static_cast<std::size_t>(i)].caption);
        Command1[i].setFontSize(10);
    }

    // The next national match and the qualification points.
    heading(Label1[3], 656, 486, 330, kNoNationalMatch);
    layout::label(nextMatchHeading, 656, 530, 330, "", 12, true, kText);
    layout::label(nextOpponent[0], 656, 560, 220, "", 12, true, kInk, 44);
    nextOpponent[0].setWordWrap(true);
    layout::label(nextOpponent[1], 880, 560, 100, "", 12, false, kInk);
    nextOpponent[1].setAlignment(platform::Align::Right);
    // The points of the nation's qualification, and what its verdict
    // leaves ahead.
    heading(Label1[4], 656, 622, 290, "Puntos en la fase de clasificación:");
    Label1[4].setFontSize(12);
    layout::label(qualificationPoints, 946, 621, 34, "", 14, true, kInk, 26);
    qualificationPoints.setAlignment(platform::Align::Right);
    layout::label(tournamentAhead, 656, 658, 330, "", 12, true, kInk, 44);
    tournamentAhead.setWordWrap(true);
    ShowNationalTeam();
}

void NationalTeamScreen::Form_Activate()
{
    ShowHeader();
    ShowNationalTeam();
}

void NationalTeamScreen::ShowNationalTeam()
{
    const NationalTeamState& n = *g_.career.nationalTeam;
    Picture1.setPicture(g_.nationFlag());
    nation.setCaption(n.nation);
    teamStrength.setCaption(StrengthShown(numText(n.strength)));
    team.setCaption(n.standing.value_or(words::kNotYetJudged));
    seasonCompetition.setCaption(KeptWordOf(n.competition));
    qualificationVerdict.setCaption(QualificationShown(n.competition, n.qualification));
    // The coach's picture goes with his opinion; neutral before he has one.
    const std::string opinion = n.coachOpinion.value_or(kFirstNationalCoachOpinion);
    coachOpinion.setCaption(opinion);
    int image = 3;
    for (const auto& band : NationalCoachOpinions()) {
        if (opinion == band.text) image = band.image;
    }
    Picture2.setPicture(ImageList1.picture(image));
    coachAnswer.setCaption(n.coachAnswer);
    for (int i = 0; i < 3; ++i) Command1[i].setEnabled(n.contactsOpen[static_cast<std::size_t>(i)]);
    nextMatchHeading.setCaption(KeptWordOf(n.match));
    nextOpponent[0].setCaption(n.opponent.value_or(kNoNationalMatch));
    nextOpponent[1].setCaption(StrengthShown(n.opponentStrength));
    ShowNextMatch();
    ShowOutlook();
}

// The qualification's points while the career holds them, and the
// tournament its verdict leaves ahead.
void NationalTeamScreen::ShowOutlook()
{
    const NationalOutlook outlook = NationalOutlookOf(*g_.career.nationalTeam, g_.career.week->matchday);
    qualificationPoints.setCaption(outlook.points ? numText(*outlook.points) : "");
    Label1[4].setVisible(outlook.points.has_value());
    qualificationPoints.setVisible(outlook.points.has_value());
    tournamentAhead.setCaption(outlook.ahead);
    tournamentAhead.setVisible(!outlook.ahead.empty());
}

// Between national matches the opponent holds "-" (in a new career there is
// none): the box then says only that there is no match.
void NationalTeamScreen::ShowNextMatch()
{
    const bool match = NationalMatchDue(*g_.career.nationalTeam);
    Label1[3].setCaption(match ? kNextNationalMatch : kNoNationalMatch);
    nextMatchHeading.setVisible(match);
    nextOpponent[0].setVisible(match);
    nextOpponent[1].setVisible(match);
}

void NationalTeamScreen::Command1_Click(int index)
{
    ContactNationalCoach(g_.rules(), Command1[index].index());
    ShowNationalTeam();
}

}  // namespace quindaro
