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
#include "platform/text.h"
#include "savegame/old_words.h"
#include "savegame/saved_field_lines.h"
#include "state/match_kind.h"
#include "state/national_team.h"
#include "state/season_runs.h"

namespace quindaro {

std::string QuotedLine(const std::string& line)
{
    std::string shown = platform::keepCp1252Printable(line);
    if (shown.size() > 24) shown = shown.substr(0, 24) + "…";
    return "«" + shown + "»";
}

std::string OutOfRange(double lo, double hi)
{
    return " está fuera del rango de " + platform::shownAmount(platform::numText(lo)) + " a " +
           platform::shownAmount(platform::numText(hi));
}

namespace {

// What a refusal counts of the competitions a save has come to.
constexpr platform::Noun kCupRoundPlayed{"ronda de copa jugada", "rondas de copa jugadas", true};
constexpr platform::Noun kEuropeanTieDrawn{"eliminatoria europea sorteada", "eliminatorias europeas sorteadas", true};
constexpr platform::Noun kCupRoundWon{"ronda de copa ganada", "rondas de copa ganadas", true};
constexpr platform::Noun kEuropeanTies{"eliminatoria europea", "eliminatorias europeas", true};
constexpr platform::Noun kEuropeanTieMet{"eliminatoria europea jugada", "eliminatorias europeas jugadas", true};
// A European cup has no more ties than its matchdays.
constexpr int kMostEuropeanTies = static_cast<int>(calendar::kEuropeanMatchdays.size());

// A whole number at `line` above `most`, told as the reader tells a range.
SaveRefusal Above(const std::vector<std::string>& lines, int line, int most, const std::string& why)
{
    return SaveRefusal{line, QuotedLine(lines[static_cast<std::size_t>(line - 1)]) + OutOfRange(0, most) + " " + why};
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
    const std::string atLast = " en la jornada " + std::to_string(s.Spieltag) + ", la última de la temporada";
    // The status line, and the count beside it that may be the one changed.
    auto refuse = [&](int line, const std::string& beside, const char* why) {
        return SaveRefusal{line, "pone " + QuotedLine(lines[static_cast<std::size_t>(line - 1)]) + atLast + beside + ", pero " + why};
    };
    auto wins = [&](int line, int count, const platform::Noun& noun) {
        return ", con " + platform::countedAmount(count, noun) + " (línea " + std::to_string(line) + ")";
    };
    const int cupRounds = static_cast<int>(calendar::kCupDrawMatchdays.size());
    const int ties = static_cast<int>(calendar::kEuropeanMatchdays.size());
    if (NowSaid(s.wetpo, Stored::CupRun) == words::kStillInCup && s.Runde != 0 && s.b < cupRounds) {
        return refuse(p + 151, wins(q + 163, s.b, kCupRoundWon), "ya no queda ninguna ronda de copa por jugar");
    }
    if (NowSaid(s.wetin, Stored::EuropeanRun) != words::kNoEuropeanCup && s.bue < ties) {
        return refuse(p + 150, wins(q + 164, s.bue, kEuropeanTieMet), "ya no queda ninguna eliminatoria europea por jugar");
    }
    const auto competition = ValueOf(kCompetitionWords, NowSaid(s.wmem, Stored::NationalCompetition));
    if (s.qual == words::kNoVerdictYet && competition && IsQualification(*competition)) {
        return refuse(p + 12, "", "a estas alturas la clasificación de la selección ya debería estar decidida");
    }
    return std::nullopt;
}

// What a season can hold by its matchday: no club more points than three
// a round, no more cup rounds or European ties than have come, and no
// more wins or opponents met than rounds played. The cup's wins and the
// European opponents count on from the season before until its first
// week; the cup rounds start again at its last matchday.
std::optional<SaveRefusal> CheckSeason(const SavedGame& s, const std::vector<std::string>& lines)
{
    const int n = s.lastTeamIndex + 1;
    const int p = SavedP(n);
    const int q = SavedQ(n);
    const int m = s.Spieltag;
    const std::string atMatchday = "en la jornada " + std::to_string(m);
    for (int i = 0; i < n; ++i) {
        const auto& row = s.table[static_cast<std::size_t>(i)];
        for (const auto& [points, line] : {std::pair{&row.punkteso, p + 170 + 5 * i}, std::pair{&row.punkte, p + 171 + 5 * i}}) {
            if (platform::val(*points) > 3.0 * m) return Above(lines, line, 3 * m, atMatchday);
        }
    }
    // The table stands by points, most first.
    for (int i = 1; i < n; ++i) {
        const double above = platform::val(s.table[static_cast<std::size_t>(i - 1)].punkteso);
        if (platform::val(s.table[static_cast<std::size_t>(i)].punkteso) > above) {
            const int line = p + 170 + 5 * i;
            return SaveRefusal{line, QuotedLine(lines[static_cast<std::size_t>(line - 1)]) + " son más puntos que los " +
                                         platform::numText(above) + " del puesto anterior de la clasificación"};
        }
    }
    const int last = calendar::LastMatchday(s.lastTeamIndex);
    const int cupRounds = calendar::ComeBy(calendar::kCupDrawMatchdays, m);
    const int ties = calendar::ComeBy(calendar::kEuropeanMatchdays, m);
    if (s.Runde > cupRounds) return Above(lines, q + 158, cupRounds, atMatchday);
    if (s.cu > ties) return Above(lines, q + 165, ties, atMatchday);
    const std::string drawn = "con " + platform::countedAmount(s.cu, kEuropeanTieDrawn);
    if (s.Rundeue > s.cu) return Above(lines, q + 159, s.cu, drawn);
    if (m != 0 && m != last && s.b > s.Runde) {
        return Above(lines, q + 163, s.Runde,
                     "con " + platform::countedAmount(s.Runde, kCupRoundPlayed));
    }
    if (m != 0 && s.bue > s.cu) return Above(lines, q + 164, s.cu, drawn);
    // The club cup is played before the season's first matchday; its table
    // is not in the file.
    if (m != 0 && s.Spielart == static_cast<std::int16_t>(MatchKind::ClubCup)) {
        return SaveRefusal{q + 157, QuotedLine(lines[static_cast<std::size_t>(q + 156)]) +
                                        " es un partido de la " + words::InterCupName(NowSaid(s.land)) +
                                        ", que se juega antes de la primera jornada, y la partida está en la jornada " +
                                        std::to_string(m)};
    }
    // A European match still to play books its opponent after those met:
    // there is no eighth.
    if (m != 0 && s.Spielart == static_cast<std::int16_t>(MatchKind::EuropeanCup) && s.bue >= kMostEuropeanTies) {
        return SaveRefusal{q + 157, QuotedLine(lines[static_cast<std::size_t>(q + 156)]) +
                                        " es un partido europeo por jugar, y ya se han jugado las " +
                                        platform::countedAmount(kMostEuropeanTies, kEuropeanTies)};
    }
    // A league week's match is the next match the file names: a cup,
    // European or national match in its place leaves the league's matchday
    // for the week after, and a league round played on it would count a
    // round the matchday never reaches.
    const std::string nextKind = NowSaid(s.nextMatch[6], Stored::MatchKind);
    if (m != 0 && m != last && s.Spielart == static_cast<std::int16_t>(MatchKind::League) && !nextKind.empty() &&
        NextMatchKindOf(nextKind) != NextMatchKind::League) {
        return SaveRefusal{q + 157, QuotedLine(lines[static_cast<std::size_t>(q + 156)]) +
                                        " es un partido de liga, y el próximo partido figura como " +
                                        QuotedLine(s.nextMatch[6])};
    }
    if (m == last) return CheckSeasonPlayedOut(s, lines);
    return std::nullopt;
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
        const int base = 2 + 63 * static_cast<int>(k);
        if (NowSaid(league.name) != country.text) {
            return SaveRefusal{base, "se esperaba «" + ShownCountryName(country.text) + "», pero pone " + QuotedLine(league.name)};
        }
        if (league.spare != country.spare) {
            return SaveRefusal{base + 1, QuotedLine(lines[static_cast<std::size_t>(base)]) +
                                             " no es el número que corresponde a " + ShownCountryName(country.text) +
                                             " (" + std::to_string(country.spare) + ")"};
        }
        if (league.lastTeamIndex != country.lastTeamIndex) {
            return SaveRefusal{base + 2, "la liga de " + ShownCountryName(country.text) + " tiene " +
                                             platform::counted(country.lastTeamIndex + 1, platform::nouns::kTeam) +
                                             ", no " + std::to_string(league.lastTeamIndex + 1)};
        }
    }
    if (!calendar::IsLeagueSize(s.lastTeamIndex)) {
        return SaveRefusal{632, kNoSuchLeagueSize};
    }
    const int country = LeagueCountryIndex(NowSaid(s.land));
    if (country < 0) return SaveRefusal{p + 1, QuotedLine(s.land) + " no es un país de liga"};
    const int clubs = kLeagueCountries[static_cast<std::size_t>(country)].lastTeamIndex + 1;
    if (clubs != n) {
        return SaveRefusal{p + 1, "la liga de " + ShownCountryName(kLeagueCountries[static_cast<std::size_t>(country)].text) +
                                      " tiene " + platform::counted(clubs, platform::nouns::kTeam) + ", pero la partida guarda " +
                                      std::to_string(n)};
    }
    if (s.landnr == 6) return SaveRefusal{p + 8, "no hay ningún país con el número 6"};
    return CheckSeason(s, lines);
}

}  // namespace quindaro
