#pragma once
// The national-team screen: the nation, its strength and competition, the
// qualification, the next national match, what the national coach thinks
// of the player, and the three contacts with him, each once a season.

#include <span>

#include "frame/framed_screen.h"

namespace quindaro {

class NationalTeamScreen : public FramedScreen {
public:
    explicit NationalTeamScreen(Game& g);

    platform::Image Picture1;      // the nation's flag
    platform::Label nation;        // the nation
    platform::Label nast;          // the national team's strength
    platform::Label team;          // the player's standing in the national team
    platform::Label wmem;          // the competition of the season
    // The qualification: "*" (no result yet), words::kQualified or
    // words::kNotQualified.
    platform::Label qual;
    platform::Label butrainer;     // the national coach's opinion
    platform::Image Picture2;      // its picture
    platform::ImageList ImageList1;  // 1..5 the coach's opinion, 5 the best
    // The three contacts: (0) a call, (1) demands in the open, (2) the club
    // coach speaks for the player; enabled while still open this season.
    platform::ControlArray<platform::CommandButton> Command1;
    platform::Label tel;           // the national coach's answer to the last contact
    // This week's national match: "Partido amistoso" or "Partido de
    // clasificación"; the qualification points; the next opponent's name
    // (0) and strength (1), "-" when there is none.
    platform::Label freund, punktena;
    platform::ControlArray<platform::Label> nagegner;
    // Headings: (0) "Selección nacional", (1) "Situación en la selección", (2) "El
    // entrenador nacional", (3) the next match's or that there is none,
    // (4) "Puntos:"; and Label3(0) over the contacts.
    platform::ControlArray<platform::Label> Label1, Label3;

    // A contact with the national coach: his answer, the rating, the
    // button closed for the season.
    void Command1_Click(int index);

protected:
    void design() override;
    void Form_Activate() override;

private:
    void ShowNextMatch();
};

// The national coach's opinion before he has one, and the next match's
// heading in a week with a national match and in one without.
inline constexpr const char* kFirstNationalCoachOpinion =
    "El seleccionador te considera un jugador medio dentro de la liga nacional.";
inline constexpr const char* kNextNationalMatch = "Próximo partido:";
inline constexpr const char* kNoNationalMatch = "No hay partido esta semana";

// The national coach's opinion for the rating n (floor of the national
// coach's popularity): text and picture; at 0 or below nothing changes.
void NationalCoachOpinion(NationalTeamScreen& national, long long n);

// The coach's opinions by rating, from the top.
struct OpinionBand {
    long long from;
    const char* text;
    int image;
};
std::span<const OpinionBand> NationalCoachOpinions();

// A contact: the button's caption and the coach's two answers, each with
// its change of his rating.
struct CoachAnswer {
    const char* text;
    int change;
};
struct CoachContact {
    const char* caption;
    CoachAnswer likely, other;
};
std::span<const CoachContact> NationalCoachContacts();

}  // namespace quindaro
