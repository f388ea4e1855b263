#pragma once
// The rules of the national tournament (wm) and of the international club
// cup (uicup) over their state (Career::nationalTournament, ::interCup):
// the rows, the final, and the booking of a match: the points of the first
// round and their verdict, the newspaper lines, the row's score, the
// player's goals, then the next row or the end (the winner). One routine
// for both tournaments and for the three ways a match ends; their boards
// only draw what it leaves.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "match/match_end.h"
#include "platform/names.h"
#include "state/tournaments.h"

namespace platform {
class Random;
}

namespace quindaro {

struct Career;

// The two tournaments the own side plays.
enum class Tournament : std::uint8_t { National, InterCup };

// The tournament closed for the next one: no name, points, goals or winner,
// the first match next and no round reached; the drawn rows stay on the
// board without their scores.
void CloseTournamentStanding(TournamentState& tournament);

// The lines of a knock-out result, written for platform::filledNames: the
// own side first, the other side second, the score last. A shoot-out's
// lines say no score: it holds the penalties.
struct EndPhrases {
    const char* nextRound;  // a won round before the final
    const char* title;      // the final won
    const char* out;        // a lost match before the final
    const char* finalLost;  // the final lost
};

// Rows 0 to 2 are the first round; the knock-out rounds follow, the last
// row is the final.
inline constexpr int kFirstKnockOutRow = 3;

// What sets a tournament apart.
struct TournamentRules {
    Tournament which;
    // The knock-out rounds' headings, in order: the last is the final's.
    std::span<const char* const> knockOutRounds;
    // The verdict after the third match: its title (none: the club cup's
    // name, «Copa» alone being the national cup's), and the round the
    // group's best go on to.
    const char* verdictTitle;
    const char* firstKnockOut;
    platform::NameKind sides;  // countries or clubs
    EndPhrases fullTime, extraTime, penalties;

    const EndPhrases& phrases(MatchEnd end) const;
    int finalRow() const { return kFirstKnockOutRow + static_cast<int>(knockOutRounds.size()) - 1; }
};

// The newspaper box's headline before the first match, the own side filled
// in (platform::filledNames).
inline constexpr const char* kTournamentAhead = "{el} se prepara para el primer encuentro";

// The first round's lines, as the knock-out ones; a draw gives its score
// before the other side, as Spain's papers do («solo empata 1-1 con»).
struct FirstRoundPhrases {
    const char* won;
    const char* drawn;  // the own side, the score, the other side
    const char* lost;
};
const FirstRoundPhrases& TournamentFirstRoundPhrases();

const TournamentRules& NationalTournamentRules();  // wm
const TournamentRules& InterCupRules();            // uicup
const TournamentRules& RulesOf(Tournament which);
// The tournament's state in the career.
TournamentState& StateOf(Career& c, Tournament which);

// Row i of the tournament, 0..rules.finalRow(); any other is a GameError.
TournamentState::Row& TournamentRow(TournamentState& t, const TournamentRules& rules, int i);
const TournamentState::Row& TournamentRow(const TournamentState& t, const TournamentRules& rules, int i);
// The row of the own side's next match while it plays on; none once the
// tournament is over for it or past its final.
const TournamentState::Row* NextTournamentRow(const TournamentState& t, const TournamentRules& rules);

// What the player reads after the third match: whether the own side goes on.
struct TournamentVerdict {
    std::string text, title;
};

// What a booking did.
struct TournamentBooked {
    Tournament which = Tournament::National;
    // False when a knock-out match is level after 90 minutes: nothing is
    // booked, extra time is due.
    bool booked = false;
    std::optional<TournamentVerdict> verdict;  // after the third match
};

// Books the match just played (the sheet's score) into the tournament and
// clears the match: no chances, goals or score. bookResult false (a club-cup match while no cup
// runs) leaves out the points and the result line. The verdict after the
// third match stirs the draws first (platform::Random::randomize).
TournamentBooked BookTournamentMatch(Career& c, platform::Random& random, Tournament which, MatchEnd end,
                                     bool bookResult = true);

// The line about the player for his line-up status and his goals, one
// sentence; empty for a status that leaves the line as it was (injured,
// suspended, not in the squad) and no goal. A player on the pitch who came
// on at minute `cameOnAt` (MatchSheetState) is told as a substitute.
std::string PlayerLine(const std::string& name, const std::string& status, int goals, int cameOnAt = 0);

}  // namespace quindaro
