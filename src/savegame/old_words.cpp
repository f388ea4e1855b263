// The words older saves hold, each with the words the game says now. Today's
// words are taken from the tables and names the game writes them from, so
// a sentence reworded there is what an older save loads into.

#include "savegame/old_words.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "career/national_team.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/press.h"
#include "life/private_life.h"
#include "life/weekly_events.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "savegame/old_wording.h"
#include "season/break_texts.h"
#include "state/fixture.h"
#include "state/match_kind.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/season_runs.h"
#include "training/career_score.h"
#include "training/training.h"
#include "week/match_sentences.h"

namespace quindaro {

namespace old_wording {

// A headline as the paper fills it: the own side, the other side, the score.
std::string Said(const ResultHeadline& h) { return h.text; }

// The report's sentences by the player's line-up status.
const StatusRow& Status(std::string_view key)
{
    const auto rows = StatusSentenceRows();
    return *std::find_if(rows.begin(), rows.end(), [&](const StatusRow& row) { return row.key == key; });
}

// A status sentence that tells the weeks, at no week, one, or a number the
// game filled in.
std::string WeeksIn(const platform::CountForms& forms, WeeksSaid weeks, platform::Noun noun)
{
    if (weeks != kMany) return platform::sayCount(weeks == kOne ? "1" : "0", noun, forms);
    // A hole reads as no count: its form is put together here, a count
    // said in words by its noun's gender.
    std::string said(forms.many);
    const std::string count = forms.inWords
                                  ? Cat(noun.feminine ? kFeminineCountHole : kCountHole, " ", noun.many)
                                  : platform::counted(kHole, noun);
    return said.replace(said.find('#'), 1, count);
}
// A status sentence counts an injury's weeks and a suspension's matches.
std::string Weeks(std::string_view key, WeeksSaid weeks)
{
    return WeeksIn(Status(key).weeks, weeks, Status(key).counted);
}
// The matches of a suspension for foul play, as the sport line says them.
std::string FollowingMatches(WeeksSaid matches) { return WeeksIn(kFollowingMatches, matches, platform::nouns::kMatch); }

const GoalsRow& Goals(std::size_t row) { return GoalsSentenceRows()[row]; }

// The league paper's scorer-list sentence of each wording: sigue en, sube a,
// suma (said with its noun) and the top scorer's.
std::string ScorerList(int wording)
{
    constexpr std::size_t kRows[] = {0, 2, 3, 4};
    const GoalsRow& row = Goals(kRows[wording]);
    return Cat(row.scorerBefore,
               row.goalsNamed ? WeeksIn(kGoalsCount, kMany, platform::nouns::kGoal) : std::string(kHole),
               row.scorerAfter);
}

std::string First(const std::vector<NewsRowTexts>& rows, std::size_t row) { return std::string(rows.at(row).first); }
std::string Second(const std::vector<NewsRowTexts>& rows, std::size_t row) { return std::string(rows.at(row).second); }
// A news row around what it inserts.
std::string Around(const std::vector<NewsRowTexts>& rows, std::size_t row, std::string_view middle)
{
    return Cat(rows.at(row).first, middle, rows.at(row).second);
}
std::string OneWeek() { return platform::counted(1, platform::nouns::kWeek); }
std::string WeeksHole() { return platform::counted(kHole, platform::nouns::kWeek); }

std::string InFigures(std::string now)
{
    for (const std::string_view hole : {kCountHole, kFeminineCountHole}) {
        for (auto at = now.find(hole); at != std::string::npos; at = now.find(hole, at)) now.replace(at, hole.size(), kHole);
    }
    return now;
}

// An old wording put together from its pieces, kept for the table's life.
std::string_view Kept(std::string wording)
{
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(wording));
}

}  // namespace old_wording

