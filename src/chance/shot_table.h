#pragma once
// The shots as data: for each shot situation, the tests a released shot
// must pass on its way to goal, in the order they are drawn, what each
// failure costs, and what the goal brings. ChanceScreen::ResolveShot runs
// a row; the rows are the whole difference between the shots.

#include <array>

#include "chance/chance_screen.h"

namespace quindaro {

namespace shot {

inline constexpr int kShotPower = 0, kInstinct = 2, kCleverness = 3, kSetPieces = 4;
inline constexpr int kNoSkill = -1;
inline constexpr int kMisKickSound = 16;

// The result lines of the screen, top to bottom.
enum class Line { A, B, C };  // erga, ergb, ergc

// What a step tests.
enum class Test {
    None,       // the end of the row's steps
    Deviation,  // the power lies within `limit` of the optimum; no draw
    Round,      // round(draw + add) is 1 or more when `passOnOne`, 0 otherwise
    Keeper,     // draw < `below`; a fooled keeper lets the shot pass without a draw
    Score,      // the row's score reaches its `needed`
};

// What a failed step leaves on the screen besides its line.
enum class Picture { None, Zone, Miss, Taken };  // the keeper at the zone, the miss, the keeper takes it

struct Loss {
    int skill = kNoSkill;             // falls by one; with `alsoSkill`, both or neither
    int alsoSkill = kNoSkill;
    ChanceScreen::Floor floor = ChanceScreen::Floor::Above10;
    Picture picture = Picture::None;
    bool misKick = false;             // the mis-kick sound, and the fans may boo: round(draw + 0.35) < 1
};

struct Step {
    Test test = Test::None;
    Line line = Line::A;
    bool appends = false;      // the texts follow the line's text
    const char* passed = nullptr;
    const char* failed = nullptr;
    Loss loss{};
    double add = 0;            // Round
    bool passOnOne = true;     // Round
    int limit = 0;             // Deviation
    double below = 0;          // Keeper
};

// A skill times round(draw + add), truncated; two such, drawn in order,
// are summed; less weight points per point of the power's deviation.
struct Score {
    int skill;
    double add;
    int alsoSkill;
    double alsoAdd;
    int weight;
    int needed;
};

struct Gain {
    int skill = kNoSkill;
    int amount = 0;
    int ceiling = 90;
};

// A rating the goal moves up by one.
enum class Rating { None, Fans, Coach };

// How the row opens before its steps.
enum class Opening {
    Plain,
    GoalKick,     // the shot kinds hide
    Penalty,      // "Continuar" is enabled; a chosen trick may fool the keeper
    Corner,       // a chosen dive is judged instead of the header
    ForcedShot,   // the two answers hide
};

struct Row {
    int code;            // the situation (wasi)
    bool chip;           // code 0 only: the chip, otherwise the normal shot
    Opening opening;
    int highlight;       // the skill turned red first, or kNoSkill
    const char* firstLine;  // erga before the steps, or nullptr
    bool scoreDrawnFirst;   // the score is drawn before the steps
    Score score;
    std::array<Step, 4> steps;
    const char* goalLine;   // ergc on a goal; nullptr when the last step wrote it
    Rating rating;
    std::array<Gain, 2> gains;
};

namespace detail {
using F = ChanceScreen::Floor;
inline constexpr const char* kKeeperHasIt = "El portero tiene el balón.";
inline constexpr const char* kKeeperBeaten = "El portero está vencido.";
inline constexpr const char* kKeeperJumpsAndSaves = "El portero salta y detiene el balón.";
inline constexpr const char* kWide = "El balón se va fuera.";
inline constexpr const char* kGrazes = "El balón roza la portería.";
inline constexpr const char* kHeader = "¡Gran cabezazo a portería!";
inline constexpr const char* kClearedOffTheLine = " Un defensa lo saca bajo palos.";

// The keeper holds when round(draw + add) is 1 or more.
constexpr Step Keeper(double add, const char* holds, const char* beaten, int skill)
{
    return Step{Test::Round, Line::B, false, beaten, holds, Loss{skill, kNoSkill, F::Above10, Picture::Zone}, add, false};
}
// The score falls short: the miss.
constexpr Step Aim(const char* onTarget, const char* miss, int skill, int alsoSkill = kNoSkill, F floor = F::Above10)
{
    return Step{Test::Score, Line::C, false, onTarget, miss, Loss{skill, alsoSkill, floor, Picture::Miss}};
}
// A defender on the line clears it unless round(draw + 0.2) is 1 or more.
constexpr Step DefenderOnLine(const char* goal, int skill)
{
    return Step{Test::Round, Line::C, true, goal, kClearedOffTheLine, Loss{skill}, 0.2, true};
}
}  // namespace detail

inline constexpr std::array<Row, 10> kRows{{
    // The saved goal kick, chipped: the power decides whether it flies over.
    {situation::kGoalKick, true, Opening::GoalKick, kNoSkill, nullptr, false, {kCleverness, 1.0, kNoSkill, 0, 0, 30},
     {{Step{Test::Deviation, Line::A, false, "El balón vuela sobre el portero.", detail::kKeeperHasIt,
            Loss{kCleverness, kNoSkill, detail::F::Above10, Picture::Zone}, 0, true, 4},
       detail::Aim(nullptr, detail::kWide, kCleverness)}},
     "El balón entra en la portería y la afición grita: ¡Gooooool!", Rating::Fans, {{{kCleverness, 2, 90}}}},
    // The saved goal kick, shot.
    {situation::kGoalKick, false, Opening::GoalKick, kNoSkill, "¡Disparas a puerta!", false,
     {kShotPower, 0.5, kNoSkill, 0, 3, 30},
     {{detail::Keeper(0, detail::kKeeperHasIt, detail::kKeeperBeaten, kCleverness),
       detail::Aim(nullptr, "El balón se va fuera; tenías que haberla picado.", kShotPower)}},
     "El balón entra en la portería (aunque un tiro picado se habría visto mejor). ¡Goool!", Rating::None,
     {{{kShotPower, 1, 80}}}},
    {situation::kPenalty, false, Opening::Penalty, kSetPieces, nullptr, false, {kSetPieces, 0.6, kNoSkill, 0, 3, 30},
     {{Step{Test::Keeper, Line::B, false, detail::kKeeperBeaten, detail::kKeeperHasIt,
            Loss{kSetPieces, kNoSkill, detail::F::Above10, Picture::Zone}, 0, true, 0, 0.7},
       detail::Aim(nullptr, detail::kWide, kSetPieces)}},
     "El balón entra en la portería. ¡Gooool!", Rating::None, {{{kSetPieces, 2, 90}}}},
    {situation::kFreeKick, false, Opening::Plain, kNoSkill, nullptr, false, {kSetPieces, 1.0, kNoSkill, 0, 4, 45},
     {{Step{Test::Round, Line::A, false, "¡El balón pasa por encima de la barrera!", "El balón da en la barrera.",
            Loss{kSetPieces}, 0.4, true},
       detail::Keeper(0.2, detail::kKeeperJumpsAndSaves, detail::kKeeperBeaten, kSetPieces),
       detail::Aim(nullptr, detail::kWide, kSetPieces)}},
     "El balón entra en la portería. ¡Gooool!", Rating::None, {{{kSetPieces, 2, 90}}}},
    // Set pieces and instinct together; on a miss both fall, or neither.
    {situation::kCornerHeader, false, Opening::Corner, kInstinct, detail::kHeader, false,
     {kSetPieces, 0.5, kInstinct, 0.5, 3, 40},
     {{detail::Keeper(0, detail::kKeeperHasIt, detail::kKeeperBeaten, kInstinct),
       detail::Aim(nullptr, "El balón pasa cerca del poste: ¡qué lástima!", kInstinct, kSetPieces)}},
     "El balón entra en la portería: ¡excelente gol!", Rating::None, {{{kSetPieces, 1, 90}, {kInstinct, 1, 90}}}},
    // The score is drawn before the keeper's recovery.
    {situation::kRoundTheKeeper, false, Opening::Plain, kCleverness, nullptr, true,
     {kCleverness, 1.0, kNoSkill, 0, 3, 45},
     {{Step{Test::Round, Line::C, false, nullptr, "El portero corrige su error y te quita el balón del pie.",
            Loss{kCleverness, kNoSkill, detail::F::AtLeast10, Picture::Taken}, 0.2, true},
       detail::Aim(nullptr, "El balón pasa junto al poste. ¿Cómo has podido fallar esa ocasión?", kCleverness,
                   kNoSkill, detail::F::AtLeast10)}},
     "¡Claro que es gol! ¡Goooool!", Rating::None, {{{kCleverness, 2, 90}}}},
    // The shot alone before the keeper.
    {situation::kShotOnGoal, false, Opening::Plain, kInstinct, nullptr, false, {kInstinct, 1.0, kNoSkill, 0, 3, 30},
     {{detail::Keeper(0, "El portero es rápido y atrapa el balón.", "El portero no tiene nada que hacer.", kInstinct),
       detail::Aim("El balón entra en la portería: eres un verdadero goleador. ¡Gooool!",
                   "El balón se va por encima de la portería; esta tenías que haberla marcado.", kInstinct)}},
     nullptr, Rating::None, {{{kInstinct, 2, 90}}}},
    {situation::kCrossHeader, false, Opening::Plain, kNoSkill, detail::kHeader, false,
     {kInstinct, 0.5, kNoSkill, 0, 3, 25},
     {{detail::Keeper(0, detail::kKeeperJumpsAndSaves, "El portero salta, pero no llega.", kInstinct),
       detail::Aim("El balón vuela en dirección a la portería.", detail::kGrazes, kInstinct),
       detail::DefenderOnLine(" ¡Goool!", kInstinct)}},
     nullptr, Rating::None, {{{kInstinct, 1, 90}}}},
    // A mis-kick past the power's limit; the defence, then the keeper.
    {situation::kForcedLongShot, false, Opening::ForcedShot, kShotPower, nullptr, false,
     {kShotPower, 1.0, kNoSkill, 0, 3, 30},
     {{Step{Test::Deviation, Line::A, false, "¡Magnífico tiro!", "Le das al césped. La afición se burla de ti.",
            Loss{kShotPower, kNoSkill, detail::F::Above5, Picture::None, true}, 0, true, 6},
       Step{Test::Round, Line::B, false, "El balón se acerca a la portería.", "La defensa detiene tu tiro.",
            Loss{kShotPower}, 0.2, true},
       Step{Test::Round, Line::B, true, " El portero no tiene nada que hacer.",
            " El portero tiene el balón. Mala suerte.",
            Loss{kShotPower, kNoSkill, detail::F::Above10, Picture::Zone}, 0.1, false},
       detail::Aim(nullptr, "El balón se va rozando el poste. ¡Por un pelo!", kShotPower)}},
     "El balón entra en la portería y el entrenador se emociona. ¡Goool!", Rating::Coach, {{{kShotPower, 1, 90}}}},
    {situation::kThrowInHeader, false, Opening::Plain, kNoSkill, "Cabeceas hacia la portería.", false,
     {kInstinct, 0.5, kNoSkill, 0, 4, 40},
     {{detail::Keeper(0.1, "El portero para el balón sin problemas.", "El portero no reacciona.", kInstinct),
       detail::Aim("El balón vuela hacia la portería.", detail::kGrazes, kInstinct),
       detail::DefenderOnLine(" Precioso cabezazo. ¡Gooool!", kInstinct)}},
     nullptr, Rating::None, {{{kInstinct, 1, 90}}}},
}};

}  // namespace shot

}  // namespace quindaro
