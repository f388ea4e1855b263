// The .kvq file, line by line: one walk over the record in file order,
// used by the writer and by the reader; what the walk cannot see is
// checked in saved_game_checks.cpp.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "career/league_files.h"
#include "career/season_calendar.h"
#include "game/match_words.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/private_life.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "savegame/old_words.h"
#include "savegame/saved_field_lines.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_checks.h"
#include "state/fixture.h"
#include "state/match_kind.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/season_runs.h"

namespace quindaro {

namespace {

constexpr const char* kFirstLine = "KWP";
constexpr const char* kExtension = "neue Version";
constexpr double kMoneyLimit = 1e12;
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr double kLargestDecimal = 999999999999999.0;  // 15 digits: what the reader takes

// A whole number's allowed values.
struct Range {
    int lo = std::numeric_limits<std::int16_t>::min();
    int hi = std::numeric_limits<std::int16_t>::max();
};
constexpr Range kFlag{0, 1};
// A league holds 10, 18 or 20 clubs; its record keeps the last index.
constexpr Range kLastIndex{calendar::kSmallLeagueLastIndex, calendar::kLargestLastIndex};
// A club's strength in the country tables, as the league files write it.
constexpr Range kClubStrength{-999, 999};
// The start's six skills share 150 points.
constexpr Range kStartFitness{0, 150};
// A week's training points and their share per skill: a few dozen at most.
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
};
constexpr Bounds kCount{0, std::numeric_limits<std::int16_t>::max(), true};
// Strengths, ratings, skills: the whole numbers the game keeps in 16 bits.
constexpr Bounds kWhole{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), true};
// A career starts at 17 to 22 and ends at 39 at the latest. Before it
// starts (a new game's set-up) the player's age and strength are empty.
constexpr Bounds kAge{17, 39, true, true};
constexpr Bounds kStrength{kWhole.lo, kWhole.hi, true, true};
// The score adds its parts in 32 bits; the fortune's part is the fortune
// over 10 000, so every part stays below the money's ceiling over that.
constexpr Bounds kScore{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), true};
constexpr Bounds kScorePart{-kMoneyLimit / 10000, kMoneyLimit / 10000, true};
constexpr double kSkillLimit = std::numeric_limits<std::int16_t>::max();
constexpr Bounds kShareValue{0, kMoneyLimit, false};
// Above the highest a share's weekly step can reach from its ceiling.
constexpr Bounds kPrice{1, 100000, true};
// What the depot lets a player hold: the value of all four at the highest
// price fits the money fields.
constexpr Bounds kHoldings{0, kMostSharesHeld, true};
static_assert(4 * kHoldings.hi * kPrice.hi <= kMoneyLimit);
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
// S is SavedGame or const SavedGame.

// The rows of the league table and of its lists that the file holds.
template <class S>
std::size_t RowsOf(S& s)
{
    return static_cast<std::size_t>(std::clamp<int>(s.lastTeamIndex + 1, 0, 30));
}

// The leagues of the world, then the size of the player's league, which
// fixes the length of every later block.
template <class S, class V>
void VisitWorld(S& s, V& v)
{
    for (auto& league : s.worldLeagues) {
        v.text(league.name);
        v.whole(league.spare, Range{0, 99});
        v.whole(league.lastTeamIndex, kLastIndex);
        for (std::size_t j = 0; j < league.teams.size(); ++j) {
            v.text(league.teams[j]);
            v.whole(league.strengths[j], kClubStrength);
        }
    }
    v.whole(s.lastTeamIndex, kLastIndex);
}

// The player's league, its clubs in season order, and the player in it.
template <class S, class V>
void VisitLeague(S& s, V& v)
{
    const std::size_t n = RowsOf(s);
    v.counted(s.nast, kWhole);
    v.whole(s.americanNation, kFlag);
    for (std::size_t i = 0; i < n; ++i) {
        v.text(entry(s.List3, i));
        v.counted(entry(s.List4, i), kWhole);
    }
    v.text(s.land);
    v.whole(s.letztechance, kFlag);
    v.text(s.Label41);
    v.counted(s.Label51, kAge);
    v.text(s.Label81);
    v.text(s.Label101);
    v.counted(s.Label61, kStrength);
    v.whole(s.landnr, Range{1, 13});
    v.whole(s.nr, Range{0, static_cast<int>(n) - 1});
}

