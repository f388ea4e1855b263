#pragma once
// The season end's steps, run on a career as the break screen's button runs
// them: inside one event, so the title screen they show is activated only
// when the press is over.

#include <functional>

#include "season/career_end.h"
#include "season/title_screen.h"
#include "support/game_rig.h"
#include "training/career_score_screen.h"

namespace season_testing {

// Runs `step` as part of one press.
inline void inOnePress(quindaro::Game& g, const std::function<void()>& step) { g.stage().dispatch(step); }

// Runs a step of the turnover that may end the career as part of one press:
// an end it reports is then shown, as the break screen's button shows it.
inline bool endingStepInOnePress(quindaro::Game& g, const std::function<bool()>& step)
{
    bool ended = false;
    inOnePress(g, [&] {
        ended = step();
        if (ended) quindaro::ShowCareerEnd(g);
    });
    return ended;
}

// `count` scripted draws of `value`.
inline void pushDraws(testing_support::GameRig& rig, int count, double value)
{
    for (int i = 0; i < count; ++i) rig.platform.random.push({value});
}

// Every mark of a finished career: the score page's message, its restart
// link as the only way on, and the title screen's "Terminar".
inline void ExpectCareerEnded(quindaro::Game& g, const std::string& message)
{
    auto& score = *g.careerScoreScreen;
    EXPECT_EQ(score.careerEndMessage.caption(), message);
    EXPECT_TRUE(score.careerEndMessage.visible());
    EXPECT_TRUE(score.Label10.visible());
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(testing_support::NavIcon(score, i).enabled()) << "icon " << i;
    EXPECT_EQ(g.titleScreen->Command1.caption(), "Terminar");
    EXPECT_TRUE(g.titleScreen->Command1.enabled());
    EXPECT_TRUE(g.titleScreen.object().isVisible());
}

inline void ExpectCareerGoesOn(quindaro::Game& g)
{
    auto& score = *g.careerScoreScreen;
    EXPECT_FALSE(score.careerEndMessage.visible());
    EXPECT_FALSE(score.Label10.visible());
    for (int i = 0; i <= 9; ++i) EXPECT_TRUE(testing_support::NavIcon(score, i).enabled()) << "icon " << i;
    EXPECT_NE(g.titleScreen->Command1.caption(), "Terminar");
}

}  // namespace season_testing
