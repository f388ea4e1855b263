// The navigation of every screen's bar: each icon runs its rules on the
// career, then shows its screen.

#include "frame/navigation.h"

#include "career/career_record_screen.h"
#include "career/league_fixtures.h"
#include "career/national_team.h"
#include "career/national_team_screen.h"
#include "career/popularity.h"
#include "career/season_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "life/money.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "life/private_life.h"
#include "life/private_life_screen.h"
#include "state/record.h"
#include "state/score.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/best_of_entry.h"
#include "training/career_score.h"
#include "training/career_score_screen.h"
#include "training/skill_limits.h"
#include "training/training.h"
#include "training/training_screen.h"
#include "training/unfit_training.h"
#include "week/week_preparation.h"

namespace quindaro {

namespace {

void ShowNewsPage(Game& g)
{
    RequestSound(g, SoundCue::NewspaperRustle);
    g.newsPage->ShowHeader();
    g.newsPage->show();
}

void ShowPressScreen(Game& g)
{
    RequestSound(g, SoundCue::CameraShutters);
    g.pressScreen->ShowHeader();
    g.pressScreen->show();
}

void ShowSeasonScreen(Game& g)
{
    RequestSound(g, SoundCue::AnnouncerChime);
    g.seasonScreen->ShowHeader();
    g.seasonScreen->show();
}

}  // namespace

void Navigate(Game& g, int icon)
{
    TakeWeeksOutIntoTheWeek(g.career);
    g.careerSetup->hide();
    switch (icon) {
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
        CompleteLeagueMatchRecord(g.career);
        ShowNewsPage(g);
        break;
    case 5:
        ShowPressScreen(g);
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
        ShowSeasonScreen(g);
        break;
    default:
        break;
    }
}

void PrepareStatisticsScreen(Game& g)
{
    ClampRatings(*g.career.record);

    RequestSound(g, SoundCue::Typewriter);
    auto& record = *g.careerRecordScreen;
    record.ShowRecord();
    record.ShowHeader();
    record.show();
}

void PrepareCareerScoreScreen(Game& g)
{
    RecomputeCareerScore(*g.career.score);
    ReadBestOfForThePage(g.rules());

    RequestSound(g, SoundCue::ChimeRun);
    auto& page = *g.careerScoreScreen;
    page.ShowScore();
    page.ShowHeader();
    page.show();
}

void PreparePrivateScreen(Game& g)
{
    RecomputeFortune(g.career);
    SettleSatisfaction(*g.career.life);

    auto& life = *g.privateLifeScreen;
    g.trainingScreen->hide();
    g.matchForm().hide();
    g.seasonScreen->hide();
    g.careerRecordScreen->hide();
    life.ShowHeader();
    life.ShowMoney();  // also when the screen is on top already
    life.show();
}

void PrepareNationalScreen(Game& g)
{
    NationalCoachOpinion(*g.career.nationalTeam, g.career.record->nationalCoach);

    RequestSound(g, SoundCue::Fanfare);
    auto& national = *g.nationalTeamScreen;
    national.ShowHeader();
    national.show();
}

void PrepareTrainingScreen(Game& g)
{
    const bool refitted = LimitExhaustedTraining(g.career);
    CapSkills(g.career);
    DeclineTopSkills(g.rules());
    CloseTrainingToTheInjured(g.career);

    RequestSound(g, SoundCue::TrainingDrill);
    auto& training = *g.trainingScreen;
    ShowTraining(g, refitted ? SpinRange::Counted : SpinRange::Kept);
    training.ShowHeader();
    training.show();
}

}  // namespace quindaro
