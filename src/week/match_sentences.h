#pragma once
// The player's lines in every match report of the week: a sentence by his
// line-up status and a sentence by his goals and chances. The league paper
// words them its own way; the cup, European and national papers share one
// wording.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/counts.h"
#include "platform/names.h"

namespace quindaro {

struct Career;
enum class EuropeanRun : std::uint8_t;

enum class ReportWording { League, Shared };

struct PlayerStatusLine {
    bool found = false;        // the status is one of the known ones
    std::string text;          // name and sentence; empty when not found
    bool goalsFollow = true;   // the goals line follows
};

// The sentences by line-up status (Form2.aufg is the key).
struct StatusRow {
    std::string_view key;
    // League and shared wording; empty where the sentence tells the weeks.
    std::string_view league, shared;
    // The sentence by the weeks out (Career::life), the same in both
    // wordings; empty when it tells none.
    platform::CountForms weeks;
    bool goalsFollow;
    // What the weeks out count: an injury's weeks, or the league and cup
    // matches a suspension keeps the player out of (it counts down only in
    // their weeks).
    platform::Noun counted = platform::nouns::kWeek;
};

// The sentences by goals and chances.
struct GoalsRow {
    std::string_view league;
    std::string_view scorerBefore, scorerAfter;  // around the league goals
    bool goalsNamed;                             // the goals are said with their noun
    std::string_view shared;
    // For a player who came on from the bench, after the words for when he
    // came on («entró en la segunda parte»), in every paper; the page shows
    // it, saved games keep the line above.
    std::string_view afterComingOn;
};

std::span<const StatusRow> StatusSentenceRows();
std::span<const GoalsRow> GoalsSentenceRows();
// The goals line the page shows for a match without a single chance; saved
// games keep the first row's.
const GoalsRow& NoChanceGoalsRow();
// The scorers' sentence of a player without a league goal yet.
inline constexpr std::string_view kNoLeagueGoalYet = "En la clasificación de goleadores, su cuenta sigue a cero.";
// The scorers' sentence after the player's first league goal.
inline constexpr std::string_view kFirstLeagueGoal = "Con él estrena su cuenta en la clasificación de goleadores.";
// And after his first two, scored in one match.
inline constexpr std::string_view kFirstLeagueGoals = "Con ellos estrena su cuenta en la clasificación de goleadores.";
// The scorers' count said with its noun, in words up to ten: «un gol»,
// «cuatro goles», «12 goles».
inline constexpr platform::CountForms kGoalsCount{"", "un gol", "#", true};

// The status line of the match just played (Form2.aufg).
PlayerStatusLine PlayerStatusSentences(const Career& c, ReportWording wording);

struct MatchGoalsLine {
    std::string text;         // name and sentence, as saved games keep it
    std::string shown;        // the line as the page shows it (NewsState::toldLead)
    std::string scorerList;   // the league's scorer-list sentence
};

// The goals line by the player's goals and chances in the match.
MatchGoalsLine MatchGoalsSentences(const Career& c, ReportWording wording);

// The player's two lines of a cup, European or national report on the news
// page: the status line, and the goals line where the status lets it follow
// (else the goals line is empty).
void WriteSharedPlayerLines(Career& c);

// A result headline by the goal difference. Its text names the own side
// first, the other side second and the score last: «{el}», «{del}», «{al}»
// for a club with its article, «{}» for a country as it stands, «{-}» for
// the score (platform::filledNames), which gives the home side's goals
// first, as the papers print a result. A headline that names both sides
// alike («{el} y {el} empatan») names the home side first. Headlines end
// without a stop.
struct ResultHeadline {
    long long lowest, highest;  // goal difference own minus opponent
    const char* text;
    bool sidesAlike = false;
};

// Whose goals a headline's score gives first: the home side's, as the
// papers print a result and saved games keep every headline; or the side
// named first, as Spain's papers give a tie's aggregate («… elimina al
// SV Dijkhoven con un global de 5-1»), which the page shows beside the
// saved headline.
enum class ScoreOrder { HomeFirst, NamedFirst };

// The first headline whose range holds the match's goal difference; the
// sides are clubs but in the national team's paper.
std::string MatchHeadline(const Career& c, std::span<const ResultHeadline> rows,
                          platform::NameKind sides = platform::NameKind::Club,
                          ScoreOrder order = ScoreOrder::HomeFirst);
// A headline's text filled with the match's sides and score.
std::string HeadlineOf(const Career& c, std::string_view text, bool sidesAlike = false,
                       platform::NameKind sides = platform::NameKind::Club,
                       ScoreOrder order = ScoreOrder::HomeFirst);

// Each paper's headlines: the league and national papers (match_reports.cpp),
// the cup and European papers with their finals (cup_reports.cpp).
std::span<const ResultHeadline> LeagueHeadlines();
std::span<const ResultHeadline> NationalHeadlines();
std::span<const ResultHeadline> CupHeadlines();
std::span<const ResultHeadline> CupFinalHeadlines();
// A Champions-league group pairing's, by its second leg's own result.
std::span<const ResultHeadline> EuropeanHeadlines();
// A European knock-out tie's, by the aggregate of its two legs.
std::span<const ResultHeadline> EuropeanTieHeadlines();
// A European final's, by its cup: the Champions League's unless the Copa
// UEFA's; won or lost on aggregate.
std::span<const ResultHeadline> EuropeanFinalHeadlines(EuropeanRun cup);

// A cup or European tie decided on penalties: the score holds the shoot-out,
// so its headline tells who went through and says no score.
struct PenaltyHeadlines {
    const char* won;
    const char* wonFinal;
    const char* lost;
    const char* lostFinal;
    constexpr const char* For(bool winner, bool final) const
    {
        if (winner) return final ? wonFinal : won;
        return final ? lostFinal : lost;
    }
};
const PenaltyHeadlines& CupPenaltyHeadlines();
const PenaltyHeadlines& EuropeanPenaltyHeadlines(EuropeanRun cup);

}  // namespace quindaro
