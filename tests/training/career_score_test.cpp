#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "state/score.h"
#include "training/career_score.h"

TEST(CareerScore, VerdictBands)
{
    const struct {
        long long score;
        const char* verdict;
    } cases[] = {
        {-5, "Tuercebotas"},
        {99, "Tuercebotas"},
        {100, "Paquete"},
        {219, "Paquete"},
        {220, "Jugador discreto"},
        {399, "Flor de un día"},
        {400, "Profesional del montón"},
        {599, "Jugador clave"},
        {600, "Estrella nacional"},
        {700, "De nivel internacional"},
        {899, "De clase mundial"},
        {900, "Gran estrella"},
        {998, "Gran estrella"},
        {999, "Gran estrella"},
        {1000, "Uno de los mejores de todos los tiempos"},
    };
    for (const auto& c : cases) EXPECT_EQ(quindaro::CareerClass(c.score), c.verdict) << c.score;

    quindaro::CareerScoreState score;
    score.total = 999.9;  // the whole part counts
    quindaro::JudgeCareer(score);
    EXPECT_EQ(score.verdict, "Gran estrella");
}

// A continent's title of nations is booked in its own row, whichever
// continent the nation plays in (the page names it: training/score_page_test).
TEST(CareerScore, TheContinentsTitleIsBookedInItsRow)
{
    quindaro::CareerScoreState score;
    quindaro::BookTrophy(score, quindaro::Trophy::ContinentalCup, 40);
    EXPECT_EQ(score.trophyCount[static_cast<std::size_t>(quindaro::Trophy::ContinentalCup)], 1);
    EXPECT_EQ(score.trophyCount[static_cast<std::size_t>(quindaro::Trophy::WorldCup)], 0);
}

// The score as the page sums it, however it comes up: a title's count adds
// nothing, its points do (the page's own case: training/score_page_test).
// The rules sum the career's own; the page reads the sum of the parts as
// they stand, the career's total left as it was.
TEST(CareerScore, TheScoreIsSummedFromItsParts)
{
    quindaro::CareerScoreState score;
    score.trophyPoints[static_cast<std::size_t>(quindaro::Trophy::TopScorer)] = 80;
    score.goals[0] = 30;
    score.trophyCount[static_cast<std::size_t>(quindaro::Trophy::WorldCup)] = 3;  // a title count, not points
    score.total = 999;  // the total kept before, no part of the sum

    const quindaro::CareerScoreState shown = quindaro::ScoreAsItStands(score);
    EXPECT_EQ(shown.total, 110);
    EXPECT_EQ(shown.verdict, "Paquete");
    EXPECT_EQ(shown.goals, score.goals);
    EXPECT_EQ(score.total, 999);

    quindaro::RecomputeCareerScore(score);
    EXPECT_EQ(score.total, 110);
    EXPECT_EQ(score.verdict, "Paquete");
}
