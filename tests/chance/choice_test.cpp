// The choices: a run decided at once on speed, the long shot and the shot
// before the keeper turning the chance into a shot, and rounding the keeper.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "state/match_week.h"
#include "state/record.h"
#include "support/match_rig.h"
#include "training/training.h"

using testing_support::ChanceRig;
using quindaro::Answers;
using quindaro::ChancePicture;
using quindaro::ChanceText;

namespace {

// Opens a chance on a ChanceRig with speed and fitness planted and fans and coach at zero, so each
// case's rating checks read only what its answers changed.
struct Start {
    ChanceRig t;
    explicit Start(int row, int speed, int fitness = 55)
    {
        // Skill 1 is speed and skill 5 fitness here; the total is planted at 300, which the run
        // test reads back as 300 plus the change in speed.
        testing_support::PlantSkill(t.rules(), 1, speed);
        testing_support::PlantSkill(t.rules(), 5, fitness);
        testing_support::PlantSkillTotal(t.rules(), 300, {1, 5});
        t.career.record->fans = 0;
        t.career.record->coach = 0;
        t.open(row);
        t.view.forgetChance();
    }
    // Code 9 is answered with the Solo pair; any other code, here row 10's, uses the Counter pair.
    Answers pair() const { return t.state().code == 9 ? Answers::Solo : Answers::Counter; }
    bool shown(Answers p, int index) const { return t.answerShown(p, index); }
    void zones(bool on) { EXPECT_EQ(t.state().zonesOpen, on); }
    // Writes a line straight into the career's chance texts, so a test can tell whether an answer
    // keeps it or overwrites it.
    void setText(ChanceText line, const char* text) { t.career.chance->texts[static_cast<std::size_t>(line)] = text; }
};

// For row 9, speed 41 gets past even on a draw of 0.1, 40 needs at least 0.5 (0.49 fails) and 20
// fails on 0.9; getting past adds two speed (40 to 42) but 90 stays 90, and being stopped takes
// one (40 to 39) but 10 stays 10. Only row 9's run moves fans and coach, by one.
TEST(Choice, TheRunIsDecidedOnSpeed)
{
    struct Case {
        int row;  // 9: running alone, 10: the quick counter
        int speed;
        double draw;
        bool past;
        int speedAfter, ratingsDelta;
    };
    // Row 10's run moves speed by one either way, 89 up to 90 and 11 down to 10. Speed 46 passes
    // on 0.0 and 15 fails on 0.99, while 45 needs 0.25 and 16 more than 0.75.
    const Case cases[] = {
        {9, 41, 0.1, true, 43, 1},   {9, 40, 0.49, false, 39, 0}, {9, 40, 0.5, true, 42, 1},
        {9, 21, 0.5, true, 23, 1},   {9, 20, 0.9, false, 19, 0},  {9, 89, 0.0, true, 91, 1},
        {9, 90, 0.9, true, 90, 1},   {9, 10, 0.1, false, 10, 0},
        {10, 46, 0.0, true, 47, 0},  {10, 45, 0.24, false, 44, 0}, {10, 45, 0.25, true, 46, 0},
        {10, 16, 0.75, false, 15, 0}, {10, 16, 0.76, true, 17, 0}, {10, 15, 0.99, false, 14, 0},
        {10, 89, 0.9, true, 90, 0},  {10, 11, 0.0, false, 10, 0},
    };
    for (const auto& c : cases) {
        Start s(c.row, c.speed);
        const int code = s.t.state().code;
        // Exactly one draw is queued; the remaining() check below proves the run used it and no
        // more.
        s.t.draws({c.draw});
        s.t.answer(s.pair(), 0);
        const std::string label = std::to_string(c.row) + "/" + std::to_string(c.speed) + "/" + std::to_string(c.draw);
        EXPECT_EQ(s.t.rig.random.remaining(), 0u) << label;
        // The run never changes the situation: the chance keeps its code whichever way it ends,
        // and the keeper's answers appear only when the run got past.
        EXPECT_EQ(s.t.state().code, code) << label;
        EXPECT_FALSE(s.shown(s.pair(), 0)) << label;
        EXPECT_FALSE(s.shown(s.pair(), 1)) << label;
        EXPECT_EQ(s.shown(Answers::Keeper, 0), c.past) << label;
        EXPECT_EQ(s.shown(Answers::Keeper, 1), c.past) << label;
        // Neither outcome of the run opens the goal's zones.
        s.zones(false);
        const char* past = code == 9 ? "¡Te vas de toda la defensa! La afición y el entrenador se emocionan."
                                     : "Vas más rápido con el balón que la defensa sin él.";
        const char* stopped = code == 9 ? "¡Gran entrada del defensa!" : "¡Un defensa te alcanza y te quita el balón!";
        EXPECT_EQ(s.t.text(ChanceText::SecondResult), c.past ? past : stopped) << label;
        EXPECT_EQ(s.t.text(ChanceText::Verdict), c.past ? "Solo te queda batir al portero." : "") << label;
        EXPECT_EQ(testing_support::SkillText(s.t.rules(), 1), std::to_string(c.speedAfter)) << label;
        // A speed that moved is shown afresh in the column.
        if (c.speedAfter != c.speed) {
            EXPECT_TRUE(s.t.view.skillShown(quindaro::Skill::Speed)) << label;
        }
        // Skill 6 is the total, planted at 300, so it moves by the same amount as speed.
        EXPECT_EQ(testing_support::SkillText(s.t.rules(), 6), std::to_string(300 + c.speedAfter - c.speed)) << label;
        EXPECT_EQ(std::to_string(s.t.career.record->fans), std::to_string(c.ratingsDelta)) << label;
        EXPECT_EQ(std::to_string(s.t.career.record->coach), std::to_string(c.ratingsDelta)) << label;
    }
}

// The long shot draws nothing and opens the goal as code 7, which the
// release then decides.
TEST(Choice, TheLongShotBecomesAForcedLongShot)
{
    struct Case {
        int row;
        const char* title;
    };
    // Both rows become code 7, each with its own title.
    const Case cases[] = {
        {9, "¡Espacio para tirar desde media distancia tras tu escapada!"},
        {10, "Espacio para tirar desde media distancia: ¡dispara!"},
    };
    for (const auto& c : cases) {
        Start s(c.row, 50);
        // Planted before the answer to prove that the long shot leaves the second result as it
        // was.
        s.setText(ChanceText::SecondResult, "antes");
        s.t.answer(s.pair(), 1);
        EXPECT_EQ(s.t.state().code, 7) << c.row;
        EXPECT_EQ(s.t.text(ChanceText::Title), c.title) << c.row;
        EXPECT_EQ(s.t.text(ChanceText::Text), "Intentas un disparo potente.") << c.row;
        EXPECT_EQ(s.t.text(ChanceText::SecondResult), "antes") << c.row;
        EXPECT_FALSE(s.shown(Answers::Solo, 1) || s.shown(Answers::Counter, 1)) << c.row;
        s.zones(true);
        // Choosing the long shot consumes no draw; the only draw comes with the release.
        EXPECT_EQ(s.t.rig.random.remaining(), 0u) << c.row;
        // A draw of 0.1 has the defence block the shot, though the first result still praises it.
        s.t.shoot(3, 0.25, {0.1});  // the defence blocks
        EXPECT_EQ(s.t.text(ChanceText::FirstResult), "¡Magnífico tiro!") << c.row;
        EXPECT_EQ(s.t.text(ChanceText::SecondResult), "La defensa detiene tu tiro.") << c.row;
    }
}

// Alone before the keeper: round him on speed with breath enough, or shoot.
TEST(Choice, OneOnOneWithTheKeeper)
{
    // A draw of -1 marks the out-of-breath case, where rounding the keeper draws nothing.
    struct Case {
        int speed, fitness;
        double draw;  // -1: no draw
        const char* situationTitle;
        const char* firstResult;
        const char* secondResult;
        const char* verdict;
        bool goal;
        int speedAfter;
    };
    const char* kRun = "Avanzas en solitario";
    const char* kPast = "¡Te vas de toda la defensa! La afición y el entrenador se emocionan.";
    // Fitness 39 cannot round the keeper: no draw is taken and only the run's gain shows (50 to
    // 52). At fitness 40, speed 50 with 0.21 scores and gains two more (54), speed 41 with 0.2
    // fails and keeps 42, and 89 stops at the 91 the run left.
    const Case cases[] = {
        {50, 39, -1, kRun, "", kPast, "Te quedas sin aliento: ¡dispara!", false, 52},
        {50, 40, 0.21, "Magnífica escapada", "Empujas el balón hacia la portería.",
         "El estadio tiembla y el entrenador te abraza.", "¡Excelente gol!", true, 54},
        {41, 40, 0.2, "Magnífica escapada", "Quieres que te trague la tierra.", "", "", false, 42},
        {89, 60, 0.9, "Magnífica escapada", "Empujas el balón hacia la portería.",
         "El estadio tiembla y el entrenador te abraza.", "¡Excelente gol!", true, 91},  // 91 after the run: no more
    };
    for (const auto& c : cases) {
        Start s(9, c.speed, c.fitness);
        // A draw of 0.9 gets each of these speeds past the defence, so every case reaches the
        // keeper before its own draw.
        s.t.draws({0.9});  // the run gets past
        s.t.answer(Answers::Solo, 0);
        ASSERT_TRUE(s.shown(Answers::Keeper, 0));
        if (c.draw >= 0) s.t.draws({c.draw});
        s.t.answer(Answers::Keeper, 0);
        const std::string label = std::to_string(c.speed) + "/" + std::to_string(c.fitness);
        EXPECT_EQ(s.t.rig.random.remaining(), 0u) << label;
        EXPECT_EQ(s.t.text(ChanceText::Title), c.situationTitle) << label;
        EXPECT_EQ(s.t.text(ChanceText::FirstResult), c.firstResult) << label;
        EXPECT_EQ(s.t.text(ChanceText::SecondResult), c.secondResult) << label;
        EXPECT_EQ(s.t.text(ChanceText::Verdict), c.verdict) << label;
        EXPECT_EQ(s.t.career.week->playerGoals, c.goal ? 1 : 0) << label;
        EXPECT_EQ(s.t.picture(ChancePicture::Goal), c.goal) << label;
        EXPECT_EQ(testing_support::SkillText(s.t.rules(), 1), std::to_string(c.speedAfter)) << label;
        // The run already gave coach and fans one each; a goal adds two to the coach and one to
        // the fans.
        EXPECT_EQ(std::to_string(s.t.career.record->coach), c.goal ? "3" : "1") << label;  // the run's + 1 first
        EXPECT_EQ(std::to_string(s.t.career.record->fans), c.goal ? "2" : "1") << label;
        EXPECT_FALSE(s.shown(Answers::Keeper, 0)) << label;
        // Running out of breath hides the round but leaves the shot answer; any other outcome
        // hides both keeper answers.
        EXPECT_EQ(s.shown(Answers::Keeper, 1), c.draw < 0) << label;  // out of breath: the shot is left
        EXPECT_EQ(s.t.state().code, 9) << label;
        s.zones(false);
    }
}

// From row 10 the shot before the keeper turns the chance into code 5: at fitness 55 directly, and
// at 39 only after the attempt to round him ends out of breath.
TEST(Choice, TheShotBeforeTheKeeperBecomesCode5)
{
    for (int fitness : {55, 39}) {
        Start s(10, 50, fitness);
        s.t.draws({0.9});
        s.t.answer(Answers::Counter, 0);
        // Under fitness 40, answering the round takes no draw and leaves answer 1, the shot, on
        // offer.
        if (fitness < 40) s.t.answer(Answers::Keeper, 0);  // out of breath first
        s.t.answer(Answers::Keeper, 1);
        EXPECT_EQ(s.t.state().code, 5) << fitness;
        EXPECT_EQ(s.t.text(ChanceText::Title), "Mano a mano con el portero tras tu escapada individual") << fitness;
        EXPECT_EQ(s.t.text(ChanceText::Text), "¡Esta tiene que entrar!") << fitness;
        EXPECT_EQ(s.t.text(ChanceText::FirstResult), "Confía en tu instinto de gol.") << fitness;
        EXPECT_EQ(s.t.text(ChanceText::SecondResult), "") << fitness;
        EXPECT_EQ(s.t.text(ChanceText::Verdict), "") << fitness;
        EXPECT_FALSE(s.shown(Answers::Keeper, 0) || s.shown(Answers::Keeper, 1)) << fitness;
        s.zones(true);
        // Code 5 opens the zones, so the shot is a held release; two draws are queued for it, and
        // the verdict below shows they give a goal.
        s.t.shoot(0, 0.25, {0.1, 0.9});  // past the keeper, instinct 60 doubled
        EXPECT_EQ(s.t.text(ChanceText::Verdict), "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!");
        EXPECT_EQ(s.t.career.week->playerGoals, 1) << fitness;
    }
}

}  // namespace

