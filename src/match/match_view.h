#pragma once
// What the rules beside and above the match engine do on the match screen
// without its header: show the sheet, the buttons and the chance's
// outcome, start a week's match afresh, come back from the chance screen.
// The match screen implements it.

#include <cstdint>
#include <string>

#include "frame/message_picture.h"
#include "state/tournaments.h"

namespace quindaro {

enum class NextMatchKind : std::uint8_t;
enum class SheetVenue : std::uint8_t;
struct TournamentBooked;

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
    // A new week's match: the level score's mood.
    virtual void ShowLevelMood() = 0;
    // The chance screen has closed: play goes on from the match screen.
    virtual void ReturnFromChance() = 0;

    // What the match engine shows as it plays (match/match_engine.h).
    // The minute bar, drawn from the minute count (MatchState).
    virtual void ShowMinuteBar() = 0;
    // The side of the current chance on the chance line, or nothing.
    virtual void ShowChanceSide(const std::string& side) = 0;
    // The final whistle: no chance line, the next-week button back.
    virtual void ShowEndOfMatch() = 0;
    // The match screen itself, in front or hidden behind another.
    virtual void ShowMatch(bool shown) = 0;
    // An incident of a minute, told in the message box with its picture.
    virtual void TellIncident(const std::string& text, const std::string& title, MessagePicture picture) = 0;
    // The chance screen: its skill marks back to rest as a chance is
    // decided; a drawn situation (0..22) or the dive's penalty handed over
    // to the player, the match screen behind it.
    virtual void RestChanceMarks() = 0;
    virtual void HandOverChance(int situation) = 0;
    virtual void HandOverDivePenalty() = 0;
    // The screen between the periods: in front with the break's phase
    // (MatchSheetState) and the score; its title alone; its score alone.
    virtual void ShowBreak() = 0;
    virtual void ShowBreakPhase() = 0;
    virtual void ShowBreakScore() = 0;
    // The break's message about the benched player.
    virtual void ShowBreakMessage(const std::string& message) = 0;
    // The shoot-out's totals (the sheet's) and its verdict under the score;
    // the verdict hidden again.
    virtual void ShowShootOut(const std::string& verdict) = 0;
    virtual void HideShootOutVerdict() = 0;
    // A tournament's match booked (match/tournament_booking.h): its verdict
    // told, its board in front as the career holds it.
    virtual void ShowTournament(const TournamentBooked& booked) = 0;

protected:
    ~MatchView() = default;
};

// The match screen, loaded first.
MatchView& MatchViewOf(Game& g);

// The next-week button's caption when the Copa Intertoto comes next; the
// Americas' leagues start their cup by its own name (words::InterCupName).
inline constexpr const char* kStartInterCup = "Empezar la Copa Intertoto";
// The line under the chance when the chance brings no goal.
inline constexpr const char* kNoGoal = "Sin gol";

}  // namespace quindaro
