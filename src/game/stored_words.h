#pragma once
// Words the game keeps in captions, compares and writes to its saved games.
// Each is written here once; an older save's wording of them is led to
// these by the older-saves table (savegame/old_words.cpp).

#include <string_view>

namespace quindaro::words {

// A value not known yet: the next opponent and his strength between
// matches, the own strength before the first week (it is never shown).
inline constexpr const char* kNoValue = "-";
// The national team's qualification before its verdict (never shown), and
// its verdict, said of «la clasificación» (national.qual).
inline constexpr const char* kNoVerdictYet = "*";
inline constexpr const char* kQualified = "conseguida";
inline constexpr const char* kNotQualified = "no conseguida";

// The season screen before the first week: the own side's box, and the
// matchday of a week without a match.
inline constexpr const char* kOwnSideBeforeFirstWeek = "Equipo";
inline constexpr const char* kNoMatchday = "libre";
// Shown, never kept: in place of the venue of a week whose rival is "-".
inline constexpr const char* kNoMatchThisWeek = "No hay partido esta semana";

// A nation the game named by its letters once (Form10.Label81,
// national.nation); its league keeps them as its key.
inline constexpr const char* kUnitedStates = "Estados Unidos";

// The season screen's headings of the next rival and the league table
// (Form3.Label1(0), (1)), which saved games hold too.
inline constexpr const char* kNextRivalHeading = "Próximo rival";
inline constexpr const char* kTableHeading = "Clasificación";

// The competition of the next match (Form3.Label1(6), Form2.Label2(0)):
// a league match is kept as its matchday, «Jornada» beside its number.
inline constexpr const char* kLeagueMatch = "Jornada";
inline constexpr const char* kCupMatch = "Partido de copa";
inline constexpr const char* kHomeMatch = "Partido en casa";  // and the venue (Form3.Label1(9))
inline constexpr const char* kAwayMatch = "Partido fuera de casa";
inline constexpr const char* kChampionsLeague = "Liga de Campeones";
inline constexpr const char* kInternationalMatch = "Partido amistoso";  // as the national page names it
inline constexpr const char* kQualifierMatch = "Clasificación";
inline constexpr const char* kInterCup = "Copa Intertoto";  // and the summer cup's title (uicup.tur)
// The summer club cup of the leagues of the Americas goes by its own name.
inline constexpr const char* kAmericasInterCup = "Copa Interamericana";
inline bool PlaysAmericasInterCup(std::string_view leagueCountry)
{
    return leagueCountry == "USA" || leagueCountry == "Argentina";
}
inline const char* InterCupName(std::string_view leagueCountry)
{
    return PlaysAmericasInterCup(leagueCountry) ? kAmericasInterCup : kInterCup;
}

// The player's standing in the national team (national.team) before the
// first judgement, and far from it: the lowest level, or after he resigned.
inline constexpr const char* kNotYetJudged = "Aún sin valorar";
inline constexpr const char* kNoNationalTeam = "Sin selección";

// The player's part in the match just played (Form2.aufg).
inline constexpr const char* kLinedUp = "titular";
inline constexpr const char* kOnTheBench = "en el banquillo";
inline constexpr const char* kInTheStand = "en la tribuna";
inline constexpr const char* kSubstituted = "sustituido";
inline constexpr const char* kNewlyInjured = "recién lesionado";
inline constexpr const char* kNewlySuspended = "recién sancionado";
// Outside the national tournament's squad.
inline constexpr const char* kSpectators = "Espectadores";

// The player's marital status (Form2.Label1), also shown before the
// partner's name (Form5.Label1(11)); a single player's is kNoValue.
inline constexpr const char* kMarriedTo = "Casado con";

// The player's health (Form5.verletzt(0)); a line-up reads the last two too.
inline constexpr const char* kFit = "sano";
inline constexpr const char* kInjured = "lesionado";
inline constexpr const char* kSuspended = "sancionado";

// The national cup run (Form3.wetpo).
inline constexpr const char* kStillInCup = "Sigue en competición";
inline constexpr const char* kOutOfCup = "Eliminado";

// The European cup of the season (Form3.wetin) when the club plays none.
inline constexpr const char* kNoEuropeanCup = "No clasificado";
// The other European cup of the season (Form3.wetin), beside kChampionsLeague.
inline constexpr const char* kUefaCup = "Copa UEFA";

// The national team's competition of the season (national.wmem).
inline constexpr const char* kEuroCup = "Eurocopa";
inline constexpr const char* kCopaAmerica = "Copa América";
inline constexpr const char* kWorldCup = "Mundial";
// Its winner as the title and score pages head him; any other name stands as it is.
inline constexpr const char* kWorldChampion = "Campeón del mundo";
inline constexpr const char* kEuroCupChampion = "Campeón de la Eurocopa";
inline constexpr const char* kCopaAmericaChampion = "Campeón de la Copa América";
inline std::string_view ChampionOf(std::string_view tournament)
{
    if (tournament == kWorldCup) return kWorldChampion;
    if (tournament == kEuroCup) return kEuroCupChampion;
    if (tournament == kCopaAmerica) return kCopaAmericaChampion;
    return tournament;
}
inline constexpr const char* kEuroQualifying = "Clasificación para la Eurocopa";
inline constexpr const char* kCopaAmericaQualifying = "Clasificación para la Copa América";
inline constexpr const char* kWorldCupQualifying = "Clasificación para el Mundial";

// This week's national match (national.freund); empty before the first.
inline constexpr const char* kFriendly = "Partido amistoso";
inline constexpr const char* kQualifier = "Partido de clasificación";

// A match of the summer's tournament, and where it is played
// (Form3.Label1(6) and (9), Form2.Label2(0) and (4)).
inline constexpr const char* kEuroCupMatch = "Partido de la Eurocopa";
inline constexpr const char* kWorldCupMatch = "Partido del Mundial";
inline constexpr const char* kCopaAmericaMatch = "Partido de la Copa América";
inline constexpr const char* kEuroCupStadium = "Estadio de la Eurocopa";
inline constexpr const char* kWorldCupStadium = "Estadio del Mundial";
inline constexpr const char* kCopaAmericaStadium = "Estadio de la Copa América";
// Where the club cup's matches are played (Form2.Label2(4)).
inline constexpr const char* kClubCupStadium = "Campo neutral";

}  // namespace quindaro::words
