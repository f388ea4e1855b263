#pragma once
// The sheet of the week's match, as the match screen shows it.

#include <cstdint>
#include <string>

#include "state/fixture.h"
#include "state/record_strength.h"

namespace quindaro {

// The sheet of the week's match, as the match screen shows it.
struct MatchSheetState {
    LineUpStatus lineUp = LineUpStatus::NotYet;
    // The minute a benched player came on in this match (45 at half-time,
    // 70 in the final phase), 0 while he has not come on; lineUp then says
    // he is on the pitch. Saved games hold no line of it.
    int cameOnAt = 0;
    // The line-up of a new match: nobody has come on yet.
    void lineUpAs(LineUpStatus status)
    {
        lineUp = status;
        cameOnAt = 0;
    }
    SheetVenue venue = SheetVenue::NotYet;
    // The running match's goals, >= 0: the own side's (saved games keep
    // them) and the opponent's; a shoot-out adds its penalties.
    int ownGoals = 0;
    int opponentGoals = 0;
    // Own goals minus the opponent's: every step that decides by the score.
    int goalDifference() const { return ownGoals - opponentGoals; }
    void clearScore() { ownGoals = opponentGoals = 0; }
    // Extra time is being played, or has decided the match: the minute
    // scale counts it, the final line and the week's paper tell it. A
    // shoot-out, a tournament's booking and the week's close clear it;
    // saved games hold no line of it.
    bool extraTime = false;

    // The header: the competition and the number of the match in it (the
    // league matchday, the cup round, the European tie, the national
    // team's matchday or the tournament's match), >= 0; 0 before the
    // season's first league matchday.
    NextMatchKind competition = NextMatchKind::League;
    int round = 0;
    // The two sides, "-" (words::kNoValue) before the first week; the
    // opponent is "-" too in a week without a rival.
    std::string ownSide = "-";
    std::string opponent = "-";
    // Their strengths as the next-match record gives them: "-" or an empty
    // line where it had none.
    RecordStrength ownStrength = RecordStrength::Of(0);
    RecordStrength opponentStrength = RecordStrength::Of(0);

    // The break the screen between the periods heads and its button goes
    // on from: half-time, the minute-70 check, extra time, the second leg
    // at once, the penalty shoot-out.
    enum class Break : std::uint8_t { HalfTime, FinalPhase, ExtraTime, SecondLeg, ShootOut };
    Break breakPhase = Break::HalfTime;
    // The shoot-out's totals, the goals with the penalties, >= 0: drawn
    // with the shoot-out, the final score once its button is pressed.
    int shootOutOwn = 0;
    int shootOutOpponent = 0;
    bool operator==(const MatchSheetState&) const = default;
};

}  // namespace quindaro
