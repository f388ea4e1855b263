// A new career and a loaded one keep nothing of the career before them:
// after «Nueva partida» or a load over a played season the career is the
// one the same press makes over a career just begun, field by field.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "game/game.h"
#include "game/fresh_career.h"
#include "state/counter_column.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/tournaments.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/career_topics.h"
#include "support/game_rig.h"
#include "support/soak_player.h"
#include "support/source_paths.h"
#include "top/career_setup.h"
#include "top/main_window.h"

namespace {

using quindaro::Career;
using testing_support::ExpectSameCareer;

constexpr std::uint64_t kSeed = 5;
constexpr int kGermany = 0;  // the set-up's first league flag

// A career of the strongest German club played through its first season
// and into the next, with the club cup's board and the summer tournament's
// written in besides (a strong club's first season reaches neither).
void PlayASeason(reliability::SoakPlayer& player)
{
    auto& c = player.g().career;
    ASSERT_TRUE(player.playUntil([&] { return c.record->season >= 2 && c.week->matchday >= 3; }, 40000))
        << player.lastActions();
    ASSERT_GT(c.record->careerGames[quindaro::kLeagueColumn], 10);
    for (quindaro::TournamentState* t : {&*c.interCup, &*c.nationalTournament}) {
        t->name = "Copa";
        t->side = c.profile->club;
        t->points = 4;
        t->rows[0].opponent = "Rival";
        t->over = true;
    }
}

// The set-up's choice as the soak player makes it, then «Comenzar carrera».
void StartTheSameCareer(quindaro::Game& g)
{
    auto& setup = *g.careerSetup;
    setup.Image1[kGermany].click();
    setup.Combo1.setListIndex(0);
    setup.Text1.setText("Nico");
    const int skills[6] = {15, 50, 25, 35, 15, 10};
    for (int i = 0; i < 6; ++i) g.stage().dispatch([&] { setup.Slider1[i].setValue(skills[i]); });
    setup.Label1.click();
}

TEST(FreshCareer, NewGameOverAPlayedSeasonLeavesNothingOfIt)
{
    reliability::SoakPlayer played(kSeed, kGermany, reliability::SoakPlayer::kStrongestClub);
    PlayASeason(played);
    reliability::SoakPlayer begun(kSeed, kGermany, reliability::SoakPlayer::kStrongestClub);

    for (reliability::SoakPlayer* player : {&played, &begun}) {
        quindaro::Game* g = &player->g();
        g->mainWindow->show();
        // «Empezar», the question's left button
        player->platform().host.pushResponder(
            [](platform::Form& box) { dynamic_cast<quindaro::MessageBox&>(box).Label4.click(); });
        g->mainWindow->newGameEntry.click();  // «Nueva partida»
        ASSERT_EQ(g->stage().activeForm(), &g->careerSetup.object());
    }
    // Nothing of the season stays, the best-of figures neither.
    {
        SCOPED_TRACE("at the set-up");
        ExpectSameCareer(played.g().career, begun.g().career);
    }

    for (quindaro::Game* g : {&played.g(), &begun.g()}) StartTheSameCareer(*g);
    SCOPED_TRACE("once the new career has started");
    // Its first training week draws the fitness after the week from each
    // game's own generator; the rest of the week is the set-up's.
    auto& drawn = begun.g().career.training->trained;
    const auto& other = played.g().career.training->trained;
    for (int i = 0; i < quindaro::kTrainableSkills; ++i) {
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)], other[static_cast<std::size_t>(i)]) << i;
    }
    // the total follows the fitness
    const auto fitness = static_cast<std::size_t>(quindaro::Skill::Fitness);
    drawn[fitness] = other[fitness];
    ExpectSameCareer(played.g().career, begun.g().career);
}

TEST(FreshCareer, ALoadOverAPlayedSeasonLeavesNothingOfIt)
{
    const auto file = std::filesystem::path(testing_support::FixturesDir()) / "saves" / "clubs10.kvq";
    reliability::SoakPlayer played(kSeed, kGermany, reliability::SoakPlayer::kStrongestClub);
    PlayASeason(played);
    reliability::SoakPlayer begun(kSeed, kGermany, reliability::SoakPlayer::kStrongestClub);
    for (reliability::SoakPlayer* player : {&played, &begun}) {
        ASSERT_TRUE(player->loadGame(file)) << player->lastActions();
    }
    ExpectSameCareer(played.g().career, begun.g().career);
}

// A career made fresh holds each field's start value, whatever the career
// before held, the best-of figures too; the screens that showed the career
// before are unloaded, the set-up and the main window are not.
TEST(FreshCareer, EveryFieldAtItsStartValue)
{
    reliability::SoakPlayer played(kSeed, kGermany, reliability::SoakPlayer::kStrongestClub);
    PlayASeason(played);
    auto& g = played.g();
    g.career.score->weekScore = 320;
    g.career.score->enteredScore = 300;
    g.mainWindow->show();
    for (platform::Form* f : g.stage().forms()) f->ensureLoaded();

    g.startFreshCareer();
    const Career expected;
    ExpectSameCareer(g.career, expected);
    EXPECT_EQ(quindaro::FreshCareer(), expected);
    const std::set<std::string> stay = {"start", "sound", "Formstart", "Form10", "Form11"};
    for (platform::Form* f : g.stage().forms()) EXPECT_EQ(f->isLoaded(), stay.count(f->name()) == 1) << f->name();
}

