#pragma once
// The three season ends that finish a career: relegation, the board and
// retirement. Each clears the season's goals and games, then marks the end.

#include <string_view>

namespace quindaro {

struct Career;
struct Rules;

// The end messages on the score page.
inline constexpr std::string_view kRelegationEndMessage = "Fin del juego. ¡Tu carrera termina en Segunda División!";
inline constexpr std::string_view kBoardEndMessage =
    "Fin del juego. Ya no estás a la altura. Terminas tu carrera en Segunda División.";
inline constexpr std::string_view kRetirementEndMessage = "Fin del juego. ¡Te has retirado!";

// The board's message boxes at the season end: the career ends, or the
// player gets one more season.
struct BoardMessage {
    const char* title;
    const char* text;
};
inline constexpr BoardMessage kBoardEndBox = {
    "Fin del juego", "Ya no estás a la altura. Terminas tu carrera en Segunda División."};
inline constexpr BoardMessage kSecondChanceBox = {
    "Otra oportunidad",
    "Esta temporada no has tenido suerte. El entrenador y la directiva deciden darte otra oportunidad en el "
    "equipo. Tienes lo que hace falta para volver a triunfar."};

// The title screen's button: it starts the season, or once the career has
// ended, ends it (SeasonTitlesState::careerEnded).
inline constexpr const char* kSeasonStartCaption = "Empezar la temporada";
inline constexpr const char* kCareerEndCaption = "Terminar";

// The season's goals and games of the four competitions back to "0".
void ClearSeasonGoalsAndGames(Career& career);

// The one way a career ends, and what still runs after a relegation or a
// board end.
void MarkCareerEnd(Career& career, std::string_view message);
void FinishAfterCareerEnd(Rules& r);
// An ended career on screen: ShowCareerEnd (season/title_screen.h).

}  // namespace quindaro
