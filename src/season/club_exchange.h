#pragma once
// Promotion and relegation in the player's league at the season end.

namespace quindaro {

struct Rules;

// The promotion and relegation lines that name no club (they carry no mark).
inline constexpr const char* kNonePromoted = "ningún equipo ascendido";
inline constexpr const char* kNoneRelegated = "ningún equipo descendido";

// Each relegated club hands its place to a club from the lower division.
void ExchangeRelegatedClubs(Rules& r);

}  // namespace quindaro
