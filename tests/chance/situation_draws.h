/*
 * A table with one row per draw of the match engine's evaluation. Each row gives the situation the
 * chance engine should enter for that draw: its title, text, code, the skill expected to count,
 * whether the goal zones open and which answer pair is offered. The situations test feeds each
 * row's r as the draw after the screen draw, advances, and compares the entered state and screen
 * texts with the row.
 */
#pragma once
// The situations a chance's draw enters, one for each draw of the match
// engine's evaluation: the title, text, code, the skill that counts and
// what the chance offers. The rule's test checks the chance the engine
// enters, the screen's test the chance it shows.

#include "chance/chance_engine.h"

namespace chance_testing {

// One expected situation. A row with an answer pair has its zones closed and no counting skill,
// and a row without a pair has its zones open.
struct SituationDraw {
    // Worked values: 0.02 x 22 = 0.44 gives k = 0, 0.03 x 22 = 0.66 gives k = 1, each k / 22 gives
    // k exactly, and 0.98 x 22 = 21.56 gives k = 22, so the rows run k = 0 to 22 in order.
    double r;  // k = r x 22 rounded half to even
    const char* title;
    const char* text;
    // Not equal to k: several draws share a code, e.g. k = 6 and 12 both give code 6, and k = 7, 8
    // and 17 give code 7 with different titles or texts.
    int code;
    // Compared with skill indices 0 to 6. The goal-kick row (code 0) is special-cased by the
    // situations test, which expects skill 0 plain and skill 3 counting there.
    int redSkill;  // -1: none
    bool zones;
    // Compared with every answer index below Answers::Keeper, and both buttons of the matching
    // pair must show while every other pair stays hidden.
    int pair;  // the answers offered, by Answers; kNoAnswers: none
};

// Lies below the first answer index 0, so no pair matches it.
inline constexpr int kNoAnswers = -1;
// constexpr so it can be used inside the constexpr table below.
constexpr int AnswersAt(quindaro::Answers a) { return static_cast<int>(a); }

// Texts shared by draws that repeat a situation, so the repeated rows cannot drift apart.
inline constexpr const char* kFreeKickText = "Falta en una posición excelente: colocas el balón.";
inline constexpr const char* kScoringText =
    "Un tiro a puerta se desvía: ¡estás en la posición perfecta! Confía en tu instinto de gol.";
inline constexpr const char* kCrossText = "Estás en la posición perfecta. Usa tu instinto de gol y marca.";
inline constexpr const char* kCounterText = "¿Quieres correr hacia la portería o tirar desde media distancia?";
inline constexpr const char* kHighBallText = "¿Quieres intentar una chilena o cabecear?";
inline constexpr const char* kWingText = "¿Quieres irte solo o dar un centro?";
// 23 rows; row k is the draw that rounds to k.
inline constexpr SituationDraw kSituationDraws[] = {
    {0.02, "Saque de puerta interceptado", "El estadio tiembla: la grada espera un tiro picado.", 0, 0, true,
     kNoAnswers},
    {0.03, "Penalti", "Todo el estadio espera el penalti.", 1, 4, true, kNoAnswers},
    {2 / 22.0, "Tiro libre", kFreeKickText, 2, 4, true, kNoAnswers},
    {3 / 22.0, "Saque de esquina", "Sacan de esquina y un defensa te empuja.", 3, 2, true, kNoAnswers},
    {4 / 22.0, "Dejas atrás al portero", "Con un poco de astucia, puedes marcar.", 4, 3, true, kNoAnswers},
    {5 / 22.0, "Ocasión de gol", kScoringText, 5, 2, true, kNoAnswers},
    {6 / 22.0, "Gran centro", kCrossText, 6, 2, true, kNoAnswers},
    {7 / 22.0, "Espacio libre para tirar", "Intentas un disparo potente. ¡Ahora todo depende del momento justo!", 7, 0, true,
     kNoAnswers},
    {8 / 22.0, "Espacio libre para tirar", "Intentas un disparo potente.", 7, 0, true, kNoAnswers},
    {9 / 22.0, "Avanzas en solitario", "¿Quieres seguir regateando o tirar desde media distancia?", 9, -1, false,
     AnswersAt(quindaro::Answers::Solo)},
    {10 / 22.0, "Contraataque rápido", kCounterText, 10, -1, false, AnswersAt(quindaro::Answers::Counter)},
    {11 / 22.0, "Contraataque rápido", kCounterText, 10, -1, false, AnswersAt(quindaro::Answers::Counter)},
    {12 / 22.0, "Gran centro", kCrossText, 6, 2, true, kNoAnswers},
    {13 / 22.0, "Tiro libre", kFreeKickText, 2, 4, true, kNoAnswers},
    {14 / 22.0, "Ocasión de gol", kScoringText, 5, 2, true, kNoAnswers},
    {15 / 22.0, "Balón alto dentro del área", kHighBallText, 11, -1, false, AnswersAt(quindaro::Answers::HighBall)},
    {16 / 22.0, "Balón alto dentro del área", kHighBallText, 11, -1, false, AnswersAt(quindaro::Answers::HighBall)},
    {17 / 22.0, "Buena ocasión para marcar desde la frontal del área", "¡Tienes que disparar!", 7, 0, true,
     kNoAnswers},
    {18 / 22.0, "Le ganas la espalda a un defensa por la banda", kWingText, 18, -1, false, AnswersAt(quindaro::Answers::Wing)},
    {19 / 22.0, "Le ganas la espalda a un defensa por la banda", kWingText, 18, -1, false, AnswersAt(quindaro::Answers::Wing)},
    {20 / 22.0, "Saque de banda cerca del área",
     "Saltas para cabecear. Ahora todo depende del momento justo y de tu instinto.", 20, 2, true, kNoAnswers},
    {21 / 22.0, "El rival intenta dejarte en fuera de juego", "Con un poco de astucia, puedes aprovechar la situación.", 21, -1,
     false, AnswersAt(quindaro::Answers::Offside)},
    {0.98, "Falta cerca del área", "La defensa aún no ha formado la barrera. ¿Sacas rápido o con calma?", 22, -1, false,
     AnswersAt(quindaro::Answers::QuickFreeKick)},
};

}  // namespace chance_testing
