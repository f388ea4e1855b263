#pragma once
// A career in one of the real leagues, lived week by week: "JUEGO", the
// match's final score, "Pasar a la semana siguiente", with the draws of the
// league's week scripted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/league_files.h"
#include "career/season_calendar.h"
#include "frame/framed_screen.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/world.h"
#include "support/framed_screens.h"
#include "support/game_rig.h"
#include "support/match_parts.h"
#include "top/career_setup.h"
#include "training/training.h"
#include "week/weekly_cycle.h"
#include "week/week_rules_rig.h"

namespace quindaro {
class MatchScreen;
}

namespace week_testing {

struct Career {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();

    // A new career in league `country` (index of the league's flag) with
    // club `club` (its place in the club choice, the league file's order).
    Career(int country, int club)
    {
        rig.showSetup();
        auto& setup = *g.careerSetup;
        setup.Image1[country].click();
        setup.Combo1.setListIndex(club);
        setup.Text1.setText("Nico");
        rig.pressStart();
        g.mainFrame().show();
        rig.messages.clear();
        // The league alone unless a test enters the cups.
        g.career.cups->inCup = 0;
        g.career.cups->inEurope = 0;
    }

    int last() { return g.career.world->lastClubRow; }
    testing_support::MatchParts match();

    // "JUEGO" after the week's training: the shares move (four draws) and
    // the match screen shows the week's match.
    void playWeek()
    {
        testing_support::PlantTrainingOpen(g, false);
        rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
        auto* top = testing_support::FramedOf(g, g.stage().zOrder().back());
        ASSERT_NE(top, nullptr) << "no navigation bar on top";
        testing_support::NavIcon(*top, 8).click();
        ASSERT_TRUE(g.matchForm().isVisible());
    }

    // The league's draws of one press in a league week after matchday 0:
    // the scorers, then one result for each match of the round but the
    // player's (`pairDraws` in the round's order, 0 for the rest).
    void pushLeagueDraws(const std::vector<double>& pairDraws = {});

    // A qualifier follows league matchday `c` in this season.
    bool IsQualifierDay(int c)
    {
        return quindaro::IsQualificationSeason(g.career) &&
               quindaro::calendar::IsOneOf(quindaro::calendar::kQualifierMatchdays, c);
    }

    // Draws of the week's cup, national and European scheduling. Set by a
    // test before the press; when none are set, a national-team day (the
    // player is not called up at level 0 or 1) draws the call-up and, for a
    // qualifier, the nation's points.
    std::vector<double> schedulingDraws;

    void pushSchedulingDraws()
    {
        if (!schedulingDraws.empty()) {
            for (double r : schedulingDraws) rig.platform.random.push({r});
            schedulingDraws.clear();
            return;
        }
        const int c = g.career.week->matchday;
        const bool qualifier = IsQualifierDay(c);
        if (qualifier || quindaro::calendar::IsOneOf(quindaro::calendar::kFriendlyMatchdays, c)) {
            rig.platform.random.push({kNotCalledUp});
        }
        if (qualifier) rig.platform.random.push({0.0});
    }

    // The week's life events after the press (none when it opens the club
    // cup): no private news, no sport news, no finance news.
    void pushQuietLifeDraws();

    // The match ends own : other and the next-week button is pressed.
    void finishWeek(int own = 0, int other = 0, const std::vector<double>& pairDraws = {});

    // Season order row of the own club.
    int ownRow() { return last() - g.career.league->clubRow; }
};

}  // namespace week_testing
