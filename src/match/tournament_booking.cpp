#include "match/tournament_booking.h"

#include <algorithm>
#include <span>
#include "frame/message_box.h"
#include "game/game.h"
#include "game/match_words.h"
#include "game/stored_words.h"
#include "match/half_time_texts.h"
#include "match/match_engine.h"
#include "match/tournament_screen.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/tournaments.h"

namespace quindaro {

void CloseTournamentStanding(TournamentState& tournament)
{
    tournament.name.clear();
    tournament.nextMatch = 1;
    tournament.points = 0;
    tournament.playerGoals = 0;
    tournament.winner.clear();
    for (TournamentState::Row& row : tournament.rows) row.score.reset();
    tournament.rowsShown = TournamentScreen::kFirstKnockOutRow;
    tournament.over = false;
}

using platform::floorInt;
using platform::numText;
using platform::val;

namespace {
constexpr FirstRoundPhrases kFirstRound{
    "{el} vence {al} por {-}",
    "{el} solo empata {-} con {el}",
    "{el} pierde ante {el} por {-}",
};

constexpr const char* kNextRound = "{el} vence {al} por {-} y pasa a la siguiente ronda";
constexpr const char* kOut = "{el} queda fuera tras perder ante {el} por {-}";
constexpr const char* kNextRoundInExtraTime = "{el} vence {al} en la prórroga por {-} y pasa a la siguiente ronda";
constexpr const char* kOutInExtraTime = "{el} cae en la prórroga ante {el} por {-} y queda fuera";
constexpr const char* kTitle = "{el} gana el título tras vencer {al} por {-}";
constexpr const char* kTitleInExtraTime = "{el} gana el título en la prórroga ante {el} por {-}";
// A final lost is told as the final, not as a side out of the tournament.
constexpr const char* kFinalLost = "{el} pierde la final ante {el} por {-}";
constexpr const char* kFinalLostInExtraTime = "{el} pierde la final en la prórroga ante {el} por {-}";
constexpr EndPhrases kOnPenalties{
    "{el} pasa a la siguiente ronda en los penaltis ante {el}",
    "{el} gana el título en los penaltis ante {el}",
    "{el} cae en los penaltis ante {el} y queda fuera",
    "{el} pierde la final en los penaltis ante {el}",
};

const TournamentRules kNationalTournament{
    "Selección nacional",
    "los octavos de final",
    platform::NameKind::Country,
    {kNextRound, kTitle, kOut, kFinalLost},
    {kNextRoundInExtraTime, kTitleInExtraTime, kOutInExtraTime, kFinalLostInExtraTime},
    kOnPenalties,
};

const TournamentRules kInterCup{
    nullptr,
    "los cuartos de final",
    platform::NameKind::Club,
    {kNextRound, kTitle, kOut, kFinalLost},
    {kNextRoundInExtraTime, kTitleInExtraTime, kOutInExtraTime, kFinalLostInExtraTime},
    kOnPenalties,
};

// The first-round result: points and line.
void BookFirstRound(TournamentScreen& t, const TournamentRules& rules, long long difference,
                    std::span<const std::string> sides)
{
    t.kept().points += difference > 0 ? 3 : difference == 0 ? 1 : 0;
    if (difference == 0) {
        const std::string scoreFirst[] = {sides[0], sides[2], sides[1]};
        t.kept().headline = platform::filledNames(kFirstRound.drawn, scoreFirst, rules.sides);
        return;
    }
    const char* line = difference > 0 ? kFirstRound.won : kFirstRound.lost;
    t.kept().headline = platform::filledNames(line, sides, rules.sides);
}

// The knock-out result: line, winner and whether the own side goes on.
void BookKnockOut(Game& g, TournamentScreen& t, const TournamentRules& rules, MatchEnd end, long long difference,
                  bool isFinal, std::span<const std::string> sides)
{
    const EndPhrases& phrases = rules.phrases(end);
    const char* line = difference < 0 ? (isFinal ? phrases.finalLost : phrases.out)
                                      : (isFinal ? phrases.title : phrases.nextRound);
    t.kept().headline = platform::filledNames(line, sides, rules.sides);
    if (difference >= 0 && isFinal) t.kept().winner = t.kept().side;
    g.career.nationalTeam->goesOn = difference >= 0 && !isFinal ? 1 : 0;
}

// After the third first-round match: the points decide.
void FirstRoundVerdict(Game& g, TournamentScreen& t, const TournamentRules& rules)
{
    g.random().randomize();
    const int points = t.kept().points;
    const std::string title = rules.verdictTitle ? rules.verdictTitle : words::InterCupName(g.career.league->country);
    if (points >= 5) {
        ShowMessage(g,
                    "Sumáis " + platform::countedInWords(platform::numText(points), platform::nouns::kPoint) +
                        " en la fase de grupos y pasáis a " + rules.firstKnockOut + ".",
                    title, MessagePicture::FlagsBall);
        g.career.nationalTeam->goesOn = 1;
    } else {
        // No points at all are said as such: «solo» goes with a few.
        ShowMessage(g,
                    platform::sayCount(numText(points), platform::nouns::kPoint,
                                       {"No sumáis ningún punto", "Solo sumáis un punto", "Solo sumáis #", true}) +
                        " en la fase de grupos y quedáis eliminados.",
                    title, MessagePicture::FlagsBall);
        g.career.nationalTeam->goesOn = 0;
    }
}
}  // namespace

const EndPhrases& TournamentRules::phrases(MatchEnd end) const
{
    switch (end) {
    case MatchEnd::ExtraTime: return extraTime;
    case MatchEnd::Penalties: return penalties;
    case MatchEnd::FullTime: break;
    }
    return fullTime;
}

const TournamentRules& NationalTournamentRules() { return kNationalTournament; }
const TournamentRules& InterCupRules() { return kInterCup; }
const FirstRoundPhrases& TournamentFirstRoundPhrases() { return kFirstRound; }

std::string PlayerLine(const std::string& name, const std::string& status, int goals, int cameOnAt)
{
    // «marcó un gol», «marcó dos goles»: the count in words, as the paper writes it.
    const std::string goalsInWords = platform::countedInWords(std::to_string(goals), platform::nouns::kGoal);
    const std::string scoredGoals = "marcó " + goalsInWords;
    const char* scored = goals <= 0 ? nullptr : scoredGoals.c_str();
    if (status == words::kLinedUp) {
        const std::string andScored = goals <= 0 ? std::string() : " y marcó " + goalsInWords;
        const half_time::CameOnWords* cameOn = half_time::CameOnAt(cameOnAt);
        return name + " " + (cameOn ? cameOn->report : "jugó todo el partido") + andScored + ".";
    }
    if (status == words::kSubstituted) return name + " " + (scored ? scored : "jugó") + " y fue sustituido.";
    if (status == words::kOnTheBench) return name + " no salió del banquillo.";
    if (status == words::kInTheStand) return name + " vio el partido desde la tribuna.";
    if (status == words::kInjured) return name + " no jugó por lesión.";
    if (status == words::kSuspended) return name + " no jugó por sanción.";
    if (status == words::kNewlyInjured) return name + " " + (scored ? scoredGoals + " y se lesionó." : "se lesionó.");
    if (status == words::kNewlySuspended) {
        return name + " " + (scored ? scoredGoals + " y vio la tarjeta roja." : "vio la tarjeta roja.");
    }
    return scored ? name + " " + scored + "." : "";
}

bool BookTournamentMatch(Game& g, MatchView& match, TournamentScreen& t, const TournamentRules& rules, MatchEnd end, bool bookResult)
{
    const long long number = g.career.sheet->round;  // of the match in the tournament
    TournamentState& kept = t.kept();
    const long long next = kept.nextMatch;
    const int row = static_cast<int>(next) - 2;
    const int nextRow = static_cast<int>(next) - 1;
    const bool isFinal = nextRow > t.finalRow();
    const bool firstRound = end == MatchEnd::FullTime && number <= 3;
    const long long difference = g.career.sheet->goalDifference();

    // A level knock-out match goes to extra time; nothing is booked.
    if (bookResult && !firstRound && end == MatchEnd::FullTime && difference == 0) return false;

    const std::string own = platform::numText(g.career.sheet->ownGoals);
    const std::string opponent = platform::numText(g.career.sheet->opponentGoals);
    if (bookResult) {
        const auto& played = t.row(row);
        const std::string sides[] = {played.side, played.opponent, own + " : " + opponent};
        if (firstRound) {
            BookFirstRound(t, rules, difference, sides);
        } else {
            BookKnockOut(g, t, rules, end, difference, isFinal, sides);
        }
    }

    // The player's line with his goals; outside the squad the line before
    // («… no está en la convocatoria.») stands.
    const int goals = g.career.week->playerGoals;
    const std::string status = KeptWordOf(g.career.sheet->lineUp);
    const std::string line = PlayerLine(g.career.profile->name, status, goals, g.career.sheet->cameOnAt);
    if (!line.empty()) kept.playerLine = line;

    // The row, the player's tournament goals, and the match cleared.
    t.row(row).score =
        TournamentState::Score{static_cast<int>(floorInt(val(own))), static_cast<int>(floorInt(val(opponent)))};
    kept.playerGoals += goals;
    t.ShowStanding();
    g.career.match->chances = 0;
    g.career.week->playerGoals = 0;
    g.career.sheet->clearScore();
    match.ShowSheet();

    if (end == MatchEnd::FullTime && number == 3) FirstRoundVerdict(g, t, rules);

    // The next row, or the end of the tournament for the own side. There is
    // no row after the final: a final booked without a result ends it too.
    if (g.career.nationalTeam->goesOn == 1 && nextRow <= t.finalRow()) {
        if (number >= 3) kept.rowsShown = std::max(kept.rowsShown, nextRow + 1);
        t.ShowNextOpponent(nextRow);
    } else {
        g.career.nationalTeam->goesOn = 0;
        kept.over = true;
        if (kept.winner != kept.side) kept.winner = t.row(t.finalRow()).opponent;
    }
    t.ShowStanding();

    // The match screen at rest, the tournament screen in front.
    g.career.match->nextMinute = 1;
    if (end == MatchEnd::ExtraTime) match.ShowMatch(false);
    match.ShowNextWeek(true);
    match.HideChanceButtons();
    g.career.sheet->extraTime = false;
    match.ShowSheet();
    t.show();
    match.ShowChanceSide("");
    g.career.match->minuteTwips = end == MatchEnd::Penalties ? bar::kResumePeriod : bar::kFreshMatch;
    match.ShowMinuteBar();
    return true;
}

}  // namespace quindaro
