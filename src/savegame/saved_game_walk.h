#pragma once
// The .kvq file, line by line: one walk over the record in file order,
// used by the writer, the reader and the line locator; what the walk
// cannot see is checked in saved_game_checks.cpp. Shared by the codec's
// files only.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "career/league_files.h"
#include "career/season_calendar.h"
#include "game/match_words.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/private_life.h"
#include "platform/text.h"
#include "savegame/old_words.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_checks.h"
#include "state/counted.h"
#include "state/fixture.h"
#include "state/match_kind.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/season_runs.h"

namespace quindaro::saved_file {

constexpr const char* kFirstLine = "KWP";
constexpr const char* kExtension = "neue Version";
// Money: play books it, compares it with a price and shows it, and never
// counts by it; every move of it stops at this ceiling (KeptAmount), and
// the share depot's holdings are bounded to stay below it.
constexpr double kMoneyLimit = kMostMoney;
constexpr double kLargestDecimal = 999999999999999.0;  // 15 digits: what the reader takes

// What a whole number stands for, as a refusal tells a value past its bounds.
enum class Told {
    Number,    // a count or an amount: not valid (its bounds are the game's own, no rule the player knows)
    YesNo,     // 0 or 1: the file does not say which
    Choice,    // one of the things the game numbers (a place, a house): none
    Said,      // a figure the player cannot read as it stands: the label is the whole refusal
};
// A whole number's allowed values.
struct Range {
    int lo = std::numeric_limits<std::int16_t>::min();
    int hi = std::numeric_limits<std::int16_t>::max();
    Told told = Told::Number;
};
constexpr Range kFlag{0, 1, Told::YesNo};
// A league holds 10, 18 or 20 clubs; its record keeps the last index, so a
// refusal tells its size as kept wrong, whatever the line holds.
constexpr Range kLastIndex{calendar::kSmallLeagueLastIndex, calendar::kLargestLastIndex, Told::Said};
// A club's strength in the country tables, as the league files write it.
constexpr Range kClubStrength{-999, 999};
// The start's six skills share 150 points.
constexpr Range kStartFitness{0, 150};
// A week's training points and their share per skill: a few dozen at most.
// The run gives a skill one to as many points as it has.
constexpr Range kTrainingPoints{0, 999};
// The gain of the skills in a week's training, up or down.
constexpr Range kTrainingGain{-999, 999};
// Weeks out: a countdown may stand one below zero; an injury lasts a few weeks.
constexpr Range kWeeksOut{-1, 99};
// The partner's satisfaction moves a few steps a week and is set back to
// 0..8 whenever the private-life screen opens: a whole career stays far
// inside this.
constexpr Range kSatisfaction{-9999, 9999};
// National cup: a round for each draw of the calendar.
constexpr Range kCupRounds{0, static_cast<int>(calendar::kCupDrawMatchdays.size())};
constexpr Range kCupWins = kCupRounds;
// European cups: a tie for each European matchday of the calendar.
constexpr Range kEuropeanTies{0, static_cast<int>(calendar::kEuropeanMatchdays.size())};

// A number kept as text on its screen: the line stays as it stands, but it
// must hold a number the game could have written there.
struct Bounds {
    double lo = 0;
    double hi = 0;
    bool whole = true;
    bool orEmpty = false;  // an empty line too
    bool stated = false;   // the bounds are a rule the player knows, said in a refusal; else the value is not valid
};
// Points, goals, games, titles, the season's number and a match's number in
// its competition: play adds to them, compares them and shows them, and
// never counts a loop, a repeat or an index by them, so they keep the 16
// bits the game counts in. Every count that only grows grows through
// CountOn, which stops at this top: one rule for all of them, where a bound
// from what a whole career reaches would need a check of its own for each
// count against the age and the seasons, and a count taken at the top
// stays there, so its save loads again. The matchday's and a season's
// table's counts stay far below, by the calendar's checks.
constexpr Bounds kCount{0, kMostCounted, true};
// Strengths and ratings: the league files give a strength in 16 bits, and
// the popularity ratings come back into -20..20 after every match. Play
// reckons a match's draws and its judgements with them and shows them,
// and never counts by them.
constexpr Bounds kWhole{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), true};
// A career starts at 17 to 22 and ends at 39 at the latest. Before it
// starts (a new game's set-up) the player's age and strength are empty.
// The strength is the skills' total, which the header only shows.
constexpr Bounds kAge{17, 39, true, true, true};
constexpr Bounds kStrength{kWhole.lo, kWhole.hi, true, true};
// The club's strength kept while the nation plays: a strength of the
// league, none before the first national match. Play writes it whole; an
// edited fraction reads rounded down.
constexpr Bounds kClubStrengthKept{kWhole.lo, kWhole.hi, false, true};
// The score adds its parts in 32 bits; the fortune's part is the fortune
// over 10 000, so every part stays below the money's ceiling over that.
constexpr Bounds kScore{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), true};
constexpr Bounds kScorePart{-kMoneyLimit / 10000, kMoneyLimit / 10000, true};
// The best-of scores: the score as the week sums its parts and as it was
// last entered, within the 32 bits the score is summed in. Play compares
// the two and shows the entered one.
constexpr double kBestOfLimit = 2147483648.0;
// A skill: the set-up and the training stop at 100, and a match or an
// event raises one only below 90 or 95. An injury keeps the player out a
// hundredth of the six's total in weeks, so they stay within what the
// weeks out take (6 * 999 / 100 < 99).
// No rule takes a skill below 0 (each loss only above a floor of 5 or
// more), and no save of any version has held one: a negative skill could
// make an injury's weeks negative too.
constexpr double kSkillLimit = 999;
constexpr double kSkillTotalLimit = 6 * kSkillLimit;
static_assert(kSkillTotalLimit / 100 < kWeeksOut.hi);
constexpr Bounds kSkill{0, kSkillLimit, false};
constexpr Bounds kSkillTotal{0, kSkillTotalLimit, false};
// The values after the week's training, which the week's match makes the
// skills, and their total.
constexpr Bounds kTrained{0, kSkillLimit, true};
constexpr Bounds kTrainedTotal{0, kSkillTotalLimit, true};
// The standing with the national coach, as a match reckons it: ten a point
// of his popularity, the skills' total and six a goal of the season's
// league, cup and club cups. Play only compares it with the national
// team's levels; it stays within what those lines give.
constexpr double kStandingLimit = 10.0 * -kWhole.lo + kSkillTotalLimit + 6.0 * 3 * kCount.hi;
// The weekly salary, the bank, the possessions and the fortune: rounded
// down as they are read.
constexpr Bounds kMoney{-kMoneyLimit, kMoneyLimit, false};
constexpr Bounds kShareValue{0, kMoneyLimit, false};
// Above the highest a share's weekly step can reach from its ceiling.
constexpr Bounds kPrice{1, 100000, true};
// What the depot lets a player hold, as it tells him: the value of all four
// at the highest price fits the money fields.
constexpr Bounds kHoldings{0, kMostSharesHeld, true, false, true};
static_assert(4 * kHoldings.hi * kPrice.hi <= kMoneyLimit);
// The week's training points and their share per skill, kept as text: the
// count of the allotment takes them over into kTrainingPoints' lines.
constexpr Bounds kWeekPoints{0, kTrainingPoints.hi, true};
// The weeks an injury or a suspension still lasts: the week takes them
// over into its weeks out, which count them down one a week.
constexpr Bounds kWeeksLeft{0, kWeeksOut.hi, true};
// Each child makes the next one less likely, and the fourth is the last.
constexpr Bounds kChildren{0, 4, true};
// Five yellow cards bring a suspension. One missed in the match of the
// fifth (sent off too) lets them run on, one a league match, until the
// season's start clears them: never near 99.
constexpr Bounds kYellowCards{0, 99, true};
// The second legs due at once: a European tie or a qualifier sets one and
// its first leg's full time plays it, so 0 or 1; a part of one is still a
// leg to play. Empty in a file whose career never set it.
constexpr Bounds kSecondLegs{0, 1, false, true};
// Words the game writes where it keeps a number: the next opponent's
// strength before there is one, the own strength before the first week,
// the next matchday in a week off; the first of each is the one the game
// writes now. Older saves' words for them are listed with the other old words.
constexpr std::string_view kNoOpponentWords[] = {words::kNoValue, ""};
constexpr std::string_view kOwnStrengthWords[] = {words::kNoValue, ""};
constexpr std::string_view kMatchdayWords[] = {words::kNoMatchday};

