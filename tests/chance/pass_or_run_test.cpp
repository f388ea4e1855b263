// Through on the wing or past the offside trap: the pass to a team-mate and
// the run to the keeper, each decided at once from a skill and scripted draws.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "game/rules.h"
#include "platform/services.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/record.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"
#include "training/skills.h"
#include "training/training.h"

using testing_support::ChanceRig;
using quindaro::Answers;
using quindaro::ChancePicture;
using quindaro::ChanceText;

namespace {

// Row 18 is the run on the wing and row 21 the offside trap. Each offers a pass and a run, on
// opposite buttons.
constexpr int kWing = 18, kOffside = 21;
constexpr const char* kWingTitle = "Le ganas la espalda a un defensa por la banda";
constexpr const char* kOffsideTitle = "El rival intenta dejarte en fuera de juego";

// A chance at row `row` in a league or a national-team match, the ratings
// at known values, the sounds of the kick-off forgotten.
struct Through {
    ChanceRig t;
    // Sets the match kind and the ratings before opening, so each case starts from own goals 2,
    // coach -20, fans 0, national coach 0 and press 4. Every expected value is counted from these.
    Through(int row, bool national, int skill, int value)
    {
        t.career.week->kind = national ? quindaro::MatchKind::NationalTeam : quindaro::MatchKind::League;
        t.career.sheet->ownGoals = 2;
        auto& record = *t.career.record;
        record.coach = -20;  // no bound on the chance screen
        record.fans = 0;
        record.nationalCoach = 0;
        record.press = 4;
        // The skill is planted before the chance opens. The tests plant again after opening
        // wherever the value under test matters.
        testing_support::PlantSkill(t.rules(), skill, value);
        t.open(row);
        t.rig.port.played.clear();
    }
};

TEST(PassOrRun, ThePassIsDecidedOnItsSkill)
{
    // Out means the pass does not arrive. Scores means it arrives and the team-mate scores. Misses
    // means it arrives and the team-mate fails.
    enum class End { Out, Scores, Misses };
    struct Case {
        const char* name;
        int row;
        bool national;
        int skill;  // shot power on the wing, cleverness at the offside trap
        std::vector<double> draws;
        End end;
        const char* secondResult;
        const char* verdict;
        // The coach, fans and national coach ratings expected after the answer, counted from -20,
        // 0 and 0.
        int trbo, fabo, nabo;
    };
    constexpr const char* kOut = "¡El centro se va fuera!";
    constexpr const char* kUnimpressed = "Al entrenador no le convence tu centro.";
    constexpr const char* kCross = "¡Gran centro!";
    constexpr const char* kHeads = "Tu compañero la mete de cabeza. ¡Gooool!";
    constexpr const char* kCantScore = "Tu compañero no consigue rematar tu centro.";
    constexpr const char* kTooLong = "Tu pase es demasiado largo. El portero se queda con el balón.";
    constexpr const char* kAngry = "La afición se enfada.";
    constexpr const char* kChip = "Excelente pase picado.";
    constexpr const char* kScores = "Tu compañero marca. ¡Gooool!";
    constexpr const char* kWastes = "Tu compañero desperdicia la ocasión.";
    // The first draw picks the factor as in the high ball (below 0.25 once, up to 0.75 twice,
    // above that three times). The product must beat 70 for the cross and 60 for the chip: 36×2=72
    // arrives and 35×2=70 is out; 21×3=63 arrives and 20×3=60 is too long. A second draw above
    // 0.35 lets the team-mate score. In a league match a goal gives the coach and the fans one
    // each, a cross out costs the coach one, and a long chip costs the fans one. In a national
    // match the national coach alone gains or loses that point, but a long chip still costs the
    // fans one.
    const Case cases[] = {
        {"cross: 71 once is enough", kWing, false, 71, {0.1, 0.36}, End::Scores, kCross, kHeads, -19, 1, 0},
        {"cross: 70 once is out", kWing, false, 70, {0.24}, End::Out, kOut, kUnimpressed, -21, 0, 0},
        {"cross: 35 twice is out", kWing, false, 35, {0.25}, End::Out, kOut, kUnimpressed, -21, 0, 0},
        {"cross: 36 twice, 0.35 misses", kWing, false, 36, {0.75, 0.35}, End::Misses, kCross, kCantScore, -20, 0, 0},
        {"cross: 24 three times", kWing, false, 24, {0.76, 0.99}, End::Scores, kCross, kHeads, -19, 1, 0},
        {"cross: 23 three times is out", kWing, false, 23, {0.99}, End::Out, kOut, kUnimpressed, -21, 0, 0},
        {"cross, national: the national coach", kWing, true, 71, {0.1, 0.9}, End::Scores, kCross, kHeads, -20, 0, 1},
        {"cross, national: out", kWing, true, 70, {0.1}, End::Out, kOut, kUnimpressed, -20, 0, -1},
        {"chip: 61 once is enough", kOffside, false, 61, {0.1, 0.36}, End::Scores, kChip, kScores, -19, 1, 0},
        {"chip: 60 once is too long", kOffside, false, 60, {0.1}, End::Out, kTooLong, kAngry, -20, -1, 0},
        {"chip: 31 twice, 0.35 misses", kOffside, false, 31, {0.5, 0.35}, End::Misses, kChip, kWastes, -20, 0, 0},
        {"chip: 30 twice is too long", kOffside, false, 30, {0.5}, End::Out, kTooLong, kAngry, -20, -1, 0},
        {"chip: 21 three times", kOffside, false, 21, {0.8, 0.5}, End::Scores, kChip, kScores, -19, 1, 0},
        {"chip: 20 three times is too long", kOffside, false, 20, {0.8}, End::Out, kTooLong, kAngry, -20, -1, 0},
        {"chip, national: the fans still", kOffside, true, 20, {0.8}, End::Out, kTooLong, kAngry, -20, -1, 0},
        {"chip, national: the national coach", kOffside, true, 61, {0.1, 0.9}, End::Scores, kChip, kScores, -20, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool wing = c.row == kWing;
        Through s(c.row, c.national, wing ? 0 : 3, 0);
        auto& t = s.t;
        testing_support::PlantSkill(t.rules(), wing ? 0 : 3, c.skill);
        const Answers pair = wing ? Answers::Wing : Answers::Offside;
        const int passButton = wing ? 1 : 0;
        const std::string goalsBefore = std::to_string(t.career.record->goals[c.national ? 3 : 0]);
        const int countsBefore = t.view.countsShown;
        for (double d : c.draws) t.draws({d});
        t.answer(pair, passButton);

        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_FALSE(t.answerShown(pair, 0));
        EXPECT_FALSE(t.answerShown(pair, 1));
        // The chance stays at its row code, because a pass is decided at once with no shot to
        // follow.
        EXPECT_EQ(t.state().code, c.row);
        EXPECT_EQ(t.text(ChanceText::Title), wing ? kWingTitle : kOffsideTitle);
        EXPECT_EQ(t.text(ChanceText::FirstResult), "");
        EXPECT_EQ(t.text(ChanceText::SecondResult), c.secondResult);
        EXPECT_EQ(t.text(ChanceText::Verdict), c.verdict);
        const bool scores = c.end == End::Scores;
        EXPECT_EQ(t.picture(ChancePicture::Goal), scores);
        EXPECT_EQ(t.picture(ChancePicture::KeeperHolds), c.end == End::Out && !wing);  // the keeper takes the long chip
        EXPECT_EQ(t.picture(ChancePicture::KeeperAtRest), c.end == End::Misses || (c.end == End::Out && wing));
        EXPECT_EQ(t.career.sheet->ownGoals, scores ? 3 : 2);
        EXPECT_EQ(t.career.match->chanceOutcome, !scores ? "Sin gol"
                                       : wing  ? "¡Gol tras tu centro!"
                                               : "¡Gol tras tu pase!");
        if (scores) {
            EXPECT_EQ(t.view.outcomes.back(), t.career.match->chanceOutcome);
        }
        // A team-mate's goal plays sound2.wav; a miss or a pass that does not arrive plays
        // nothing.
        EXPECT_EQ(t.sounds(), scores ? std::vector<std::string>{"sound2.wav"} : std::vector<std::string>{});
        // A pass that arrives gives the chance back.
        const int chanceAfter = c.end == End::Out ? 1 : 0;
        EXPECT_EQ(t.career.match->chances, chanceAfter);
        // No "Tu 0.ª ocasión de gol": the count is shown afresh, to go with a count of 0.
        if (chanceAfter == 0) {
            EXPECT_GT(t.view.countsShown, countsBefore);
        }
        // A team-mate's goal is none of the player's.
        EXPECT_EQ(t.career.week->playerGoals, 0);
        EXPECT_EQ(std::to_string(t.career.record->goals[c.national ? 3 : 0]), goalsBefore);
        EXPECT_EQ(std::to_string(t.career.record->coach), std::to_string(c.trbo));
        EXPECT_EQ(std::to_string(t.career.record->fans), std::to_string(c.fabo));
        EXPECT_EQ(std::to_string(t.career.record->nationalCoach), std::to_string(c.nabo));
        EXPECT_EQ(std::to_string(t.career.record->press), "4");
        // A pass moves no skill, whatever its end.
        EXPECT_EQ(testing_support::SkillText(t.rules(), wing ? 0 : 3), std::to_string(c.skill));
        EXPECT_FALSE(t.state().zonesOpen);
    }
}

TEST(PassOrRun, TheRunIsDecidedOnSpeedThenTheKeeper)
{
    // Caught means stopped before the keeper. Saved means past the defence but stopped by the
    // keeper. Goal means past both.
    enum class End { Caught, Saved, Goal };
    struct Case {
        const char* name;
        int row;
        bool national;
        int speed, cleverness;
        std::vector<double> draws;
        End end;
        int speedAfter;
        int trbo, nabo;
    };
    // On the breakaway, a first draw below 0.5 counts speed once and 0.5 or more twice, and the
    // product must beat 71: 72 once and 36 twice pass, 71 once and 35 twice fail. A second draw
    // must also be above 0.2, so 0.2 stops even speed 100. Both draws are taken even when the
    // first already fails, and a third, the keeper's, is taken only when past: it saves at 0.6 or
    // below. A caught dribble uses three draws and one that reaches the keeper four, the last
    // being the keeper's.
    const Case cases[] = {
        {"breakaway: 71 once is caught", kWing, false, 71, 30, {0.49, 0.9}, End::Caught, 71, -21, 0},
        {"breakaway: 71 twice, keeper at 0.6", kWing, false, 71, 30, {0.5, 0.21, 0.6}, End::Saved, 71, -20, 0},
        {"breakaway: 72 once is enough", kWing, false, 72, 30, {0.1, 0.5, 0.61}, End::Goal, 74, -20, 0},
        {"breakaway: a bad second draw stops anyone", kWing, false, 100, 30, {0.9, 0.2}, End::Caught, 100, -21, 0},
        {"breakaway: 36 twice", kWing, false, 36, 30, {0.5, 0.9, 0.9}, End::Goal, 38, -20, 0},
        {"breakaway: 35 twice is caught", kWing, false, 35, 30, {0.5, 0.9}, End::Caught, 35, -21, 0},
        {"breakaway: 89 rises past the ceiling", kWing, false, 89, 30, {0.1, 0.9, 0.9}, End::Goal, 91, -20, 0},
        {"breakaway: 90 stays", kWing, false, 90, 30, {0.1, 0.9, 0.9}, End::Goal, 90, -20, 0},
        {"breakaway, national: the national coach", kWing, true, 71, 30, {0.1, 0.9}, End::Caught, 71, -20, -1},
        // 0.60000001 is 0.6 in single precision: still the keeper's
        {"breakaway: keeper just above 0.6", kWing, false, 80, 30, {0.1, 0.9, 0.60000001}, End::Saved, 80, -20, 0},
        {"dribble: cleverness out, 60 twice", kOffside, false, 60, 90, {0.5, 0.9, 0.3, 0.6}, End::Saved, 60, -20, 0},
        {"dribble: cleverness out, 59 twice", kOffside, false, 59, 90, {0.5, 0.9, 0.3}, End::Caught, 57, -20, 0},
        {"dribble: 40 and 40 once", kOffside, false, 40, 40, {0.1, 0.1, 0.31}, End::Caught, 38, -20, 0},
        {"dribble: 40 once, 40 twice", kOffside, false, 40, 40, {0.5, 0.1, 0.31, 0.61}, End::Goal, 42, -20, 0},
        {"dribble: 15 falls by two", kOffside, false, 15, 20, {0.1, 0.1, 0.9}, End::Caught, 13, -20, 0},
        {"dribble: 14 stays", kOffside, false, 14, 20, {0.1, 0.1, 0.9}, End::Caught, 14, -20, 0},
        {"dribble: 89 rises", kOffside, false, 89, 40, {0.1, 0.1, 0.9, 0.9}, End::Goal, 91, -20, 0},
        {"dribble: 90 stays", kOffside, false, 90, 40, {0.1, 0.1, 0.9, 0.9}, End::Goal, 90, -20, 0},
        {"dribble, national: no rating", kOffside, true, 40, 40, {0.1, 0.1, 0.9}, End::Caught, 38, -20, 0},
        {"dribble: keeper just above 0.6", kOffside, false, 70, 70, {0.9, 0.1, 0.1, 0.60000001}, End::Saved, 70, -20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool wing = c.row == kWing;
        Through s(c.row, c.national, 1, c.speed);
        auto& t = s.t;
        testing_support::PlantSkill(t.rules(), 3, c.cleverness);
        testing_support::PlantSkillTotal(t.rules(), 300, {1, 3});
        t.career.chance->texts[static_cast<std::size_t>(ChanceText::FirstResult)] = "antes";
        t.view.forgetChance();
        const Answers pair = wing ? Answers::Wing : Answers::Offside;
        // The run is the first button on the wing and the second at the trap.
        const int runButton = wing ? 0 : 1;
        for (double d : c.draws) t.draws({d});
        t.answer(pair, runButton);

        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_FALSE(t.answerShown(pair, 0));
        EXPECT_FALSE(t.answerShown(pair, 1));
        EXPECT_EQ(t.state().code, c.row);
        EXPECT_EQ(t.text(ChanceText::Title), wing ? "Te vas por la banda" : "Superas la trampa del fuera de juego");
        EXPECT_EQ(t.text(ChanceText::Text), wing ? "Entras en el área por la banda." : "Arrancas a toda velocidad.");
        EXPECT_EQ(t.text(ChanceText::FirstResult), "");
        const char* past = wing ? "Te quitas de encima al defensa; aún te queda el portero."
                                : "Eres demasiado rápido para la defensa. Solo te queda el portero.";
        const char* caught = wing ? "Un defensa te derriba."
                                  : "Los rivales no caen en tus fintas y te alcanzan.";
        // Every run writes its second result, either the caught line or the line for getting past
        // the defence.
        EXPECT_EQ(t.text(ChanceText::SecondResult), c.end == End::Caught ? caught : past);
        const char* verdict = nullptr;
        switch (c.end) {
        case End::Caught:
            verdict = wing ? "El entrenador se enfada: tenías que haber pasado el balón." : "Tenías que haber pasado el balón.";
            break;
        case End::Saved:
            verdict = wing ? "El portero evita el gol con unos reflejos excelentes."
                           : "El portero cierra el ángulo y salva la situación.";
            break;
        case End::Goal:
            verdict = wing ? "El portero no tiene nada que hacer. ¡Qué gol!" : "El portero no tiene nada que hacer. ¡Goool!";
            break;
        }
        // Only a wing run caught in a league match costs the coach one (-21), and in a national
        // match it costs the national coach one instead. A caught dribble moves no rating, even in
        // a national match, and saves and goals move none either.
        EXPECT_EQ(t.text(ChanceText::Verdict), verdict);
        const bool goal = c.end == End::Goal;
        EXPECT_EQ(t.picture(ChancePicture::Goal), goal);
        EXPECT_EQ(t.picture(ChancePicture::KeeperTopLeft), c.end == End::Saved && wing);  // the keeper at zone 0
        EXPECT_EQ(t.picture(ChancePicture::KeeperHolds), c.end == End::Saved && !wing);   // the keeper takes the ball
        EXPECT_EQ(t.picture(ChancePicture::KeeperAtRest), c.end == End::Caught);
        EXPECT_EQ(t.career.week->playerGoals, goal ? 1 : 0);
        EXPECT_EQ(t.career.sheet->ownGoals, goal ? 3 : 2);
        EXPECT_EQ(t.career.match->chanceOutcome, goal ? "¡Tu primer gol del partido!" : "Sin gol");
        // A run's goal plays 9.wav, a different sound from a team-mate's goal after a pass.
        EXPECT_EQ(t.sounds(), goal ? std::vector<std::string>{"9.wav"} : std::vector<std::string>{});
        // A goal adds 2 to speed while it is below 90 (89 becomes 91, 90 stays). On the wing, a
        // caught or saved run leaves speed alone. A caught dribble costs 2 from 15 upwards (15
        // becomes 13, 14 stays).
        EXPECT_EQ(testing_support::SkillText(t.rules(), 1), std::to_string(c.speedAfter));
        EXPECT_EQ(testing_support::SkillText(t.rules(), 6), std::to_string(300 + c.speedAfter - c.speed));
        // The column shows speed and the total afresh when speed moves; else
        // its copies are not rewritten.
        EXPECT_EQ(t.view.skillShown(quindaro::Skill::Speed), c.speedAfter != c.speed);
        EXPECT_EQ(t.view.skillShown(quindaro::Skill::Total), c.speedAfter != c.speed);
        EXPECT_EQ(testing_support::SkillText(t.rules(), 3), std::to_string(c.cleverness));
        EXPECT_EQ(std::to_string(t.career.record->coach), std::to_string(c.trbo));
        EXPECT_EQ(std::to_string(t.career.record->fans), "0");
        EXPECT_EQ(std::to_string(t.career.record->nationalCoach), std::to_string(c.nabo));
        EXPECT_EQ(t.career.match->chances, 1);  // only a pass gives it back
        EXPECT_FALSE(t.state().zonesOpen);
    }
}

// The odds with the real generator: the keeper saves six runs in ten, and
// a team-mate scores nine good passes in fourteen.
TEST(PassOrRun, TheOddsHoldWithARealGenerator)
{
    // As in the high-ball odds test, Rules is built by hand so that SystemRandom supplies every
    // draw.
    testing_support::RulesRig rig;
    platform::SystemRandom random{rig.clock};
    quindaro::Rules rules{rig.career,   rig.session, rig.setup, random, rig.clock, rig.settings,
                          {rig.programDir, rig.userDir.path(), rig.files}, rig.port};
    testing_support::MatchRecorder view{rig.career};
    const quindaro::ChanceState& cs = *rig.career.chance;
    // Shot power 80 beats 70 even with a factor of one, so every cross arrives and only the
    // team-mate's draw decides.
    testing_support::PlantSkill(rules, 0, 80);  // every cross arrives
    constexpr int kRuns = 20000;
    int saves = 0, beaten = 0, scored = 0;
    for (int i = 0; i < kRuns; ++i) {
        testing_support::PlantSkill(rules, 1, 100);  // past the defender whenever the second draw allows
        // Each loop runs first and then passes on the wing. Each Answer builds a fresh engine over
        // the same rules and recorder.
        quindaro::ChanceEngine(rules, view).Answer(Answers::Wing, 0);
        // Every run writes its second result, so no reset is needed between loops.
        if (cs.text(ChanceText::SecondResult) == "Te quitas de encima al defensa; aún te queda el portero.") {
            ++beaten;
            if (cs.text(ChanceText::Verdict) == "El portero evita el gol con unos reflejos excelentes.") ++saves;
        }
        quindaro::ChanceEngine(rules, view).Answer(Answers::Wing, 1);
        // Every pass writes its verdict, so the previous loop's goal line is never counted twice.
        if (cs.text(ChanceText::Verdict) == "Tu compañero la mete de cabeza. ¡Gooool!") ++scored;
    }
    EXPECT_NEAR(static_cast<double>(beaten) / kRuns, 0.8, 0.015);  // the second draw above 0.2
    EXPECT_NEAR(static_cast<double>(saves) / beaten, 0.6, 0.015);
    // The cases put a score at a second draw above 0.35, about 0.65, and 9/14 (about 0.643) lies
    // well within the 0.015 tolerance of it.
    EXPECT_NEAR(static_cast<double>(scored) / kRuns, 9.0 / 14.0, 0.015);
}

}  // namespace
