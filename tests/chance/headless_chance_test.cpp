// The player's chances played by the chance engine alone, from the
// situation to the booking, with no game and no screen: a recording view
// stands for the chance screen; the draws are scripted and the power bar is
// loaded by the rig's hand clock.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "game/shot_power.h"
#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "match/match_view.h"
#include "state/counter_column.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/skill.h"
#include "state/record.h"
#include "state/score.h"
#include "state/training.h"
#include "support/even_match.h"
#include "support/rules_rig.h"
#include "training/skills.h"

namespace {

using quindaro::Answers;
using quindaro::ChancePicture;
using quindaro::ChanceText;
using quindaro::Skill;

// What the chance screen would show, as the engine asks for it.
class RecordingView final : public quindaro::ChanceView {
public:
    explicit RecordingView(const quindaro::Career& career) : career_(career) {}

    const quindaro::ChanceEngine* engine = nullptr;
    std::vector<std::string> outcomes;  // the match screen's lines under the chance, as they change
    std::vector<int> powers;            // the power bar as drawn
    std::string substitution;
    int sheets = 0, opened = 0, closed = 0;  // the match drawn afresh; the chance opened and over

    // The chance has opened: what it shows of the match from here on.
    void Forget()
    {
        outcomes.clear();
        sheets = 0;
        lastOutcome_ = career_.match->chanceOutcome;
    }

    void ShowText(ChanceText) override {}
    void ShowChance() override {}
    void ShowPower() override { powers.push_back(engine->state().power); }
    void ShowChanceCount() override {}
    void ShowSkillValue(Skill) override {}
    void MarkSkill(Skill, quindaro::SkillMark) override {}
    void ChooseChip() override {}
    void OpenChance(bool) override { ++opened; }
    void TellSubstitution(const std::string& text) override { substitution = text; }
    void ChanceOver() override { ++closed; }
    void MatchChanged() override
    {
        ++sheets;
        const std::string& outcome = career_.match->chanceOutcome;
        if (outcome != lastOutcome_) outcomes.push_back(outcome);
        lastOutcome_ = outcome;
    }

private:
    const quindaro::Career& career_;
    std::string lastOutcome_;
};

// The skills at the start of every chance, by row: shot power, speed,
// instinct, cleverness, set pieces, fitness (planted) and their total.
constexpr std::array<int, quindaro::kSkillCount> kSkills = {40, 50, 60, 30, 45, 55, 280};
constexpr double kOptimum = 0.25;  // a hold of 25 hundredths: the optimal power

struct HeadlessChance {
    testing_support::RulesRig rig;
    RecordingView view{rig.career};
    quindaro::ChanceEngine engine{rig.rules(), view};

