/*
 * Books a match of the national tournament or the international club cup into its TournamentState,
 * and writes the lines the newspaper box and the verdict show. Two TournamentRules constants hold
 * what differs between the two tournaments, and RulesOf and StateOf pick the rules and the state
 * by the Tournament value. BookTournamentMatch reads the sheet's score and fills the headline
 * through BookFirstRound or BookKnockOut. It then writes the player's line with PlayerLine, clears
 * the match, and either opens the next row or closes the tournament for the own side.
 * Career::nationalTeam->goesOn carries that go-on decision between these steps, for both
 * tournaments.
 */
#include "match/tournament_booking.h"

#include <algorithm>
#include <span>
#include <utility>
#include "game/career.h"
#include "game/match_words.h"
#include "game/stored_words.h"
#include "match/half_time_texts.h"
#include "platform/counts.h"
#include "platform/error.h"
#include "platform/services.h"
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
    // The rows keep their drawn sides and lose only their scores. rowsShown drops back to
    // kFirstKnockOutRow, so only the first-round rows show until a later booking raises it.
    tournament.name.clear();
    tournament.nextMatch = 1;
    tournament.points = 0;
    tournament.playerGoals = 0;
    tournament.winner.clear();
    for (TournamentState::Row& row : tournament.rows) row.score.reset();
    tournament.rowsShown = kFirstKnockOutRow;
    tournament.over = false;
}

using platform::numText;

namespace {
// Each phrase is filled by platform::filledNames from the sides array: the own side, the other
// side, then the score. The drawn phrase gets its three values reordered by BookFirstRound.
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

// The number of headings sets finalRow(): 3 + 4 - 1 = 6 for the national tournament, and 3 + 3 - 1
// = 5 for the club cup below.
constexpr const char* kNationalRounds[] = {"Octavos de final", "Cuartos de final", "Semifinales", "Final"};
constexpr const char* kInterCupRounds[] = {"Cuartos de final", "Semifinales", "Final"};

const TournamentRules kNationalTournament{
    Tournament::National,
    kNationalRounds,
    "Selección nacional",
    "los octavos de final",
    platform::NameKind::Country,
    {kNextRound, kTitle, kOut, kFinalLost},
    {kNextRoundInExtraTime, kTitleInExtraTime, kOutInExtraTime, kFinalLostInExtraTime},
    kOnPenalties,
};

// With no verdictTitle, FirstRoundVerdict takes the title from words::InterCupName for the
// league's country.
const TournamentRules kInterCup{
    Tournament::InterCup,
    kInterCupRounds,
    nullptr,
    "los cuartos de final",
    platform::NameKind::Club,
    {kNextRound, kTitle, kOut, kFinalLost},
    {kNextRoundInExtraTime, kTitleInExtraTime, kOutInExtraTime, kFinalLostInExtraTime},
    kOnPenalties,
};

// The first-round result: points and line.
void BookFirstRound(TournamentState& t, const TournamentRules& rules, long long difference,
                    std::span<const std::string> sides)
{
    // A win gives 3 points, a draw 1 and a loss 0, added to the points of the earlier first-round
    // matches.
    t.points += difference > 0 ? 3 : difference == 0 ? 1 : 0;
    if (difference == 0) {
        // The drawn phrase wants the score before the other side, so the order becomes own side,
        // score, other side.
        const std::string scoreFirst[] = {sides[0], sides[2], sides[1]};
        t.headline = platform::filledNames(kFirstRound.drawn, scoreFirst, rules.sides);
        return;
    }
    const char* line = difference > 0 ? kFirstRound.won : kFirstRound.lost;
    t.headline = platform::filledNames(line, sides, rules.sides);
}

// The knock-out result: line, winner and whether the own side goes on.
void BookKnockOut(Career& c, TournamentState& t, const TournamentRules& rules, MatchEnd end, long long difference,
                  bool isFinal, std::span<const std::string> sides)
{
    const EndPhrases& phrases = rules.phrases(end);
    // A level difference counts as won. For example, 0 in a final gives the title phrase and sets
    // the winner below, while -1 in a semi-final gives the out phrase.
    const char* line = difference < 0 ? (isFinal ? phrases.finalLost : phrases.out)
                                      : (isFinal ? phrases.title : phrases.nextRound);
    t.headline = platform::filledNames(line, sides, rules.sides);
    if (difference >= 0 && isFinal) t.winner = t.side;
    // goesOn is 1 only after a won or level match that is not the final. A final, won or lost,
    // always leaves 0, so no row is opened after it.
    c.nationalTeam->goesOn = difference >= 0 && !isFinal ? 1 : 0;
}

// After the third first-round match: the points decide.
TournamentVerdict FirstRoundVerdict(Career& c, platform::Random& random, const TournamentState& t,
                                    const TournamentRules& rules)
{
    random.randomize();
    const int points = t.points;
    const std::string title = rules.verdictTitle ? rules.verdictTitle : words::InterCupName(c.league->country);
    // Five points are the least that go on. For example, a win and two draws give 5 and go on,
    // while a win, a draw and a loss give 4 and go out.
    if (points >= 5) {
        c.nationalTeam->goesOn = 1;
        return {"Sumáis " + platform::countedInWords(platform::numText(points), platform::nouns::kPoint) +
                    " en la fase de grupos y pasáis a " + rules.firstKnockOut + ".",
                title};
    }
    c.nationalTeam->goesOn = 0;
    // No points at all are said as such: «solo» goes with a few.
    return {platform::sayCount(numText(points), platform::nouns::kPoint,
                               {"No sumáis ningún punto", "Solo sumáis un punto", "Solo sumáis #", true}) +
                " en la fase de grupos y quedáis eliminados.",
            title};
}
}  // namespace

