#pragma once
// The shots as data: for each shot situation, the tests a released shot
// must pass on its way to goal, in the order they are drawn, what each
// failure costs, and what the goal brings. The chance engine runs a row
// (ChanceEngine::Resolve); the rows are the whole difference between
// the shots.

#include <array>
#include <optional>

#include "chance/situation_codes.h"
#include "state/skill.h"

namespace quindaro {

namespace shot {

// A row's place for a skill that it leaves empty.
inline constexpr std::nullopt_t kNoSkill = std::nullopt;

// The result lines of the screen, top to bottom.
enum class Line { A, B, C };  // the first and second result lines, the verdict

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
    std::optional<Skill> skill = kNoSkill;  // falls by one; with `alsoSkill`, both or neither
    std::optional<Skill> alsoSkill = kNoSkill;
    SkillFloor floor = SkillFloor::Above10;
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
    Skill skill;
    double add;
    std::optional<Skill> alsoSkill;
    double alsoAdd;
    int weight;
    int needed;
};

struct Gain {
    std::optional<Skill> skill = kNoSkill;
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
    int code;            // the situation code
    bool chip;           // code 0 only: the chip, otherwise the normal shot
    Opening opening;
    std::optional<Skill> highlight;  // the skill turned red first, or kNoSkill
    const char* firstLine;  // the first result line before the steps, or nullptr
    bool scoreDrawnFirst;   // the score is drawn before the steps
    Score score;
    std::array<Step, 4> steps;
    const char* goalLine;   // the verdict on a goal; nullptr when the last step wrote it
    Rating rating;
    std::array<Gain, 2> gains;
};

namespace detail {
using F = SkillFloor;
inline constexpr const char* kKeeperHasIt = "El portero atrapa el balón.";
inline constexpr const char* kKeeperBeaten = "El portero está vencido.";
inline constexpr const char* kKeeperJumpsAndSaves = "El portero salta y detiene el balón.";
inline constexpr const char* kWide = "El balón se va fuera.";
inline constexpr const char* kGrazes = "El balón sale rozando el palo.";
inline constexpr const char* kHeader = "¡Gran cabezazo a portería!";
inline constexpr const char* kClearedOffTheLine = " Un defensa lo saca bajo palos.";

// The keeper holds when round(draw + add) is 1 or more.
constexpr Step Keeper(double add, const char* holds, const char* beaten, Skill skill)
{
    return Step{Test::Round, Line::B, false, beaten, holds, Loss{skill, kNoSkill, F::Above10, Picture::Zone}, add, false};
}
// The score falls short: the miss.
constexpr Step Aim(const char* onTarget, const char* miss, Skill skill, std::optional<Skill> alsoSkill = kNoSkill, F floor = F::Above10)
{
    return Step{Test::Score, Line::C, false, onTarget, miss, Loss{skill, alsoSkill, floor, Picture::Miss}};
}
// A defender on the line clears it unless round(draw + 0.2) is 1 or more.
constexpr Step DefenderOnLine(const char* goal, Skill skill)
{
    return Step{Test::Round, Line::C, true, goal, kClearedOffTheLine, Loss{skill}, 0.2, true};
}
}  // namespace detail

inline constexpr std::array<Row, 10> kRows{{
    // The saved goal kick, chipped: the power decides whether it flies over.
    {situation::kGoalKick, true, Opening::GoalKick, kNoSkill, nullptr, false, {Skill::Cleverness, 1.0, kNoSkill, 0, 0, 30},
     {{Step{Test::Deviation, Line::A, false, "El balón vuela sobre el portero.", detail::kKeeperHasIt,
            Loss{Skill::Cleverness, kNoSkill, detail::F::Above10, Picture::Zone}, 0, true, 4},
       detail::Aim(nullptr, detail::kWide, Skill::Cleverness)}},
     "El balón entra en la portería y la afición grita: ¡Gooooool!", Rating::Fans, {{{Skill::Cleverness, 2, 90}}}},
    // The saved goal kick, shot.
    {situation::kGoalKick, false, Opening::GoalKick, kNoSkill, "¡Disparas a puerta!", false,
     {Skill::ShotPower, 0.5, kNoSkill, 0, 3, 30},
     {{detail::Keeper(0, detail::kKeeperHasIt, detail::kKeeperBeaten, Skill::Cleverness),
       detail::Aim(nullptr, "El balón se va fuera; tenías que haberlo picado.", Skill::ShotPower)}},
     "El balón entra en la portería (aunque con un tiro picado habría quedado más bonito). ¡Goool!", Rating::None,
     {{{Skill::ShotPower, 1, 80}}}},
    {situation::kPenalty, false, Opening::Penalty, Skill::SetPieces, nullptr, false, {Skill::SetPieces, 0.6, kNoSkill, 0, 3, 30},
     {{Step{Test::Keeper, Line::B, false, detail::kKeeperBeaten, "El portero para el penalti.",
            Loss{Skill::SetPieces, kNoSkill, detail::F::Above10, Picture::Zone}, 0, true, 0, 0.7},
       detail::Aim(nullptr, detail::kWide, Skill::SetPieces)}},
     "El balón entra en la portería. ¡Gooool!", Rating::None, {{{Skill::SetPieces, 2, 90}}}},
    {situation::kFreeKick, false, Opening::Plain, kNoSkill, nullptr, false, {Skill::SetPieces, 1.0, kNoSkill, 0, 4, 45},
     {{Step{Test::Round, Line::A, false, "¡El balón pasa por encima de la barrera!", "El balón da en la barrera.",
            Loss{Skill::SetPieces}, 0.4, true},
       detail::Keeper(0.2, detail::kKeeperJumpsAndSaves, detail::kKeeperBeaten, Skill::SetPieces),
       detail::Aim(nullptr, detail::kWide, Skill::SetPieces)}},
     "El balón entra en la portería. ¡Gooool!", Rating::None, {{{Skill::SetPieces, 2, 90}}}},
    // Set pieces and instinct together; on a miss both fall, or neither.
    {situation::kCornerHeader, false, Opening::Corner, Skill::Instinct, detail::kHeader, false,
     {Skill::SetPieces, 0.5, Skill::Instinct, 0.5, 3, 40},
     {{detail::Keeper(0, detail::kKeeperHasIt, detail::kKeeperBeaten, Skill::Instinct),
       detail::Aim(nullptr, "El balón pasa cerca del poste: ¡qué lástima!", Skill::Instinct, Skill::SetPieces)}},
     "El balón entra en la portería: ¡excelente gol!", Rating::None, {{{Skill::SetPieces, 1, 90}, {Skill::Instinct, 1, 90}}}},
    // The score is drawn before the keeper's recovery.
    {situation::kRoundTheKeeper, false, Opening::Plain, Skill::Cleverness, nullptr, true,
     {Skill::Cleverness, 1.0, kNoSkill, 0, 3, 45},
     {{Step{Test::Round, Line::C, false, nullptr, "El portero corrige su error y te quita el balón de los pies.",
            Loss{Skill::Cleverness, kNoSkill, detail::F::AtLeast10, Picture::Taken}, 0.2, true},
       detail::Aim(nullptr, "El balón pasa junto al poste. ¿Cómo has podido fallar esa ocasión?", Skill::Cleverness,
                   kNoSkill, detail::F::AtLeast10)}},
     "¡Claro que es gol! ¡Goooool!", Rating::None, {{{Skill::Cleverness, 2, 90}}}},
    // The shot alone before the keeper.
    {situation::kShotOnGoal, false, Opening::Plain, Skill::Instinct, nullptr, false, {Skill::Instinct, 1.0, kNoSkill, 0, 3, 30},
     {{detail::Keeper(0, "El portero es rápido y atrapa el balón.", "El portero no tiene nada que hacer.", Skill::Instinct),
       detail::Aim("El balón entra en la portería: eres un verdadero goleador. ¡Gooool!",
                   "El balón se va por encima de la portería; esta tenías que haberla marcado.", Skill::Instinct)}},
     nullptr, Rating::None, {{{Skill::Instinct, 2, 90}}}},
    {situation::kCrossHeader, false, Opening::Plain, kNoSkill, detail::kHeader, false,
     {Skill::Instinct, 0.5, kNoSkill, 0, 3, 25},
     {{detail::Keeper(0, detail::kKeeperJumpsAndSaves, "El portero salta, pero no llega.", Skill::Instinct),
       detail::Aim("El balón vuela en dirección a la portería.", detail::kGrazes, Skill::Instinct),
       detail::DefenderOnLine(" ¡Goool!", Skill::Instinct)}},
     nullptr, Rating::None, {{{Skill::Instinct, 1, 90}}}},
    // A mis-kick past the power's limit; the defence, then the keeper.
    {situation::kForcedLongShot, false, Opening::ForcedShot, Skill::ShotPower, nullptr, false,
     {Skill::ShotPower, 1.0, kNoSkill, 0, 3, 30},
     {{Step{Test::Deviation, Line::A, false, "¡Magnífico tiro!", "Le pegas mal y el tiro sale mordido. La afición se burla de ti.",
            Loss{Skill::ShotPower, kNoSkill, detail::F::Above5, Picture::None, true}, 0, true, 6},
       Step{Test::Round, Line::B, false, "El balón va hacia la portería.", "La defensa detiene tu tiro.",
            Loss{Skill::ShotPower}, 0.2, true},
       Step{Test::Round, Line::B, true, " El portero no tiene nada que hacer.",
            " El portero lo atrapa. Mala suerte.",
            Loss{Skill::ShotPower, kNoSkill, detail::F::Above10, Picture::Zone}, 0.1, false},
       detail::Aim(nullptr, "El balón se va rozando el poste. ¡Por un pelo!", Skill::ShotPower)}},
     "El balón entra en la portería y el entrenador se emociona. ¡Goool!", Rating::Coach, {{{Skill::ShotPower, 1, 90}}}},
    {situation::kThrowInHeader, false, Opening::Plain, kNoSkill, "Cabeceas hacia la portería.", false,
     {Skill::Instinct, 0.5, kNoSkill, 0, 4, 40},
     {{detail::Keeper(0.1, "El portero para el balón sin problemas.", "El portero no reacciona.", Skill::Instinct),
       detail::Aim("El balón vuela hacia la portería.", detail::kGrazes, Skill::Instinct),
       detail::DefenderOnLine(" Precioso cabezazo. ¡Gooool!", Skill::Instinct)}},
     nullptr, Rating::None, {{{Skill::Instinct, 1, 90}}}},
}};

}  // namespace shot

}  // namespace quindaro
