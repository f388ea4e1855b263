#pragma once
// The chance's sentence tables: the skills' captions, the answer
// pairs, the situations a chance opens with, and the texts of the choices
// (the runs, the passes and the dashes). The chance engine and its screen
// read them here.

#include "state/skill.h"
#include "training/skills.h"

namespace quindaro {

// Dribble or run past the defence, or the long shot.
struct RunTable {
    double drawTimes;     // factor = round(drawTimes × r + 1)
    int needs;            // the speed score must exceed it
    const char* success;
    bool lightsTheStand;  // fans and coach + 1
    int gain;
    const char* failure;
    const char* longShotTitle;
};

// The pass: the skill times round(2r + 1) must exceed `needs`; then the
// team-mate scores when round(1.4 r') >= 1.
struct PassTable {
    int skill;
    int needs;
    const char* tooFar;
    const char* tooFarVerdict;
    bool fansAngry;  // otherwise the coach is
    const char* good;
    const char* teammateScores;
    const char* outcome;  // the match screen's line
    const char* teammateMisses;
};

// The run: a score from the skills and draws against a target, then the
// keeper, who saves when the draw is at most 0.6.
struct DashTable {
    const char* title;
    const char* text;
    int needs;  // the score must reach it
    const char* caught;
    const char* caughtVerdict;
    bool losesSpeed;  // otherwise the coach is angry
    const char* past;
    const char* keeperSaves;
    bool keeperAtZone0;  // otherwise the keeper takes the ball
    const char* goal;
};

namespace chance_tables {

// The tables keep skills as their rows: the tests count a table's fields,
// and they count plain values only.
inline constexpr int kShotPowerSkill = SkillIndex(Skill::ShotPower), kClevernessSkill = SkillIndex(Skill::Cleverness);

inline constexpr const char* kSkillCaptions[7] = {"Potencia de disparo", "Velocidad",        "Instinto de gol",
                                                  "Astucia",             "Tiro libre/penalti", "Estado físico",
                                                  "Total"};

// The answer pairs: captions and the top of their buttons. Both buttons
// stand side by side in the answers' panel (104..564 x 398..456).
struct PairPlace {
    const char* first;
    const char* second;
    int top;
};
// Per pair (solo, counter, high ball, wing, offside, quick free kick, keeper).
inline constexpr PairPlace kPairs[7] = {
    {"Regatear a la defensa", "Tirar desde media distancia", 6150},
    {"Correr hacia la portería", "Tirar desde media distancia", 6150},
    {"Rematar de chilena", "Cabecear", 6180},
    {"Irse solo", "Centrar", 6240},
    {"Dar un pase picado", "Hacer un regate", 6315},
    {"Sacar rápido", "Sacar con calma", 6210},
    {"Regatear al portero", "Tirar", 6150},
};

// What a situation offers beside its title and text.
enum class Offer { None, ShotKinds, FoolTheKeeper, NoTick, Dive, Solo, Counter, HighBall, Wing, Offside, QuickFreeKick };

struct Situation {
    const char* title;
    const char* text;
    int code;      // the situation code
    int redSkill;  // the row of the skill that counts, -1 for none
    Offer offer;
};

inline constexpr const char* kFreeKickTitle = "Tiro libre";
inline constexpr const char* kFreeKickText = "Falta en una posición excelente: colocas el balón.";
inline constexpr const char* kScoringTitle = "Ocasión de gol";
inline constexpr const char* kScoringText =
    "Un tiro a puerta se desvía: ¡estás en la posición perfecta! Confía en tu instinto de gol.";
inline constexpr const char* kCrossTitle = "Gran centro";
inline constexpr const char* kCrossText = "Estás en la posición perfecta. Usa tu instinto de gol y marca.";
inline constexpr const char* kCounterTitle = "Contraataque rápido";
inline constexpr const char* kCounterText = "¿Quieres correr hacia la portería o tirar desde media distancia?";
inline constexpr const char* kHighBallTitle = "Balón alto dentro del área";
inline constexpr const char* kHighBallText = "¿Quieres intentar una chilena o cabecear?";
inline constexpr const char* kWingTitle = "Le ganas la espalda a un defensa por la banda";
inline constexpr const char* kWingText = "¿Quieres irte solo o dar un centro?";
inline constexpr const char* kOpenShotTitle = "Espacio libre para tirar";
inline constexpr const char* kPenaltyText = "Todo el estadio espera el penalti.";

// By the draw r = 0..22.
inline constexpr Situation kSituations[23] = {
    {"Saque de puerta interceptado", "El estadio tiembla: la grada espera un tiro picado.", 0, 0, Offer::ShotKinds},
    {"Penalti", kPenaltyText, 1, 4, Offer::FoolTheKeeper},
    {kFreeKickTitle, kFreeKickText, 2, 4, Offer::NoTick},
    {"Saque de esquina", "Sacan de esquina y un defensa te empuja.", 3, 2, Offer::Dive},
    {"Dejas atrás al portero", "Con un poco de astucia, puedes marcar.", 4, 3, Offer::None},
    {kScoringTitle, kScoringText, 5, 2, Offer::None},
    {kCrossTitle, kCrossText, 6, 2, Offer::None},
    {kOpenShotTitle, "Intentas un disparo potente. ¡Ahora todo depende del momento justo!", 7, 0, Offer::None},
    {kOpenShotTitle, "Intentas un disparo potente.", 7, 0, Offer::None},
    {"Avanzas en solitario", "¿Quieres seguir regateando o tirar desde media distancia?", 9, -1, Offer::Solo},
    {kCounterTitle, kCounterText, 10, -1, Offer::Counter},
    {kCounterTitle, kCounterText, 10, -1, Offer::Counter},
    {kCrossTitle, kCrossText, 6, 2, Offer::None},
    {kFreeKickTitle, kFreeKickText, 2, 4, Offer::NoTick},
    {kScoringTitle, kScoringText, 5, 2, Offer::None},
    {kHighBallTitle, kHighBallText, 11, -1, Offer::HighBall},
    {kHighBallTitle, kHighBallText, 11, -1, Offer::HighBall},
    {"Buena ocasión para marcar desde la frontal del área", "¡Tienes que disparar!", 7, 0, Offer::None},
    {kWingTitle, kWingText, 18, -1, Offer::Wing},
    {kWingTitle, kWingText, 18, -1, Offer::Wing},
    {"Saque de banda cerca del área",
     "Saltas para cabecear. Ahora todo depende del momento justo y de tu instinto.", 20, 2, Offer::None},
    {"El rival intenta dejarte en fuera de juego", "Con un poco de astucia, puedes aprovechar la situación.", 21, -1,
     Offer::Offside},
    {"Falta cerca del área", "La defensa aún no ha formado la barrera. ¿Sacas rápido o con calma?", 22, -1, Offer::QuickFreeKick},
};
inline constexpr const char* kDivePenaltyTitle = "Penalti (después de tirarte)";

inline constexpr RunTable kRunningAlone{1.0, 40,
                                        "¡Te vas de toda la defensa! La afición y el entrenador se emocionan.", true, 2,
                                        "¡Gran entrada del defensa!",
                                        "¡Espacio para tirar desde media distancia tras tu escapada!"};
inline constexpr RunTable kQuickCounter{2.0, 45, "Vas más rápido con el balón que la defensa sin él.", false, 1,
                                        "¡Un defensa te alcanza y te quita el balón!",
                                        "Espacio para tirar desde media distancia: ¡dispara!"};

inline constexpr PassTable kCross{kShotPowerSkill, 70, "¡El centro se va fuera!", "Al entrenador no le convence tu centro.",
                                  false, "¡Gran centro!", "Tu compañero la mete de cabeza. ¡Gooool!",
                                  "¡Gol tras tu centro!", "Tu compañero no consigue rematar tu centro."};
inline constexpr PassTable kChipPass{kClevernessSkill, 60, "Tu pase es demasiado largo. El portero se queda con el balón.",
                                     "La afición se enfada.", true, "Excelente pase picado.",
                                     "Tu compañero marca. ¡Gooool!", "¡Gol tras tu pase!",
                                     "Tu compañero desperdicia la ocasión."};
inline constexpr DashTable kBreakaway{"Te vas por la banda", "Entras en el área por la banda.", 72,
                                      "Un defensa te derriba.", "El entrenador se enfada: tenías que haber pasado el balón.",
                                      false, "Te quitas de encima al defensa; aún te queda el portero.",
                                      "El portero evita el gol con unos reflejos excelentes.", true,
                                      "El portero no tiene nada que hacer. ¡Qué gol!"};
inline constexpr DashTable kDribble{"Superas la trampa del fuera de juego", "Arrancas a toda velocidad.", 120,
                                    "Los rivales no caen en tus fintas y te alcanzan.",
                                    "Tenías que haber pasado el balón.", true,
                                    "Eres demasiado rápido para la defensa. Solo te queda el portero.",
                                    "El portero cierra el ángulo y salva la situación.", false,
                                    "El portero no tiene nada que hacer. ¡Goool!"};

}  // namespace chance_tables

}  // namespace quindaro
