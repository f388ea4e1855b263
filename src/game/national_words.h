#pragma once
// The national team's kept words: the names saved games hold for the
// season's competition, the qualification's verdict and the week's
// national match, and back.

#include "game/kept_words.h"
#include "game/stored_words.h"
#include "state/national_team.h"

namespace quindaro {

inline constexpr KeptWord<NationalCompetition> kCompetitionWords[] = {
    {NationalCompetition::EuroQualifying, words::kEuroQualifying},
    {NationalCompetition::CopaAmericaQualifying, words::kCopaAmericaQualifying},
    {NationalCompetition::WorldCupQualifying, words::kWorldCupQualifying},
    {NationalCompetition::EuroCup, words::kEuroCup},
    {NationalCompetition::CopaAmerica, words::kCopaAmerica},
    {NationalCompetition::WorldCup, words::kWorldCup},
};
inline constexpr KeptWord<Qualification> kQualificationWords[] = {
    {Qualification::Pending, words::kNoVerdictYet},
    {Qualification::Qualified, words::kQualified},
    {Qualification::NotQualified, words::kNotQualified},
};
inline constexpr KeptWord<NationalMatch> kNationalMatchWords[] = {
    {NationalMatch::None, ""},
    {NationalMatch::Friendly, words::kFriendly},
    {NationalMatch::Qualifier, words::kQualifier},
};

inline const char* KeptWordOf(NationalCompetition c) { return WordOf(kCompetitionWords, c); }
inline const char* KeptWordOf(Qualification q) { return WordOf(kQualificationWords, q); }
inline const char* KeptWordOf(NationalMatch m) { return WordOf(kNationalMatchWords, m); }

// Whether the season's competition is a qualification.
constexpr bool IsQualification(NationalCompetition c)
{
    return c == NationalCompetition::EuroQualifying || c == NationalCompetition::CopaAmericaQualifying ||
           c == NationalCompetition::WorldCupQualifying;
}

// Between national matches the next opponent and his strength are "-".
inline void ForgetNationalOpponent(NationalTeamState& n)
{
    n.opponent = words::kNoValue;
    n.opponentStrength = words::kNoValue;
}

}  // namespace quindaro
