// The incident roll and the chance roll of a minute are reseeded from the
// clock before each draw; with the clock standing still they must still be
// independent draws.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/rules.h"
#include "match/match_engine.h"
#include "platform/services.h"
#include "state/match.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"

namespace {

// The real generator, with every draw recorded.
class RecordingRandom : public platform::Random {
public:
    explicit RecordingRandom(platform::Clock& clock) : real_(clock) {}
    double next() override
    {
        draws.push_back(real_.next());
        return draws.back();
    }
    void randomize() override { real_.randomize(); }
    std::vector<double> draws;

private:
    platform::SystemRandom real_;
};

TEST(RollIndependence, TheChanceRollDoesNotFollowTheIncidentRoll)
{
    testing_support::RulesRig rig;
    // The rules over the rig's career, drawing from the real generator.
    RecordingRandom random(rig.clock);
    quindaro::Rules rules{rig.career,   rig.session, rig.setup, random, rig.clock, rig.settings,
                          {rig.programDir, rig.userDir.path(), rig.files}, rig.port};
    testing_support::MatchRecorder view{rig.career};
    quindaro::Career& career = rig.career;
    testing_support::SetOwnStrength(career, "50");
    testing_support::SetOpponentStrength(career, "50");
    testing_support::SetLineUp(career, "en el banquillo");
    // One long period; each chance ends a call and the next call goes on.
    career.match->minuteTwips = 20;
    career.match->periodEnd = 30000;
    career.match->nextMinute = 0;
    int calls = 0;
    while (career.match->nextMinute < 25000 && calls < 10000) {
        career.match->clock = quindaro::MatchState::Clock::Idle;
        quindaro::PlayMinutes(rules, view);  // "Jugar"; the clock stands still all along
        ++calls;
    }
    ASSERT_GE(career.match->nextMinute, 25000) << "play does not move on";

    // Each minute draws the incident roll and the chance roll, and a chance
    // two more for its side.
    int minutes = 0, chances = 0, highIncident = 0, chanceAfterHighIncident = 0;
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0, sumYY = 0;
    const auto& d = random.draws;
    for (std::size_t i = 0; i + 1 < d.size();) {
        const double x = d[i], y = d[i + 1];
        const bool chance = y >= 0.9;
        ++minutes;
        chances += chance;
        if (x >= 0.9) {
            ++highIncident;
            chanceAfterHighIncident += chance;
        }
        sumX += x;
        sumY += y;
        sumXY += x * y;
        sumXX += x * x;
        sumYY += y * y;
        i += chance ? 4 : 2;
    }
    ASSERT_GT(minutes, 20000);
    const double n = minutes;
    const double correlation =
        (sumXY / n - sumX / n * sumY / n) / std::sqrt((sumXX / n - sumX * sumX / n / n) * (sumYY / n - sumY * sumY / n / n));
    EXPECT_NEAR(chances / n, 0.1, 0.01);
    EXPECT_NEAR(static_cast<double>(chanceAfterHighIncident) / highIncident, 0.1, 0.03);
    EXPECT_NEAR(correlation, 0.0, 0.03);
}

}  // namespace