// The national team: its standing, its competition, the next match and
// the coach.
template <class S, class V>
void VisitNationalTeam(S& s, V& v)
{
    v.text(s.nation);
    v.text(s.team);
    v.word(s.qual, kQualificationWords, Stored::Qualification);
    v.word(s.wmem, kCompetitionWords, Stored::NationalCompetition);
    v.word(s.freund, kNationalMatchWords, Stored::Anywhere);
    v.text(s.tel);
    v.text(s.nagegner[0]);
    v.wordOrCounted(s.nagegner[1], kWhole, kNoOpponentWords, Stored::OpponentStrength);
    v.counted(s.punktena, kCount);
    v.text(s.butrainer);
    for (auto& e : s.nationalCommand1Enabled) v.truth(e);
}

// The paper and the press.
template <class S, class V>
void VisitNews(S& s, V& v)
{
    for (auto* t : {&s.ergTitle, &s.ueber, &s.spa, &s.spaz}) v.text(*t);
    v.truth(s.proposalVisible);
    for (auto* t : {&s.frau, &s.priv, &s.fin, &s.sportl}) v.text(*t);
    for (auto& e : s.pressEnabled) v.truth(e);
    v.text(s.pressResult);
}

// The career's score: its parts, the titles' points and counts, the verdict.
template <class S, class V>
void VisitScore(S& s, V& v)
{
    v.counted(s.score, kScore);
    for (auto* t : {&s.scfr, &s.scki, &s.scve}) v.counted(*t, kScorePart);
    for (auto& t : s.scbu) v.counted(t, kScorePart);
    for (auto& row : s.trophies) {
        for (auto& t : row) v.counted(t, kCount);
    }
    v.text(s.verdict);
    v.truth(s.bestOfEnabled);
    v.decimal(s.ascore, kNoLimit);
    v.decimal(s.nscore, kNoLimit);
}

// The record: games and goals in the four competitions, the season, the
// bonuses and the scorers.
template <class S, class V>
void VisitRecord(S& s, V& v)
{
    for (std::size_t i = 0; i < 4; ++i) {
        for (auto* t : {&s.spi[i], &s.spito[i], &s.Tor[i], &s.Torto[i]}) v.counted(*t, kCount);
    }
    v.counted(s.saison, kCount);
    for (auto* t : {&s.prbo, &s.nabo, &s.trbo, &s.fabo}) v.counted(*t, kWhole);
    for (auto& row : s.scorers) {  // name, goals, goals, name
        v.text(row[0]);
        v.counted(row[1], kCount);
        v.counted(row[2], kCount);
        v.text(row[3]);
    }
}

