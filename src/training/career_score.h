#pragma once
// The career score's rules over Career::score: the score summed from its
// parts, its verdict, the titles booked and the week's sum that opens the
// best-of entry.

#include <cstdint>
#include <string>
#include <string_view>

namespace quindaro {

enum class Trophy : std::uint8_t;
struct CareerScoreState;

// The verdicts of a career score: the first band whose bound the score is
// below, past the last the best one.
struct CareerClassBand {
    long long below;
    std::string_view verdict;
};
inline constexpr CareerClassBand kCareerClasses[] = {
    {100, "Tuercebotas"},         {220, "Paquete"},          {300, "Jugador discreto"},
    {400, "Flor de un día"},    {500, "Profesional del montón"}, {600, "Jugador clave"},
    {700, "Estrella nacional"}, {800, "De nivel internacional"}, {900, "De clase mundial"},
    {1000, "Gran estrella"},
};
inline constexpr std::string_view kBestCareerClass = "Uno de los mejores de todos los tiempos";

// The verdict of a career score.
std::string CareerClass(long long score);

// The verdict on the score as it stands.
void JudgeCareer(CareerScoreState& s);

// The score summed from its fifteen parts, each rounded half to even, with
// its verdict.
void RecomputeCareerScore(CareerScoreState& s);

// The score as its parts make it now, with its verdict: what the score page
// shows, however it came up. The career's own total stays as the rules
// keep it (summed as the page's icon opens it and as a season starts).
CareerScoreState ScoreAsItStands(const CareerScoreState& s);

// The score as the week's close sums it: the wife's points as they stand,
// the other parts rounded, the titles without the top scorer's and the
// player of the year's.
double WeeklyScore(const CareerScoreState& s);

// A title won: its count up by one and its points by `points`, on the whole
// parts of what they held.
void BookTrophy(CareerScoreState& s, Trophy t, int points);

}  // namespace quindaro
