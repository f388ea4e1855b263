// The one file that sees every screen complete: it makes them all, and does
// for the folders below what only a top screen can. Nobody includes it.

#include "game/game.h"

#include "career/career_record_screen.h"
#include "career/fixture_list_screen.h"
#include "career/national_team_screen.h"
#include "career/season_screen.h"
#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "frame/framed_screen.h"
#include "frame/navigation.h"
#include "frame/question.h"
#include "frame/sound_service.h"
#include "life/casino_screen.h"
#include "life/news_page_screen.h"
#include "life/paid_actions_screen.h"
#include "life/press_screen.h"
#include "life/private_life_screen.h"
#include "life/share_depot_screen.h"
#include "life/tv_studio_screen.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "season/awards_screen.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "game/fresh_career.h"
#include "state/league.h"
#include "state/setup_choice.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "top/start_screen.h"
#include "top/week_shown.h"
#include "training/career_score_screen.h"
#include "training/shot_practice_screen.h"
#include "training/training_screen.h"

namespace quindaro {

namespace {

// The rules reach the player through the message box and the sound switch.
class MessageBoxPort : public PlayerPort {
public:
    explicit MessageBoxPort(Game& g) : g_(g) {}
    void tell(const std::string& text, const std::string& title, MessagePicture picture) override
    {
        ShowMessage(g_, text, title, picture);
    }
    bool ask(const std::string& text, const std::string& title, MessagePicture picture, const std::string& left,
             const std::string& right) override
    {
        return AskQuestion(g_, text, title, picture, left, right);
    }
    void play(SoundCue cue) override { RequestSound(g_, cue); }

private:
    Game& g_;
};

}  // namespace

// Every screen object exists from the start; each is loaded at its first use.
Game::Game(const platform::Services& services)
    : services_(services), stage_(services.host),
      startScreen(*this), messageBox(*this), careerSetup(*this), mainWindow(*this)
      // league data, season store and career record
      , seasonScreen(*this), careerRecordScreen(*this), fixtureListScreen(*this), seasonBreakScreen(*this)
      // match, chance, weekly cycle, training, seasons, private life
      , matchScreen(*this), betweenPeriodsScreen(*this), chanceScreen(*this), newsPage(*this), trainingScreen(*this), careerScoreScreen(*this), pressScreen(*this), shotPracticeScreen(*this),
      tvStudioScreen(*this), paidActionsScreen(*this), nationalTeamScreen(*this), nationalTournamentScreen(*this), titleScreen(*this), interCupScreen(*this), awardsScreen(*this),
      privateLifeScreen(*this), shareDepotScreen(*this), casinoScreen(*this),
      port_(std::make_unique<MessageBoxPort>(*this)),
      rules_{career, session, setup, services_.random, services_.clock, settings, {services_.programDir, services_.userDir, services_.files}, *port_}
{
    // The window's close button asks the quit question, as Esc does.
    stage_.onCloseRequest = [this] {
        if (stage_.activeForm() == &titleScreen.object()) {
            AskToQuitOverTitlePage(*this);
        } else {
            AskToQuit(*this);
        }
    };
}

Game::~Game() = default;

void Game::begin() { startScreen->show(); }

std::string Game::nationFlag() { return careerSetup->flag(career.league->nation); }

void Game::newGame() { OpenNewGame(*this); }

void Game::endProgram() { EndProgram(*this); }

void Game::playWeek() { PlayAndShowWeek(*this); }

void Game::navigate(int icon) { Navigate(*this, icon); }

FramedScreen& Game::mainFrame() { return *mainWindow; }

CareerChoice& Game::careerChoice() { return *careerSetup; }

TournamentScreen& Game::nationalTournament() { return *nationalTournamentScreen; }

TournamentScreen& Game::interCup() { return *interCupScreen; }

platform::Form& Game::matchForm() { return *matchScreen; }

platform::Form& Game::matchFormObject() { return matchScreen.object(); }

void Game::showMatchSheet() { matchScreen->ShowSheet(); }

void Game::startFreshCareer()
{
    unloadCareerScreens();
    MakeCareerFresh(career);
}

void Game::unloadCareerScreens()
{
    // Every screen that shows something of a career, or holds it.
    platform::Form* const careerScreens[] = {
        &seasonScreen.object(),     &careerRecordScreen.object(), &seasonBreakScreen.object(), &matchScreen.object(),    &betweenPeriodsScreen.object(),
        &chanceScreen.object(),    &newsPage.object(),   &trainingScreen.object(),  &careerScoreScreen.object(),    &pressScreen.object(),
        &shotPracticeScreen.object(),       &tvStudioScreen.object(), &paidActionsScreen.object(), &nationalTeamScreen.object(), &nationalTournamentScreen.object(),
        &titleScreen.object(),     &interCupScreen.object(), &awardsScreen.object(),  &privateLifeScreen.object(),    &shareDepotScreen.object(),
        &casinoScreen.object(), &messageBox.object(),
    };
    for (platform::Form* form : careerScreens) form->unload();
}

}  // namespace quindaro