// The next match: strengths and the matchday, else their words.
template <class S, class V>
void VisitNextMatch(S& s, V& v)
{
    for (std::size_t i = 0; i < s.nextMatch.size(); ++i) {
        if (i == 3) {
            v.wordOrCounted(s.nextMatch[i], kWhole, kOwnStrengthWords, Stored::OwnStrength);
        } else if (i == 8) {
            v.wordOrCounted(s.nextMatch[i], kWhole, kNoOpponentWords, Stored::OpponentStrength);
        } else if (i == 7) {
            v.wordOrCounted(s.nextMatch[i], kCount, kMatchdayWords, Stored::NextMatchday);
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
    v.truth(s.chpulVisible);
    v.truth(s.chpuVisible);
    v.counted(s.chpu, kCount);
    for (std::size_t i = 0; i < 7; ++i) {
        v.text(s.pogegner[i]);
        v.text(s.intgegner[i]);
    }
    for (std::size_t i = 0; i < RowsOf(s); ++i) {
        auto& row = entry(s.table, i);
        v.text(row.tabver);
        v.counted(row.punkteso, kCount);
        v.counted(row.punkte, kCount);
        v.text(row.List1);
        v.counted(row.List2, kWhole);
    }
    for (std::size_t i = 0; i < 45; ++i) {
        v.text(s.pokal[i]);
        v.counted(s.pokalst[i], kWhole);
    }
}

// The training week: points allotted and gained, the screen's state and
// the skills.
template <class S, class V>
void VisitTraining(S& s, V& v)
{
    v.whole(s.efit, kStartFitness);
    for (auto* w : {&s.tottrain, &s.bonusp, &s.tschuss, &s.tschnell, &s.ttor, &s.tclever, &s.tstandart, &s.tfit}) {
        v.whole(*w, kTrainingPoints);
    }
    v.whole(s.dif, kTrainingGain);
    v.truth(s.nTbVisible);
    for (std::size_t i = 0; i < 7; ++i) {
        v.counted(s.nT[i], kWhole);
        v.truth(s.nTVisible[i]);
    }
    for (auto& e : s.upDownEnabled) v.truth(e);
    v.truth(s.trainingOpen);
    for (auto& e : s.schalb) v.truth(e);
    for (auto* t : {&s.punkte7, &s.bonus0, &s.train}) v.counted(*t, kCount);
    v.text(s.coachComment);
    for (auto& t : s.skills) v.roundedDown(t, kSkillLimit);
    for (std::size_t i = 0; i < 5; ++i) v.counted(s.Label5[i], kCount);  // points allotted
    v.counted(s.Label5[5], kWhole);                                        // points free
}

// The match sheet: the competition, its matchday, the sides, the venue and
// two strengths (copied from the next match, so words too), then the
// line-up and the goals.
template <class S, class V>
void VisitSheet(S& s, V& v)
{
    auto& header = s.matchHeader;
    v.word(header[0], kNextMatchKindWords, Stored::MatchKind);
    v.counted(header[1], kCount);
    v.text(header[2]);
    v.text(header[3]);
    v.word(header[4], kSheetVenueWords, Stored::Venue);
    v.wordOrCounted(header[5], kWhole, kOwnStrengthWords, Stored::OwnStrength);
    v.wordOrCounted(header[6], kWhole, kNoOpponentWords, Stored::OpponentStrength);
    v.mixed(s.altst, kNoLimit);
    v.text(s.maritalMarker);
    v.word(s.aufg, kLineUpWords, Stored::LineUp);
    v.counted(s.tb, kCount);
    v.truth(s.vera);
}

// The week and the cups: the matchday, the match's kind, the rounds and
// ties played and won, the national team's call-up.
template <class S, class V>
void VisitWeek(S& s, V& v)
{
    v.whole(s.Spieltag, Range{0, calendar::LastMatchday(s.lastTeamIndex)});
    v.whole(s.a, kFlag);
    v.whole(s.kader, Range{-1, 4});  // a call-up draw lowers it to -1 until the next press
    v.whole(s.rueck, kFlag);
    v.whole(s.Spielart, Range{0, static_cast<int>(MatchKind::ClubCup)});
    v.whole(s.Runde, kCupRounds);
    v.whole(s.Rundeue, kEuropeanTies);
    v.whole(s.gewp, kFlag);
    v.whole(s.ausf, kWeeksOut);
    v.whole(s.gesu, Range{0, 10});
    v.whole(s.b, kCupWins);
    v.whole(s.bue, kEuropeanTies);
    v.whole(s.cu, kEuropeanTies);
    v.whole(s.gewue, kFlag);
    v.mixed(s.nat, kNoLimit);
    v.whole(s.gewna, kFlag);
}

// Money and private life: family, health, possessions, the private coach
// and the shop.
template <class S, class V>
void VisitLife(S& s, V& v)
{
    for (auto& t : s.money) v.roundedDown(t, kMoneyLimit);
    v.word(s.marital, kMaritalWords, Stored::Anywhere);
    v.counted(s.age, kAge);
    v.counted(s.children, kCount);
    v.text(s.partner);
    v.counted(s.karten, kCount);
    v.word(s.verletzt[0], kHealthWords, Stored::Health);
    v.counted(s.verletzt[1], kCount);
    v.word(s.zuf, kMoodWords, Stored::PartnerMood);
    v.whole(s.Check1, kFlag);
    v.whole(s.Check2, kFlag);
    v.decimal(s.bank, kMoneyLimit);
    v.whole(s.haus, Range{0, 4});
    v.whole(s.auto_, Range{0, 3});
    v.whole(s.flug, kFlag);
    v.whole(s.zufrieden, kSatisfaction);
    v.whole(s.fit, kFlag);
    v.mixed(s.fitge, kMoneyLimit);
    for (auto& e : s.shopEnabled) v.truth(e);
    v.text(s.staver);
}

// The second generation's block: the late shop, jewels, watch, the shares
// and the second legs due.
template <class S, class V>
void VisitDepot(S& s, V& v)
{
    for (auto& e : s.shopEnabledLate) v.truth(e);
    v.whole(s.schmuck, kFlag);
    v.whole(s.uhr, kFlag);
    v.counted(s.vakt, kShareValue);
    for (auto& share : s.depot) {
        v.counted(share[0], kHoldings);
        for (std::size_t k = 1; k < share.size(); ++k) v.counted(share[k], kPrice);
    }
    v.mixed(s.uefavar, kNoLimit);
}

// Every line of the file in its order. The first generation ends with the
// paid actions; the second has the depot's block there, after a marker, and
// the third a second marker and the paid actions after it.
template <class S, class V>
void Visit(S& s, V& v, int generation)
{
    v.marker(kFirstLine);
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
        v.truth(s.paidActionsEnabled);
        return;
    }
    v.marker(kExtension);
    VisitDepot(s, v);
    if (generation == 2) return;
    v.marker(kExtension);
    v.truth(s.paidActionsEnabled);
}

// Why a line does not hold a number within its bounds; nothing when it does.
std::optional<std::string> NotAccepted(const std::string& line, Bounds b)
{
    if (b.orEmpty && line.empty()) return std::nullopt;
    const auto d = platform::parseDecimal(line);
    if (!d) return " no es un número";
    if (b.whole && *d != std::floor(*d)) return " no es un número entero";
    if (*d < b.lo || *d > b.hi) {
        return OutOfRange(b.lo, b.hi);
    }
    return std::nullopt;
}
bool Accepted(const std::string& line, Bounds b) { return !NotAccepted(line, b); }

// One of today's words for the place, or an older save's.
template <std::size_t N>
bool IsOneOf(const std::string& line, const std::string_view (&words)[N], Stored at)
{
    return std::find(std::begin(words), std::end(words), line) != std::end(words) || IsOldWording(line, at);
}

// " ni «-» ni una línea vacía": the words the line could hold instead.
template <std::size_t N>
std::string WordsNamed(const std::string_view (&words)[N])
{
    std::string out;
    for (std::string_view word : words) {
        out += word.empty() ? std::string(" ni una línea vacía") : " ni «" + std::string(word) + "»";
    }
    return out;
}

// A kept word of the table, today's or an older save's.
template <class E, std::size_t N>
bool IsKept(const std::string& line, const KeptWord<E> (&words)[N], Stored at)
{
    return ValueOf(words, NowSaid(line, at)).has_value();
}

// "«*», «conseguida» ni «no conseguida»": the words a line may hold.
template <class E, std::size_t N>
std::string WordsListed(const KeptWord<E> (&words)[N])
{
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += i + 1 == N ? " ni " : ", ";
        out += *words[i].word == '\0' ? std::string("una línea vacía") : "«" + std::string(words[i].word) + "»";
    }
    return out;
}

