// The saved game's checks beyond its line walk: what each line holds may
// be in its bounds and still disagree with the season or the game's tables.

#include "savegame/saved_game_checks.h"

#include "career/league_files.h"
#include "career/season_words.h"
#include "career/season_calendar.h"
#include "game/match_words.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "savegame/old_words.h"
#include "savegame/saved_field_lines.h"
#include "state/match_kind.h"
#include "state/national_team.h"
#include "state/season_runs.h"

namespace quindaro {

std::string QuotedLine(const std::string& line)
{
    // The spaces around a number the file keeps are not the player's to read.
    std::string shown = platform::keepCp1252Printable(line);
    const auto first = shown.find_first_not_of(' ');
    shown = first == std::string::npos ? "" : shown.substr(first, shown.find_last_not_of(' ') - first + 1);
    if (shown.size() > 24) shown = shown.substr(0, 24) + "…";
    return "«" + shown + "»";
}

namespace {
// What a line holds, as a refusal cites it.
std::string Says(const std::string& text)
{
    const std::string quoted = QuotedLine(text);
    return quoted == "«»" ? "está vacía" : "dice " + quoted;
}
// The refused line's own text: the message has named the line.
std::string OwnText(const std::string& text)
{
    const std::string said = Says(text);
    return said.starts_with("dice ") ? said : "la línea " + said;
}
}  // namespace

std::string Cited(const std::string& text) { return "(" + OwnText(text) + ")"; }

std::string CitedLine(int line, const std::string& text) { return "la línea " + std::to_string(line) + " " + Says(text); }

std::string OutOfRange(double lo, double hi)
{
    return " no está entre " +
           platform::joinedAnd(platform::shownAmount(platform::numText(lo)), platform::shownAmount(platform::numText(hi)));
}

std::string NotValid(std::string_view what)
{
    // «válido» agrees with what is named, by its article.
    const auto opens = [what](std::string_view article) { return what.starts_with(article); };
    if (opens("la ") || opens("una ")) return " no es válida";
    if (opens("el ") || opens("un ") || opens("lo ")) return " no es válido";
    return " tiene un valor que el juego no admite";
}

std::string BadLeagueSize(std::string_view country)
{
    return "el tamaño de la liga de " + ShownCountryName(country) + " está mal guardado";
}

namespace {

// What a refusal counts of the competitions a save has come to.
constexpr platform::Noun kCupRoundWon{"ronda de copa ganada", "rondas de copa ganadas", true};
constexpr platform::Noun kEuropeanTieDrawn{"eliminatoria europea sorteada", "eliminatorias europeas sorteadas", true};
constexpr platform::Noun kEuropeanTiePlayed{"eliminatoria europea jugada", "eliminatorias europeas jugadas", true};
constexpr platform::Noun kRoundWon{"ronda ganada", "rondas ganadas", true};
constexpr platform::Noun kRound{"ronda", "rondas", true};
constexpr platform::Noun kEuropeanTies{"eliminatoria europea", "eliminatorias europeas", true};
// After «el partido de esta semana es europeo»: the ties need not say so again.
constexpr platform::Noun kTie{"eliminatoria", "eliminatorias", true};
constexpr platform::Noun kTieMet{"eliminatoria jugada", "eliminatorias jugadas", true};
constexpr platform::Noun kMatchday{"jornada", "jornadas", true};
// A European cup has no more ties than its matchdays.
constexpr int kMostEuropeanTies = static_cast<int>(calendar::kEuropeanMatchdays.size());

// The league's matchdays played at matchday `m`: the season page shows the
// matchday to play («Jornada 5» after four played), and a cup, European or
// national week stands one past the matchday played before it. None before
// the first.
int MatchdaysPlayed(int m) { return m > 1 ? m - 1 : 0; }

// «con dos rondas ganadas», «sin ninguna ronda ganada».
std::string With(int count, const platform::Noun& noun)
{
    if (count == 0) return std::string(noun.feminine ? "sin ninguna " : "sin ningún ") + std::string(noun.one);
    return "con " + platform::countedAmount(count, noun);
}

// «no puede haber más de dos rondas de copa ganadas», «no puede haber
// ninguna eliminatoria europea sorteada».
std::string NoMoreThan(int count, const platform::Noun& noun)
{
    if (count == 0) return std::string(noun.feminine ? "no puede haber ninguna " : "no puede haber ningún ") + std::string(noun.one);
    return "no puede haber más de " + platform::countedAmount(count, noun);
}

// « si solo se han jugado dos», « si solo se ha sorteado una», « si no se
// ha jugado ninguna»: of rounds and ties, all feminine; with `noun` named
// after the count («una eliminatoria europea»).
std::string IfOnly(int count, const char* done, const platform::Noun* noun = nullptr)
{
    std::string said = count == 0 ? "ninguna" : platform::countWord(std::to_string(count), true);
    if (noun) said += " " + std::string(count > 1 ? noun->many : noun->one);
    return std::string(count == 0 ? " si no se ha " : count == 1 ? " si solo se ha " : " si solo se han ") + done + " " + said;
}

// «la segunda»: a round by its place.
std::string RoundPlace(int round)
{
    static constexpr const char* kPlaces[] = {"primera", "segunda", "tercera", "cuarta", "quinta",
                                              "sexta",   "séptima", "octava",  "novena", "décima"};
    if (round >= 1 && round <= static_cast<int>(std::size(kPlaces))) return std::string("la ") + kPlaces[round - 1];
    return "la número " + std::to_string(round);
}

// The file's line `line`.
const std::string& Line(const std::vector<std::string>& lines, int line) { return lines[static_cast<std::size_t>(line - 1)]; }

// What is wrong at `line`, and the line's text after it.
SaveRefusal Refused(const std::vector<std::string>& lines, int line, const std::string& what)
{
    return SaveRefusal{line, what + " " + Cited(Line(lines, line))};
}

// What is wrong at `line` because of `other`, both lines cited.
SaveRefusal Refused(const std::vector<std::string>& lines, int line, int other, const std::string& what)
{
    return SaveRefusal{line, what + " (" + OwnText(Line(lines, line)) + "; " + CitedLine(other, Line(lines, other)) + ")"};
}

// The next match's competition as a sentence ends it: «… es de la Copa UEFA».
std::string NextMatchSaid(const std::string& kind, const std::string& land)
{
    const auto known = ValueOf(kNextMatchKindWords, kind);
    if (!known) return "de otra competición";
    switch (*known) {
    case NextMatchKind::League: return "de liga";
    case NextMatchKind::Cup: return "de copa";
    case NextMatchKind::ChampionsLeague: return "de la Liga de Campeones";
    case NextMatchKind::UefaCup: return "de la Copa UEFA";
    case NextMatchKind::Qualifier: return "de la fase de clasificación de la selección";
    case NextMatchKind::International: return "un amistoso de la selección";
    case NextMatchKind::EuroCup: return "de la Eurocopa";
    case NextMatchKind::WorldCup: return "del Mundial";
    case NextMatchKind::CopaAmerica: return "de la Copa América";
    case NextMatchKind::InterCup: break;
    }
    return "de la " + std::string(words::InterCupName(land));
}

// At the season's last matchday every competition of the season has been
// played out: a club still in the cup or in a European cup has won its
// final, and a qualification has its verdict. After the titles of a
// career's last season (its rounds counted from 0 again) the cup's status
// has started anew.
std::optional<SaveRefusal> CheckSeasonPlayedOut(const SavedGame& s, const std::vector<std::string>& lines)
{
    const int p = SavedP(s.lastTeamIndex + 1);
    const int q = SavedQ(s.lastTeamIndex + 1);
    // The matchday stands one past the season's last round once it is played.
    const std::string atLast =
        "ya se han jugado las " + platform::countedAmount(MatchdaysPlayed(s.Spieltag), kMatchday) + " de la temporada, pero ";
    const int cupRounds = static_cast<int>(calendar::kCupDrawMatchdays.size());
    const int ties = static_cast<int>(calendar::kEuropeanMatchdays.size());
    if (NowSaid(s.wetpo, Stored::CupRun) == words::kStillInCup && s.Runde != 0 && s.b < cupRounds) {
        return Refused(lines, p + 151, q + 163,
                       atLast + "el equipo del jugador sigue en la copa " + With(s.b, kRoundWon) +
                           " y no le queda ninguna ronda por jugar");
    }
    if (NowSaid(s.wetin, Stored::EuropeanRun) != words::kNoEuropeanCup && s.bue < ties) {
        return Refused(lines, p + 150, q + 164,
                       atLast + "el equipo del jugador sigue en Europa " + With(s.bue, kTieMet) +
                           " y no le queda ninguna eliminatoria por jugar");
    }
    const auto competition = ValueOf(kCompetitionWords, NowSaid(s.wmem, Stored::NationalCompetition));
    if (s.qual == words::kNoVerdictYet && competition && IsQualification(*competition)) {
        return Refused(lines, p + 12, atLast + "la clasificación de la selección sigue sin decidirse");
    }
    return std::nullopt;
}

// What a season can hold by its matchday: no club more points than three
// a round, no more cup rounds or European ties than have come, and no
// more wins or opponents met than rounds played. The cup's wins and the
// European opponents count on from the season before until its first
// week; the cup rounds start again at its last matchday. The points keep
// the check saves have always passed, three a matchday up to the one to
// play, so that no save that loaded before is refused; a refused club has
// more than that, and so more than the matchdays played can give, which is
// the bound the refusal tells.
std::optional<SaveRefusal> CheckSeason(const SavedGame& s, const std::vector<std::string>& lines)
{
    const int n = s.lastTeamIndex + 1;
    const int p = SavedP(n);
    const int q = SavedQ(n);
    const int m = s.Spieltag;
    const std::string atMatchday = m == 0 ? "antes de la primera jornada, " : "en la jornada " + std::to_string(m) + ", ";
    const int played = MatchdaysPlayed(m);
    const std::string most = m == 0        ? "antes de la primera jornada, ningún equipo puede tener puntos"
                             : played == 0 ? "aún no se ha jugado ninguna jornada, así que ningún equipo puede tener puntos"
                                           : (played == 1 ? std::string("tras la primera jornada")
                                                              : "tras la jornada " + std::to_string(played)) +
                                                 ", ningún equipo puede tener más de " +
                                                 platform::countedAmount(3 * played, platform::nouns::kPoint);
    for (int i = 0; i < n; ++i) {
        const auto& row = s.table[static_cast<std::size_t>(i)];
        for (const auto& [points, line] : {std::pair{&row.punkteso, p + 170 + 5 * i}, std::pair{&row.punkte, p + 171 + 5 * i}}) {
            if (platform::val(*points) > 3.0 * m) return Refused(lines, line, most);
        }
    }
    // The table stands by points, most first.
    for (int i = 1; i < n; ++i) {
        const double above = platform::val(s.table[static_cast<std::size_t>(i - 1)].punkteso);
        if (platform::val(s.table[static_cast<std::size_t>(i)].punkteso) > above) {
            const std::string has = above == 0   ? "que no tiene ningún punto"
                                    : above == 1 ? "que tiene uno"
                                                 : "que tiene " + platform::countWord(platform::numText(above), false);
            return Refused(lines, p + 170 + 5 * i, "un equipo de la clasificación tiene más puntos que el de delante, " + has);
        }
    }
    const int last = calendar::LastMatchday(s.lastTeamIndex);
    const int cupRounds = calendar::ComeBy(calendar::kCupDrawMatchdays, m);
    const int ties = calendar::ComeBy(calendar::kEuropeanMatchdays, m);
    if (s.Runde > cupRounds) {
        return Refused(lines, q + 158,
                       atMatchday + (cupRounds == 0 ? std::string("la copa aún no puede haber empezado")
                                                    : "la ronda de copa no puede pasar de " + RoundPlace(cupRounds)));
    }
    if (s.cu > ties) return Refused(lines, q + 165, atMatchday + NoMoreThan(ties, kEuropeanTieDrawn));
    if (s.Rundeue > s.cu) {
        return Refused(lines, q + 159,
                       (s.cu == 0 ? std::string("la ronda europea no puede haber empezado")
                                  : "la ronda europea no puede pasar de " + RoundPlace(s.cu)) +
                           IfOnly(s.cu, "sorteado", &kEuropeanTies));
    }
    if (m != 0 && m != last && s.b > s.Runde) {
        return Refused(lines, q + 163, NoMoreThan(s.Runde, kCupRoundWon) + IfOnly(s.Runde, "jugado"));
    }
    if (m != 0 && s.bue > s.cu) return Refused(lines, q + 164, NoMoreThan(s.cu, kEuropeanTiePlayed) + IfOnly(s.cu, "sorteado"));
    // The club cup is played before the season's first matchday; its table
    // is not in the file.
    if (m != 0 && s.Spielart == static_cast<std::int16_t>(MatchKind::ClubCup)) {
        return Refused(lines, q + 157,
                       "el partido de esta semana es de la " + std::string(words::InterCupName(NowSaid(s.land))) +
                           ", que se juega antes de la primera jornada, pero la partida está en la jornada " + std::to_string(m));
    }
    // A European match still to play books its opponent after those met:
    // there is no eighth.
    if (m != 0 && s.Spielart == static_cast<std::int16_t>(MatchKind::EuropeanCup) && s.bue >= kMostEuropeanTies) {
        return Refused(lines, q + 157,
                       "el partido de esta semana es europeo, pero ya se han jugado las " +
                           platform::countedAmount(kMostEuropeanTies, kTie) + " de la temporada");
    }
    // Nor is there a European match this week without its tie drawn: the
    // week after, the calendar's draw would bring one more than it has.
    if (m != 0 && s.Spielart == static_cast<std::int16_t>(MatchKind::EuropeanCup) && s.bue >= s.cu) {
        const std::string drawn =
            s.cu == 0   ? "aún no se ha sorteado ninguna eliminatoria"
            : s.cu == 1 ? "la única eliminatoria sorteada ya se ha jugado y aún no se ha sorteado la siguiente"
                        : "ya se han jugado las " + platform::countedAmount(s.cu, kTie) + " sorteadas y aún no se ha sorteado la siguiente";
        return Refused(lines, q + 157, q + 165, "el partido de esta semana es europeo, pero " + drawn);
    }
    // Nor a cup match without its round drawn: the round's rival would be
    // booked after as many as the cup has rounds.
    if (m != 0 && s.Spielart == static_cast<std::int16_t>(MatchKind::Cup) && s.b >= s.Runde) {
        const std::string drawn =
            s.Runde == 0   ? "aún no se ha sorteado ninguna ronda"
            : s.Runde == 1 ? "el equipo del jugador ya ha ganado la única ronda sorteada y aún no se ha sorteado la siguiente"
            : s.Runde < static_cast<int>(calendar::kCupDrawMatchdays.size())
                ? "el equipo del jugador ya ha ganado las " + platform::countedAmount(s.Runde, kRound) +
                      " sorteadas y aún no se ha sorteado la siguiente"
                : "el equipo del jugador ya ha ganado las " + platform::countedAmount(s.Runde, kRound) +
                      " de la copa y no le queda ninguna por jugar";
        return Refused(lines, q + 157, q + 158, "el partido de esta semana es de copa, pero " + drawn);
    }
    // A league week's match is the next match the file names: a cup,
    // European or national match in its place leaves the league's matchday
    // for the week after, and a league round played on it would count a
    // round the matchday never reaches.
    const std::string nextKind = NowSaid(s.nextMatch[6], Stored::MatchKind);
    if (m != 0 && m != last && s.Spielart == static_cast<std::int16_t>(MatchKind::League) && !nextKind.empty() &&
        NextMatchKindOf(nextKind) != NextMatchKind::League) {
        return Refused(lines, q + 157, p + 146,
                       "la partida está en una semana de liga, pero el próximo partido es " + NextMatchSaid(nextKind, NowSaid(s.land)));
    }
    if (m == last) return CheckSeasonPlayedOut(s, lines);
    return std::nullopt;
}

// Before the career starts (a new game's set-up, saved at matchday 0) the
// player has no age and no strength yet, on both of the age's lines; once
// it has started, every week needs his age.
std::optional<SaveRefusal> CheckAge(const SavedGame& s, const std::vector<std::string>& lines)
{
    const int p = SavedP(s.lastTeamIndex + 1);
    const int q = SavedQ(s.lastTeamIndex + 1);
    const int header = p + 4, life = q + 174;
    if (!s.Label51.empty() && !s.age.empty()) return std::nullopt;
    const int empty = s.Label51.empty() ? header : life;
    int begun = 0;  // a line that shows the career has started
    if (s.Spieltag != 0) {
        begun = q + 153;
    } else if (!s.Label51.empty() || !s.age.empty()) {
        begun = empty == header ? life : header;
    } else if (!s.Label61.empty()) {
        begun = p + 7;
    }
    if (begun == 0) return std::nullopt;
    return Refused(lines, empty, begun,
                   "la edad del jugador solo puede estar vacía antes de que empiece la carrera, y en esta partida la carrera ya ha empezado");
}

}  // namespace

// The first saving games kept a finished season's table until the next
// season's first round: at matchday 0 the clubs still had the season's
// points in table order, their points in season order started at 0. The
// new season's table has every club on 0. Points a season cannot give, or
// kept in season order too, are left for the checks to refuse.
void StartTheNewSeasonsTable(SavedGame& s)
{
    if (s.Spieltag != 0) return;
    const double most = 3.0 * (calendar::LastMatchday(s.lastTeamIndex) - 1);
    bool kept = false;
    for (const auto& row : s.table) {
        const auto table = platform::parseDecimal(row.punkteso);
        const auto season = platform::parseDecimal(row.punkte);
        if (!table || !season || *season != 0 || *table < 0 || *table > most) return;
        kept = kept || *table != 0;
    }
    if (!kept) return;
    for (auto& row : s.table) row.punkteso = "0";
}

// What the line walk cannot see: names and indexes that must match the
// game's own tables.
std::optional<SaveRefusal> CheckTables(const SavedGame& s, const std::vector<std::string>& lines)
{
    const int n = s.lastTeamIndex + 1;
    const int p = SavedP(n);
    for (std::size_t k = 0; k < s.worldLeagues.size(); ++k) {
        const auto& league = s.worldLeagues[k];
        const auto& country = kLeagueCountries[k];
        const std::string name = ShownCountryName(country.text);
        const int base = 2 + 63 * static_cast<int>(k);
        if (NowSaid(league.name) != country.text) {
            return Refused(lines, base, "la lista de ligas del mundo debería tener aquí la de " + name);
        }
        if (league.spare != country.spare) {
            return Refused(lines, base + 1, "la liga de " + name + " lleva un número que no es el suyo");
        }
        if (league.lastTeamIndex != country.lastTeamIndex) return Refused(lines, base + 2, BadLeagueSize(country.text));
    }
    if (!calendar::IsLeagueSize(s.lastTeamIndex)) return Refused(lines, 632, kBadLeagueSize);
    const int country = LeagueCountryIndex(NowSaid(s.land));
    if (country < 0) return Refused(lines, p + 1, "la liga del jugador es de un país que no existe en el juego");
    const int clubs = kLeagueCountries[static_cast<std::size_t>(country)].lastTeamIndex + 1;
    if (clubs != n) {
        return Refused(lines, p + 1,
                       "la liga de " + ShownCountryName(kLeagueCountries[static_cast<std::size_t>(country)].text) + " tiene " +
                           platform::countedAmount(clubs, platform::nouns::kTeam) + ", pero la partida guarda " +
                           platform::countWord(std::to_string(n), false));
    }
    if (s.landnr == 6) return Refused(lines, p + 8, "el país de la liga tiene un valor que el juego no admite");
    if (auto refusal = CheckAge(s, lines)) return refusal;
    return CheckSeason(s, lines);
}

}  // namespace quindaro