namespace {

using namespace old_wording;
using enum Stored;


// A sentence of the player's week after his name, `old` as the other papers
// ended it ("{} anotó."), in its three endings: the league paper's, which
// may go on with the scorer list, and the others'.
void WeekSentence(std::vector<OldWords>& rows, std::string_view old, std::string_view now)
{
    rows.push_back({News, Kept(Cat(old, kLeagueGoesOn, kHole)), Cat(kHole, now, kLeagueGoesOn, kHole)});
    rows.push_back({News, Kept(Cat(old, kLeagueGoesOn)), Cat(kHole, now, kLeagueGoesOn)});
    rows.push_back({News, old, Cat(kHole, now)});
}

// Three goals and more as an older save told them, without their count,
// which the file keeps nowhere: told as the least they ever were, three.
std::string UncountedGoals()
{
    std::string said(Goals(4).shared);
    return said.replace(said.find('#'), 1, "tres");
}

// The player's week as the game said it before its words were Spain's:
// goals «anotó», a fine «desempeño», a red card's «suspendido». A wording
// before any wording it ends with.
std::vector<OldWords> WithWeekSentences(std::vector<OldWords> rows)
{
    rows.push_back({News, "{} fue reemplazado. {}", Cat(kHole, Status(words::kSubstituted).league, kHole)});
    rows.push_back({News, "{} fue reemplazado. ", Cat(kHole, Status(words::kSubstituted).league)});
    WeekSentence(rows, "{} tuvo pocas oportunidades y no anotó.", Goals(0).shared);
    WeekSentence(rows, "{} tuvo algunas oportunidades y no anotó.", Goals(1).shared);
    WeekSentence(rows, "{} tuvo un gran desempeño y marcó dos goles.", Goals(3).shared);
    WeekSentence(rows, "{} mostró un desempeño espectacular.", Kept(UncountedGoals()));
    // Three goals and more told without the goals: the file keeps no count.
    WeekSentence(rows, "{} firmó una actuación espectacular.", Kept(UncountedGoals()));
    WeekSentence(rows, "{} anotó.", Goals(2).shared);
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido suspendido por 1 semana.", Weeks(words::kNewlySuspended, kOne));
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido suspendido por {} semanas.",
                 Weeks(words::kNewlySuspended, kMany));
    WeekSentence(rows, "{} cumplió su suspensión.", Weeks(words::kSuspended, kNone));
    WeekSentence(rows, "{} seguirá suspendido durante la próxima semana.", Weeks(words::kSuspended, kOne));
    WeekSentence(rows, "{} seguirá suspendido durante las próximas {} semanas.", Weeks(words::kSuspended, kMany));
    WeekSentence(rows, "{} está lesionado. Se recuperará aproximadamente en 1 semana.", Weeks(words::kNewlyInjured, kOne));
    WeekSentence(rows, "{} está lesionado. Se recuperará aproximadamente en {} semanas.",
                 Weeks(words::kNewlyInjured, kMany));
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido sancionado por 1 semana.", Weeks(words::kNewlySuspended, kOne));
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido sancionado por {} semanas.",
                 Weeks(words::kNewlySuspended, kMany));
    // A suspension told in weeks, before it was told in the matches it
    // keeps the player out of.
    WeekSentence(rows, "{} vio la tarjeta roja. Estará sancionado durante 1 semana.", Weeks(words::kNewlySuspended, kOne));
    WeekSentence(rows, "{} vio la tarjeta roja. Estará sancionado durante {} semanas.",
                 Weeks(words::kNewlySuspended, kMany));
    WeekSentence(rows, "{} seguirá sancionado durante la próxima semana.", Weeks(words::kSuspended, kOne));
    WeekSentence(rows, "{} seguirá sancionado durante las próximas {} semanas.", Weeks(words::kSuspended, kMany));
    WeekSentence(rows, "{} está lesionado y estará de baja alrededor de 1 semana.", Weeks(words::kNewlyInjured, kOne));
    WeekSentence(rows, "{} está lesionado y estará de baja alrededor de {} semanas.",
                 Weeks(words::kNewlyInjured, kMany));
    // The weeks and matches in figures, before they were said in words up
    // to ten: «estará de baja 1 semana», «los próximos 2 partidos».
    WeekSentence(rows, "{} se lesionó y estará de baja 1 semana.", Weeks(words::kNewlyInjured, kOne));
    for (const std::string_view key : {words::kNewlyInjured, words::kNewlySuspended, words::kSuspended}) {
        WeekSentence(rows, Kept(Cat(kHole, InFigures(Weeks(key, kMany)))), Weeks(key, kMany));
    }
    return rows;
}

// The same sentence of a count of one, said in words: «un gol».
std::string ScorerListOfOne(int wording)
{
    // one goal after none is the first
    if (wording == 1) return std::string(kFirstLeagueGoal);
    constexpr std::size_t kRows[] = {0, 2, 3, 4};
    const GoalsRow& row = Goals(kRows[wording]);
    return Cat(row.scorerBefore, platform::sayCount("1", platform::nouns::kGoal, kGoalsCount), row.scorerAfter);
}

// The scorer-list sentences whose count an older game wrote bare («sigue
// en 3», «sube a 4»), by the wording they now read in; a count of one
// comes first, as «un gol».
struct BareCount {
    std::string_view old;  // its count a hole
    int wording;
    bool goesOn;  // the player's status may follow the sentence
};
constexpr BareCount kBareCounts[] = {
    {"En la lista de goleadores, el continua anotado con {} .", 0, false},
    {"En la lista de goleadores, el está ahora anotado con {} .", 1, false},
    {"En la lista de goleadores, su cuenta sigue en {}.", 0, true},
    {"En la lista de goleadores, su cuenta sube a {}.", 1, true},
    {"En la clasificación de goleadores, su cuenta sigue en {}.", 0, true},
    {"En la clasificación de goleadores, su cuenta sube a {}.", 1, true},
};

// The sentences of a count of one as the game wrote them in figures,
// «1 gol», by the wording they now read in; the player's status may follow.
struct OneInFigures {
    std::string_view old;
    int wording;
};
constexpr OneInFigures kOnesInFigures[] = {
    {"En la clasificación de goleadores, su cuenta se queda en 1 gol.", 0},
    {"En la clasificación de goleadores, su cuenta llega a 1 gol.", 1},
    {"En la clasificación de goleadores, su cuenta llega a un gol.", 1},
};

