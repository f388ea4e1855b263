// What a saved game the reader takes must hold, for both saved-game
// fuzzers: a career a player can meet (every value in its range, the ranges
// the matchday and the league's size set, the yes/no lines, the table's
// order and points, the cups against the season's calendar), which
// re-encodes into a file the reader takes again and re-encodes the same.

#include "savegame_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "career/season_calendar.h"
#include "fuzz_checks.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "savegame/old_words.h"
#include "value_mutator.h"

namespace fuzzing {

namespace {

// Words a user editing the file, or an older game, puts on a line.
constexpr std::string_view kLineWords[] = {"frei", "libre", "True", "False", "neue Version", "KWP", "Spielst\xe4rken"};

// The club count's line, and the first line of the first extension.
constexpr int kClubsLine = 632;
constexpr int kCupFinal = 6;
constexpr int kEuropeanFinal = 7;

// A line's number as the game takes a whole number: rounded half to even.
std::optional<long long> Number(const std::vector<std::string>& lines, int line)
{
    if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return std::nullopt;
    const auto d = platform::parseDecimal(lines[static_cast<std::size_t>(line - 1)]);
    if (!d) return std::nullopt;
    return platform::roundHalfEven(*d);
}

// Where a save of N clubs keeps what a season is: lines counted from 1 as
// the game counts them, anchored where the league's size puts the blocks.
struct Layout {
    int clubs = 0;
    int p = 0;
    int q = 0;
    int end = 0;          // the season's last matchday
    bool extended = false;  // the share depot and its neighbours
    // Lines of the league table: its points, and the points of the season
    // order's club i.
    int tablePoints(int i) const { return p + 170 + 5 * i; }
    int seasonPoints(int i) const { return p + 171 + 5 * i; }
    int matchday() const { return q + 153; }
    int kind() const { return q + 157; }
    int cupRound() const { return q + 158; }
    int europeanTie() const { return q + 159; }
    int inCup() const { return q + 160; }
    int cupWins() const { return q + 163; }
    int europeanMet() const { return q + 164; }
    int europeanDrawn() const { return q + 165; }
    int inEurope() const { return q + 166; }
    int europeanStatus() const { return p + 150; }
};

std::optional<Layout> LayoutOf(const std::vector<std::string>& lines)
{
    const auto last = Number(lines, kClubsLine);
    if (!last || (*last != 9 && *last != 17 && *last != 19)) return std::nullopt;
    Layout l;
    l.clubs = static_cast<int>(*last) + 1;
    l.p = quindaro::SavedP(l.clubs);
    l.q = quindaro::SavedQ(l.clubs);
    l.end = quindaro::calendar::LastMatchday(static_cast<int>(*last));
    l.extended = lines.size() >= static_cast<std::size_t>(quindaro::SavedLines(l.clubs, 2));
    return l;
}

// The yes/no lines the game keeps as 1 or 0: the American nation, the
// board's second chance, the match screen's flags (the week's away match,
// the return leg, still in the cup, still in Europe, still in the national
// tournament), the private coach and the risky investments ticked, the
// plane, the coach hired, and in the extended files the jewels and the watch.
std::vector<int> FlagLines(const Layout& l)
{
    std::vector<int> at{634, l.p + 2, l.q + 154, l.q + 156, l.inCup(), l.inEurope(), l.q + 168,
                        l.q + 181, l.q + 182, l.q + 186, l.q + 188};
    if (l.extended) at.insert(at.end(), {l.q + 203, l.q + 204});
    return at;
}

// The limits a player meets in a career, where they stand in the save at
// hand: a taken save keeps every one. The checks and the mutation share them.
std::vector<Limit> CareerLimits(const std::vector<std::string>& lines)
{
    std::vector<Limit> limits;
    const auto layout = LayoutOf(lines);
    if (!layout) return limits;
    const Layout& l = *layout;
    const int p = l.p;
    const int q = l.q;
    const auto add = [&](int line, long long lo, long long hi, const char* what) {
        limits.push_back({static_cast<std::size_t>(line - 1), lo, hi, what});
    };
    // A new game's set-up clears the header's age and strength and the
    // private-life age; a save made there holds them empty.
    const auto addOrEmpty = [&](int line, long long lo, long long hi, const char* what) {
        limits.push_back({static_cast<std::size_t>(line - 1), lo, hi, what, true});
    };
    addOrEmpty(p + 4, 17, 39, "the age");
    addOrEmpty(q + 174, 17, 39, "the age");
    add(p + 8, 1, 13, "the nation's number");
    add(p + 9, 0, l.clubs - 1, "the club's place in the league");
    add(l.matchday(), 0, l.end, "the matchday");
    // the club cup's match (kind 4) only before the first matchday
    const auto day = Number(lines, l.matchday());
    add(l.kind(), 0, day == 0 ? 4 : 3, "the kind of the week's match");
    add(q + 155, -1, 4, "the call-up draw");
    add(q + 161, -1, 99, "the weeks out");
    add(q + 162, 0, 10, "the fitness step");
    add(q + 184, 0, 4, "the house");
    add(q + 185, 0, 3, "the car");
    for (int line : FlagLines(l)) add(line, 0, 1, "a yes/no line");
    const auto matchday = Number(lines, l.matchday());
    if (matchday && *matchday >= 0 && *matchday <= l.end) {
        const int m = static_cast<int>(*matchday);
        // a club's points add at most 3 a matchday; the table stands by
        // points, most first
        for (int i = 0; i < l.clubs; ++i) {
            add(l.tablePoints(i), 0, 3 * m, "the points");
            add(l.seasonPoints(i), 0, 3 * m, "the points");
            const auto above = i > 0 ? Number(lines, l.tablePoints(i - 1)) : std::nullopt;
            if (above) add(l.tablePoints(i), 0, *above, "the table's order");
        }
        // a cup round and a European tie for each of their matchdays come
        const int drawn = quindaro::calendar::ComeBy(quindaro::calendar::kCupDrawMatchdays, m);
        const int ties = quindaro::calendar::ComeBy(quindaro::calendar::kEuropeanMatchdays, m);
        add(l.cupRound(), 0, drawn, "the cup rounds drawn by the matchday");
        add(l.europeanDrawn(), 0, ties, "the European ties drawn by the matchday");
        // no more cup wins than rounds, but on the first and the last
        // matchday, when a season hands over to the next
        if (const auto rounds = Number(lines, l.cupRound())) {
            add(l.cupWins(), 0, m != 0 && m != l.end ? *rounds : kCupFinal, "the cup wins");
        }
        if (const auto cu = Number(lines, l.europeanDrawn())) {
            add(l.europeanTie(), 0, *cu, "the European ties played");
            add(l.europeanMet(), 0, m != 0 ? *cu : kEuropeanFinal, "the European opponents met");
        }
    }
    // the share depot, in the files that have one: the money holds the
    // value of 2 500 000 of each share at the highest price, 100 000
    if (l.extended) {
        for (int k = 0; k < 4; ++k) {
            add(q + 206 + 4 * k, 0, 2500000, "the shares held");
            for (int i = 1; i < 4; ++i) add(q + 206 + 4 * k + i, 1, 100000, "a share price");
        }
    }
    return limits;
}

[[noreturn]] void Wrong(const std::vector<std::string>& lines, int line, const std::string& what)
{
    const std::string text = line >= 1 && static_cast<std::size_t>(line) <= lines.size()
                                 ? lines[static_cast<std::size_t>(line - 1)]
                                 : std::string();
    Fail("a save taken with «" + text + "» on line " + std::to_string(line) + ": " + what);
}

// A yes/no line the game writes "True" or "False": those words in any
// case, or a number, true unless 0; nothing else.
std::optional<bool> Truth(const std::string& line)
{
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    if (const auto d = platform::parseDecimal(line)) return *d != 0;
    return std::nullopt;
}

// The "True"/"False" lines and what the game took from each.
std::vector<std::pair<int, bool>> TruthLines(const Layout& l, const quindaro::SavedGame& s)
{
    const int p = l.p;
    const int q = l.q;
    std::vector<std::pair<int, bool>> at;
    for (int i = 0; i < 3; ++i) at.emplace_back(p + 20 + i, s.nationalCommand1Enabled[static_cast<std::size_t>(i)]);
    at.emplace_back(p + 27, s.proposalVisible);
    for (int i = 0; i < 6; ++i) at.emplace_back(p + 32 + i, s.pressEnabled[static_cast<std::size_t>(i)]);
    at.emplace_back(p + 64, s.bestOfEnabled);
    at.emplace_back(p + 152, s.chpulVisible);
    at.emplace_back(p + 153, s.chpuVisible);
    at.emplace_back(q + 101, s.nTbVisible);
    for (int i = 0; i < 7; ++i) at.emplace_back(q + 103 + 2 * i, s.nTVisible[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 5; ++i) at.emplace_back(q + 116 + i, s.upDownEnabled[static_cast<std::size_t>(i)]);
    at.emplace_back(q + 121, s.trainingOpen);
    at.emplace_back(q + 122, s.schalb[0]);
    at.emplace_back(q + 123, s.schalb[1]);
    at.emplace_back(q + 152, s.vera);
    for (int i = 0; i < 9; ++i) at.emplace_back(q + 190 + i, s.shopEnabled[static_cast<std::size_t>(i)]);
    if (s.generation == 1) {
        at.emplace_back(q + 200, s.paidActionsEnabled);
    } else {
        at.emplace_back(q + 201, s.shopEnabledLate[0]);
        at.emplace_back(q + 202, s.shopEnabledLate[1]);
        if (s.generation == 3) at.emplace_back(q + 224, s.paidActionsEnabled);
    }
    return at;
}

// A taken save means a career a player can meet.
void CheckCareer(const std::vector<std::string>& lines, const quindaro::SavedGame& s)
{
    const auto layout = LayoutOf(lines);
    if (!layout) Wrong(lines, kClubsLine, "a league of 10, 18 or 20 clubs");
    const Layout& l = *layout;
    if (s.lastTeamIndex + 1 != l.clubs) Wrong(lines, kClubsLine, "the league's clubs as the game took them");
    for (const Limit& limit : CareerLimits(lines)) {
        const int line = static_cast<int>(limit.line) + 1;
        const auto v = Number(lines, line);
        if (v && *v >= limit.lo && *v <= limit.hi) continue;
        if (limit.orEmpty && limit.line < lines.size() && lines[limit.line].empty()) continue;
        Wrong(lines, line, std::string(limit.what) + " within " + std::to_string(limit.lo) + " to " +
                               std::to_string(limit.hi));
    }
    if (Number(lines, l.p + 8) == 6) Wrong(lines, l.p + 8, "no nation has the number 6");
    // what the game took from the lines of the season's state
    const std::pair<int, std::int16_t> taken[] = {
        {l.matchday(), s.Spieltag}, {l.kind(), s.Spielart},      {l.cupRound(), s.Runde}, {l.europeanTie(), s.Rundeue},
        {l.inCup(), s.gewp},        {l.cupWins(), s.b},          {l.europeanMet(), s.bue}, {l.europeanDrawn(), s.cu},
        {l.inEurope(), s.gewue},    {634, s.americanNation},     {l.p + 2, s.letztechance}};
    for (const auto& [line, value] : taken) {
        if (Number(lines, line) != value) Wrong(lines, line, "the game took " + std::to_string(value));
    }
    for (const auto& [line, value] : TruthLines(l, s)) {
        const auto meant = Truth(lines[static_cast<std::size_t>(line - 1)]);
        if (!meant) Wrong(lines, line, "a yes/no line holds «True», «False» or a number");
        if (*meant != value) Wrong(lines, line, std::string("the game took it as ") + (value ? "yes" : "no"));
    }
    // A European match still to play meets an opponent after those met:
    // never an eighth.
    if (s.Spieltag != 0 && s.Spielart == 2 && s.bue >= kEuropeanFinal) {
        Wrong(lines, l.kind(), "a European match to play after the club has met its 7 European opponents");
    }
    // The season's last matchday: every cup round and European tie has
    // been played, so a club still in the cup (its rounds not yet counted
    // from 0 again by the titles) has won all its rounds, and one still in
    // Europe has met all its opponents.
    if (s.Spieltag == l.end) {
        const auto cupRun = quindaro::NowSaid(s.wetpo, quindaro::Stored::CupRun);
        if (cupRun == quindaro::words::kStillInCup && s.Runde != 0 && s.b < kCupFinal) {
            Wrong(lines, l.p + 151, "a cup tie still running at the season's last matchday");
        }
        const auto europeanRun = quindaro::NowSaid(s.wetin, quindaro::Stored::EuropeanRun);
        if (europeanRun != quindaro::words::kNoEuropeanCup && s.bue < kEuropeanFinal) {
            Wrong(lines, l.p + 150, "a European tie still running at the season's last matchday");
        }
    }
}

const FileHints kHints{{std::begin(kLineWords), std::end(kLineWords)}, CareerLimits};

}  // namespace

std::size_t MutateSavedGame(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed)
{
    return MutateValues(data, size, maxSize, seed, kHints);
}

std::optional<quindaro::SavedGame> TakenAndChecked(const std::string& bytes)
{
    auto decoded = quindaro::DecodeSavedGame(bytes);
    if (std::holds_alternative<quindaro::SaveRefusal>(decoded)) return std::nullopt;
    auto& saved = std::get<quindaro::SavedGame>(decoded);
    CheckCareer(platform::splitLines(bytes), saved);
    const std::string again = quindaro::EncodeSavedGame(saved);
    auto back = quindaro::DecodeSavedGame(again);
    Check(std::holds_alternative<quindaro::SavedGame>(back));
    Check(quindaro::EncodeSavedGame(std::get<quindaro::SavedGame>(back)) == again);
    return std::move(saved);
}

}  // namespace fuzzing