// Entry i of a block that has N entries; the writer reads past a short
// list as empty entries.
template <class Vec>
auto& entry(Vec& v, std::size_t i)
{
    if constexpr (std::is_const_v<Vec>) {
        static const typename std::remove_const_t<Vec>::value_type kEmpty{};
        return i < v.size() ? v[i] : kEmpty;
    } else {
        if (v.size() <= i) v.resize(i + 1);
        return v[i];
    }
}

// The walk of the file: one function for each part of it, in file order.
// S is SavedGame or const SavedGame. Each line that can be refused names
// what it holds as the player knows it: a noun («la edad del jugador»), or
// for a yes or a no the sentence it answers («el jugador tiene avión»), or
// for a figure the player cannot read (Told::Said) the whole refusal.

// The rows of the league table and of its lists that the file holds.
template <class S>
std::size_t RowsOf(S& s)
{
    return static_cast<std::size_t>(std::clamp<int>(s.lastTeamIndex + 1, 0, 30));
}

// A league of the world's size kept wrong, by the country of its place.
inline const char* BadWorldLeagueSize(std::size_t k)
{
    static const auto kSaid = [] {
        std::array<std::string, kLeagueCountryCount> said;
        for (std::size_t i = 0; i < said.size(); ++i) said[i] = BadLeagueSize(kLeagueCountries[i].text);
        return said;
    }();
    return kSaid[k].c_str();
}

