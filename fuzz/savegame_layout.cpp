// Where a saved game keeps what a season is: the codec's own walk gives
// every field its line, so a change to the file's layout moves the
// fuzzers' lines with it.

#include "savegame_layout.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

#include "career/season_calendar.h"
#include "career/season_words.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "savegame/saved_field_lines.h"
#include "state/match_kind.h"

namespace fuzzing {

namespace {

namespace calendar = quindaro::calendar;
using Rng = std::mt19937;
using File = std::vector<std::string>;
using Lines = std::vector<int>;
using Values = std::vector<std::string>;

// Words a user editing the file, or an older game, puts on a line.
constexpr std::string_view kLineWords[] = {"frei", "libre", "True", "False", "neue Version", "KWP", "Spielst\xe4rken"};

// The cup's rounds a club wins to take it; the European opponents it meets.
constexpr int kCupFinal = static_cast<int>(calendar::kCupDrawMatchdays.size());
constexpr int kEuropeanFinal = static_cast<int>(calendar::kEuropeanMatchdays.size());
constexpr int kCupMatch = static_cast<int>(quindaro::MatchKind::Cup);
constexpr int kEuropeanMatch = static_cast<int>(quindaro::MatchKind::EuropeanCup);
constexpr int kClubCup = static_cast<int>(quindaro::MatchKind::ClubCup);

// The yes/no lines the game keeps as 1 or 0: the American nation, the
// board's second chance, the match screen's flags (the week's away match,
// the return leg, still in the cup, still in Europe, still in the national
// tournament), the private coach and the risky investments ticked, the
// plane, the coach hired, and in the extended files the jewels and the watch.
std::vector<int> FlagLines(const Layout& l)
{
    const auto& s = l.shape();
    std::vector<int> at{l.of(s.americanNation), l.of(s.letztechance), l.of(s.a),      l.of(s.rueck),
                        l.inCup(),              l.inEurope(),         l.of(s.gewna),  l.of(s.Check1),
                        l.of(s.Check2),         l.of(s.flug),         l.of(s.fit)};
    if (l.extended()) at.insert(at.end(), {l.of(s.schmuck), l.of(s.uhr)});
    return at;
}

// ------------------------------------------------------- drawing values

long long Any(Rng& rng, long long lo, long long hi)
{
    return hi <= lo ? lo : lo + static_cast<long long>(rng() % static_cast<unsigned long long>(hi - lo + 1));
}

// A value of a range, its edges as often as the rest.
long long Edgy(Rng& rng, long long lo, long long hi)
{
    if (hi <= lo) return lo;
    switch (rng() % 4) {
    case 0: return lo;
    case 1: return hi;
    default: return Any(rng, lo, hi);
    }
}

template <class T, std::size_t N>
const T& OneOf(const T (&table)[N], Rng& rng)
{
    return table[rng() % N];
}

std::string Text(long long v) { return std::to_string(v); }
// A word of the game as the file holds it.
std::string Word(const char* utf8) { return platform::utf8ToCp1252(utf8); }

// The file's matchday, when it is one of the season's.
std::optional<int> MatchdayOf(const Layout& l, const File& file)
{
    const auto m = Number(file, l.matchday());
    if (!m || *m < 0 || *m > l.end()) return std::nullopt;
    return static_cast<int>(*m);
}

// A matchday a player meets before the season's last: its first ones, the
// one before the end, beside the file's, or any.
int SomeMatchday(const Layout& l, const File& file, Rng& rng)
{
    const int last = l.end() - 1;
    switch (rng() % 5) {
    case 0: return static_cast<int>(rng() % 2);
    case 1: return last;
    case 2:
        if (const auto m = MatchdayOf(l, file)) return std::clamp(*m + (rng() % 2 == 0 ? 1 : -1), 0, last);
        break;
    default: break;
    }
    return static_cast<int>(Any(rng, 0, last));
}

// ------------------------------------------------------------ the groups

// The matchday and the week's match: the club cup only before the first
// matchday, a European match only with an opponent left to meet, and a
// league match within the season named so by the next match too.
Lines WeekLines(const Layout& l) { return {l.matchday(), l.kind(), l.of(l.shape().nextMatch[6])}; }
Values DrawWeek(const Layout& l, const File& file, bool past, Rng& rng)
{
    const std::string nextKind = file.at(static_cast<std::size_t>(l.of(l.shape().nextMatch[6]) - 1));
    if (past) {
        const long long m = rng() % 2 == 0 ? 1 : Any(rng, 1, l.end());
        return {Text(m), Text(kClubCup), nextKind};
    }
    const int m = SomeMatchday(l, file, rng);
    long long kind = Any(rng, 0, m == 0 ? kClubCup : kClubCup - 1);
    // a European match wants a tie drawn and not yet played, of those the
    // new matchday leaves drawn
    const long long met = Number(file, l.europeanMet()).value_or(0);
    const long long drawn = std::min<long long>(Number(file, l.europeanDrawn()).value_or(0),
                                                calendar::ComeBy(calendar::kEuropeanMatchdays, m));
    if (kind == kEuropeanMatch && m != 0 && met >= drawn) kind = 0;
    // and a cup match a round drawn and not yet won
    const long long won = Number(file, l.cupWins()).value_or(0);
    const long long rounds = std::min<long long>(Number(file, l.cupRound()).value_or(0),
                                                 calendar::ComeBy(calendar::kCupDrawMatchdays, m));
    if (kind == kCupMatch && m != 0 && won >= rounds) kind = 0;
    const bool leagueWeek = kind == 0 && m != 0 && m != l.end();
    return {Text(m), Text(kind), leagueWeek ? quindaro::NextMatchKindWord(quindaro::NextMatchKind::League) : nextKind};
}

// A European match to play late in the season, against the last of the
// opponents drawn or one past them.
Lines EuropeanMatchLines(const Layout& l) { return {l.matchday(), l.kind(), l.europeanDrawn(), l.europeanMet()}; }
Values DrawEuropeanMatch(const Layout& l, const File&, bool past, Rng& rng)
{
    // The week's match is a tie drawn and not yet played: one more met
    // than drawn, or none left after the last, is one past.
    const int firstTie = calendar::kEuropeanMatchdays.front();
    const int lastTie = calendar::kEuropeanMatchdays.back();
    if (past) {
        if (rng() % 2 == 0) {
            return {Text(Any(rng, lastTie, l.end() - 1)), Text(kEuropeanMatch), Text(kEuropeanFinal), Text(kEuropeanFinal)};
        }
        const int m = static_cast<int>(Any(rng, 1, l.end() - 1));
        const long long drawn = Edgy(rng, 0, calendar::ComeBy(calendar::kEuropeanMatchdays, m));
        return {Text(m), Text(kEuropeanMatch), Text(drawn), Text(drawn)};
    }
    const int m = static_cast<int>(rng() % 2 == 0 ? Any(rng, lastTie, l.end() - 1) : Any(rng, firstTie, l.end() - 1));
    const int drawn = calendar::ComeBy(calendar::kEuropeanMatchdays, m);
    const long long met = Edgy(rng, 0, drawn - 1);
    return {Text(m), Text(kEuropeanMatch), Text(Any(rng, met + 1, drawn)), Text(met)};
}

// The national cup by the matchday: the rounds drawn, the rounds won (on
// from last season until the first week, all six at its end when still
// in) and whether the club is still in.
Lines CupLines(const Layout& l) { return {l.cupRound(), l.cupWins(), l.cupRun()}; }
Values DrawCup(const Layout& l, const File& file, bool past, Rng& rng)
{
    const auto day = MatchdayOf(l, file);
    if (!day) return {};
    const int m = *day;
    const int drawn = calendar::ComeBy(calendar::kCupDrawMatchdays, m);
    const std::string still = Word(quindaro::words::kStillInCup);
    const std::string out = Word(quindaro::words::kOutOfCup);
    if (past) {
        // a round not yet drawn, a round more won than played, or the
        // season's end with the cup still running
        std::vector<Values> ways;
        if (drawn < kCupFinal) ways.push_back({Text(drawn + 1), Text(0), still});
        if (m != 0 && m != l.end() && drawn > 0) {
            const long long r = Any(rng, 0, drawn - 1);
            ways.push_back({Text(r), Text(r + 1), still});
        }
        if (m == l.end()) ways.push_back({Text(Any(rng, 1, kCupFinal)), Text(Any(rng, 0, kCupFinal - 1)), still});
        return ways[rng() % ways.size()];
    }
    // a cup match to play is a round drawn and not yet won
    const bool toPlay = m != 0 && Number(file, l.kind()) == kCupMatch;
    if (toPlay && drawn == 0) return {};
    const long long r = Edgy(rng, toPlay ? 1 : 0, drawn);
    const bool in = rng() % 2 == 0;
    long long won = 0;
    if (m == l.end() && in && r != 0) {
        won = kCupFinal;
    } else if (m == 0 || m == l.end()) {
        won = Edgy(rng, 0, kCupFinal);
    } else {
        won = Edgy(rng, 0, toPlay ? r - 1 : r);
    }
    return {Text(r), Text(won), in ? still : out};
}

// The European cups by the matchday: the ties drawn, those played, the
// opponents met (on from last season until the first week, all seven at
// its end when still in) and the cup of the season.
Lines EuropeanLines(const Layout& l)
{
    return {l.europeanDrawn(), l.europeanTie(), l.europeanMet(), l.europeanRun()};
}
Values DrawEuropean(const Layout& l, const File& file, bool past, Rng& rng)
{
    const auto day = MatchdayOf(l, file);
    if (!day) return {};
    const int m = *day;
    const int ties = calendar::ComeBy(calendar::kEuropeanMatchdays, m);
    const char* const runs[] = {quindaro::words::kNoEuropeanCup, quindaro::words::kChampionsLeague,
                                quindaro::words::kUefaCup};
    const std::string none = Word(runs[0]);
    const std::string in = Word(runs[1 + rng() % 2]);
    if (past) {
        // a tie not yet drawn, one played or met past those drawn, or the
        // season's end with a tie still to play
        std::vector<Values> ways;
        if (ties < kEuropeanFinal) ways.push_back({Text(ties + 1), Text(0), Text(0), in});
        const long long cu = Any(rng, 0, std::min(ties, kEuropeanFinal - 1));
        ways.push_back({Text(cu), Text(cu + 1), Text(0), in});
        if (m != 0) ways.push_back({Text(cu), Text(0), Text(cu + 1), in});
        if (m == l.end()) ways.push_back({Text(kEuropeanFinal), Text(0), Text(Any(rng, 0, kEuropeanFinal - 1)), in});
        return ways[rng() % ways.size()];
    }
    const bool toPlay = m != 0 && Number(file, l.kind()) == kEuropeanMatch;
    const bool playing = rng() % 3 != 0 && !(toPlay && m == l.end());
    if (playing && m == l.end()) {
        return {Text(kEuropeanFinal), Text(Edgy(rng, 0, kEuropeanFinal)), Text(kEuropeanFinal), in};
    }
    // a European match to play is a tie drawn and not yet played
    if (toPlay && ties == 0) return {};
    const long long cu = toPlay ? Edgy(rng, 1, ties) : Edgy(rng, 0, ties);
    const long long met = m == 0 ? Edgy(rng, 0, kEuropeanFinal) : Edgy(rng, 0, toPlay ? cu - 1 : cu);
    return {Text(cu), Text(Edgy(rng, 0, cu)), Text(met), playing ? in : none};
}

// The league table's points by the matchday: most first, at most three a
// matchday, and each club's the same in the table and in the season order.
Lines TableLines(const Layout& l)
{
    Lines at;
    for (int i = 0; i < l.clubs(); ++i) at.push_back(l.tablePoints(i));
    for (int i = 0; i < l.clubs(); ++i) at.push_back(l.seasonPoints(i));
    return at;
}
Values DrawTable(const Layout& l, const File& file, bool past, Rng& rng)
{
    const auto day = MatchdayOf(l, file);
    if (!day) return {};
    const long long most = 3LL * *day;
    const auto n = static_cast<std::size_t>(l.clubs());
    std::vector<long long> points(n);
    if (rng() % 2 == 0) {
        // the table as it stands, and one row moved between its neighbours
        long long above = most;
        for (std::size_t i = 0; i < n; ++i) {
            above = std::clamp(Number(file, l.tablePoints(static_cast<int>(i))).value_or(0), 0LL, above);
            points[i] = above;
        }
        const std::size_t i = rng() % n;
        points[i] = Edgy(rng, i + 1 < n ? points[i + 1] : 0, i > 0 ? points[i - 1] : most);
    } else {
        // a new table: level, everyone at the top, or drawn at random
        const long long level = Any(rng, 0, most);
        const unsigned how = rng() % 3;
        for (long long& p : points) p = how == 0 ? level : how == 1 ? most : Any(rng, 0, most);
        std::sort(points.begin(), points.end(), std::greater<>());
    }
    if (past) {
        const std::size_t i = rng() % n;
        points[i] = (i > 0 ? points[i - 1] : most) + 1;
    }
    Values values;
    for (long long p : points) values.push_back(Text(p));
    // the season order's clubs by name, each row of the table once
    std::vector<bool> taken(n, false);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string& club = file[static_cast<std::size_t>(l.seasonClub(static_cast<int>(k)) - 1)];
        long long p = std::clamp(Number(file, l.seasonPoints(static_cast<int>(k))).value_or(0), 0LL, most);
        for (std::size_t i = 0; i < n; ++i) {
            if (taken[i] || file[static_cast<std::size_t>(l.tableClub(static_cast<int>(i)) - 1)] != club) continue;
            taken[i] = true;
            p = points[i];
            break;
        }
        values.push_back(Text(p));
    }
    return values;
}

// The season's last matchday: every competition played out, so a club
// still in the cup has won its six rounds (unless its rounds count from 0
// again), one still in Europe has met its seven opponents, and a
// qualification has its verdict.
Lines SeasonEndLines(const Layout& l)
{
    return {l.matchday(), l.kind(),          l.cupRun(),         l.cupRound(),    l.cupWins(),
            l.europeanRun(), l.europeanDrawn(), l.europeanMet(), l.competition(), l.qualification()};
}
Values DrawSeasonEnd(const Layout& l, const File&, bool past, Rng& rng)
{
    namespace words = quindaro::words;
    using quindaro::IsQualification;
    using quindaro::kCompetitionWords;
    using quindaro::kQualificationWords;
    bool inCup = rng() % 2 == 0;
    long long rounds = Edgy(rng, 0, kCupFinal);
    long long won = inCup && rounds != 0 ? kCupFinal : Edgy(rng, 0, kCupFinal);
    bool inEurope = rng() % 2 == 0;
    long long drawn = inEurope ? kEuropeanFinal : Edgy(rng, 0, kEuropeanFinal);
    long long met = inEurope ? kEuropeanFinal : Edgy(rng, 0, drawn);
    const auto* competition = &OneOf(kCompetitionWords, rng);
    const char* verdict = IsQualification(competition->value) ? kQualificationWords[1 + rng() % 2].word
                                                              : OneOf(kQualificationWords, rng).word;
    if (past) {
        switch (rng() % 3) {
        case 0:  // the cup still running
            inCup = true;
            rounds = Any(rng, 1, kCupFinal);
            won = Any(rng, 0, kCupFinal - 1);
            break;
        case 1:  // a European tie still to play
            inEurope = true;
            drawn = kEuropeanFinal;
            met = Any(rng, 0, kEuropeanFinal - 1);
            break;
        default:  // a qualification without its verdict
            while (!IsQualification(competition->value)) competition = &OneOf(kCompetitionWords, rng);
            verdict = words::kNoVerdictYet;
            break;
        }
    }
    // a week's match, but no cup or European one after their last round
    const long long kinds[] = {0, 3};
    const char* const european = !inEurope ? words::kNoEuropeanCup
                                 : rng() % 2 == 0 ? words::kChampionsLeague
                                                  : words::kUefaCup;
    return {Text(l.end()),          Text(OneOf(kinds, rng)), Word(inCup ? words::kStillInCup : words::kOutOfCup),
            Text(rounds),           Text(won),               Word(european),
            Text(drawn),            Text(met),               Word(competition->word),
            Word(verdict)};
}

// The reader's checks between lines, each with the lines it reads.
constexpr LineGroup kGroups[] = {
    {"the matchday and the week's match", WeekLines, DrawWeek},
    {"a late European match and the opponents met", EuropeanMatchLines, DrawEuropeanMatch},
    {"the national cup's rounds drawn and won, and the run", CupLines, DrawCup},
    {"the European ties drawn, played and met, and the cup", EuropeanLines, DrawEuropean},
    {"the league table's points, by table and by season order", TableLines, DrawTable},
    {"the season's last matchday and what it has played out", SeasonEndLines, DrawSeasonEnd},
};

std::vector<LineValue> SavedGameTogether(const File& file, bool past, Rng& rng)
{
    return DrawnTogether(OneOf(kGroups, rng), file, past, rng);
}

}  // namespace

