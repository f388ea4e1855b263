#pragma once
// The skills' ceiling, and the slow decline of the top skills each time the
// player looks at his training.

namespace quindaro {

struct Career;
struct Rules;

// No skill rises above 100.
inline constexpr int kSkillCeiling = 100;
// A trainable skill above 80 loses 2 points when it declines.
inline constexpr int kDecliningAbove = 80;
inline constexpr int kDeclineStep = 2;

// Each of the six skills above the ceiling comes back to it; the total
// falls by what is cut off.
void CapSkills(Career& c);

// One draw: above 0.3 (seven times in ten) every trainable skill above 80
// loses 2 points, and the total with them; fitness never declines.
void DeclineTopSkills(Rules& r);

}  // namespace quindaro
