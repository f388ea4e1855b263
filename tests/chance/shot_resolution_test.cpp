// Every shot situation decided from skills, power and scripted draws: the
// result lines, the picture, the booking and the skills that move.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/error.h"

#include "chance/chance_engine.h"
#include "game/settings.h"
#include "state/match_week.h"
#include "state/record.h"
#include "state/skill.h"
#include "lost_shots.h"
#include "support/match_rig.h"
#include "training/skills.h"

using testing_support::ChanceRig;
using quindaro::ChancePicture;
using quindaro::ChanceText;
using quindaro::Skill;
using quindaro::SkillMark;
using namespace shot_testing;

namespace {

// The picture a case expects once the shot is decided. Play turns each value into checks on five
// pictures at once; None and Miss both expect the keeper at rest, and they differ only in whether
// the Miss picture shows.
enum class Pic { None, Goal, Miss, Zone, Takes };

// These result lines are shared by several tables below and are compared character for character
// with the screen's text. A change of wording in the engine must be made here too.
constexpr const char* kKeeperHasIt = "El portero atrapa el balón.";
constexpr const char* kPenaltySaved = "El portero para el penalti.";
constexpr const char* kBeaten = "El portero está vencido.";
constexpr const char* kHeader = "¡Gran cabezazo a portería!";
constexpr const char* kCrossBeaten = "El portero salta, pero no llega.";

// One row of a resolution table. Play runs each row on a fresh rig, so no row can see the skills,
// fans or goals that another row left behind.
struct Case {
    const char* name;
    int row;                          // the situation row that opens the chance
    // Shoot reads this before the press. Normal calls ChooseShotKind with false and Trick calls
    // TickFoolTheKeeper with true. The other kinds make neither call and shoot with whatever the
    // opened row leaves chosen.
    Kind kind;
    std::array<int, 6> skills;        // shot power, speed, instinct, cleverness, set pieces, fitness
    double seconds;                   // the hold: 0.25 is the optimal power
    std::vector<double> draws;        // every draw of the shot, in order
    const char* firstResult;                 // "" when not written
    const char* secondResult;
    // The final line; "" when the shot ends earlier, as when the keeper holds or the ball hits the
    // wall.
    const char* verdict;
    Pic pic;
    // D fills index 6 with the sum of the skill deltas, so a row never states the total's change
    // by hand.
    std::array<int, 7> skillDelta;    // the total last
    // Play sets the fans to 0 before the shot, so this is also the expected final value.
    int fansDelta;
    // Play starts the coach at 20 and expects 20 plus this.
    int coachDelta;
};

// The six skills in the order given above Case. They sum to 280, but Play sums each row's own
// skills, so overriding one through With changes the expected total with it.
constexpr std::array<int, 6> kBase = {40, 50, 60, 30, 45, 55};

// Copies kBase and overrides one position, or two when j is given; j at -1 leaves the second
// alone. For example, With(3, 45) gives {40, 50, 60, 45, 45, 55}.
std::array<int, 6> With(int i, int v, int j = -1, int w = 0)
{
    auto s = kBase;
    s[static_cast<std::size_t>(i)] = v;
    if (j >= 0) s[static_cast<std::size_t>(j)] = w;
    return s;
}

// No skill and no total moves, as for a skill already at its floor or its ceiling.
const std::array<int, 7> kNone{};
// Builds the expected deltas with the total last. For example, D(4, -1) sets index 4 and index 6
// to -1. Two distinct skills each up by one give 2 in index 6.
std::array<int, 7> D(int i, int d, int j = -1, int e = 0)
{
    std::array<int, 7> a{};
    a[static_cast<std::size_t>(i)] = d;
    a[6] = d;
    if (j >= 0) {
        a[static_cast<std::size_t>(j)] = e;
        a[6] += e;
    }
    return a;
}

// How the chance screen marks a skill at the end: by the last mark the
// engine gave it (a skill it never marked stays greyed).
SkillMark LastMark(const ChanceRig& t, int i)
{
    SkillMark mark = SkillMark::Muted;
    // The marks are walked in the order the engine gave them. A later mark for the same skill
    // overwrites an earlier one, and SkillAt turns the index 0..5 into the skill being compared.
    for (const auto& [skill, m] : t.view.marks) {
        if (skill == quindaro::SkillAt(i)) mark = m;
    }
    return mark;
}

// Opens the situation row, chooses the shot kind or the trick, and shoots
// at zone 0 after a hold of `seconds` with the shot's draws.
void Shoot(ChanceRig& t, int row, Kind kind, double seconds, const std::vector<double>& draws)
{
    // Opening the row here means every call starts a new chance. TheDiveAtACorner instead uses the
    // rig's own shoot to take a second shot on the chance it already has open.
    t.open(row);
    if (kind == Kind::Normal) t.engine().ChooseShotKind(false);
    if (kind == Kind::Trick) t.engine().TickFoolTheKeeper(true);
    auto e = t.engine();
    // No input stamps on the press or the release, so the hold is timed on the rig's clock. A hold
    // of 0.25 s reads as power 25, 0.24 s as 24.
    e.Press(std::nullopt);
    t.advance(seconds);
    e.Tick();
    // The draws are queued only after the press and the tick, so a draw taken there would come out
    // of an empty queue rather than from the row's script. They are queued one at a time, in the
    // row's order.
    for (double d : draws) t.draws({d});
    // Zone 0 is always the target, which is why a held shot expects KeeperTopLeft.
    e.Release(0, std::nullopt);
}

void Play(const Case& c)
{
    ChanceRig t;
    auto& record = *t.career.record;
    // Fans at 0 and coach at 20 let the rows state plain deltas. The coach starts above 0, so a
    // row could also expect it to fall.
    record.fans = 0;
    record.coach = 20;
    int total = 0;  // before the shot
    // The six skills are planted and summed before the shot; the sum is the baseline for the total
    // at index 6.
    for (int i = 0; i < 6; ++i) {
        testing_support::PlantSkill(t.rules(), i, c.skills[static_cast<std::size_t>(i)]);
        total += c.skills[static_cast<std::size_t>(i)];
    }
    // Names the row in every failure below, since all the rows of a table run inside one test.
    SCOPED_TRACE(c.name);
    Shoot(t, c.row, c.kind, c.seconds, c.draws);

    // Zero left means the shot used every scripted draw, in order, and asked for no more. A draw
    // too many or too few fails here.
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    EXPECT_EQ(t.text(ChanceText::FirstResult), c.firstResult);
    EXPECT_EQ(t.text(ChanceText::SecondResult), c.secondResult);
    EXPECT_EQ(t.text(ChanceText::Verdict), c.verdict);
    // Exactly one of these five pictures is expected per Pic value. The exception is Miss, which
    // expects both the Miss picture and the keeper at rest.
    EXPECT_EQ(t.picture(ChancePicture::Goal), c.pic == Pic::Goal);
    EXPECT_EQ(t.picture(ChancePicture::Miss), c.pic == Pic::Miss);
    EXPECT_EQ(t.picture(ChancePicture::KeeperTopLeft), c.pic == Pic::Zone);  // zone 0's keeper
    EXPECT_EQ(t.picture(ChancePicture::KeeperHolds), c.pic == Pic::Takes);
    EXPECT_EQ(t.picture(ChancePicture::KeeperAtRest), c.pic == Pic::None || c.pic == Pic::Miss);
    // Only a goal counts toward the week's goals, and it counts one.
    EXPECT_EQ(t.career.week->playerGoals, c.pic == Pic::Goal ? 1 : 0);
    for (int i = 0; i < 7; ++i) {
        // Index 6 is the total, checked against the sum taken before the shot.
        const int before = i < 6 ? c.skills[static_cast<std::size_t>(i)] : total;
        const std::string want = std::to_string(before + c.skillDelta[static_cast<std::size_t>(i)]);
        EXPECT_EQ(testing_support::SkillText(t.rules(), i), want) << "skill " << i;
        // A skill that did not move is not required to be redrawn; a moved one must be.
        if (c.skillDelta[static_cast<std::size_t>(i)] != 0) {
            // the screen shows the moved value afresh
            EXPECT_TRUE(t.view.skillShown(quindaro::SkillAt(i))) << "skill " << i;
        }
    }
    EXPECT_EQ(std::to_string(record.fans), std::to_string(c.fansDelta));
    EXPECT_EQ(std::to_string(record.coach), std::to_string(20 + c.coachDelta));
    // Every resolved shot closes the zones, whether it scored, missed or was held.
    EXPECT_FALSE(t.state().zonesOpen);
}

TEST(ShotResolution, RoundTheKeeperAndGoalKick)
{
    constexpr const char* kGoal4 = "¡Claro que es gol! ¡Goooool!";
    constexpr const char* kWide4 = "El balón pasa junto al poste. ¿Cómo has podido fallar esa ocasión?";
    constexpr const char* kTaken = "El portero corrige su error y te quita el balón de los pies.";
    constexpr const char* kChipGoal = "El balón entra en la portería y la afición grita: ¡Gooooool!";
    constexpr const char* kOver = "El balón vuela sobre el portero.";
    constexpr const char* kShotGoal =
        "El balón entra en la portería (aunque con un tiro picado habría quedado más bonito). ¡Goool!";
    constexpr const char* kShotWide = "El balón se va fuera; tenías que haberlo picado.";
    // Row 4 scores at a score of 45: cleverness 23 doubled is 46, while 45 needs no doubling. At
    // power 24 the six-point cost leaves 23 short even with a draw that doubles nothing. A goal
    // adds 2 to cleverness and a loss takes 1, but 9 stays and 90 gains nothing. Chips at 22 and
    // 28 are held without a draw, and a chip needs cleverness 15 doubled. A chip that scores adds
    // one fan. A normal shot stops raising shot power at 80, and a normal shot that is held lowers
    // cleverness, not shot power.
    const Case cases[] = {
        {"4: cleverness 45 scores with factor 1", 4, Kind::Plain, With(CL, 45), 0.25, {0.1, 0.9}, "", "", kGoal4, Pic::Goal, D(CL, 2), 0, 0},
        {"4: cleverness 23 scores with factor 2", 4, Kind::Plain, With(CL, 23), 0.25, {0.5, 0.31}, "", "", kGoal4, Pic::Goal, D(CL, 2), 0, 0},
        {"4: power 24 costs 6", 4, Kind::Plain, With(CL, 23), 0.24, {0.5, 0.9}, "", "", kWide4, Pic::Miss, D(CL, -1), 0, 0},
        {"4: keeper recovers at 0.3", 4, Kind::Plain, With(CL, 45), 0.25, {0.9, 0.3}, "", "", kTaken, Pic::Takes, D(CL, -1), 0, 0},
        {"4: cleverness 10 still falls", 4, Kind::Plain, With(CL, 10), 0.25, {0.9, 0.3}, "", "", kTaken, Pic::Takes, D(CL, -1), 0, 0},
        {"4: cleverness 9 stays", 4, Kind::Plain, With(CL, 9), 0.25, {0.9, 0.3}, "", "", kTaken, Pic::Takes, kNone, 0, 0},
        {"4: cleverness 90 gains nothing", 4, Kind::Plain, With(CL, 90), 0.25, {0.1, 0.9}, "", "", kGoal4, Pic::Goal, kNone, 0, 0},
        {"chip at 27 flies over", 0, Kind::Chip, With(CL, 30), 0.27, {0.1}, kOver, "", kChipGoal, Pic::Goal, D(CL, 2), 1, 0},
        {"chip at 28 is held", 0, Kind::Chip, With(CL, 30), 0.28, {}, kKeeperHasIt, "", "", Pic::Zone, D(CL, -1), 0, 0},
        {"chip at 22 is held", 0, Kind::Chip, With(CL, 30), 0.22, {}, kKeeperHasIt, "", "", Pic::Zone, D(CL, -1), 0, 0},
        {"chip: cleverness 15 needs factor 2", 0, Kind::Chip, With(CL, 15), 0.25, {0.5}, kOver, "", kChipGoal, Pic::Goal, D(CL, 2), 1, 0},
        {"chip: cleverness 14 never", 0, Kind::Chip, With(CL, 14), 0.25, {0.9}, kOver, "", "El balón se va fuera.", Pic::Miss, D(CL, -1), 0, 0},
        {"normal: shot power 40 scores", 0, Kind::Normal, With(SP, 40), 0.25, {0.5, 0.3}, "¡Disparas a puerta!", kBeaten, kShotGoal, Pic::Goal, D(SP, 1), 0, 0},
        {"normal: power 23 costs 12", 0, Kind::Normal, With(SP, 40), 0.23, {0.5, 0.3}, "¡Disparas a puerta!", kBeaten, kShotWide, Pic::Miss, D(SP, -1), 0, 0},
        {"normal: a factor draw of 0", 0, Kind::Normal, With(SP, 40), 0.25, {0.5, 0.0}, "¡Disparas a puerta!", kBeaten, kShotWide, Pic::Miss, D(SP, -1), 0, 0},
        {"normal: held costs cleverness", 0, Kind::Normal, With(CL, 11), 0.25, {0.51}, "¡Disparas a puerta!", kKeeperHasIt, "", Pic::Zone, D(CL, -1), 0, 0},
        {"normal: shot power 80 is the ceiling", 0, Kind::Normal, With(SP, 80), 0.25, {0.1, 0.3}, "¡Disparas a puerta!", kBeaten, kShotGoal, Pic::Goal, kNone, 0, 0},
        {"normal: shot power 79 reaches it", 0, Kind::Normal, With(SP, 79), 0.25, {0.1, 0.3}, "¡Disparas a puerta!", kBeaten, kShotGoal, Pic::Goal, D(SP, 1), 0, 0},
    };
    // Each row builds its own rig inside Play.
    for (const auto& c : cases) Play(c);
}

TEST(ShotResolution, PenaltyAndFreeKick)
{
    constexpr const char* kIn = "El balón entra en la portería. ¡Gooool!";
    constexpr const char* kOverWall = "¡El balón pasa por encima de la barrera!";
    // A penalty beats the keeper below a first draw of 0.7 and scores at set pieces 30: 15 doubled
    // by a second draw of 0.9 reaches it, 29 undoubled does not. With the trick, a first draw of
    // 0.31 fools the keeper and 0.3 does not. A failed trick still faces the keeper on the next
    // draw, and with set pieces at 10 a held penalty lowers nothing. A free kick hits the wall at
    // a first draw of 0.1 and clears it at 0.11. It needs 45 after the keeper is beaten, and its
    // case at power 24 names a cost of 8.
    const Case cases[] = {
        {"penalty past the keeper", 1, Kind::Plain, With(SE, 45), 0.25, {0.69, 0.1}, "", kBeaten, kIn, Pic::Goal, D(SE, 2), 0, 0},
        {"penalty held at 0.7", 1, Kind::Plain, With(SE, 45), 0.25, {0.7}, "", kPenaltySaved, "", Pic::Zone, D(SE, -1), 0, 0},
        {"penalty: 29 needs factor 2", 1, Kind::Plain, With(SE, 29), 0.25, {0.1, 0.1}, "", kBeaten, "El balón se va fuera.", Pic::Miss, D(SE, -1), 0, 0},
        {"penalty: 15 with factor 2", 1, Kind::Plain, With(SE, 15), 0.25, {0.1, 0.9}, "", kBeaten, kIn, Pic::Goal, D(SE, 2), 0, 0},
        {"penalty: the keeper fooled", 1, Kind::Trick, With(SE, 45), 0.25, {0.31, 0.1}, "Engañas al portero.", kBeaten, kIn, Pic::Goal, D(SE, 2), 0, 0},
        {"penalty: the trick fails", 1, Kind::Trick, With(SE, 89), 0.25, {0.3, 0.1, 0.1}, "No consigues engañar al portero.", kBeaten, kIn, Pic::Goal, D(SE, 2), 0, 0},
        {"penalty: trick fails, keeper holds", 1, Kind::Trick, With(SE, 10), 0.25, {0.3, 0.8}, "No consigues engañar al portero.", kPenaltySaved, "", Pic::Zone, kNone, 0, 0},
        {"free kick into the wall", 2, Kind::Plain, With(SE, 45), 0.25, {0.1}, "El balón da en la barrera.", "", "", Pic::None, D(SE, -1), 0, 0},
        {"free kick saved", 2, Kind::Plain, With(SE, 45), 0.25, {0.11, 0.31}, kOverWall, "El portero salta y detiene el balón.", "", Pic::Zone, D(SE, -1), 0, 0},
        {"free kick: 45 scores", 2, Kind::Plain, With(SE, 45), 0.25, {0.5, 0.3, 0.1}, kOverWall, kBeaten, kIn, Pic::Goal, D(SE, 2), 0, 0},
        {"free kick: 44 misses", 2, Kind::Plain, With(SE, 44), 0.25, {0.5, 0.3, 0.1}, kOverWall, kBeaten, "El balón se va fuera.", Pic::Miss, D(SE, -1), 0, 0},
        {"free kick: 23 doubled at 0.5", 2, Kind::Plain, With(SE, 23), 0.25, {0.5, 0.3, 0.5}, kOverWall, kBeaten, kIn, Pic::Goal, D(SE, 2), 0, 0},
        {"free kick: power 24 costs 8", 2, Kind::Plain, With(SE, 52), 0.24, {0.5, 0.3, 0.1}, kOverWall, kBeaten, "El balón se va fuera.", Pic::Miss, D(SE, -1), 0, 0},
    };
    // As above, each row is played alone.
    for (const auto& c : cases) Play(c);
}

TEST(ShotResolution, Headers)
{
    constexpr const char* kCornerIn = "El balón entra en la portería: ¡excelente gol!";
    constexpr const char* kPost = "El balón pasa cerca del poste: ¡qué lástima!";
    constexpr const char* kThrow = "Cabeceas hacia la portería.";
    // At a corner, instinct and set pieces count together: 20 and 20 scores, 20 and 19 misses, and
    // both then fall. A miss with set pieces 10 and instinct 11 lowers neither. A cross needs
    // instinct 25 and a throw-in 40. Their third draw decides between a goal at 0.31 and a
    // clearance off the line at 0.3. A throw-in stops raising instinct at 90, but a goal from
    // alone adds 2 even from 89, ending at 91.
    const Case cases[] = {
        {"corner: 40 together scores", 3, Kind::Plain, With(IN, 20, SE, 20), 0.25, {0.5, 0.1, 0.1}, kHeader, kBeaten, kCornerIn, Pic::Goal, D(SE, 1, IN, 1), 0, 0},
        {"corner: 39 misses, both fall", 3, Kind::Plain, With(IN, 20, SE, 19), 0.25, {0.5, 0.1, 0.1}, kHeader, kBeaten, kPost, Pic::Miss, D(SE, -1, IN, -1), 0, 0},
        {"corner: miss with set pieces 10", 3, Kind::Plain, With(IN, 11, SE, 10), 0.25, {0.5, 0.1, 0.1}, kHeader, kBeaten, kPost, Pic::Miss, kNone, 0, 0},
        {"corner: a factor draw of 0", 3, Kind::Plain, With(IN, 60, SE, 45), 0.25, {0.5, 0.1, 0.0}, kHeader, kBeaten, kCornerIn, Pic::Goal, D(SE, 1, IN, 1), 0, 0},
        {"corner: set pieces at 90", 3, Kind::Plain, With(IN, 89, SE, 90), 0.25, {0.5, 0.1, 0.1}, kHeader, kBeaten, kCornerIn, Pic::Goal, D(IN, 1), 0, 0},
        {"corner: held", 3, Kind::Plain, With(IN, 60), 0.25, {0.51}, kHeader, kKeeperHasIt, "", Pic::Zone, D(IN, -1), 0, 0},
        {"cross: 25 reaches the line", 6, Kind::Plain, With(IN, 25), 0.25, {0.5, 0.1, 0.31}, kHeader, kCrossBeaten, "El balón vuela en dirección a la portería. ¡Goool!", Pic::Goal, D(IN, 1), 0, 0},
        {"cross: cleared on the line", 6, Kind::Plain, With(IN, 25), 0.25, {0.5, 0.1, 0.3}, kHeader, kCrossBeaten, "El balón vuela en dirección a la portería. Un defensa lo saca bajo palos.", Pic::None, D(IN, -1), 0, 0},
        {"cross: 24 grazes", 6, Kind::Plain, With(IN, 24), 0.25, {0.5, 0.1}, kHeader, kCrossBeaten, "El balón sale rozando el palo.", Pic::Miss, D(IN, -1), 0, 0},
        {"cross: held", 6, Kind::Plain, With(IN, 25), 0.25, {0.9}, kHeader, "El portero salta y detiene el balón.", "", Pic::Zone, D(IN, -1), 0, 0},
        {"throw-in: 40 and a goal", 20, Kind::Plain, With(IN, 40), 0.25, {0.4, 0.1, 0.31}, kThrow, "El portero no reacciona.", "El balón vuela hacia la portería. Precioso cabezazo. ¡Gooool!", Pic::Goal, D(IN, 1), 0, 0},
        {"throw-in: 39 grazes", 20, Kind::Plain, With(IN, 39), 0.25, {0.4, 0.1}, kThrow, "El portero no reacciona.", "El balón sale rozando el palo.", Pic::Miss, D(IN, -1), 0, 0},
        {"throw-in: 48 at power 26, cleared", 20, Kind::Plain, With(IN, 48), 0.26, {0.4, 0.1, 0.3}, kThrow, "El portero no reacciona.", "El balón vuela hacia la portería. Un defensa lo saca bajo palos.", Pic::None, D(IN, -1), 0, 0},
        {"throw-in: 47 at power 24", 20, Kind::Plain, With(IN, 47), 0.24, {0.4, 0.9}, kThrow, "El portero no reacciona.", "El balón sale rozando el palo.", Pic::Miss, D(IN, -1), 0, 0},
        {"throw-in: held", 20, Kind::Plain, With(IN, 10), 0.25, {0.41}, kThrow, "El portero para el balón sin problemas.", "", Pic::Zone, kNone, 0, 0},
        {"throw-in: instinct 90 stays", 20, Kind::Plain, With(IN, 90), 0.25, {0.4, 0.1, 0.9}, kThrow, "El portero no reacciona.", "El balón vuela hacia la portería. Precioso cabezazo. ¡Gooool!", Pic::Goal, kNone, 0, 0},
        {"throw-in: 89 ends at 90", 20, Kind::Plain, With(IN, 89), 0.25, {0.4, 0.1, 0.9}, kThrow, "El portero no reacciona.", "El balón vuela hacia la portería. Precioso cabezazo. ¡Gooool!", Pic::Goal, D(IN, 1), 0, 0},
        {"alone: 15 with factor 2", 5, Kind::Plain, With(IN, 15), 0.25, {0.5, 0.5}, "", "El portero no tiene nada que hacer.", "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!", Pic::Goal, D(IN, 2), 0, 0},
        {"alone: 15 with factor 1", 5, Kind::Plain, With(IN, 15), 0.25, {0.5, 0.4}, "", "El portero no tiene nada que hacer.", "El balón se va por encima de la portería; esta tenías que haberla marcado.", Pic::Miss, D(IN, -1), 0, 0},
        {"alone: held", 5, Kind::Plain, With(IN, 60), 0.25, {0.51}, "", "El portero es rápido y atrapa el balón.", "", Pic::Zone, D(IN, -1), 0, 0},
        {"alone: 89 ends at 91", 5, Kind::Plain, With(IN, 89), 0.25, {0.1, 0.1}, "", "El portero no tiene nada que hacer.", "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!", Pic::Goal, D(IN, 2), 0, 0},
    };
    // Runs the header rows one by one.
    for (const auto& c : cases) Play(c);
}

TEST(ShotResolution, ForcedLongShot)
{
    // The first draw at 0.3 means the defence blocks and 0.31 lets the shot through. At power 28
    // shot power must be doubled to 48: 24 does it, 23 reaches only 46. Powers 29 and 21 fall
    // outside 22..28 and kick the ground. The fans drop by one only when shot power is above its
    // floor, so at 5 neither moves. A goal here adds one to the coach.
    const Case cases[] = {
        {"a goal moves the coach", 7, Kind::Plain, With(SP, 30), 0.25, {0.31, 0.39, 0.1}, "¡Magnífico tiro!", "El balón va hacia la portería. El portero no tiene nada que hacer.", "El balón entra en la portería y el entrenador se emociona. ¡Goool!", Pic::Goal, D(SP, 1), 0, 1},
        {"blocked", 7, Kind::Plain, With(SP, 30), 0.25, {0.3}, "¡Magnífico tiro!", "La defensa detiene tu tiro.", "", Pic::None, D(SP, -1), 0, 0},
        {"held", 7, Kind::Plain, With(SP, 10), 0.22, {0.9, 0.41}, "¡Magnífico tiro!", "El balón va hacia la portería. El portero lo atrapa. Mala suerte.", "", Pic::Zone, kNone, 0, 0},
        {"power 28: 48 needed", 7, Kind::Plain, With(SP, 24), 0.28, {0.9, 0.1, 0.5}, "¡Magnífico tiro!", "El balón va hacia la portería. El portero no tiene nada que hacer.", "El balón entra en la portería y el entrenador se emociona. ¡Goool!", Pic::Goal, D(SP, 1), 0, 1},
        {"power 28: 46 misses", 7, Kind::Plain, With(SP, 23), 0.28, {0.9, 0.1, 0.5}, "¡Magnífico tiro!", "El balón va hacia la portería. El portero no tiene nada que hacer.", "El balón se va rozando el poste. ¡Por un pelo!", Pic::Miss, D(SP, -1), 0, 0},
        {"power 29 kicks the ground", 7, Kind::Plain, With(SP, 6), 0.29, {0.15}, "Le pegas mal y el tiro sale mordido. La afición se burla de ti.", "", "", Pic::None, D(SP, -1), -1, 0},
        {"power 21 kicks the ground, fans calm", 7, Kind::Plain, With(SP, 5), 0.21, {0.16}, "Le pegas mal y el tiro sale mordido. La afición se burla de ti.", "", "", Pic::None, kNone, 0, 0},
        {"shot power 89 reaches 90", 7, Kind::Plain, With(SP, 89), 0.25, {0.9, 0.1, 0.1}, "¡Magnífico tiro!", "El balón va hacia la portería. El portero no tiene nada que hacer.", "El balón entra en la portería y el entrenador se emociona. ¡Goool!", Pic::Goal, D(SP, 1), 0, 1},
    };
    for (const auto& c : cases) Play(c);
}

// Each point of the power's distance from the optimum costs three points
// of the score: at power 24 (two points off) the score needed is six more.
TEST(ShotResolution, PowerDeviationCostsThreeAPoint)
{
    constexpr const char* kPenaltyIn = "El balón entra en la portería. ¡Gooool!";
    constexpr const char* kPenaltyOut = "El balón se va fuera.";
    constexpr const char* kAloneBeaten = "El portero no tiene nada que hacer.";
    constexpr const char* kAloneIn = "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!";
    constexpr const char* kAloneOver = "El balón se va por encima de la portería; esta tenías que haberla marcado.";
    // Each pair is shot at power 24, one point apart, so it pins both the threshold and the
    // six-point cost. For example, a penalty with set pieces 36 keeps 30 and scores, while 35
    // keeps 29 and misses.
    const Case cases[] = {
        {"penalty: 36 - 6 scores", 1, Kind::Plain, With(SE, 36), 0.24, {0.1, 0.1}, "", kBeaten, kPenaltyIn, Pic::Goal, D(SE, 2), 0, 0},
        {"penalty: 35 - 6 misses", 1, Kind::Plain, With(SE, 35), 0.24, {0.1, 0.1}, "", kBeaten, kPenaltyOut, Pic::Miss, D(SE, -1), 0, 0},
        {"4: 51 - 6 scores", 4, Kind::Plain, With(CL, 51), 0.24, {0.1, 0.9}, "", "", "¡Claro que es gol! ¡Goooool!", Pic::Goal, D(CL, 2), 0, 0},
        {"4: 50 - 6 misses", 4, Kind::Plain, With(CL, 50), 0.24, {0.1, 0.9}, "", "", "El balón pasa junto al poste. ¿Cómo has podido fallar esa ocasión?", Pic::Miss, D(CL, -1), 0, 0},
        {"cross: 31 - 6 reaches the line", 6, Kind::Plain, With(IN, 31), 0.24, {0.5, 0.1, 0.31}, kHeader, kCrossBeaten, "El balón vuela en dirección a la portería. ¡Goool!", Pic::Goal, D(IN, 1), 0, 0},
        {"cross: 30 - 6 grazes", 6, Kind::Plain, With(IN, 30), 0.24, {0.5, 0.1}, kHeader, kCrossBeaten, "El balón sale rozando el palo.", Pic::Miss, D(IN, -1), 0, 0},
        {"corner: 46 - 6 scores", 3, Kind::Plain, With(IN, 20, SE, 26), 0.24, {0.5, 0.1, 0.1}, kHeader, kBeaten, "El balón entra en la portería: ¡excelente gol!", Pic::Goal, D(SE, 1, IN, 1), 0, 0},
        {"corner: 45 - 6 misses", 3, Kind::Plain, With(IN, 20, SE, 25), 0.24, {0.5, 0.1, 0.1}, kHeader, kBeaten, "El balón pasa cerca del poste: ¡qué lástima!", Pic::Miss, D(SE, -1, IN, -1), 0, 0},
        {"alone: 36 - 6 scores", 5, Kind::Plain, With(IN, 36), 0.24, {0.5, 0.1}, "", kAloneBeaten, kAloneIn, Pic::Goal, D(IN, 2), 0, 0},
        {"alone: 35 - 6 misses", 5, Kind::Plain, With(IN, 35), 0.24, {0.5, 0.1}, "", kAloneBeaten, kAloneOver, Pic::Miss, D(IN, -1), 0, 0},
        // The set pieces' draw of 0 at a corner: 0.5 rounds half to even, to 0.
        {"corner: set pieces count nothing", 3, Kind::Plain, With(IN, 30, SE, 45), 0.25, {0.5, 0.0, 0.1}, kHeader, kBeaten, "El balón pasa cerca del poste: ¡qué lástima!", Pic::Miss, D(SE, -1, IN, -1), 0, 0},
    };
    for (const auto& c : cases) Play(c);
}

// A shot the keeper holds shows him where the ball went: one picture per
// part of the goal, zones of one part sharing it (the chance screen's test
// names the pictures' files).
TEST(ShotResolution, TheKeeperIsShownInTheZoneShotAt)
{
    // the zones by the part of the goal the keeper covers
    const int part[12] = {0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 7, 8};
    // The one picture shown for each zone 0..11, compared pairwise below.
    std::vector<ChancePicture> byZone;
    for (int zone = 0; zone < 12; ++zone) {
        ChanceRig t;
        t.open(1);
        // A first draw of 0.7 holds the penalty, so every zone ends with the keeper shown where
        // the ball went.
        t.shoot(zone, 0.25, {0.7});  // the penalty is held
        ASSERT_EQ(t.text(ChanceText::SecondResult), kPenaltySaved);
        std::vector<ChancePicture> shown;
        for (int p = 0; p < quindaro::kChancePictures; ++p) {
            if (t.picture(static_cast<ChancePicture>(p))) shown.push_back(static_cast<ChancePicture>(p));
        }
        // Exactly one picture means the rest picture and the picture of a shot held in the
        // keeper's hands must both be off.
        ASSERT_EQ(shown.size(), 1u) << "zone " << zone;
        EXPECT_NE(shown[0], ChancePicture::KeeperAtRest) << "zone " << zone;
        EXPECT_NE(shown[0], ChancePicture::KeeperHolds) << "zone " << zone;
        byZone.push_back(shown[0]);
    }
    // Two zones show the same picture exactly when they belong to the same part. For example,
    // zones 0 and 1 share one picture, while zone 2 has its own.
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            EXPECT_EQ(byZone[static_cast<std::size_t>(a)] == byZone[static_cast<std::size_t>(b)], part[a] == part[b])
                << "zones " << a << " and " << b;
        }
    }
    // Pins the picture that Play's Pic::Zone checks for shots at zone 0.
    EXPECT_EQ(byZone[0], ChancePicture::KeeperTopLeft);
}