const EndPhrases& TournamentRules::phrases(MatchEnd end) const
{
    // FullTime breaks out to the fullTime phrases after the switch, and so does any value the
    // cases do not list.
    switch (end) {
    case MatchEnd::ExtraTime: return extraTime;
    case MatchEnd::Penalties: return penalties;
    case MatchEnd::FullTime: break;
    }
    return fullTime;
}

const TournamentRules& NationalTournamentRules() { return kNationalTournament; }
const TournamentRules& InterCupRules() { return kInterCup; }
const TournamentRules& RulesOf(Tournament which)
{
    return which == Tournament::National ? kNationalTournament : kInterCup;
}

TournamentState& StateOf(Career& c, Tournament which)
{
    return which == Tournament::National ? *c.nationalTournament : *c.interCup;
}

namespace {
// The tournament as the player knows it: by its name once it runs, else by
// what it is.
std::string TournamentSaid(const TournamentState& t, const TournamentRules& rules)
{
    static constexpr std::pair<const char*, const char*> kSaid[] = {
        {words::kWorldCup, "el Mundial"},
        {words::kEuroCup, "la Eurocopa"},
        {words::kCopaAmerica, "la Copa América"},
        {words::kInterCup, "la Copa Intertoto"},
        {words::kAmericasInterCup, "la Copa Interamericana"},
    };
    // The name must match a listed one exactly. Any other name that is not empty is quoted as it
    // stands, and an empty name falls back to what the tournament is.
    for (const auto& [name, said] : kSaid) {
        if (t.name == name) return said;
    }
    if (!t.name.empty()) return "el torneo «" + t.name + "»";
    return rules.which == Tournament::National ? "el torneo de selecciones" : "la copa de clubes de verano";
}
}  // namespace

const TournamentState::Row& TournamentRow(const TournamentState& t, const TournamentRules& rules, int i)
{
    // Rows run from 0 to finalRow(). Any other index throws, and the error names the tournament
    // the way the player knows it.
    if (i < 0 || i > rules.finalRow()) {
        throw platform::GameError("Fila fuera de rango en " + TournamentSaid(t, rules) + ": " + std::to_string(i));
    }
    return t.rows[static_cast<std::size_t>(i)];
}

TournamentState::Row& TournamentRow(TournamentState& t, const TournamentRules& rules, int i)
{
    // The non-const overload reuses the const one's range check. The cast only takes off the const
    // that std::as_const added, because t itself is not const.
    return const_cast<TournamentState::Row&>(TournamentRow(std::as_const(t), rules, i));
}

const TournamentState::Row* NextTournamentRow(const TournamentState& t, const TournamentRules& rules)
{
    // nextMatch counts from 1 while rows count from 0. For example, nextMatch 1 gives row 0, and 0
    // or anything past the final gives nullptr.
    const int next = t.nextMatch - 1;
    if (t.over || next < 0 || next > rules.finalRow()) return nullptr;
    return &t.rows[static_cast<std::size_t>(next)];
}
const FirstRoundPhrases& TournamentFirstRoundPhrases() { return kFirstRound; }

