#pragma once
// Booking a match of the national tournament (wm) or of the international
// club cup (uicup) into its screen: the points of the first round and their
// verdict, the newspaper lines, the row's score, the player's goals, then
// the next row or the end (the closing button and the winner). One routine for both
// screens and for the three ways a match ends.

#include <string>

#include "platform/names.h"

namespace quindaro {

class Game;
class TournamentScreen;
struct TournamentState;
class MatchView;

// The tournament closed for the next one: no name, points, goals or winner,
// the first match next and no round reached; the drawn rows stay on the
// board without their scores.
void CloseTournamentStanding(TournamentState& tournament);

// How the match was decided.
enum class MatchEnd { FullTime, ExtraTime, Penalties };

// The lines of a knock-out result, written for platform::filledNames: the
// own side first, the other side second, the score last. A shoot-out's
// lines say no score: it holds the penalties.
struct EndPhrases {
    const char* nextRound;  // a won round before the final
    const char* title;      // the final won
    const char* out;        // a lost match before the final
    const char* finalLost;  // the final lost
};

// What sets a tournament screen apart.
struct TournamentRules {
    // The message box after the third match: its title (none: the club
    // cup's name, «Copa» alone being the national cup's), and the round
    // the group's best go on to.
    const char* verdictTitle;
    const char* firstKnockOut;
    platform::NameKind sides;  // countries or clubs
    EndPhrases fullTime, extraTime, penalties;

    const EndPhrases& phrases(MatchEnd end) const;
};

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

// Books the match just played (the sheet's score) into T and hands over to
// T, the match shown at rest through the view. bookResult false (a club-cup match while no cup runs)
// leaves out the points and the result line. Returns false, having booked
// nothing, when a knock-out match is level after 90 minutes: extra time is
// due, and the caller starts it.
bool BookTournamentMatch(Game& g, MatchView& view, TournamentScreen& t, const TournamentRules& rules, MatchEnd end,
                         bool bookResult = true);

// The line about the player for his line-up status and his goals, one
// sentence; empty for a status that leaves the line as it was (injured,
// suspended, not in the squad) and no goal. A player on the pitch who came
// on at minute `cameOnAt` (MatchSheetState) is told as a substitute.
std::string PlayerLine(const std::string& name, const std::string& status, int goals, int cameOnAt = 0);

}  // namespace quindaro