// ---------------------------------------------------------------- writing

std::string framed(const std::string& number) { return (number[0] == '-' ? number : " " + number) + " "; }

class Writer {
public:
    std::vector<std::string> lines;
    // Values brought into the reader's range: play never needs it.
    int guarded = 0;
    bool ok() const { return true; }
    void marker(const char* text) { lines.emplace_back(text); }
    void text(const std::string& t)
    {
        // A line end inside a value would shift every later line.
        std::string line = t;
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        lines.push_back(std::move(line));
    }
    // Within the range the reader takes, so a save always loads again.
    void whole(std::int16_t w, Range r) { lines.push_back(framed(std::to_string(guard<int>(w, r.lo, r.hi)))); }
    void decimal(double d, double limit) { lines.push_back(framed(SavedDecimalText(guard(d, -limit, limit)))); }
    void truth(bool b) { lines.emplace_back(b ? "True" : "False"); }
    void mixed(const SavedMixed& m, double limit)
    {
        lines.push_back(m ? framed(SavedDecimalText(guard(*m, -limit, limit))) : std::string());
    }
    // Written as the reader will take it: rounded down, so a fraction on
    // the screen never makes the loaded career differ from the saved one.
    void roundedDown(const std::string& t, double limit)
    {
        const double most = std::min(limit, kLargestDecimal);
        lines.push_back(platform::numText(guard(std::floor(platform::val(t)), -most, most)));
    }
    // The screen's text when the reader takes it; else the number nearest
    // to what the game reads in it (a text without one reads 0), so a save
    // always loads again.
    void counted(const std::string& t, Bounds b)
    {
        if (Accepted(t, b)) return text(t);
        ++guarded;
        double value = platform::val(t);
        if (b.whole) value = std::floor(value);
        lines.push_back(platform::numText(std::clamp(value, b.lo, b.hi)));
    }
    // A kept word stays; any other text becomes the table's first word.
    template <class E, std::size_t N>
    void word(const std::string& t, const KeptWord<E> (&words)[N], Stored at)
    {
        if (IsKept(t, words, at)) return text(t);
        ++guarded;
        text(words[0].word);
    }
    // A word the reader takes stays; any other text becomes the first word.
    template <std::size_t N>
    void wordOrCounted(const std::string& t, Bounds b, const std::string_view (&words)[N], Stored at)
    {
        if (IsOneOf(t, words, at)) return text(t);
        if (!platform::readsAsNumber(t)) {
            ++guarded;
            return text(std::string(words[0]));
        }
        counted(t, b);
    }
    // A word the reader takes stays; any other text becomes the first word.
    template <std::size_t N>
    void word(const std::string& t, const std::string_view (&words)[N], Stored at)
    {
        if (IsOneOf(t, words, at)) return text(t);
        ++guarded;
        text(std::string(words[0]));
    }

private:
    template <class T>
    T guard(T value, T lo, T hi)
    {
        const T kept = std::clamp(value, lo, hi);
        if (kept != value) ++guarded;
        return kept;
    }
};

