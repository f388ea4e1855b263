// The navigation of every screen's bar: each icon prepares its screen and
// shows it.

#include "frame/navigation.h"

#include <algorithm>
#include <cstdint>

#include "career/career_record.h"
#include "career/league_fixtures.h"
#include "career/national_team.h"
#include "career/national_team_screen.h"
#include "career/popularity.h"
#include "career/season_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "game/stored_words.h"
#include "life/money.h"
#include "life/news_page.h"
#include "life/press_screen.h"
#include "life/private_life.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "state/national_team.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/best_of_entry.h"
#include "training/career_score.h"
#include "training/career_score_screen.h"
#include "training/skills.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;
using platform::val;

void TakeWeeksOutIntoTheWeek(Career& c) { c.cycle->weeksOut = c.life->weeksOut; }

void Navigate(Game& g, int index)
{
    TakeWeeksOutIntoTheWeek(g.career);
    g.careerSetup->hide();
    switch (index) {
    case 0:
        g.mainWindow->show();
        break;
    case 1:
        PrepareStatisticsScreen(g);
        break;
    case 2:
        PrepareCareerScoreScreen(g);
        break;
    case 3:
        PreparePrivateScreen(g);
        break;
    case 4:
        RequestSound(g, 23);
        CompleteLeagueMatchRecord(g);
        g.newsPage->ShowHeader();
        g.newsPage->show();
        break;
    case 5:
        RequestSound(g, 19);
        g.pressScreen->ShowHeader();
        g.pressScreen->show();
        break;
    case 6:
        PrepareNationalScreen(g);
        break;
    case 7:
        PrepareTrainingScreen(g);
        break;
    case 8:
        PrepareMatchWeek(g);
        break;
    case 9:
        RequestSound(g, 27);
        g.seasonScreen->ShowHeader();
        g.seasonScreen->show();
        break;
    default:
        break;
    }
}

void PrepareStatisticsScreen(Game& g)
{
    RequestSound(g, 24);
    ClampRatings(*g.career.record);
    auto& record = *g.careerRecordScreen;
    record.ShowRecord();
    record.ShowHeader();
    record.show();
}

void PrepareCareerScoreScreen(Game& g)
{
    RequestSound(g, 20);
    RecomputeCareerScore(*g.career.score);
    ReadBestOfForThePage(g);
    auto& page = *g.careerScoreScreen;
    page.ShowScore();
    page.ShowHeader();
    page.show();
}

void PreparePrivateScreen(Game& g)
{
    auto& life = *g.privateLifeScreen;
    RecomputeFortune(g);
    g.trainingScreen->hide();
    g.matchForm().hide();
    g.seasonScreen->hide();
    g.careerRecordScreen->hide();
    auto& state = *g.career.life;
    state.satisfaction = std::clamp<std::int16_t>(state.satisfaction, 0, 8);
    SetPartnerMood(state);
    life.ShowHeader();
    life.show();
}

void PrepareNationalScreen(Game& g)
{
    RequestSound(g, 17);
    auto& national = *g.nationalTeamScreen;
    NationalCoachOpinion(*g.career.nationalTeam, g.career.record->nationalCoach);
    national.ShowHeader();
    national.show();
}

void PrepareTrainingScreen(Game& g)
{
    auto& training = *g.trainingScreen;
    if (SkillOf(g, Skill::Fitness) <= 10) {
        TrainingState& t = Training(g);
        t.conditionPoints = 1;
        t.weekPoints = t.conditionPoints + t.bonusPoints;
        t.freePoints = t.weekPoints;
        ShowTraining(g);
        if (t.open) {
            FitAllotment(t);
            ShowTraining(g, SpinRange::Counted);
        }
    }
    RequestSound(g, 18);
    for (int i = 0; i <= 5; ++i) {
        const int skill = SkillOf(g, SkillAt(i));
        if (skill > 100) {
            SetSkill(g, SkillAt(i), 100);
            AddToSkill(g, Skill::Total, -(skill - 100));
        }
    }
    g.random().randomize();
    if (roundHalfEven(g.random().next() + 0.2) == 1) {
        int declined = 0;
        for (int k = 0; k < kTrainableSkills; ++k) {
            if (SkillOf(g, SkillAt(k)) > 80) {
                AddToSkill(g, SkillAt(k), -2);
                ++declined;
            }
        }
        if (declined > 0) AddToSkill(g, Skill::Total, -2 * declined);
    }
    training.ShowHeader();
    training.show();
    if (g.career.life->health == Health::Injured) {
        Training(g).open = false;
        ShowTraining(g);
    }
}

}  // namespace quindaro