std::string PlayerLine(const std::string& name, const std::string& status, int goals, int cameOnAt)
{
    // «marcó un gol», «marcó dos goles»: the count in words, as the paper writes it.
    const std::string goalsInWords = platform::countedInWords(std::to_string(goals), platform::nouns::kGoal);
    const std::string scoredGoals = "marcó " + goalsInWords;
    // With no goal, scored stays null, so the statuses below fall back to their line without
    // goals.
    const char* scored = goals <= 0 ? nullptr : scoredGoals.c_str();
    if (status == words::kLinedUp) {
        const std::string andScored = goals <= 0 ? std::string() : " y marcó " + goalsInWords;
        const half_time::CameOnWords* cameOn = half_time::CameOnAt(cameOnAt);
        // A player on the pitch is told as a substitute only when half_time::CameOnAt finds words
        // for cameOnAt. Otherwise he played the whole match.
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
    // Any status not listed gets a line only if the player scored, and the empty string otherwise,
    // which BookTournamentMatch takes as "keep the old line".
    return scored ? name + " " + scored + "." : "";
}

TournamentBooked BookTournamentMatch(Career& c, platform::Random& random, Tournament which, MatchEnd end,
                                     bool bookResult)
{
    const TournamentRules& rules = RulesOf(which);
    TournamentState& t = StateOf(c, which);
    TournamentBooked booked{which, false, std::nullopt};
    MatchSheetState& sheet = *c.sheet;
    const long long number = sheet.round;  // of the match in the tournament
    // The booked row is two below nextMatch and the row it leads to is one below. For example,
    // with the national finalRow 6, nextMatch 8 books row 6 and nextRow 7 marks it as the final.
    // nextMatch 1 would ask for row -1 and throw.
    const int row = t.nextMatch - 2;
    const int nextRow = t.nextMatch - 1;
    const bool isFinal = nextRow > rules.finalRow();
    // Only the first three rounds played to full time are first-round matches. Extra time or
    // penalties always take the knock-out path.
    const bool firstRound = end == MatchEnd::FullTime && number <= 3;
    const long long difference = sheet.goalDifference();

    // A level knock-out match goes to extra time; nothing is booked.
    if (bookResult && !firstRound && end == MatchEnd::FullTime && difference == 0) return booked;
    booked.booked = true;

    TournamentState::Row& played = TournamentRow(t, rules, row);
    if (bookResult) {
        // The score is given as own goals first, for example "2 : 1", whatever the venue.
        const std::string sides[] = {played.side, played.opponent,
                                     platform::numText(sheet.ownGoals) + " : " + platform::numText(sheet.opponentGoals)};
        if (firstRound) {
            BookFirstRound(t, rules, difference, sides);
        } else {
            BookKnockOut(c, t, rules, end, difference, isFinal, sides);
        }
    }

    // The player's line with his goals; outside the squad the line before
    // («… no está en la convocatoria.») stands.
    const int goals = c.week->playerGoals;
    const std::string line = PlayerLine(c.profile->name, KeptWordOf(sheet.lineUp), goals, sheet.cameOnAt);
    // An empty line leaves the previous playerLine in place.
    if (!line.empty()) t.playerLine = line;

    // The row, the player's tournament goals, and the match cleared.
    played.score = TournamentState::Score{static_cast<int>(sheet.ownGoals), static_cast<int>(sheet.opponentGoals),
                                          end == MatchEnd::Penalties};
    t.playerGoals += goals;
    c.match->chances = 0;
    c.week->playerGoals = 0;
    sheet.clearScore();

    // The verdict sets goesOn from the points, and the branch below reads that value.
    if (end == MatchEnd::FullTime && number == 3) booked.verdict = FirstRoundVerdict(c, random, t, rules);

    // The next row, or the end of the tournament for the own side. There is
    // no row after the final: a final booked without a result ends it too.
    if (c.nationalTeam->goesOn == 1 && nextRow <= rules.finalRow()) {
        // rowsShown only grows, and only once the first round is done. For example, after round 3
        // with nextRow 3, rows 0 to 3 are shown.
        if (number >= 3) t.rowsShown = std::max(t.rowsShown, nextRow + 1);
    } else {
        c.nationalTeam->goesOn = 0;
        t.over = true;
        // If the own side did not win the final, the final row's opponent is named the winner.
        if (t.winner != t.side) t.winner = TournamentRow(t, rules, rules.finalRow()).opponent;
    }
    return booked;
}

}  // namespace quindaro
