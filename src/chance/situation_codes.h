#pragma once
// What the chance's rules and tables share beyond the chance screen: the
// situation codes of a chance, and the floors a skill must pass to fall.

namespace quindaro {

// The situation codes of a chance (ChanceState::code).
namespace situation {
inline constexpr int kGoalKick = 0;        // saved goal kick: chip or normal shot
inline constexpr int kPenalty = 1;
inline constexpr int kFreeKick = 2;        // with a wall
inline constexpr int kCornerHeader = 3;
inline constexpr int kRoundTheKeeper = 4;
inline constexpr int kShotOnGoal = 5;      // also the one-on-one shot
inline constexpr int kCrossHeader = 6;
inline constexpr int kForcedLongShot = 7;
inline constexpr int kRunningAlone = 9;
inline constexpr int kQuickCounter = 10;
inline constexpr int kHighBall = 11;
inline constexpr int kWing = 18;
inline constexpr int kThrowInHeader = 20;
inline constexpr int kOffsideTrap = 21;
inline constexpr int kQuickFreeKick = 22;
// A shot situation: the goal zones are open.
inline constexpr bool IsShot(int code) { return (code >= 0 && code <= kForcedLongShot) || code == kThrowInHeader; }
}  // namespace situation

// A skill that a failed chance lowers falls only while it passes its floor:
// above 10, at least 10, above 5, at least 15.
enum class SkillFloor { Above10, AtLeast10, Above5, AtLeast15 };

}  // namespace quindaro
