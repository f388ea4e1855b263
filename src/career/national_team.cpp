/*
 * Holds the national coach's opinion bands and contact answers, and turns the national team's
 * state into the words the screen shows. The qualification helpers read the competition, the
 * verdict and the points. ContactNationalCoach draws a random answer, moves the coach's rating in
 * the career record and then derives the opinion again from that rating through
 * NationalCoachOpinion.
 */
#include "career/national_team.h"

#include "game/national_words.h"
#include "game/rules.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "state/national_team.h"
#include "state/record.h"

namespace quindaro {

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
    {"Reclamar en público un sitio en la selección",
     {"Al seleccionador le disgusta que uses la prensa para decir esas cosas.", -1},
     {"El seleccionador está contento de que quieras jugar con tu país.", +1}},
    {"Dejar que tu entrenador hable con el seleccionador",
     {"El seleccionador no deja que otros entrenadores se metan en su trabajo.", -1},
     {"El seleccionador escucha el consejo de tu entrenador y te sigue de cerca.",
      +2}},
};
}  // namespace

std::span<const OpinionBand> NationalCoachOpinions() { return kOpinions; }

std::string QualificationShown(NationalCompetition competition, Qualification qualification)
{
    switch (qualification) {
    case Qualification::Pending: return "";
    case Qualification::NotQualified: return "No clasificada";
    case Qualification::Qualified: break;
    }
    return std::string("Clasificada para ") + QualifiedFor(competition);
}

bool QualificationPointsHeld(const NationalTeamState& national, int matchday)
{
    if (!IsQualification(national.competition)) return false;
    // At matchday 0 the points are held only while no verdict is given; a given verdict there
    // marks the season's turn.
    return matchday != 0 || national.qualification == Qualification::Pending;
}

bool NationalMatchDue(const NationalTeamState& national)
{
    const auto& opponent = national.opponent;
    // An absent, empty or placeholder opponent all count as no match.
    return opponent && !opponent->empty() && *opponent != words::kNoValue;
}

NationalOutlook NationalOutlookOf(const NationalTeamState& national, int matchday)
{
    NationalOutlook outlook;
    const bool held = QualificationPointsHeld(national, matchday);
    outlook.points = held ? std::optional(national.qualifierPoints) : national.endedQualifierPoints;
    const std::string tournament = QualifiedFor(national.competition);
    switch (national.qualification) {
    case Qualification::Qualified: outlook.ahead = "La selección jugará " + tournament + "."; break;
    case Qualification::NotQualified: outlook.ahead = "La selección no jugará " + tournament + "."; break;
    // A pending verdict while the points are held leaves ahead empty.
    case Qualification::Pending:
        // No verdict outside a qualification: the tournament is over, or
        // none comes.
        if (!held) outlook.ahead = "Ningún torneo a la vista por ahora.";
        break;
    }
    return outlook;
}

const char* QualifiedFor(NationalCompetition competition)
{
    // A qualification and the tournament it leads to name the same one.
    switch (competition) {
    case NationalCompetition::EuroQualifying:
    case NationalCompetition::EuroCup: return "la Eurocopa";
    case NationalCompetition::CopaAmericaQualifying:
    case NationalCompetition::CopaAmerica: return "la Copa América";
    case NationalCompetition::WorldCupQualifying:
    // Both world cup values, and any value outside the enumeration, reach the return below.
    case NationalCompetition::WorldCup: break;
    }
    return "el Mundial";
}

std::span<const CoachContact> NationalCoachContacts() { return kContacts; }

void NationalCoachOpinion(NationalTeamState& national, long long n)
{
    for (const auto& band : kOpinions) {
        // A rating below the lowest bound of 1 matches no band, so the opinion stays as it was.
        if (n >= band.from) {
            national.coachOpinion = band.text;
            return;
        }
    }
}

void ContactNationalCoach(Rules& r, int index)
{
    auto& national = *r.career.nationalTeam;
    const auto k = static_cast<std::size_t>(index);
    // An index outside the contacts, or a contact already used this season, does nothing and draws
    // no random number.
    if (index < 0 || k >= national.contactsOpen.size() || !national.contactsOpen[k]) return;
    auto& random = r.random;
    random.randomize();
    const double u = random.next();
    const CoachContact& contact = kContacts[k];
    // u + 0.2 decides the answer. A u of 0.4 gives 0.6, which rounds to 1: the likely answer. A u
    // of 0.1 gives 0.3, which rounds to 0: the other.
    const CoachAnswer& answer = platform::roundHalfEven(u + 0.2) >= 1 ? contact.likely : contact.other;
    national.coachAnswer = answer.text;
    int& rating = r.career.record->nationalCoach;
    rating += answer.change;
    national.contactsOpen[k] = false;
    // The new rating sets the opinion: a rating of 4 raised by 2 reaches 6, which falls in the
    // band from 5.
    NationalCoachOpinion(national, rating);
}

}  // namespace quindaro