// ---------------------------------------------------------------- locating

// Meets the fields in file order and keeps, for each line, the field it
// holds; a marker's line holds none.
class Locator {
public:
    std::vector<const void*> fields;
    bool ok() const { return true; }
    void marker(const char*) { fields.push_back(nullptr); }
    template <class T, class... Rest>
    void text(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void whole(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void counted(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void decimal(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void truth(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void mixed(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void roundedDown(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void word(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void wordOrCounted(const T& t, const Rest&...) { fields.push_back(&t); }
};

// ---------------------------------------------------------------- reading

class Reader {
public:
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}
    std::optional<SaveRefusal> refusal;
    bool ok() const { return !refusal; }

    void marker(const char* text)
    {
        const std::string* line = next();
        if (line && *line != text) refuse("se esperaba «" + std::string(text) + "», pero pone " + QuotedLine(*line));
    }
    void text(std::string& t)
    {
        if (const std::string* line = next()) t = *line;
    }
    void whole(std::int16_t& w, Range r)
    {
        const std::string* line = next();
        if (!line) return;
        const auto d = platform::parseDecimal(*line);
        if (!d) return refuse(QuotedLine(*line) + " no es un número");
        const long long rounded = platform::roundHalfEven(*d);
        if (rounded < r.lo || rounded > r.hi) {
            return refuse(QuotedLine(*line) + OutOfRange(static_cast<double>(r.lo), static_cast<double>(r.hi)));
        }
        w = static_cast<std::int16_t>(rounded);
    }
    void decimal(double& d, double limit)
    {
        const std::string* line = next();
        if (!line) return;
        const auto value = number(*line, limit);
        if (value) d = *value;
    }
    void truth(bool& b)
    {
        const std::string* line = next();
        if (!line) return;
        std::string lower = *line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        if (lower == "true") {
            b = true;
        } else if (lower == "false") {
            b = false;
        } else if (const auto d = platform::parseDecimal(*line)) {
            b = *d != 0;
        } else {
            refuse(QuotedLine(*line) + " no es «True» ni «False»");
        }
    }
    void mixed(SavedMixed& m, double limit)
    {
        const std::string* line = next();
        if (!line) return;
        if (line->empty()) {
            m.reset();
        } else if (const auto value = number(*line, limit)) {
            m = *value;
        }
    }
    void roundedDown(std::string& t, double limit)
    {
        const std::string* line = next();
        if (!line) return;
        if (const auto value = number(*line, limit)) t = platform::numText(platform::floorInt(*value));
    }
    void counted(std::string& t, Bounds b)
    {
        const std::string* line = next();
        if (!line) return;
        if (auto why = NotAccepted(*line, b)) return refuse(QuotedLine(*line) + *why);
        t = *line;
    }
    template <class E, std::size_t N>
    void word(std::string& t, const KeptWord<E> (&words)[N], Stored at)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsKept(*line, words, at)) return refuse(QuotedLine(*line) + " no es " + WordsListed(words));
        t = *line;
    }
    template <std::size_t N>
    void wordOrCounted(std::string& t, Bounds b, const std::string_view (&words)[N], Stored at)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsOneOf(*line, words, at)) {
            if (!platform::parseDecimal(*line)) return refuse(QuotedLine(*line) + " no es un número" + WordsNamed(words));
            if (auto why = NotAccepted(*line, b)) return refuse(QuotedLine(*line) + *why);
        }
        t = *line;
    }
    template <std::size_t N>
    void word(std::string& t, const std::string_view (&words)[N], Stored at)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsOneOf(*line, words, at)) return refuse(QuotedLine(*line) + " no es" + WordsNamed(words).substr(3));
        t = *line;
    }

private:
    const std::string* next()
    {
        if (refusal) return nullptr;
        if (at_ >= lines_.size()) {
            refusal = SaveRefusal{static_cast<int>(at_) + 1, "falta el resto de la partida"};
            return nullptr;
        }
        return &lines_[at_++];
    }
    std::optional<double> number(const std::string& line, double limit)
    {
        const auto d = platform::parseDecimal(line);
        if (!d) {
            refuse(QuotedLine(line) + " no es un número");
            return std::nullopt;
        }
        if (std::fabs(*d) > limit) {
            refuse(QuotedLine(line) + " es una cantidad demasiado grande");
            return std::nullopt;
        }
        return d;
    }
    void refuse(const std::string& reason)
    {
        if (!refusal) refusal = SaveRefusal{static_cast<int>(at_), reason};
    }

    const std::vector<std::string>& lines_;
    std::size_t at_ = 0;
};

}  // namespace

