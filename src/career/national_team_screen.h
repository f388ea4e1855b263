#pragma once
// The national-team screen: the nation, its strength and competition, the
// qualification, the next national match, the qualification's points and
// the tournament ahead, what the national coach thinks
// of the player, and the three contacts with him, each once a season.

#include <span>

#include "frame/framed_screen.h"

namespace quindaro {

class NationalTeamScreen : public FramedScreen {
public:
    explicit NationalTeamScreen(Game& g);

    platform::Image Picture1;      // the nation's flag
    platform::Label nation;        // the nation
    platform::Label teamStrength;          // the national team's strength
    platform::Label team;          // the player's standing in the national team
    platform::Label seasonCompetition;          // the competition of the season
    platform::Label qualificationVerdict;          // the qualification's verdict, blank before it
    platform::Label coachOpinion;     // the national coach's opinion
    platform::Image Picture2;      // its picture
    platform::ImageList ImageList1;  // 1..5 the coach's opinion, 5 the best
    // The three contacts: (0) a call, (1) demands in the open, (2) the club
    // coach speaks for the player; enabled while still open this season.
    platform::ControlArray<platform::CommandButton> Command1;
    platform::Label coachAnswer;   // the national coach's answer to the last contact
    // This week's national match, the qualification points, the next
    // opponent's name (0) and strength (1).
    platform::Label nextMatchHeading, qualificationPoints;
    platform::ControlArray<platform::Label> nextOpponent;
    platform::Label tournamentAhead;  // what the qualification's verdict leaves ahead
    // Headings: (0) "Selección nacional", (1) "Situación en la selección", (2) "El
    // entrenador nacional", (3) the next match's or that there is none,
    // (4) "Puntos en la fase de clasificación:"; and Label3(0) over the contacts.
    platform::ControlArray<platform::Label> Label1, Label3;

    // A contact with the national coach: his answer, the rating, the
    // button closed for the season.
    void Command1_Click(int index);

    // The national team as the career holds it.
    void ShowNationalTeam();

protected:
    void design() override;
    void Form_Activate() override;

private:
    void ShowNextMatch();
    void ShowOutlook();
};

}  // namespace quindaro