// The leagues of the world, then the size of the player's league, which
// fixes the length of every later block.
template <class S, class V>
void VisitWorld(S& s, V& v)
{
    static_assert(std::tuple_size_v<decltype(s.worldLeagues)> == kLeagueCountryCount);
    for (std::size_t k = 0; k < s.worldLeagues.size(); ++k) {
        auto& league = s.worldLeagues[k];
        v.text(league.name);
        v.whole(league.spare, Range{0, 99}, "el número de una liga del mundo");
        v.whole(league.lastTeamIndex, kLastIndex, BadWorldLeagueSize(k));
        for (std::size_t j = 0; j < league.teams.size(); ++j) {
            v.text(league.teams[j]);
            v.whole(league.strengths[j], kClubStrength, "la fuerza de un equipo de una liga del mundo");
        }
    }
    v.whole(s.lastTeamIndex, kLastIndex, kBadLeagueSize);
}

// The player's league, its clubs in season order, and the player in it.
template <class S, class V>
void VisitLeague(S& s, V& v)
{
    const std::size_t n = RowsOf(s);
    v.counted(s.nast, kWhole, "la fuerza de la selección");
    v.whole(s.americanNation, kFlag, "la selección del jugador es de América");
    for (std::size_t i = 0; i < n; ++i) {
        v.text(entry(s.List3, i));
        v.counted(entry(s.List4, i), kWhole, "la fuerza de un equipo de la liga");
    }
    v.text(s.land);
    v.whole(s.letztechance, kFlag, "el jugador está ante su última oportunidad");
    v.text(s.Label41);
    v.counted(s.Label51, kAge, "la edad del jugador");
    v.text(s.Label81);
    v.text(s.Label101);
    v.counted(s.Label61, kStrength, "la fuerza del jugador");
    v.whole(s.landnr, Range{1, 13, Told::Choice}, "el país de la liga");
    v.whole(s.nr, Range{0, static_cast<int>(n) - 1, Told::Choice}, "el equipo del jugador");
}

// The national team: its standing, its competition, the next match and
// the coach.
template <class S, class V>
void VisitNationalTeam(S& s, V& v)
{
    v.text(s.nation);
    v.text(s.team);
    v.word(s.qual, kQualificationWords, Stored::Qualification, "la clasificación de la selección");
    v.word(s.wmem, kCompetitionWords, Stored::NationalCompetition, "la competición de la selección");
    v.word(s.freund, kNationalMatchWords, Stored::Anywhere, "el partido de la selección");
    v.text(s.tel);
    v.text(s.nagegner[0]);
    v.wordOrCounted(s.nagegner[1], kWhole, kNoOpponentWords, Stored::OpponentStrength, "la fuerza del rival de la selección");
    v.counted(s.punktena, kCount, "la puntuación de la selección en la fase de clasificación");
    v.text(s.butrainer);
    for (auto& e : s.nationalCommand1Enabled) v.truth(e, "se puede hablar con el seleccionador");
}

