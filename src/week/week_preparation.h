#pragma once
// The start of the week's match: the week takes the weeks out, the line-up
// is rated, and the week begins once its training is done.

#include <cstdint>

#include "game/career.h"

namespace quindaro {

enum class LineUpStatus : std::uint8_t;
enum class MatchKind : std::int16_t;

struct Rules;

// The week takes the weeks out the player's life counts: every icon of
// the bar brings them over before its screen comes up.
void TakeWeeksOutIntoTheWeek(Career& c);

// The line-up rating: one point per full 60 points of skill total, the last
// training's gain, and a sixth of the coach's popularity (for a national
// match a fifth of the national coach's) rounded half to even.
inline constexpr double kSkillTotalPerPoint = 60;
inline constexpr double kCoachShare = 6;
inline constexpr double kNationalCoachShare = 5;
int LineupRating(double skillTotal, int trainingGain, MatchKind kind, double coach, double nationalCoach);
// Lined up from 8, on the bench from 3, else in the stand.
inline constexpr int kLinedUpFrom = 8;
inline constexpr int kOnTheBenchFrom = 3;
LineUpStatus LineupStatus(int rating);

// A player below 50 fitness rests once a week, refused or not: 5 points.
inline constexpr int kRestedBelow = 50;
inline constexpr int kRestGain = 5;
// A week out injured: fitness below 90 gains 5, and every trainable
// skill of 55 or more loses 10, the total with each.
inline constexpr int kInjuredFitnessBelow = 90;
inline constexpr int kInjuredFitnessGain = 5;
inline constexpr int kInjuredLossFrom = 55;
inline constexpr int kInjuredLoss = 10;

// What "JUEGO" came to, for the caller to show.
struct WeekPrepared {
    enum class Outcome : std::uint8_t {
        AlreadyPrepared,  // the week began before: its match comes back
        TrainingPending,  // the week's training has still to run
        Begun,            // the week began now
    };
    Outcome outcome = Outcome::AlreadyPrepared;
    // The week has a match to kick off; else the next week comes. Not set
    // for a week already prepared.
    bool matchToPlay = false;
};

// "JUEGO": a week is prepared once. The match screen offers the week's
// kick-off, or the next week when there is no match. The week waits for
// its training (a tired player rests first); then the shares move, the trained values
// become the skills, the news page clears, the pay day comes, the casino
// and the paid help open, the match sheet takes the next match and the
// line-up, an injury or a suspension counts down, and a game counts for a
// player lined up in a match.
WeekPrepared PrepareWeek(Rules& r);

}  // namespace quindaro