// The sentence after his first two goals, scored in one match, as it once
// counted them again («ya suma dos goles»).
constexpr std::string_view kFirstTwoCounted[] = {
    "Con ellos ya suma dos goles en la clasificación de goleadores.",
    "Con ellos ya suma 2 goles en la clasificación de goleadores.",
    "Con eso suma 2 goles en la clasificación de goleadores.",
    "Con eso suma 2 goles en la lista de goleadores.",
};

std::vector<OldWords> CountsOfOne()
{
    std::vector<OldWords> rows;
    for (const std::string_view old : kFirstTwoCounted) {
        rows.push_back({News, Kept(Cat(old, " ", kHole)), Cat(kFirstLeagueGoals, " ", kHole)});
        rows.push_back({News, old, std::string(kFirstLeagueGoals)});
    }
    for (const BareCount& c : kBareCounts) {
        std::string one(c.old);
        one.replace(one.find(kHole), kHole.size(), "1");
        if (c.goesOn) rows.push_back({News, Kept(Cat(one, " ", kHole)), Cat(ScorerListOfOne(c.wording), " ", kHole)});
        rows.push_back({News, Kept(one), ScorerListOfOne(c.wording)});
    }
    for (const OneInFigures& c : kOnesInFigures) {
        rows.push_back({News, Kept(Cat(c.old, " ", kHole)), Cat(ScorerListOfOne(c.wording), " ", kHole)});
        rows.push_back({News, c.old, ScorerListOfOne(c.wording)});
    }
    return rows;
}

// The rows of a count of one before every other row, which would read it
// as a bare count.
std::vector<OldWords> CountsOfOneFirst(std::vector<OldWords> rows)
{
    std::vector<OldWords> all = CountsOfOne();
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

// Every older wording in the order they are tried: the counts of one first,
// then each wording before any it ends with.
const std::vector<OldWords>& Table()
{
    static const std::vector<OldWords> table = [] {
        std::vector<OldWords> rows = FirstWordings();
        std::vector<OldWords> later = LaterWordings();
        rows.insert(rows.end(), later.begin(), later.end());
        return CountsOfOneFirst(WithWeekSentences(std::move(rows)));
    }();
    return table;
}

// What `line` holds in each hole of `wording`, or nothing when the line
// is not written in it. A hole is never empty.
std::optional<std::vector<std::string_view>> Holes(std::string_view line, std::string_view wording)
{
    std::vector<std::string_view> holes;
    std::size_t hole = wording.find(kHole);
    if (hole == std::string_view::npos) {
        return line == wording ? std::optional(holes) : std::nullopt;
    }
    if (!line.starts_with(wording.substr(0, hole))) return std::nullopt;
    std::size_t at = hole;  // in the line
    while (true) {
        const std::size_t from = hole + kHole.size();
        hole = wording.find(kHole, from);
        const std::string_view piece = wording.substr(from, hole == std::string_view::npos ? hole : hole - from);
        if (hole == std::string_view::npos) {
            if (line.size() <= at + piece.size() || !line.ends_with(piece)) return std::nullopt;
            holes.push_back(line.substr(at, line.size() - piece.size() - at));
            return holes;
        }
        const std::size_t found = line.find(piece, at + 1);
        if (piece.empty() || found == std::string_view::npos) return std::nullopt;
        holes.push_back(line.substr(at, found - at));
        at = found + piece.size();
    }
}

// A paper's headline reads the news lines' wordings after its own; a club
// paper's in a Copa UEFA season reads a club paper's before them.
bool Applies(const OldWords& w, Stored at)
{
    const bool clubPaper = at == Stored::ClubHeadline || at == Stored::UefaCupHeadline;
    const bool headline = clubPaper || at == Stored::NationalHeadline;
    return w.at == at || w.at == Stored::Anywhere || (headline && w.at == Stored::News) ||
           (clubPaper && w.at == Stored::ClubHeadline);
}

// What fills a hole may be older words too, such as the sentence a line
// goes on with; a hole's own holes are taken as they stand, so an edited
// file's line that repeats a wording many times costs no deeper search.
constexpr int kHoleDepth = 2;

std::string NowSaidWithin(const std::string& saved, Stored at, int depth)
{
    for (const OldWords& w : Table()) {
        if (!Applies(w, at)) continue;
        const auto holes = Holes(saved, w.old);
        if (!holes) continue;
        std::vector<std::string> now;
        for (std::string_view text : *holes) {
            now.push_back(depth + 1 < kHoleDepth ? NowSaidWithin(std::string(text), at, depth + 1) : std::string(text));
        }
        // the national team's paper names countries
        return platform::filledNames(w.now, now,
                                     at == Stored::NationalHeadline ? platform::NameKind::Country : platform::NameKind::Club);
    }
    return saved;
}

}  // namespace

std::span<const OldWords> OldSavedWords() { return Table(); }

std::string NowSaid(const std::string& saved, Stored at) { return NowSaidWithin(saved, at, 0); }

bool IsOldWording(std::string_view line, Stored at)
{
    return std::any_of(Table().begin(), Table().end(),
                       [&](const OldWords& w) { return w.at == at && Holes(line, w.old); });
}

}  // namespace quindaro
