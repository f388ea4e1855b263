#pragma once
// The messages about a benched player at the breaks of normal time
// (match/half_time.cpp).

namespace quindaro::half_time {

// The benched player comes on.
inline constexpr const char* kComingOn = "Sales al campo.";
// The fans ask for the benched player; the coach follows or not.
inline constexpr const char* kFansDemand = "La afición pide que salgas al campo.";
inline constexpr const char* kCoachFollows = " El entrenador le hace caso: ¡sales!";
inline constexpr const char* kCoachIgnores = " El entrenador no le hace caso.";

}  // namespace quindaro::half_time