// The week's counters a new career starts with, whatever the career before
// left in them: they start the match weeks, the cups and the salary.
TEST(FreshCareer, NewGameStartsTheWeekCountersAfresh)
{
    struct Row {
        const char* name;
        std::function<void(Career&)> spoil;
        std::function<bool(const Career&)> atStart;
    };
    using quindaro::MatchKind;
    const Row rows[] = {
        {"squad level", [](Career& c) { c.nationalTeam->squadLevel = 3; },
         [](const Career& c) { return c.nationalTeam->squadLevel == 0; }},
        {"resigned", [](Career& c) { c.nationalTeam->resigned = 1; },
         [](const Career& c) { return c.nationalTeam->resigned == 0; }},
        {"goes on", [](Career& c) { c.nationalTeam->goesOn = 0; },
         [](const Career& c) { return c.nationalTeam->goesOn == 1; }},
        {"cup round", [](Career& c) { c.cups->cupRound = 4; }, [](const Career& c) { return c.cups->cupRound == 0; }},
        {"cup ties won", [](Career& c) { c.cups->cupTiesWon = 2; },
         [](const Career& c) { return c.cups->cupTiesWon == 0; }},
        {"in the cup", [](Career& c) { c.cups->inCup = 0; }, [](const Career& c) { return c.cups->inCup == 1; }},
        {"European round", [](Career& c) { c.cups->europeanRound = 3; },
         [](const Career& c) { return c.cups->europeanRound == 0; }},
        {"European ties", [](Career& c) { c.cups->europeanTies = 5; },
         [](const Career& c) { return c.cups->europeanTies == 0; }},
        {"next European matchday", [](Career& c) { c.cups->nextEuropeanMatchday = 6; },
         [](const Career& c) { return c.cups->nextEuropeanMatchday == 0; }},
        {"in Europe", [](Career& c) { c.cups->inEurope = 0; }, [](const Career& c) { return c.cups->inEurope == 1; }},
        {"weeks out", [](Career& c) { c.cycle->weeksOut = 3; }, [](const Career& c) { return c.cycle->weeksOut == 0; }},
        {"salary level", [](Career& c) { c.cycle->salaryLevel = 7; },
         [](const Career& c) { return c.cycle->salaryLevel == 1; }},
        {"national standing", [](Career& c) { c.cycle->nationalStanding = 412; },
         [](const Career& c) { return c.cycle->nationalStanding == 0.0; }},
        {"kept flag", [](Career& c) { c.cycle->kept = true; }, [](const Career& c) { return !c.cycle->kept; }},
        {"marital status", [](Career& c) { c.cycle->maritalStatus = "Casado con"; },
         [](const Career& c) { return c.cycle->maritalStatus == "-"; }},
        {"fixture shift", [](Career& c) { c.cycle->fixtureShift = 0; },
         [](const Career& c) { return c.cycle->fixtureShift == 1; }},
        {"week prepared", [](Career& c) { c.cycle->prepared = true; }, [](const Career& c) { return !c.cycle->prepared; }},
        {"fitness given", [](Career& c) { c.cycle->fitnessGiven = true; },
         [](const Career& c) { return !c.cycle->fitnessGiven; }},
        {"second legs due", [](Career& c) { c.match->secondLegsDue = 1; },
         [](const Career& c) { return c.match->secondLegsDue == 0; }},
        {"next minute", [](Career& c) { c.match->nextMinute = 46; }, [](const Career& c) { return c.match->nextMinute == 0; }},
        {"matchday", [](Career& c) { c.week->matchday = 17; }, [](const Career& c) { return c.week->matchday == 0; }},
        {"kind of match", [](Career& c) { c.week->kind = MatchKind::EuropeanCup; },
         [](const Career& c) { return c.week->kind == MatchKind::League; }},
    };
    testing_support::GameRig rig;
    auto& g = rig.g();
    rig.startCareer();
    g.matchForm();  // the match screen stays loaded: its load is not what starts a career
    for (const Row& row : rows) row.spoil(g.career);
    rig.answerNextWithEnd();              // «Empezar»
    g.mainWindow->newGameEntry.click();  // «Nueva partida»
    for (const Row& row : rows) EXPECT_TRUE(row.atStart(g.career)) << row.name << " at the set-up";
    rig.startCareer();
    g.matchForm().show();
    for (const Row& row : rows) EXPECT_TRUE(row.atStart(g.career)) << row.name << " once the career has started";
}

}  // namespace
