// The match just played: the national-team standing, the fitness load of
// the match and its rating.

#include <string_view>

#include "game/rules.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "platform/text.h"
#include "season/break_texts.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/skill.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "training/skills.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;

namespace {

// The age condition a level row adds to its standing bound; None accepts any age.
enum class AgeTest { None, AtMost21, Over21, AtMost30, Over30 };

struct LevelRow {
    double below;  // the standing lies below this bound
    AgeTest age;
    std::string_view team;
    std::int16_t squadLevel;
};

// Rows are tried top down and the first whose bound lies above the standing and whose age test
// holds wins, so order matters: a standing of 320 at age 23 fails the under-21 row and takes the
// next. A standing of 100000 or more matches no row and leaves the team's standing untouched.
constexpr LevelRow kLevels[] = {
    {300, AgeTest::None, words::kNoNationalTeam, 0},
    {350, AgeTest::AtMost21, "Selección sub-21", 0},
    {350, AgeTest::Over21, "Fuera de la selección", 0},
    {400, AgeTest::AtMost30, "Selección B", 0},
    {400, AgeTest::Over30, "Fuera de la selección", 0},
    {500, AgeTest::None, "Reserva de la selección", 1},
    {600, AgeTest::None, "En la selección", 2},
    {700, AgeTest::None, "Fijo en la selección", 3},
    {100000, AgeTest::None, "Estrella de la selección", 4},
};

bool AgeHolds(AgeTest test, double age)
{
    switch (test) {
    case AgeTest::None: return true;
    case AgeTest::AtMost21: return age <= 21;
    case AgeTest::Over21: return age > 21;
    case AgeTest::AtMost30: return age <= 30;
    case AgeTest::Over30: return age > 30;
    }
    return false;
}

constexpr double kFitnessLimit = 80;  // rest and the coach stop above this
constexpr double kTiredLimit = 10;    // the match costs nothing below this

void AddFitness(Career& c, long long points) { AddToSkill(c, Skill::Fitness, points); }


}  // namespace

// Names come in row order, so the text for being out of the team appears twice.
std::vector<std::string_view> NationalStandingNames()
{
    std::vector<std::string_view> names;
    for (const LevelRow& row : kLevels) names.push_back(row.team);
    return names;
}

void NationalTeamLevel(Career& career)
{
    // A missing standing or age counts as 0, which lands in the first row.
    const double standing = career.cycle->nationalStanding.value_or(0);
    const double age = career.profile->age.value_or(0);
    for (const LevelRow& row : kLevels) {
        if (!(standing < row.below) || !AgeHolds(row.age, age)) continue;
        career.nationalTeam->standing = std::string(row.team);
        career.nationalTeam->squadLevel = row.squadLevel;
        return;
    }
}

void UpdateNationalStanding(Career& c)
{
    // Resigning zeroes the standing, which maps to the first row.
    if (c.nationalTeam->resigned == 1) {
        c.cycle->nationalStanding = 0.0;
    } else {
        const auto& record = *c.record;
        // Example: national coach rating 4, total skill 300 and 10 goals give 40 + 300 + 60 = 400,
        // which misses both under-400 rows and lands on the reserve row, squad level 1.
        const long long goals = static_cast<long long>(record.goals[0]) + record.goals[1] + record.goals[2];
        c.cycle->nationalStanding = 10.0 * record.nationalCoach + static_cast<double>(SkillOf(c, Skill::Total)) +
                    static_cast<double>(6 * goals);
    }
    NationalTeamLevel(c);
}

void ApplyMatchFatigue(Career& c)
{
    // The news lead lines are cleared only on a league matchday after the start.
    if (c.week->matchday > 0) {
        NewsState& news = News(c);
        news.lead.clear();
        news.lead2.clear();
    }
    const int f = SkillOf(c, Skill::Fitness);
    // Playing costs 2 fitness, but only from 10 up; sitting in the stand gains 1 up to 80.
    if (c.sheet->lineUp != LineUpStatus::InTheStand) {
        if (f >= kTiredLimit) AddFitness(c, -2);
    } else if (f <= kFitnessLimit) {
        AddFitness(c, 1);
    }
    // The coach's bonus checks fitness again after the first change: 80 in the stand rises to 81
    // and gets no coach points.
    if (SkillOf(c, Skill::Fitness) <= kFitnessLimit) AddFitness(c, c.life->coachHired);
}

void RateMatchPerformance(Career& career)
{
    auto& record = *career.record;
    const int chances = career.match->chances;
    const int goals = career.week->playerGoals;
    int step = 0;
    // One goal from two chances is 50 percent and raises the ratings; no goal from two or more
    // chances lowers them.
    if (goals > 0 && static_cast<double>(goals) / chances * 100 > 40) {
        step = 1;
    } else if (goals == 0 && chances >= 2) {
        step = -1;
    }
    if (step == 0) return;
    for (int* rating : {&record.fans, &record.coach, &record.nationalCoach, &record.press}) *rating += step;
    // A national-team match moves the national coach's rating a second time, so it changes by two.
    if (career.week->kind == MatchKind::NationalTeam) record.nationalCoach += step;
}

}  // namespace quindaro