std::string SavedDecimalText(double value)
{
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, -kLargestDecimal, kLargestDecimal);
    auto digits = [](const std::string& s) { return std::count_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text(buf, r.ptr);
    if (digits(text) > 15) {
        const auto point = text.find('.');
        const long whole = digits(text.substr(0, point));
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, static_cast<int>(std::max(0L, 15 - whole)));
        text.assign(buf, r.ptr);
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
    }
    if (text == "-0") text = "0";
    return text;
}

std::vector<std::string> SavedGameLines(const SavedGame& game, int* guarded)
{
    Writer w;
    Visit(game, w, 3);
    if (guarded) *guarded = w.guarded;
    return std::move(w.lines);
}

std::vector<const void*> SavedFieldLines(const SavedGame& shape, int generation)
{
    Locator locator;
    Visit(shape, locator, generation);
    return std::move(locator.fields);
}

std::string EncodeSavedGame(const SavedGame& game)
{
    std::string bytes;
    for (const auto& line : SavedGameLines(game)) {
        bytes += platform::utf8ToCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::variant<SavedGame, SaveRefusal> ParseSavedGameLines(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != kFirstLine) return SaveRefusal{1, "la primera línea no es «KWP»"};
    if (lines.size() < 632) {
        return SaveRefusal{static_cast<int>(lines.size()) + 1, "falta el resto de la partida"};
    }
    // The league size fixes the length of every later block.
    SavedGame game;
    {
        std::vector<std::string> one{lines[631]};
        Reader r(one);
        r.whole(game.lastTeamIndex, kLastIndex);
        if (r.refusal) return SaveRefusal{632, r.refusal->reason};
        if (!calendar::IsLeagueSize(game.lastTeamIndex)) {
            return SaveRefusal{632, kNoSuchLeagueSize};
        }
    }
    const int n = game.lastTeamIndex + 1;
    const int count = static_cast<int>(lines.size());
    if (count == SavedLines(n, 3)) {
        game.generation = 3;
    } else if (count == SavedLines(n, 2)) {
        game.generation = 2;
    } else if (count == SavedLines(n, 1)) {
        game.generation = 1;
    } else {
        return SaveRefusal{std::min(count, SavedLines(n, 3)) + 1,
                           "el archivo tiene " + platform::counted(count, platform::nouns::kLine) + ", pero una partida con una liga de " +
                               platform::counted(n, platform::nouns::kTeam) + " tiene " + std::to_string(SavedLines(n, 1)) + ", " +
                               std::to_string(SavedLines(n, 2)) + " o " + std::to_string(SavedLines(n, 3))};
    }
    Reader reader(lines);
    Visit(game, reader, game.generation);
    if (reader.refusal) return *reader.refusal;
    StartTheNewSeasonsTable(game);
    if (auto refusal = CheckTables(game, lines)) return *refusal;
    return game;
}

std::variant<SavedGame, SaveRefusal> DecodeSavedGame(std::string_view bytes)
{
    if (bytes.size() > kMaxSavedGameBytes) return SaveRefusal{0, "es demasiado grande"};
    auto lines = platform::splitLines(bytes);
    for (auto& line : lines) line = platform::cp1252ToUtf8(line);
    return ParseSavedGameLines(lines);
}

}  // namespace quindaro
