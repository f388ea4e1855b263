#pragma once
// The season's breaks as the weekly cycle opens them, and the draws the
// season end needs, for tests of the break screen's and the title screen's
// buttons.

#include <string>

#include "game/game.h"
#include "life/news_page_screen.h"
#include "platform/text.h"
#include "season/relegation.h"
#include "season/season_break_screen.h"
#include "state/league.h"
#include "state/skill.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_titles.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "training/skills.h"
#include "training/training.h"

namespace season_testing {

inline constexpr const char* kWinterCaption = "Empezar la segunda vuelta";
inline constexpr const char* kSeasonEndCaption = "Continuar";

// The break screen over the news page, as the weekly cycle shows it.
inline void OpenBreak(quindaro::Game& g, bool winter)
{
    g.newsPage->show();
    auto& screen = *g.seasonBreakScreen;
    screen.Label2[4].setCaption(winter ? "Parón de invierno" : "Fin de la temporada");
    g.career.league->winterBreak = winter;
    screen.Command1.setCaption(winter ? kWinterCaption : kSeasonEndCaption);
    screen.show();
}

// The draws of the player's league turning over after the titles: each
// relegated club's promoted club (the first of its range), each club's
// strength unchanged, and a player of 33 or more playing on.
inline void PushLeagueTurnoverDraws(testing_support::GameRig& rig)
{
    auto& g = rig.g();
    if (const auto offset = quindaro::RelegationSlots(g.career.league->country)) {
        for (int m = 0; m <= *offset; ++m) rig.platform.random.push({0.0});
    }
    for (int i = 0; i <= g.career.world->lastClubRow; ++i) rig.platform.random.push({0.5});
    if (g.career.profile->age.value_or(0) + 1 > 32) rig.platform.random.push({0.0});
}

// The season end's draws: the player of the year from the five best
// scorers (entry `scorer`) unless he earned it, each cup winner the season
// left open (the first club of its pool that is not the player's), then
// the league's turnover.
inline void PushSeasonEndDraws(testing_support::GameRig& rig, int scorer = 0)
{
    auto& g = rig.g();
    const auto& titles = *g.career.titles;
    const std::string& club = g.career.profile->club;
    long long goals = 0;
    for (int k = 0; k <= 3; ++k) goals += platform::floorInt(platform::val(std::to_string(g.career.record->goals[k])));
    if (goals <= 30 || quindaro::SkillOf(g.career, quindaro::Skill::Total) <= 410) {
        rig.platform.random.push({scorer / 4.0});
    }
    const quindaro::EuropeanRun european = g.career.runs->european;
    if (european != quindaro::EuropeanRun::ChampionsLeague && titles.championsLeague.empty()) rig.platform.random.push({0.0});
    if (european != quindaro::EuropeanRun::UefaCup && titles.uefaCup.empty()) rig.platform.random.push({0.0});
    if (g.career.runs->cup != quindaro::CupRun::StillIn && titles.cupWinner.empty()) {
        int k = 0;
        while (g.career.league->cupClubs.at(k) == club) ++k;
        rig.platform.random.push({k / 16.0});
    }
    PushLeagueTurnoverDraws(rig);
}

}  // namespace season_testing
