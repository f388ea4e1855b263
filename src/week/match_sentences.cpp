#include "week/match_sentences.h"

#include <array>
#include <string_view>
#include <utility>

#include "career/list_rows.h"
#include "game/rules.h"
#include "game/match_words.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "match/half_time_texts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"

namespace quindaro {

namespace {

// A sent-off player outside the league is not suspended; the suspension
// counted down before the match may have ended with it. The weeks and
// matches are said in words up to ten.
constexpr std::array<StatusRow, 7> kStatusRows = {{
    {words::kSubstituted, " fue sustituido. ", " fue sustituido.", {}, true},
    {words::kInTheStand, " no entró en la convocatoria. ", " no entró en la convocatoria.", {}, false},
    {words::kInjured, " sigue de baja por lesión. ", " sigue de baja por lesión.", {}, false},
    {words::kNewlyInjured, "", "",
     {"", " se lesionó y estará # de baja.", " se lesionó y estará de baja unas #.", true}, true},
    {words::kNewlySuspended, "", "",
     {" vio la tarjeta roja.", " vio la tarjeta roja y se perderá el próximo partido por sanción.",
      " vio la tarjeta roja y se perderá los próximos # por sanción.", true},
     true, platform::nouns::kMatch},
    {words::kSuspended, "", "",
     {" cumplió su sanción.", " sigue sancionado y se perderá también el próximo partido.",
      " sigue sancionado y se perderá también los próximos #.", true},
     false, platform::nouns::kMatch},
    {words::kOnTheBench, " se quedó en el banquillo sin jugar.", " no llegó a saltar al campo.", {}, false},
}};

// By goals: none with fewer than two chances, none with more, one, two,
// three and more, "#" the week's goals. Saved games keep these lines and
// read the rows by their place.
constexpr std::array<GoalsRow, 5> kGoalsRows = {{
    {" tuvo pocas ocasiones y no marcó. ", "En la clasificación de goleadores, su cuenta se queda en ", ".", true,
     " tuvo pocas ocasiones y no marcó.", ", tuvo pocas ocasiones y no marcó."},
    {" tuvo algunas ocasiones, pero no marcó. ", "En la clasificación de goleadores, su cuenta se queda en ", ".",
     true, " tuvo algunas ocasiones, pero no marcó.", " y tuvo algunas ocasiones, pero no marcó."},
    {" marcó un gol. ", "En la clasificación de goleadores, su cuenta llega a ", ".", true, " marcó un gol.",
     " y marcó un gol."},
    {" hizo un gran partido y marcó dos goles. ", "Con ellos ya suma ", " en la clasificación de goleadores.", true,
     " hizo un gran partido y marcó dos goles.", " y marcó dos goles."},
    {" firmó un partido espectacular y marcó # goles. ", "En la lucha por ser el máximo goleador, ahora suma ", ".",
     true, " firmó un partido espectacular y marcó # goles.", " y marcó # goles."},
}};

// A match without a single chance, as the page shows it; the saved line
// keeps the first row's.
constexpr GoalsRow kNoChanceRow = {" no dispuso de ninguna ocasión. ", "", "", true, " no dispuso de ninguna ocasión.",
                                   " y no dispuso de ninguna ocasión."};

const GoalsRow& GoalsRowFor(int goals, int chances)
{
    if (goals <= 0) return kGoalsRows[chances < 2 ? 0 : 1];
    if (goals == 1) return kGoalsRows[2];
    if (goals == 2) return kGoalsRows[3];
    return kGoalsRows[4];
}

// Three goals and more are counted, in words up to ten.
void SayGoals(std::string& text, int goals)
{
    if (const auto at = text.find('#'); at != std::string::npos) {
        text.replace(at, 1, platform::countWord(platform::numText(goals), false));
    }
}

// The player is entry 12 of the league's goals list.
constexpr int kPlayerScorerRow = 12;

}  // namespace

std::span<const StatusRow> StatusSentenceRows() { return kStatusRows; }

std::span<const GoalsRow> GoalsSentenceRows() { return kGoalsRows; }

const GoalsRow& NoChanceGoalsRow() { return kNoChanceRow; }

PlayerStatusLine PlayerStatusSentences(const Career& c, ReportWording wording)
{
    const std::string status = KeptWordOf(c.sheet->lineUp);
    const bool league = wording == ReportWording::League;
    for (const StatusRow& row : kStatusRows) {
        if (status != row.key) continue;
        PlayerStatusLine line;
        line.found = true;
        line.goalsFollow = row.goalsFollow;
        line.text = c.profile->name;
        if (row.weeks.many.empty()) {
            line.text += league ? row.league : row.shared;
        } else {
            line.text += platform::sayCount(platform::numText(c.life->weeksOut), row.counted, row.weeks);
            if (league) line.text += ' ';
        }
        return line;
    }
    return {};
}

MatchGoalsLine MatchGoalsSentences(const Career& c, ReportWording wording)
{
    const int playerGoals = c.week->playerGoals;
    const GoalsRow& row = GoalsRowFor(playerGoals, c.match->chances);
    const bool league = wording == ReportWording::League;
    MatchGoalsLine line;
    line.text = c.profile->name + std::string(league ? row.league : row.shared);
    // The page tells more than the saved line: a match without a single
    // chance, and a player who came on from the bench, who played only the
    // rest of the match.
    const GoalsRow& told = playerGoals <= 0 && c.match->chances <= 0 ? kNoChanceRow : row;
    if (const half_time::CameOnWords* cameOn = half_time::CameOnAt(c.sheet->cameOnAt)) {
        line.shown = c.profile->name + ' ' + cameOn->report + std::string(told.afterComingOn) + (league ? " " : "");
    } else {
        line.shown = c.profile->name + std::string(league ? told.league : told.shared);
    }
    if (league) {
        const std::string goals = platform::numText(RowOrEmpty(c.record->scorerGoals, kPlayerScorerRow));
        // His first goals, one or two in this match, open his count.
        const bool firstOne = goals == "1" && &row == &kGoalsRows[2];
        const bool firstTwo = goals == "2" && &row == &kGoalsRows[3];
        line.scorerList = goals == "0" ? std::string(kNoLeagueGoalYet)
                          : firstOne   ? std::string(kFirstLeagueGoal)
                          : firstTwo   ? std::string(kFirstLeagueGoals)
                                       : std::string(row.scorerBefore) +
                                             (row.goalsNamed ? platform::sayCount(goals, platform::nouns::kGoal, kGoalsCount)
                                                             : goals) +
                                             std::string(row.scorerAfter);
    }
    SayGoals(line.text, playerGoals);
    SayGoals(line.shown, playerGoals);
    return line;
}

void WriteSharedPlayerLines(Career& c)
{
    NewsState& news = News(c);
    const PlayerStatusLine status = PlayerStatusSentences(c, ReportWording::Shared);
    if (status.found) news.lead2 = status.text;
    const MatchGoalsLine goals = status.goalsFollow ? MatchGoalsSentences(c, ReportWording::Shared) : MatchGoalsLine{};
    WriteToldLine(news.lead, news.toldLead, goals.text, goals.shown);
}

std::string HeadlineOf(const Career& c, std::string_view text, bool sidesAlike, platform::NameKind sides,
                       ScoreOrder order)
{
    const MatchSheetState& sheet = *c.sheet;
    const bool away = sheet.venue == SheetVenue::Away;
    const std::string own = platform::numText(c.sheet->ownGoals);
    const std::string other = platform::numText(c.sheet->opponentGoals);
    // Sides named alike name the home side first, and its goals follow it.
    const bool otherFirst = away && (order == ScoreOrder::HomeFirst || sidesAlike);
    std::string names[] = {sheet.ownSide, sheet.opponent, otherFirst ? other + "-" + own : own + "-" + other};
    if (away && sidesAlike) std::swap(names[0], names[1]);
    return platform::filledNames(text, names, sides);
}

std::string MatchHeadline(const Career& c, std::span<const ResultHeadline> rows, platform::NameKind sides,
                          ScoreOrder order)
{
    const long long d = c.sheet->goalDifference();
    for (const ResultHeadline& row : rows) {
        if (d >= row.lowest && d <= row.highest) return HeadlineOf(c, row.text, row.sidesAlike, sides, order);
    }
    return {};
}

}  // namespace quindaro