namespace {

// A free kick without a wall: at once on cleverness, or prepared.
TEST(Choice, TheQuickFreeKick)
{
    // The draws list holds every draw the quick kick takes: a wide shot stops after two, the
    // others take three.
    struct Case {
        int cleverness;
        std::vector<double> draws;
        const char* secondResult;
        const char* verdict;
        bool goal, miss, zone0;
        int clevernessAfter, fans;
    };
    const char* kWide = "Tu tiro se va fuera y la afición se enfada.";
    // With cleverness 60, a second draw of 0.2 goes wide while 0.21 goes on to score. A goal adds
    // two cleverness (60 to 62, 89 to 91), a wide shot costs the fans one and leaves cleverness as
    // it was, and 90 held by the keeper keeps 90.
    const Case cases[] = {
        {60, {0.1, 0.21, 0.61}, "El portero se queda mirando, sorprendido.", "¡Qué goleador tan astuto! ¡Goool!", true, false, false, 62, 0},
        {60, {0.1, 0.2}, "", kWide, false, true, false, 60, -1},
        {30, {0.5, 0.9, 0.9}, "El portero se queda mirando, sorprendido.", "¡Qué goleador tan astuto! ¡Goool!", true, false, false, 32, 0},
        {59, {0.49, 0.9}, "", kWide, false, true, false, 59, -1},
        {90, {0.9, 0.9, 0.6}, "El portero para el balón sin problemas.", "", false, false, true, 90, 0},
        {89, {0.9, 0.9, 0.9}, "El portero se queda mirando, sorprendido.", "¡Qué goleador tan astuto! ¡Goool!", true, false, false, 91, 0},
    };
    for (const auto& c : cases) {
        Start s(22, 50);
        testing_support::PlantSkill(s.t.rules(), 3, c.cleverness);
        // Each draw is queued on its own, in order; the remaining() check proves the kick used all
        // of them.
        for (double d : c.draws) s.t.draws({d});
        s.t.answer(Answers::QuickFreeKick, 0);
        const std::string label = std::to_string(c.cleverness);
        EXPECT_EQ(s.t.rig.random.remaining(), 0u) << label;
        EXPECT_FALSE(s.shown(Answers::QuickFreeKick, 0) || s.shown(Answers::QuickFreeKick, 1)) << label;
        EXPECT_EQ(s.t.text(ChanceText::FirstResult), "Sacas rápido y disparas a puerta.") << label;
        EXPECT_EQ(s.t.text(ChanceText::SecondResult), c.secondResult) << label;
        EXPECT_EQ(s.t.text(ChanceText::Verdict), c.verdict) << label;
        EXPECT_EQ(s.t.picture(ChancePicture::Goal), c.goal) << label;
        EXPECT_EQ(s.t.picture(ChancePicture::Miss), c.miss) << label;
        EXPECT_EQ(s.t.picture(ChancePicture::KeeperTopLeft), c.zone0) << label;
        EXPECT_EQ(s.t.career.week->playerGoals, c.goal ? 1 : 0) << label;
        EXPECT_EQ(testing_support::SkillText(s.t.rules(), 3), std::to_string(c.clevernessAfter)) << label;
        EXPECT_EQ(std::to_string(s.t.career.record->fans), std::to_string(c.fans)) << label;
        // Taking the kick at once keeps code 22; only preparing it changes the code.
        EXPECT_EQ(s.t.state().code, 22) << label;
        s.zones(false);
    }

    // Answer 1 prepares the kick: the chance becomes code 2, titled as a free kick, and the
    // planted first result is cleared.
    Start s(22, 50);
    s.setText(ChanceText::FirstResult, "x");
    s.t.answer(Answers::QuickFreeKick, 1);
    EXPECT_EQ(s.t.state().code, 2);
    EXPECT_EQ(s.t.text(ChanceText::Title), "Tiro libre");
    EXPECT_EQ(s.t.text(ChanceText::Text), "Con tranquilidad colocas el balón para preparar tu tiro.");
    EXPECT_EQ(s.t.text(ChanceText::FirstResult), "");
    EXPECT_FALSE(s.t.state().foolShown);
    s.zones(true);
    // A draw of 0.1 on zone 0 sends the prepared kick into the wall.
    s.t.shoot(0, 0.25, {0.1});
    EXPECT_EQ(s.t.text(ChanceText::FirstResult), "El balón da en la barrera.");
}

}  // namespace
