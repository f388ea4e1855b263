// "JUEGO"'s rule on its own: the line-up's rating, what the week comes
// to and the career it leaves; the showing is its caller's.

#include <gtest/gtest.h>

#include <string>

#include "game/match_words.h"
#include "life/health_countdown.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/match_sheet.h"
#include "support/rules_rig.h"
#include "training/training.h"
#include "week/week_preparation.h"

using quindaro::Health;
using Outcome = quindaro::WeekPrepared::Outcome;

namespace {

// Each case passes its first five fields to LineupRating and expects the last: with the other
// terms at zero, a total of 479 gives 7 and 480 gives 8; trbo then adds 1 from 4, 2 from 9 and 3
// from 16, while -9 and -15 both give 6.
TEST(WeekPreparation, LineupRating)
{
    const struct {
        double total;
        int dif, kind;
        double trbo, nabo;
        int rating;
    } cases[] = {
        {479, 0, 0, 0, 0, 7},   {480, 0, 0, 0, 0, 8},   {480, 0, 0, 3, 0, 8},   {480, 0, 0, 4, 0, 9},
        {480, 0, 0, 9, 0, 10},  {480, 0, 0, 15, 0, 10}, {480, 0, 0, 16, 0, 11}, {480, 0, 0, -3, 0, 8},
        {480, 0, 0, -9, 0, 6},  {480, 0, 0, -15, 0, 6}, {300, 3, 0, 0, 0, 8},
        // a national match: the national coach decides
        {480, 0, 3, 20, 2, 8},  {480, 0, 3, 0, 3, 9},   {480, 0, 3, 0, 12, 10}, {480, 0, 3, 0, 13, 11},
        {480, 0, 3, 0, 17, 11}, {480, 0, 3, 0, 18, 12}, {480, 0, 3, 0, -18, 4},
    };
    for (const auto& c : cases) {
        // MatchKind is built from the case's plain int, so kind 3 stands for the national match
        // the rows after the table's own comment cover.
        EXPECT_EQ(quindaro::LineupRating(c.total, c.dif, static_cast<quindaro::MatchKind>(c.kind), c.trbo, c.nabo), c.rating)
            << c.total << " " << c.kind << " " << c.trbo << " " << c.nabo;
    }
    // The ratings 8 and 12 map to "titular", 7 and 3 to the bench, and 2 and -4 to the stand, so
    // these cases put the bounds between 7 and 8 and between 2 and 3.
    const struct {
        int rating;
        const char* status;
    } statuses[] = {{8, "titular"}, {12, "titular"}, {7, "en el banquillo"}, {3, "en el banquillo"},
                    {2, "en la tribuna"}, {-4, "en la tribuna"}};
    for (const auto& s : statuses) EXPECT_EQ(quindaro::KeptWordOf(quindaro::LineupStatus(s.rating)), std::string(s.status)) << s.rating;
}

// Every case checks the outcome, the flags and counters it leaves, and that nothing was told or
// asked: PrepareWeek only decides, and its caller shows the result.
TEST(WeekPreparationRule, WhatTheWeekComesToShowsNothing)
{
    const struct {
        const char* name;
        bool prepared, trainingOpen;
        Health health;
        int matchday, fitness;
        Outcome outcome;
        bool matchToPlay, preparedAfter;
        int games, fitnessAfter;
    } cases[] = {
        {"the training still to do", false, true, Health::Fit, 3, 60, Outcome::TrainingPending, true, false, 0, 60},
        {"a tired player rests while the training waits", false, true, Health::Fit, 3, 49, Outcome::TrainingPending, true,
         false, 0, 54},
        {"the week begins, the player lined up", false, false, Health::Fit, 3, 60, Outcome::Begun, true, true, 1, 60},
        {"an injured player does not wait for the training", false, true, Health::Injured, 3, 60, Outcome::Begun, true,
         true, 0, 65},
        {"no match before the first matchday", false, false, Health::Fit, 0, 60, Outcome::Begun, false, true, 0, 60},
        {"a week prepared before", true, false, Health::Fit, 3, 60, Outcome::AlreadyPrepared, false, true, 0, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps one case's career and scripted draws out of the next.
        testing_support::RulesRig rig;
        rig.loadSetUp();
        rig.startTraining();
        rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        rig.career.week->kind = quindaro::MatchKind::League;
        rig.career.cycle->prepared = c.prepared;
        rig.career.life->health = c.health;
        // Only the injured case is not Fit, so it alone starts with two weeks out.
        rig.career.life->weeksOut = c.health == Health::Fit ? 0 : 2;
        rig.career.record->coach = 0;
        auto& training = quindaro::Training(rig.career);
        training.open = c.trainingOpen;
        training.gain = 0;
        training.trained = {0, 0, 0, 0, 0, c.fitness};
        testing_support::PlantTrainedTotal(rig.rules(), 480, {5});  // a rating of 8: lined up
        rig.career.player->skills = training.trained;
        // Only a begun week moves the share prices, four draws; the other outcomes get no draws
        // pushed, so the remaining() check below fails if they draw any.
        const bool begins = c.outcome == Outcome::Begun;
        if (begins) rig.random.push({0.5, 0.5, 0.5, 0.5});  // the share prices
        rig.career.sheet->cameOnAt = 45;  // he came on at half-time of the last match

        const auto week = quindaro::PrepareWeek(rig.rules());

        EXPECT_EQ(week.outcome, c.outcome);
        EXPECT_EQ(week.matchToPlay, c.matchToPlay);
        EXPECT_EQ(rig.career.cycle->prepared, c.preparedAfter);
        // The one game counted belongs to the fit player lined up; the injured player's week
        // begins with none.
        EXPECT_EQ(rig.career.record->games[0], c.games);
        // Fitness changes only where the player does not play: the tired 49 rises to 54 while
        // training waits, and the injured 60 rises to 65.
        EXPECT_EQ(rig.career.player->skill(quindaro::Skill::Fitness), c.fitnessAfter);
        // Only a week that begins sets the period end to 45; the other outcomes leave it at 0.
        EXPECT_EQ(rig.career.match->periodEnd, begins ? 45 : 0);
        // A new week's line-up: nobody has come on in its match yet.
        EXPECT_EQ(rig.career.sheet->cameOnAt, begins ? 0 : 45);
        EXPECT_EQ(rig.random.remaining(), 0u);
        // The caller shows what came of it.
        EXPECT_TRUE(rig.port.told.empty());
        EXPECT_TRUE(rig.port.asked.empty());
    }
}

}  // namespace