Layout::Layout(int clubs, int generation)
    : clubs_(clubs), generation_(generation), end_(calendar::LastMatchday(clubs - 1)),
      shape_(std::make_unique<quindaro::SavedGame>())
{
    shape_->generation = generation;
    shape_->lastTeamIndex = static_cast<std::int16_t>(clubs - 1);
    const auto n = static_cast<std::size_t>(clubs);
    shape_->List3.resize(n);
    shape_->List4.resize(n);
    shape_->table.resize(n);
    const std::vector<const void*> fields = quindaro::SavedFieldLines(*shape_, generation);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (fields[k]) lines_.emplace(fields[k], static_cast<int>(k) + 1);
    }
}

int ClubsLine()
{
    static const int line = [] {
        const Layout any(calendar::kMiddleLeagueLastIndex + 1, 3);
        return any.of(any.shape().lastTeamIndex);
    }();
    return line;
}

const Layout* LayoutOf(const std::vector<std::string>& lines)
{
    const auto last = Number(lines, ClubsLine());
    if (!last || *last < 0 || *last > calendar::kLargestLastIndex || !calendar::IsLeagueSize(static_cast<int>(*last))) {
        return nullptr;
    }
    const int clubs = static_cast<int>(*last) + 1;
    const auto count = static_cast<int>(lines.size());
    int generation = count >= quindaro::SavedLines(clubs, 2) ? 3 : 1;
    for (int g = 1; g <= 3; ++g) {
        if (count == quindaro::SavedLines(clubs, g)) generation = g;
    }
    static std::map<std::pair<int, int>, Layout> layouts;
    return &layouts.try_emplace({clubs, generation}, clubs, generation).first->second;
}