// The paper and the press.
template <class S, class V>
void VisitNews(S& s, V& v)
{
    for (auto* t : {&s.ergTitle, &s.ueber, &s.spa, &s.spaz}) v.text(*t);
    v.truth(s.proposalVisible, "el periódico trae una propuesta de matrimonio");
    for (auto* t : {&s.frau, &s.priv, &s.fin, &s.sportl}) v.text(*t);
    for (auto& e : s.pressEnabled) v.truth(e, "aún se puede hacer una declaración a la prensa");
    v.text(s.pressResult);
}

// The career's score: its parts, the titles' points and counts, the verdict.
template <class S, class V>
void VisitScore(S& s, V& v)
{
    v.counted(s.score, kScore, "la puntuación de la carrera");
    for (auto* t : {&s.scfr, &s.scki, &s.scve}) v.counted(*t, kScorePart, "una parte de la puntuación de la carrera");
    for (auto& t : s.scbu) v.counted(t, kScorePart, "una parte de la puntuación de la carrera");
    for (auto& t : s.trophies[0]) v.counted(t, kCount, "los puntos de un título en la puntuación de la carrera");
    for (auto& t : s.trophies[1]) v.counted(t, kCount, "el número de títulos en la puntuación de la carrera");
    v.text(s.verdict);
    v.truth(s.bestOfEnabled, "se puede entrar en la lista de los mejores");
    v.decimal(s.ascore, kBestOfLimit, "la puntuación registrada en la lista de los mejores");
    v.decimal(s.nscore, kBestOfLimit, "la puntuación de la semana");
}

// The record: games and goals in the four competitions, the season, the
// bonuses and the scorers.
template <class S, class V>
void VisitRecord(S& s, V& v)
{
    for (std::size_t i = 0; i < 4; ++i) {
        for (auto* t : {&s.spi[i], &s.spito[i], &s.Tor[i], &s.Torto[i]}) {
            v.counted(*t, kCount, "los partidos o los goles de una competición en las estadísticas");
        }
    }
    v.counted(s.saison, kCount, "la temporada del historial");
    for (auto* t : {&s.prbo, &s.nabo, &s.trbo, &s.fabo}) v.counted(*t, kWhole, "la popularidad entre la afición, el entrenador, el seleccionador o la prensa");
    for (auto& row : s.scorers) {  // name, goals, goals, name
        v.text(row[0]);
        v.counted(row[1], kCount, "los goles de uno de los máximos goleadores");
        v.counted(row[2], kCount, "los goles de uno de los máximos goleadores");
        v.text(row[3]);
    }
}

// The next match: strengths and the matchday, else their words.
template <class S, class V>
void VisitNextMatch(S& s, V& v)
{
    for (std::size_t i = 0; i < s.nextMatch.size(); ++i) {
        if (i == 3) {
            v.wordOrCounted(s.nextMatch[i], kWhole, kOwnStrengthWords, Stored::OwnStrength,
                            "la fuerza del equipo del jugador en el próximo partido");
        } else if (i == 8) {
            v.wordOrCounted(s.nextMatch[i], kWhole, kNoOpponentWords, Stored::OpponentStrength,
                            "la fuerza del rival del próximo partido");
        } else if (i == 7) {
            v.wordOrCounted(s.nextMatch[i], kCount, kMatchdayWords, Stored::NextMatchday, "la jornada del próximo partido");
        } else {
            v.text(s.nextMatch[i]);
        }
    }
}

// The season: the cup runs and their opponents, the table and the cup draw.
template <class S, class V>
void VisitSeason(S& s, V& v)
{
    v.text(s.wetin);
    v.text(s.wetpo);
    v.truth(s.chpulVisible, "se ven los puntos de la Liga de Campeones");
    v.truth(s.chpuVisible, "se ven los puntos de la Liga de Campeones");
    v.counted(s.chpu, kCount, "la puntuación en la Liga de Campeones");
    for (std::size_t i = 0; i < 7; ++i) {
        v.text(s.pogegner[i]);
        v.text(s.intgegner[i]);
    }
    for (std::size_t i = 0; i < RowsOf(s); ++i) {
        auto& row = entry(s.table, i);
        v.text(row.tabver);
        v.counted(row.punkteso, kCount, "los puntos de un equipo en la clasificación");
        v.counted(row.punkte, kCount, "los puntos de un equipo en la clasificación");
        v.text(row.List1);
        v.counted(row.List2, kWhole, "la fuerza de un equipo de la liga");
    }
    for (std::size_t i = 0; i < 45; ++i) {
        v.text(s.pokal[i]);
        v.counted(s.pokalst[i], kWhole, "la fuerza de un equipo de la copa");
    }
}

