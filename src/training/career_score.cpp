/*
 * Sums the career score from its parts, names its verdict from the band table, and books titles
 * into count and point arrays indexed by Trophy. RecomputeCareerScore adds every part, rounded
 * half to even, into a 32-bit sum, and ScoreAsItStands does the same on a copy. WeeklyScore sums
 * into a double instead, taking the wife's points unrounded and leaving out two titles.
 */
#include "training/career_score.h"

#include <cstddef>
#include <cstdint>

#include "platform/text.h"
#include "state/counted.h"
#include "state/score.h"

namespace quindaro {

namespace {
std::size_t At(Trophy t) { return static_cast<std::size_t>(t); }
}  // namespace

std::string CareerClass(long long score)
{
    // The bands rise in order, and the first bound above the score wins. A score of 250 is not
    // below 100 or 220 but is below 300, so it reads "Jugador discreto". Any score of 1000 or more
    // gets the best class.
    for (const auto& band : kCareerClasses) {
        if (score < band.below) return std::string(band.verdict);
    }
    return std::string(kBestCareerClass);
}

void JudgeCareer(CareerScoreState& s) { s.verdict = CareerClass(platform::floorInt(s.total)); }

void RecomputeCareerScore(CareerScoreState& s)
{
    std::int32_t sum = 0;
    auto add = [&sum](double part) {
        // Each rounded part is added in 64 bits, and the sum is then cast back to 32 bits.
        sum = static_cast<std::int32_t>(static_cast<std::int64_t>(sum) + platform::roundHalfEven(part));
    };
    for (const double part : {s.wife, static_cast<double>(s.children), s.fortune}) add(part);
    for (const int part : s.goals) add(part);
    for (const int part : s.trophyPoints) add(part);
    s.total = sum;
    JudgeCareer(s);
}

CareerScoreState ScoreAsItStands(const CareerScoreState& s)
{
    CareerScoreState now = s;
    RecomputeCareerScore(now);
    return now;
}

double WeeklyScore(const CareerScoreState& s)
{
    double sum = s.wife;
    auto add = [&sum](double part) { sum += static_cast<double>(platform::roundHalfEven(part)); };
    for (const double part : {static_cast<double>(s.children), s.fortune}) add(part);
    for (const int part : s.goals) add(part);
    // Only these six titles count toward the week; the top scorer's and the player of the year's
    // are left out.
    for (const Trophy t : {Trophy::WorldCup, Trophy::ContinentalCup, Trophy::ChampionsLeague, Trophy::UefaCup, Trophy::League,
                           Trophy::Cup}) {
        add(s.trophyPoints[At(t)]);
    }
    return sum;
}

void BookTrophy(CareerScoreState& s, Trophy t, int points)
{
    // The count goes up by one, and the points go up by the given amount.
    CountOn(s.trophyCount[At(t)]);
    CountOn(s.trophyPoints[At(t)], points);
}

}  // namespace quindaro