std::optional<long long> Number(const std::vector<std::string>& lines, int line)
{
    if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return std::nullopt;
    const auto d = platform::parseDecimal(lines[static_cast<std::size_t>(line - 1)]);
    if (!d) return std::nullopt;
    return platform::roundHalfEven(*d);
}

std::vector<Limit> CareerLimits(const std::vector<std::string>& lines)
{
    std::vector<Limit> limits;
    const Layout* layout = LayoutOf(lines);
    if (!layout) return limits;
    const Layout& l = *layout;
    const auto& s = l.shape();
    const auto add = [&](int line, long long lo, long long hi, const char* what) {
        if (line > 0) limits.push_back({static_cast<std::size_t>(line - 1), lo, hi, what});
    };
    // A new game's set-up clears the header's age and strength and the
    // private-life age; a save made there holds them empty.
    const auto addOrEmpty = [&](int line, long long lo, long long hi, const char* what) {
        if (line > 0) limits.push_back({static_cast<std::size_t>(line - 1), lo, hi, what, true});
    };
    addOrEmpty(l.of(s.Label51), 17, 39, "the age");
    addOrEmpty(l.of(s.age), 17, 39, "the age");
    add(l.of(s.landnr), 1, 13, "the nation's number");
    add(l.of(s.nr), 0, l.clubs() - 1, "the club's place in the league");
    add(l.matchday(), 0, l.end(), "the matchday");
    // the club cup's match only before the first matchday
    const auto day = Number(lines, l.matchday());
    add(l.kind(), 0, day == 0 ? kClubCup : kClubCup - 1, "the kind of the week's match");
    add(l.of(s.kader), -1, 4, "the call-up draw");
    add(l.of(s.ausf), -1, 99, "the weeks out");
    add(l.of(s.gesu), 0, 10, "the fitness step");
    add(l.of(s.haus), 0, 4, "the house");
    add(l.of(s.auto_), 0, 3, "the car");
    // what play counts by: the weeks an injury still lasts, the children
    // (four at most), the yellow cards, the week's training points and the
    // values it trains the skills to; and the club's strength kept while the
    // nation plays, the standing with the national coach and the best-of
    // scores, as the lines they are reckoned from give them
    add(l.of(s.verletzt[1]), 0, 99, "the weeks an injury still lasts");
    add(l.of(s.children), 0, 4, "the children");
    add(l.of(s.karten), 0, 99, "the yellow cards");
    for (const auto* points : {&s.punkte7, &s.bonus0, &s.train}) add(l.of(*points), 0, 999, "the week's training points");
    for (std::size_t i = 0; i < 5; ++i) add(l.of(s.Label5[i]), 0, 999, "the points allotted to a skill");
    for (std::size_t i = 0; i + 1 < s.nT.size(); ++i) add(l.of(s.nT[i]), 0, 999, "a trained value");
    add(l.of(s.nT.back()), 0, 6 * 999, "the trained total");
    addOrEmpty(l.of(s.altst), -32768, 32767, "the club's strength kept");
    addOrEmpty(l.of(s.nat), -923480, 923480, "the standing with the national coach");
    for (const auto* score : {&s.ascore, &s.nscore}) add(l.of(*score), -2147483648LL, 2147483648LL, "a best-of score");
    for (int line : FlagLines(l)) add(line, 0, 1, "a yes/no line");
    if (day && *day >= 0 && *day <= l.end()) {
        const int m = static_cast<int>(*day);
        // a club's points add at most 3 a matchday; the table stands by
        // points, most first
        for (int i = 0; i < l.clubs(); ++i) {
            add(l.tablePoints(i), 0, 3 * m, "the points");
            add(l.seasonPoints(i), 0, 3 * m, "the points");
            const auto above = i > 0 ? Number(lines, l.tablePoints(i - 1)) : std::nullopt;
            if (above) add(l.tablePoints(i), 0, *above, "the table's order");
        }
        // a cup round and a European tie for each of their matchdays come
        const int drawn = calendar::ComeBy(calendar::kCupDrawMatchdays, m);
        const int ties = calendar::ComeBy(calendar::kEuropeanMatchdays, m);
        add(l.cupRound(), 0, drawn, "the cup rounds drawn by the matchday");
        add(l.europeanDrawn(), 0, ties, "the European ties drawn by the matchday");
        // no more cup wins than rounds, but on the first and the last
        // matchday, when a season hands over to the next
        if (const auto rounds = Number(lines, l.cupRound())) {
            add(l.cupWins(), 0, m != 0 && m != l.end() ? *rounds : kCupFinal, "the cup wins");
        }
        if (const auto cu = Number(lines, l.europeanDrawn())) {
            add(l.europeanTie(), 0, *cu, "the European ties played");
            add(l.europeanMet(), 0, m != 0 ? *cu : kEuropeanFinal, "the European opponents met");
        }
    }
    // the share depot, in the files that have one: the money holds the
    // value of 2 500 000 of each share at the highest price, 100 000
    if (l.extended()) {
        for (const auto& share : s.depot) {
            add(l.of(share[0]), 0, 2500000, "the shares held");
            for (std::size_t i = 1; i < share.size(); ++i) add(l.of(share[i]), 1, 100000, "a share price");
        }
        // a tie or a qualifier leaves one second leg due; empty in a file
        // that never set it
        addOrEmpty(l.of(s.uefavar), 0, 1, "the second legs due");
    }
    return limits;
}

std::span<const LineGroup> SavedGameGroups() { return kGroups; }

std::vector<LineValue> DrawnTogether(const LineGroup& group, const std::vector<std::string>& file, bool past,
                                     std::mt19937& rng)
{
    const Layout* layout = LayoutOf(file);
    if (!layout) return {};
    const Lines lines = group.lines(*layout);
    // the names the table's points follow must stand in the file
    for (int i = 0; i < layout->clubs(); ++i) {
        if (static_cast<std::size_t>(std::max(layout->tableClub(i), layout->seasonClub(i))) > file.size()) return {};
    }
    const Values values = group.draw(*layout, file, past, rng);
    std::vector<LineValue> together;
    for (std::size_t k = 0; k < lines.size() && k < values.size(); ++k) {
        if (lines[k] >= 1 && static_cast<std::size_t>(lines[k]) <= file.size()) {
            together.push_back({static_cast<std::size_t>(lines[k] - 1), values[k]});
        }
    }
    return together;
}

const FileHints& SavedGameHints()
{
    static const FileHints hints{{std::begin(kLineWords), std::end(kLineWords)}, CareerLimits, SavedGameTogether};
    return hints;
}

}  // namespace fuzzing