// The training week: points allotted and gained, the screen's state and
// the skills.
template <class S, class V>
void VisitTraining(S& s, V& v)
{
    v.whole(s.efit, kStartFitness, "el estado físico del jugador al empezar la carrera");
    for (auto* w : {&s.tottrain, &s.bonusp, &s.tschuss, &s.tschnell, &s.ttor, &s.tclever, &s.tstandart, &s.tfit}) {
        v.whole(*w, kTrainingPoints, "los puntos del entrenamiento de la semana");
    }
    v.whole(s.dif, kTrainingGain, "la mejora del entrenamiento de la semana");
    v.truth(s.nTbVisible, "se ve lo entrenado en la semana");
    for (std::size_t i = 0; i < 7; ++i) {
        v.counted(s.nT[i], i + 1 < 7 ? kTrained : kTrainedTotal,
                  i + 1 < 7 ? "una habilidad tras entrenar" : "el total de las habilidades tras entrenar");
        v.truth(s.nTVisible[i], "se ve una habilidad tras entrenar");
    }
    for (auto& e : s.upDownEnabled) v.truth(e, "se pueden asignar puntos a una habilidad");
    v.truth(s.trainingOpen, "el entrenamiento de la semana está abierto");
    for (auto& e : s.schalb) v.truth(e, "una casilla del entrenamiento está marcada");
    for (auto* t : {&s.punkte7, &s.bonus0, &s.train}) v.counted(*t, kWeekPoints, "los puntos del entrenamiento de la semana");
    v.text(s.coachComment);
    for (std::size_t i = 0; i < s.skills.size(); ++i) {
        const bool total = i + 1 == s.skills.size();
        v.roundedDown(s.skills[i], total ? kSkillTotal : kSkill,
                      total ? "el total de las habilidades del jugador" : "una habilidad del jugador");
    }
    for (std::size_t i = 0; i < 5; ++i) v.counted(s.Label5[i], kWeekPoints, "los puntos asignados a una habilidad");
    // below 0 once the week's points fall under the allotment; play only
    // shows it, and the week's count sets it anew
    v.counted(s.Label5[5], kWhole, "los puntos de entrenamiento por repartir");
}

// The match sheet: the competition, its matchday, the sides, the venue and
// two strengths (copied from the next match, so words too), then the
// line-up and the goals.
template <class S, class V>
void VisitSheet(S& s, V& v)
{
    auto& header = s.matchHeader;
    v.word(header[0], kNextMatchKindWords, Stored::MatchKind, "la competición del partido");
    v.counted(header[1], kCount, "la jornada del partido");
    v.text(header[2]);
    v.text(header[3]);
    v.word(header[4], kSheetVenueWords, Stored::Venue, "el campo del partido");
    v.wordOrCounted(header[5], kWhole, kOwnStrengthWords, Stored::OwnStrength, "la fuerza del equipo del jugador en el partido");
    v.wordOrCounted(header[6], kWhole, kNoOpponentWords, Stored::OpponentStrength, "la fuerza del rival en el partido");
    v.counted(s.altst, kClubStrengthKept, "la fuerza del club del jugador mientras juega la selección");
    v.text(s.maritalMarker);
    v.word(s.aufg, kLineUpWords, Stored::LineUp, "el papel del jugador en el partido");
    v.counted(s.tb, kCount, "los goles del jugador en el partido");
    v.truth(s.vera, "la semana ya estaba guardada");
}

