#pragma once
// What the rules beside and above the match engine do on the match screen
// without its header: show the sheet, the buttons and the chance's
// outcome, start a week's match afresh, come back from the chance screen.
// The match screen implements it.

#include <string>

#include "state/career.h"

namespace quindaro {

class Game;

class MatchView {
public:
    // The sheet of the week's match (MatchSheetState): the header, the
    // line-up status, the venue, the score and the minute scale's end.
    virtual void ShowSheet() = 0;
    // The next-week button's caption, from the season's start (CupsState).
    virtual void ShowSeasonStart() = 0;
    // "Jugar", which kicks off, and the next-week button.
    virtual void ShowKickOff(bool shown) = 0;
    virtual void ShowNextWeek(bool shown) = 0;
    // The line under the chance: the chance's outcome, or nothing.
    virtual void ShowChanceOutcome(const std::string& outcome) = 0;
    // The buttons through which the clock decides a chance and resumes
    // play, hidden at the week's end.
    virtual void HideChanceButtons() = 0;
    // A new week's match: the level score's mood, or the minute bar at its
    // start and no side on the chance line.
    virtual void ShowLevelMood() = 0;
    virtual void ShowFreshMinuteBar() = 0;
    // The chance screen has closed: play goes on from the match screen.
    virtual void ReturnFromChance() = 0;

protected:
    ~MatchView() = default;
};

// The match screen, loaded first.
MatchView& MatchViewOf(Game& g);

// A tournament's next match into the sheet, shown: its competition, venue
// and number, and the sides and strengths of its row on the tournament's
// board.
void TakeTournamentMatch(Game& g, NextMatchKind competition, SheetVenue venue, int number,
                         const std::string& sideStrength, const TournamentState::Row& row);

// The next-week button's caption when the Copa Inter comes next; the
// Americas' leagues start their cup by its own name (words::InterCupName).
inline constexpr const char* kStartInterCup = "Empezar la Copa Inter";
// The line under the chance when the chance brings no goal.
inline constexpr const char* kNoGoal = "Sin gol";

}  // namespace quindaro
