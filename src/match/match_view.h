#pragma once
// What the match engine tells the screens as it plays. What the match
// shows the engine keeps in the career (MatchState, MatchSheetState): the
// sheet, the minute count, the chance line, the break, what the player may
// press. A screen draws it from there when told that it changed, when it
// comes up, or when top/ shows the week; a rule outside the engine changes
// the career alone.

#include <string>

#include "game/message_picture.h"

namespace quindaro {

class ChanceView;
struct TournamentBooked;

class MatchView {
public:
    // The match has changed: its sheet, its minute count, the chance line or
    // what the player may press.
    virtual void MatchChanged() = 0;
    // Play stands on the match screen, or away from it: on the chance or at
    // a break.
    virtual void ShowMatch(bool shown) = 0;
    // An incident of a minute, told with its picture; play goes on once it
    // has been read.
    virtual void TellIncident(const std::string& text, const std::string& title, MessagePicture picture) = 0;
    // A chance is being decided: the last chance's skill marks go back to
    // rest.
    virtual void ChanceDecided() = 0;
    // Where the chance engine draws the player's chance, which the match
    // engine opens.
    virtual ChanceView& Chance() = 0;
    // The break between the periods has changed (its phase, the score, its
    // message, the shoot-out); shown: play stops there.
    virtual void BreakChanged(bool shown) = 0;
    // A tournament's match booked (match/tournament_booking.h): its verdict
    // told, its board in front as the career holds it.
    virtual void ShowTournament(const TournamentBooked& booked) = 0;
    // An injury has closed the week's training (Career::training): shown
    // where the training is shown.
    virtual void TrainingClosed() = 0;

protected:
    ~MatchView() = default;
};

// The next-week button's caption when the Copa Intertoto comes next; the
// Americas' leagues start their cup by its own name (words::InterCupName).
inline constexpr const char* kStartInterCup = "Empezar la Copa Intertoto";

}  // namespace quindaro