// The week and the cups: the matchday, the match's kind, the rounds and
// ties played and won, the national team's call-up.
template <class S, class V>
void VisitWeek(S& s, V& v)
{
    v.whole(s.Spieltag, Range{0, calendar::LastMatchday(s.lastTeamIndex)}, "la jornada");
    v.whole(s.a, kFlag, "el calendario va con una semana de desfase");
    v.whole(s.kader, Range{-1, 4}, "el nivel de convocatoria del jugador");  // a call-up draw lowers it to -1 until the next press
    v.whole(s.rueck, kFlag, "el jugador ha renunciado a la selección");
    v.whole(s.Spielart, Range{0, static_cast<int>(MatchKind::ClubCup), Told::Choice}, "el tipo de partido de esta semana");
    v.whole(s.Runde, kCupRounds, "la ronda de copa");
    v.whole(s.Rundeue, kEuropeanTies, "la ronda europea");
    v.whole(s.gewp, kFlag, "el equipo sigue en la copa");
    v.whole(s.ausf, kWeeksOut, "el número de semanas de baja");
    v.whole(s.gesu, Range{0, 10}, "el nivel de sueldo del jugador");  // a row of the salary table
    v.whole(s.b, kCupWins, "el número de rondas de copa ganadas");
    v.whole(s.bue, kEuropeanTies, "el número de eliminatorias europeas jugadas");
    v.whole(s.cu, kEuropeanTies, "el número de eliminatorias europeas sorteadas");
    v.whole(s.gewue, kFlag, "el equipo sigue en Europa");
    v.mixed(s.nat, kStandingLimit, "la situación del jugador en la selección");
    v.whole(s.gewna, kFlag, "la selección sigue en el torneo");
}

// Money and private life: family, health, possessions, the private coach
// and the shop.
template <class S, class V>
void VisitLife(S& s, V& v)
{
    // The weekly salary, the bank, the possessions and the fortune.
    static constexpr const char* kMoneyLines[] = {"el sueldo del jugador", "el dinero en el banco", "el valor de los bienes del jugador",
                                                  "el patrimonio del jugador"};
    static_assert(std::size(kMoneyLines) == std::tuple_size_v<decltype(s.money)>);
    for (std::size_t i = 0; i < s.money.size(); ++i) v.roundedDown(s.money[i], kMoney, kMoneyLines[i]);
    v.word(s.marital, kMaritalWords, Stored::Anywhere, "el estado civil del jugador");
    v.counted(s.age, kAge, "la edad del jugador");
    v.counted(s.children, kChildren, "el número de hijos del jugador");
    v.text(s.partner);
    v.counted(s.karten, kYellowCards, "el número de tarjetas amarillas del jugador");
    v.word(s.verletzt[0], kHealthWords, Stored::Health, "el estado del jugador");
    v.counted(s.verletzt[1], kWeeksLeft, "el número de semanas de baja");
    v.word(s.zuf, kMoodWords, Stored::PartnerMood, "el estado de ánimo de la pareja");
    v.whole(s.Check1, kFlag, "está marcada la casilla del entrenador personal");
    v.whole(s.Check2, kFlag, "está marcada la casilla de las inversiones arriesgadas");
    // the bank as a career starts, which every game writes and none reads back
    v.decimal(s.bank, kMoneyLimit, "el dinero en el banco al empezar la carrera");
    v.whole(s.haus, Range{0, 4, Told::Choice}, "la casa del jugador");
    v.whole(s.auto_, Range{0, 3, Told::Choice}, "el coche del jugador");
    v.whole(s.flug, kFlag, "el jugador tiene avión");
    v.whole(s.zufrieden, kSatisfaction, "la satisfacción de la pareja");
    v.whole(s.fit, kFlag, "el jugador tiene entrenador personal");
    v.mixed(s.fitge, kMoneyLimit, "el coste del entrenador personal");  // money booked each pay day
    for (auto& e : s.shopEnabled) v.truth(e, "se puede comprar en la tienda o jugar en el casino");
    v.text(s.staver);
}

// The second generation's block: the late shop, jewels, watch, the shares
// and the second legs due.
template <class S, class V>
void VisitDepot(S& s, V& v)
{
    for (auto& e : s.shopEnabledLate) v.truth(e, "se puede comprar en la tienda");
    v.whole(s.schmuck, kFlag, "el jugador tiene joyas");
    v.whole(s.uhr, kFlag, "el jugador tiene reloj");
    v.counted(s.vakt, kShareValue, "el valor de las acciones del jugador");
    for (auto& share : s.depot) {
        v.counted(share[0], kHoldings, "el número de acciones del jugador en una empresa");
        for (std::size_t k = 1; k < share.size(); ++k) v.counted(share[k], kPrice, "el precio de una acción de la bolsa");
    }
    v.counted(s.uefavar, kSecondLegs, "el número de partidos de vuelta pendientes");
}