    // A league match; the match engine has counted the player's first chance.
    HeadlessChance()
    {
        rig.loadSetUp();
        view.engine = &engine;
        rig.career.week->kind = quindaro::MatchKind::League;
        rig.career.sheet->lineUp = quindaro::LineUpStatus::LinedUp;
        rig.career.match->chances = 1;
        auto& record = *rig.career.record;
        record.fans = record.coach = record.nationalCoach = 0;
        rig.career.training->started = true;  // the skills as planted, no first week
        for (int i = 0; i < quindaro::kOwnSkills; ++i) {
            testing_support::PlantSkill(rig.rules(), i, kSkills[static_cast<std::size_t>(i)]);
        }
    }
    void draws(const std::vector<double>& values)
    {
        for (double d : values) rig.random.push({d});
    }
    // The button held on a goal zone while the clock runs, then released.
    void shoot(int zone, double seconds, const std::vector<double>& outcome)
    {
        engine.Press(std::nullopt);
        rig.clock.advance(seconds);
        engine.Tick();
        draws(outcome);
        engine.Release(zone, std::nullopt);
    }
    int skill(int i) { return quindaro::SkillOf(rig.career, quindaro::SkillAt(i)); }
    const std::string& text(ChanceText t) { return engine.state().text(t); }
};

// One thing the player does in a chance, with the draws it takes.
struct Step {
    enum Kind { Choose, FoolTheKeeper, Dive, Shoot } kind;
    Answers pair = Answers::Solo;
    int index = 0;  // the answer chosen
    std::vector<double> draws;
};
Step Choose(Answers pair, int index, std::vector<double> draws) { return {Step::Choose, pair, index, std::move(draws)}; }
Step Shoot(std::vector<double> draws) { return {Step::Shoot, Answers::Solo, 0, std::move(draws)}; }
Step Tick(Step::Kind box) { return {box, Answers::Solo, 0, {}}; }

constexpr int kDivePenalty = -1;  // the entry after a dive, not a drawn row

struct Booked {
    int goals = 0;  // the player's
    int ownGoals = 0;
    int fans = 0, coach = 0, nationalCoach = 0;
    int chances = 0;  // moved by the chance itself
    std::array<int, quindaro::kSkillCount> skills{};  // moved, by row
};

struct Case {
    const char* name;
    int row;
    std::vector<Step> steps;
    ChanceText line;  // the line that tells the end
    const char* says;
    Booked booked;
};

TEST(HeadlessChance, EveryKindOfChancePlaysToItsBookingWithoutAScreen)
{
    const std::string goal1 = "¡Tu primer gol del partido!";
    const Case cases[] = {
        // Shots: a free shot, the two headers, the penalty, the free kick.
        {"a long shot scores", 7, {Shoot({0.5, 0.1, 0.1})}, ChanceText::Verdict,
         "El balón entra en la portería y el entrenador se emociona. ¡Goool!",
         {.goals = 1, .ownGoals = 1, .coach = 1, .skills = {1, 0, 0, 0, 0, 0, 1}}},
        {"a long shot blocked by the defence", 7, {Shoot({0.1})}, ChanceText::SecondResult,
         "La defensa detiene tu tiro.", {.skills = {-1, 0, 0, 0, 0, 0, -1}}},
        {"a cross headed at the keeper", 6, {Shoot({0.7})}, ChanceText::SecondResult,
         "El portero salta y detiene el balón.", {.skills = {0, 0, -1, 0, 0, 0, -1}}},
        {"a header from a throw-in scores", 20, {Shoot({0.2, 0.6, 0.5})}, ChanceText::Verdict,
         "El balón vuela hacia la portería. Precioso cabezazo. ¡Gooool!",
         {.goals = 1, .ownGoals = 1, .skills = {0, 0, 1, 0, 0, 0, 1}}},
        {"a penalty past a fooled keeper", 1, {Tick(Step::FoolTheKeeper), Shoot({0.5, 0.1})}, ChanceText::Verdict,
         "El balón entra en la portería. ¡Gooool!", {.goals = 1, .ownGoals = 1, .skills = {0, 0, 0, 0, 2, 0, 2}}},
        {"a penalty the keeper holds", 1, {Shoot({0.8})}, ChanceText::SecondResult, "El portero para el penalti.",
         {.skills = {0, 0, 0, 0, -1, 0, -1}}},
        {"a free kick over the wall into the net", 2, {Shoot({0.3, 0.1, 0.2})}, ChanceText::Verdict,
         "El balón entra en la portería. ¡Gooool!", {.goals = 1, .ownGoals = 1, .skills = {0, 0, 0, 0, 2, 0, 2}}},
        {"a free kick into the wall", 2, {Shoot({0.05})}, ChanceText::FirstResult, "El balón da en la barrera.",
         {.skills = {0, 0, 0, 0, -1, 0, -1}}},
        {"a dive judged a penalty, then scored", 3,
         {Tick(Step::Dive), Shoot({0.2}), Shoot({0.5, 0.1})}, ChanceText::Verdict,
         "El balón entra en la portería. ¡Gooool!", {.goals = 1, .ownGoals = 1, .skills = {0, 0, 0, 0, 2, 0, 2}}},
        {"a dive the referee sees through", 3, {Tick(Step::Dive), Shoot({0.6})}, ChanceText::FirstResult,
         "El árbitro te manda levantarte. La afición se enfada.", {.fans = -1}},
        {"the penalty after a dive", kDivePenalty, {Shoot({0.5, 0.1})}, ChanceText::Verdict,
         "El balón entra en la portería. ¡Gooool!",
         {.goals = 1, .ownGoals = 1, .chances = 1, .skills = {0, 0, 0, 0, 2, 0, 2}}},
        // Pass or run.
        {"a cross a team-mate heads in", 18, {Choose(Answers::Wing, 1, {0.5, 0.5})}, ChanceText::Verdict,
         "Tu compañero la mete de cabeza. ¡Gooool!", {.ownGoals = 1, .fans = 1, .coach = 1, .chances = -1}},
        {"a cross a team-mate misses", 18, {Choose(Answers::Wing, 1, {0.5, 0.1})}, ChanceText::Verdict,
         "Tu compañero no consigue rematar tu centro.", {.chances = -1}},
        {"a run down the wing past the keeper", 18, {Choose(Answers::Wing, 0, {0.6, 0.5, 0.9})}, ChanceText::Verdict,
         "El portero no tiene nada que hacer. ¡Qué gol!",
         {.goals = 1, .ownGoals = 1, .skills = {0, 2, 0, 0, 0, 0, 2}}},
        {"a chipped pass too long", 21, {Choose(Answers::Offside, 0, {0.1})}, ChanceText::Verdict,
         "La afición se enfada.", {.fans = -1}},
        // The other choices.
        {"a run alone, then round the keeper", 9,
         {Choose(Answers::Solo, 0, {0.6}), Choose(Answers::Keeper, 0, {0.5})}, ChanceText::Verdict,
         "¡Excelente gol!", {.goals = 1, .ownGoals = 1, .fans = 2, .coach = 3, .skills = {0, 4, 0, 0, 0, 0, 4}}},
        {"a counter, then the shot alone before the keeper", 10,
         {Choose(Answers::Counter, 0, {0.1}), Choose(Answers::Keeper, 1, {}), Shoot({0.1, 0.1})}, ChanceText::Verdict,
         "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!",
         {.goals = 1, .ownGoals = 1, .skills = {0, 1, 2, 0, 0, 0, 3}}},
        {"a bicycle kick", 15, {Choose(Answers::HighBall, 0, {0.9, 0.5})}, ChanceText::Verdict,
         "La grada y el entrenador se vuelven locos. ¡Goool!",
         {.goals = 1, .ownGoals = 1, .fans = 2, .coach = 2, .nationalCoach = 2, .skills = {0, 1, 1, 1, 1, 0, 4}}},
        {"a quick free kick", 22, {Choose(Answers::QuickFreeKick, 0, {0.6, 0.5, 0.7})}, ChanceText::Verdict,
         "¡Qué goleador tan astuto! ¡Goool!", {.goals = 1, .ownGoals = 1, .skills = {0, 0, 0, 2, 0, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessChance t;
        if (c.row == kDivePenalty) {
            t.engine.EnterDivePenalty();
        } else {
            t.engine.EnterSituation(c.row);
        }
        EXPECT_EQ(t.view.opened, 1);
        // The chance opens without a goal on the match's line.
        EXPECT_EQ(t.rig.career.match->chanceOutcome, "Sin gol");
        t.view.Forget();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Choose:
                t.draws(step.draws);
                t.engine.Answer(step.pair, step.index);
                break;
            case Step::FoolTheKeeper: t.engine.TickFoolTheKeeper(true); break;
            case Step::Dive: t.engine.TickDive(true); break;
            case Step::Shoot: t.shoot(4, kOptimum, step.draws); break;
            }
        }
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_EQ(t.text(c.line), c.says);

        const auto& record = *t.rig.career.record;
        const Booked& b = c.booked;
        EXPECT_EQ(t.rig.career.week->playerGoals, b.goals);
        EXPECT_EQ(record.goals[quindaro::kLeagueColumn], b.goals);
        EXPECT_EQ(t.rig.career.score->goals[quindaro::kLeagueColumn], b.goals);
        EXPECT_EQ(t.rig.career.sheet->ownGoals, b.ownGoals);
        EXPECT_EQ(record.fans, b.fans);
        EXPECT_EQ(record.coach, b.coach);
        EXPECT_EQ(record.nationalCoach, b.nationalCoach);
        EXPECT_EQ(t.rig.career.match->chances, 1 + b.chances);
        for (int i = 0; i < quindaro::kSkillCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(t.skill(i), kSkills[k] + b.skills[k]) << "skill " << i;
        }
        // A goal is the match screen's line and its sheet; a team-mate's
        // goal has a line of its own.
        if (b.goals == 1) {
            EXPECT_EQ(t.view.outcomes, std::vector<std::string>{goal1});
            EXPECT_TRUE(t.engine.state().pictures[static_cast<std::size_t>(ChancePicture::Goal)]);
        } else if (b.ownGoals == 1) {
            EXPECT_EQ(t.view.outcomes, std::vector<std::string>{"¡Gol tras tu centro!"});
        } else {
            EXPECT_TRUE(t.view.outcomes.empty());
        }
        EXPECT_EQ(t.view.sheets, b.ownGoals);
        // Nothing was told: no screen came up.
        EXPECT_TRUE(t.rig.port.told.empty());
    }
}

// A shot the keeper reaches shows him at the zone's group, on either side;
// the chip that the power leaves short is held without a draw.
TEST(HeadlessChance, TheKeeperCatchesTheMissedShotAtItsZone)
{
    struct Case {
        int row;
        int zone;
        double seconds;
        std::vector<double> draws;
        ChancePicture keeper;
    };
    const Case cases[] = {
        {6, 0, kOptimum, {0.7}, ChancePicture::KeeperTopLeft},
        {6, 11, kOptimum, {0.7}, ChancePicture::KeeperLowRight},
        {0, 4, 0.30, {}, ChancePicture::KeeperUpLeft},  // the chip: 5 power units off
        {0, 8, 0.20, {}, ChancePicture::KeeperFeetRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " zone " << c.zone);
        HeadlessChance t;
        t.engine.EnterSituation(c.row);
        t.shoot(c.zone, c.seconds, c.draws);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        const auto& pictures = t.engine.state().pictures;
        for (int p = 0; p < quindaro::kChancePictures; ++p) {
            EXPECT_EQ(pictures[static_cast<std::size_t>(p)], p == static_cast<int>(c.keeper)) << "picture " << p;
        }
        EXPECT_FALSE(t.engine.state().zonesOpen);
        EXPECT_EQ(t.rig.career.week->playerGoals, 0);
    }
}

// The power comes from the clock alone: it grows while the button is
// held, the release keeps it, and a hold taken away leaves the bar at rest
// with no shot.
TEST(HeadlessChance, ThePowerBarFollowsTheClock)
{
    HeadlessChance t;
    t.engine.EnterSituation(7);
    t.engine.Tick();  // no hold: nothing drawn
    EXPECT_TRUE(t.view.powers.empty());
    t.engine.Press(std::nullopt);
    t.rig.clock.advance(0.1);
    t.engine.Tick();
    t.rig.clock.advance(0.2);
    t.engine.Tick();
    EXPECT_EQ(t.view.powers, (std::vector<int>{10, 30}));
    t.engine.CancelPress();
    EXPECT_EQ(t.engine.state().power, 0);
    EXPECT_FALSE(t.engine.state().charging);
    t.engine.Release(4, std::nullopt);  // after the box: no shot
    EXPECT_TRUE(t.engine.state().zonesOpen);
    EXPECT_EQ(t.text(ChanceText::FirstResult), "");

    // 0.37 s off the optimum by 12: twice that is past the long shot's
    // limit of 6, a mis-kick, and the fans may boo.
    t.view.powers.clear();
    t.shoot(4, 0.37, {0.1});
    EXPECT_EQ(t.view.powers, (std::vector<int>{37, 37}));
    EXPECT_EQ(t.engine.state().power, 37);
    EXPECT_EQ(t.text(ChanceText::FirstResult), "Le pegas mal y el tiro sale mordido. La afición se burla de ti.");
    EXPECT_EQ(t.rig.career.record->fans, -1);
    EXPECT_EQ(t.skill(0), kSkills[0] - 1);
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

// "Continuar": the chance is cleared and play goes on; the tired or
// finished player may be taken off, and the stand says goodbye by his
// goals and its mood.
TEST(HeadlessChance, ContinuingMaySubstituteThePlayer)
{
    struct Case {
        const char* name;
        int chances, goals, fans;
        double draw;
        const char* farewell;  // none: he stays on
    };
    const Case cases[] = {
        {"third chance without a goal", 3, 0, 0, 0.9, "Te sustituyen. La afición te pita."},
        {"third chance, lucky draw", 3, 0, 0, 0.1, nullptr},
        {"second chance without a goal", 2, 0, 0, 0.9, nullptr},
        {"a goal in three chances", 3, 1, 0, 0.9, nullptr},
        {"sixth chance with a goal", 6, 1, 1, 0.9, "Te sustituyen. La afición te aplaude con cariño."},
        {"five goals, loved", 5, 5, 3, 0.9, "Te sustituyen. ¡La afición te despide con una gran ovación!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessChance t;
        t.engine.EnterSituation(18);
        t.view.Forget();
        t.rig.career.match->chances = static_cast<std::int16_t>(c.chances);
        t.rig.career.week->playerGoals = static_cast<std::int16_t>(c.goals);
        t.rig.career.record->fans = c.fans;
        t.rig.career.record->coach = 4;
        t.draws({c.draw});
        t.engine.Continue();
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_EQ(t.view.closed, 1);
        const auto& s = t.engine.state();
        EXPECT_EQ(s.answers, (std::array<std::array<bool, 2>, quindaro::kAnswerPairs>{}));
        EXPECT_EQ(s.scene, quindaro::ChanceScene::None);
        EXPECT_EQ(s.power, 0);
        const bool off = c.farewell != nullptr;
        EXPECT_EQ(t.view.substitution, off ? c.farewell : "");
        EXPECT_EQ(t.rig.career.sheet->lineUp,
                  off ? quindaro::LineUpStatus::Substituted : quindaro::LineUpStatus::LinedUp);
        EXPECT_EQ(t.rig.career.record->fans, c.fans - (off ? 1 : 0));
        EXPECT_EQ(t.rig.career.record->coach, off ? 3 : 4);
        EXPECT_EQ(t.view.sheets, off ? 1 : 0);
    }
}

// The match engine's screens in one: the chance it opens is drawn here, and
// the chance's "Continuar" brings the match back.
class MatchAndChanceView final : public quindaro::MatchView, public quindaro::ChanceView {
    const quindaro::Career& career_;
    std::string lastOutcome_;

public:
    explicit MatchAndChanceView(const quindaro::Career& career) : career_(career) {}

    std::vector<std::string> outcomes;  // the lines under the chances as they change, blanks left out
    std::vector<quindaro::MatchSheetState::Break> breaks;
    int opened = 0;
    bool matchShown = true;

    // The match screen.
    void MatchChanged() override
    {
        const std::string& outcome = career_.match->chanceOutcome;
        if (outcome != lastOutcome_ && !outcome.empty()) outcomes.push_back(outcome);
        lastOutcome_ = outcome;
    }
    void ShowMatch(bool shown) override { matchShown = shown; }
    void TellIncident(const std::string&, const std::string&, quindaro::MessagePicture) override {}
    void ChanceDecided() override {}
    quindaro::ChanceView& Chance() override { return *this; }
    void BreakChanged(bool shown) override
    {
        if (shown) breaks.push_back(career_.sheet->breakPhase);
    }
    void ShowTournament(const quindaro::TournamentBooked&) override {}
    void TrainingClosed() override {}

    // The chance screen.
    void ShowText(ChanceText) override {}
    void ShowChance() override {}
    void ShowPower() override {}
    void ShowChanceCount() override {}
    void ShowSkillValue(Skill) override {}
    void MarkSkill(Skill, quindaro::SkillMark) override {}
    void ChooseChip() override {}
    void OpenChance(bool) override { ++opened; }
    void TellSubstitution(const std::string&) override {}
    void ChanceOver() override { matchShown = true; }
};

// A whole league match without a screen: the player's chance in minute 10
// goes to the chance engine, which he scores; the opponent's in minute 60
// is decided at once and levels; half-time stops at the break, and the
// final whistle offers the next week. Nothing is told on the way.
TEST(HeadlessChance, AWholeMatchPlaysItsChancesWithoutAScreen)
{
    testing_support::RulesRig rig;
    rig.loadSetUp();
    MatchAndChanceView view{rig.career};
    testing_support::PlanEvenHomeMatch(rig.career, quindaro::NextMatchKind::League, quindaro::MatchKind::League);
    const auto& sheet = *rig.career.sheet;
    const auto& match = *rig.career.match;
    rig.career.training->started = true;
    for (int i = 0; i < quindaro::kOwnSkills; ++i) {
        testing_support::PlantSkill(rig.rules(), i, kSkills[static_cast<std::size_t>(i)]);
    }
    auto push = [&](std::initializer_list<double> values) { rig.random.push(values); };
    auto tick = [&](double seconds) {
        rig.clock.advance(seconds);
        quindaro::TickMatchClock(rig.rules(), view);
    };
    auto quiet = [&](int minutes) {
        for (int i = 0; i < minutes; ++i) push({0.5, 0.0});  // no incident, no chance
    };

    quiet(10);
    push({0.5, 0.95, 0.0, 0.99});  // minute 10: the player's chance
    quindaro::PlayMinutes(rig.rules(), view);
    EXPECT_FALSE(match.kickOffOffered);
    EXPECT_FALSE(match.nextWeekOffered);
    EXPECT_EQ(match.chanceSide, quindaro::MatchState::ChanceSide::Own);
    push({0.9, 7 / 22.0});  // to the chance engine: room for a shot
    tick(0);
    tick(rig.settings.waitAfterChance + 0.1);
    EXPECT_EQ(view.opened, 1);
    EXPECT_EQ(rig.career.chance->code, 7);
    EXPECT_EQ(match.chances, 1);
    EXPECT_FALSE(view.matchShown);

    quindaro::ChanceEngine chance{rig.rules(), view};
    chance.Press(std::nullopt);
    rig.clock.advance(kOptimum);
    push({0.5, 0.1, 0.1});  // past the defence and the keeper, on target
    chance.Release(4, std::nullopt);
    EXPECT_EQ(sheet.ownGoals, 1);
    EXPECT_EQ(rig.career.week->playerGoals, 1);
    push({0.1});  // he stays on
    chance.Continue();
    EXPECT_TRUE(view.matchShown);
    EXPECT_EQ(match.clock, quindaro::MatchState::Clock::ChanceClosed);
    tick(0);
    EXPECT_EQ(match.clock, quindaro::MatchState::Clock::WaitingToResume);

    quiet(36);    // minutes 10 to 45
    push({0.5});  // leading at half-time: the coach keeps his side
    tick(1.1);
    EXPECT_EQ(view.breaks, std::vector<quindaro::MatchSheetState::Break>{quindaro::MatchSheetState::Break::HalfTime});

    quiet(15);                     // minutes 45 to 59
    push({0.5, 0.95, 0.99, 0.0});  // minute 60: the opponent's chance
    quindaro::ContinueAfterBreak(rig.rules(), view);
    EXPECT_EQ(match.chanceSide, quindaro::MatchState::ChanceSide::Opponent);
    push({0.8});  // decided at once: a goal
    tick(0);
    tick(rig.settings.waitAfterChance + 0.1);
    EXPECT_EQ(sheet.opponentGoals, 1);
    EXPECT_EQ(view.opened, 1);

    quiet(11 + 21);  // minutes 60 to 70, and 70 to 90 with nothing to decide at 70
    tick(rig.settings.waitAfterChance + 0.1);
    EXPECT_EQ(match.minuteTwips, quindaro::bar::kFullTime);
    EXPECT_TRUE(match.nextWeekOffered);
    EXPECT_EQ(match.chanceSide, quindaro::MatchState::ChanceSide::None);
    EXPECT_EQ(sheet.ownGoals, 1);
    EXPECT_EQ(sheet.opponentGoals, 1);
    EXPECT_EQ(view.outcomes, (std::vector<std::string>{"Sin gol", "¡Tu primer gol del partido!", "¡Gol!"}));
    EXPECT_EQ(view.breaks, std::vector<quindaro::MatchSheetState::Break>{quindaro::MatchSheetState::Break::HalfTime});
    EXPECT_EQ(rig.random.remaining(), 0u);
    EXPECT_TRUE(rig.port.told.empty());
}

}  // namespace