// The mis-kick is heard only with the sounds on; the rest happens anyway.
TEST(ShotResolution, TheMisKickSoundFollowsTheSoundSwitch)
{
    // The same mis-kick is played once with sounds on and once with sounds off.
    for (int off : {0, 1}) {
        ChanceRig t;
        t.rig.settings.soundsOff = off != 0;
        t.open(7);
        const std::vector<std::string> before = t.sounds();
        // Power 40 is outside 22..28, so the long shot is a mis-kick and takes one draw.
        t.shoot(0, 0.40, {0.9});
        EXPECT_EQ(t.text(ChanceText::FirstResult), "Le pegas mal y el tiro sale mordido. La afición se burla de ti.");
        const std::vector<std::string> after = t.sounds();
        // Only the sounds played after the snapshot count; those from opening the chance are cut
        // off by the length taken before.
        std::vector<std::string> heard(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end());
        EXPECT_EQ(heard, off == 0 ? std::vector<std::string>{"16.wav"} : std::vector<std::string>{});
    }
}

// A dive at the corner: refused, the fans are angry; awarded, the chance
// becomes a penalty whose release decides it. (The gauge at rest and the
// skills' colours on the screen: the chance screen's test.)
TEST(ShotResolution, TheDiveAtACorner)
{
    {
        ChanceRig t;
        // The fans start at -20 so that the refused dive's drop of one shows as -21.
        t.career.record->fans = -20;
        t.open(3);
        t.engine().TickDive(true);
        // A draw of 0.51 refuses the dive, which ends the chance. The trick and dive choices are
        // cleared, and no further draw is taken.
        t.shoot(0, 0.40, {0.51});
        EXPECT_EQ(t.text(ChanceText::FirstResult), "El árbitro te manda levantarte. La afición se enfada.");
        EXPECT_EQ(std::to_string(t.career.record->fans), "-21");
        EXPECT_EQ(t.state().trickChosen, 0);
        EXPECT_FALSE(t.state().diveTicked);
        EXPECT_TRUE(t.state().diveShown);
        EXPECT_EQ(t.state().code, 3);
        EXPECT_FALSE(t.state().zonesOpen);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
    {
        ChanceRig t;
        t.career.record->fans = 0;
        t.open(3);
        t.engine().TickDive(true);
        // The zone and the hold of this release are ignored: awarding the penalty only turns the
        // chance into row 1. The power is reset to 0 and the zones are reopened for a second
        // release.
        t.shoot(4, 0.40, {0.5});  // exactly 0.5: a penalty
        EXPECT_EQ(t.text(ChanceText::FirstResult), "El árbitro pita penalti.");
        EXPECT_EQ(t.state().code, 1);
        EXPECT_EQ(t.text(ChanceText::Title), "Penalti (después de tirarte)");
        EXPECT_EQ(t.text(ChanceText::Text), "Todo el estadio espera el penalti.");
        EXPECT_TRUE(t.state().foolShown);
        EXPECT_FALSE(t.state().diveShown);
        EXPECT_EQ(t.state().power, 0);
        EXPECT_FALSE(t.state().continueEnabled);
        EXPECT_EQ(LastMark(t, SE), SkillMark::Counts);
        EXPECT_EQ(LastMark(t, IN), SkillMark::Muted);
        EXPECT_TRUE(t.state().zonesOpen);
        EXPECT_EQ(std::to_string(t.career.record->fans), "0");

        // The rig's own shoot is used, not Shoot, so this releases on the penalty just awarded
        // instead of opening a new chance.
        t.shoot(0, 0.25, {0.1, 0.1});  // the penalty
        EXPECT_EQ(t.text(ChanceText::SecondResult), kBeaten);
        EXPECT_EQ(t.text(ChanceText::Verdict), "El balón entra en la portería. ¡Gooool!");
        EXPECT_TRUE(t.state().continueEnabled);
        EXPECT_EQ(t.career.week->playerGoals, 1);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

// Every way a shot is lost, with the skills that paid for it at their floor
// and one above: a skill at its floor stays, one above falls by one (the
// total with it). The skills marked as counting after the shot (the screen
// shows them in red: the chance screen's test) and the lines written are
// pinned too.
TEST(ShotResolution, EachLostShotLowersItsSkillsDownToTheirFloor)
{
    // Each lost-shot entry gives the row, the kind, the hold, the draws, the skills that pay,
    // their floor, which lines are written and which skills end marked.
    for (const LostShot& c : kLostShots) {
        for (int above : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (above ? ", one above the floor" : ", at the floor"));
            ChanceRig t;
            // Only the paying skills are planted. The rest keep the rig's values, so the total is
            // read back from the screen rather than from kBase.
            for (int i : c.skills) testing_support::PlantSkill(t.rules(), i, c.floor + above);
            int total = 0;  // before the shot
            for (int i = 0; i < 6; ++i) total += std::stoi(testing_support::SkillText(t.rules(), i));
            Shoot(t, c.row, c.kind, c.seconds, c.draws);
            EXPECT_EQ(t.rig.random.remaining(), 0u);
            EXPECT_EQ(t.career.week->playerGoals, 0);
            EXPECT_EQ(!t.text(ChanceText::FirstResult).empty(), c.firstResult);
            EXPECT_EQ(!t.text(ChanceText::SecondResult).empty(), c.secondResult);
            EXPECT_EQ(!t.text(ChanceText::Verdict).empty(), c.verdict);
            // Each paying skill ends at the floor whether it started there or one above.
            for (int i : c.skills) EXPECT_EQ(testing_support::SkillText(t.rules(), i), std::to_string(c.floor)) << "skill " << i;
            // The total falls by one per paying skill, and only in the run one above the floor.
            EXPECT_EQ(testing_support::SkillText(t.rules(), 6), std::to_string(total - above * static_cast<int>(c.skills.size())));
            for (int i = 0; i < 6; ++i) {
                // A skill is expected to be marked as counting exactly when it is listed in red;
                // every other skill must end with a different mark.
                const bool red = std::find(c.red.begin(), c.red.end(), i) != c.red.end();
                EXPECT_EQ(LastMark(t, i) == SkillMark::Counts, red) << "skill " << i;
            }
            EXPECT_FALSE(t.state().shotKindsShown);
            EXPECT_FALSE(t.state().zonesOpen);
        }
    }
}

// A zone index from outside the twelve is refused, not read past the end.
TEST(ShotResolution, AZoneOutsideTheGoalIsAGameError)
{
    ChanceRig t;
    t.open(7);
    // The press comes first so that the release below is a real release of a hold.
    t.engine().Press(std::nullopt);
    // Zones run from 0 to 11, so 12 is the first index past the goal.
    EXPECT_THROW(t.engine().Release(12, std::nullopt), platform::GameError);
    // The total cannot be raised or lowered directly; both calls throw GameError instead.
    EXPECT_THROW(t.engine().RaiseSkill(quindaro::Skill::Total, 1, 90), platform::GameError);
    EXPECT_THROW(t.engine().LowerSkill(quindaro::Skill::Total, quindaro::SkillFloor::Above10), platform::GameError);
}

}  // namespace