// Every line of the file in its order. The first generation ends with the
// paid actions; the second has the depot's block there, after a marker, and
// the third a second marker and the paid actions after it. A marker's line
// that holds something else is refused with what it tells the player.
template <class S, class V>
void Visit(S& s, V& v, int generation)
{
    v.marker(kFirstLine, "no es una partida guardada");
    VisitWorld(s, v);
    if (!v.ok()) return;  // without the league's size no later block has a length
    VisitLeague(s, v);
    VisitNationalTeam(s, v);
    VisitNews(s, v);
    VisitScore(s, v);
    VisitRecord(s, v);
    VisitNextMatch(s, v);
    VisitSeason(s, v);
    VisitTraining(s, v);
    VisitSheet(s, v);
    VisitWeek(s, v);
    VisitLife(s, v);
    if (generation == 1) {
        v.truth(s.paidActionsEnabled, "aún se pueden contratar los servicios de pago de la semana");
        return;
    }
    v.marker(kExtension, "aquí deberían empezar las joyas, el reloj y las acciones en bolsa del jugador");
    VisitDepot(s, v);
    if (generation == 2) return;
    v.marker(kExtension, "aquí deberían terminar las acciones en bolsa del jugador");
    v.truth(s.paidActionsEnabled, "aún se pueden contratar los servicios de pago de la semana");
}

// What a refusal says after `what` agrees with it: a count («el número de
// hijos del jugador») is told as a figure, not as «un número» said twice;
// goals or points («los puntos de un equipo…») as not valid, in the plural.
inline bool NamesMany(std::string_view what) { return what.starts_with("los ") || what.starts_with("las "); }
inline bool NamesACount(std::string_view what) { return what.starts_with("el número de ") || NamesMany(what); }

// A value the game cannot hold (NotValid), in the plural too.
inline std::string NotValidFor(std::string_view what)
{
    if (what.starts_with("los ")) return " no son válidos";
    if (what.starts_with("las ")) return " no son válidas";
    return NotValid(what);
}
// A line the player knows by the words its value brings, not as a figure:
// the standing with the national coach, which his page names.
inline bool NamesAStanding(std::string_view what) { return what.starts_with("la situación "); }
// The line holds no number.
inline std::string NoNumber(std::string_view what)
{
    if (NamesAStanding(what)) return NotValidFor(what);
    if (!NamesACount(what)) return " no es un número";
    // goals or points are no figure: they are not valid
    return NamesMany(what) ? NotValidFor(what) : " no es una cifra válida";
}
// The line holds a fraction where only a whole number goes: told one way
// for every line, a count or not.
inline std::string NotWhole(std::string_view what) { return NamesMany(what) ? " no pueden tener decimales" : " no puede tener decimales"; }

// Why a line holding `what` does not hold a number within its bounds, said
// after `what`; nothing when it does.
inline std::optional<std::string> NotAccepted(const std::string& line, Bounds b, std::string_view what)
{
    if (b.orEmpty && line.empty()) return std::nullopt;
    const auto d = platform::parseDecimal(line);
    if (!d) return NoNumber(what);
    if (b.whole && *d != std::floor(*d)) return NotWhole(what);
    if (*d < b.lo || *d > b.hi) return b.stated ? OutOfRange(b.lo, b.hi) : NotValidFor(what);
    return std::nullopt;
}
inline bool Accepted(const std::string& line, Bounds b) { return !NotAccepted(line, b, ""); }

// One of today's words for the place, or an older save's.
template <std::size_t N>
bool IsOneOf(const std::string& line, const std::string_view (&words)[N], Stored at)
{
    return std::find(std::begin(words), std::end(words), line) != std::end(words) || IsOldWording(line, at);
}


// A kept word of the table, today's or an older save's.
template <class E, std::size_t N>
bool IsKept(const std::string& line, const KeptWord<E> (&words)[N], Stored at)
{
    return ValueOf(words, NowSaid(line, at)).has_value();
}

}  // namespace quindaro::saved_file
