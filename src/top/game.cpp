// The one file that sees every screen complete: it makes them all, and does
// for the folders below what only a top screen can. Nobody includes it.

#include "game/game.h"

#include "career/career_record.h"
#include "career/fixture_list.h"
#include "career/national_team_screen.h"
#include "career/season_screen.h"
#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "frame/framed_screen.h"
#include "frame/sound_service.h"
#include "life/casino_screen.h"
#include "life/news_page.h"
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
#include "season/season_break.h"
#include "season/title_screen.h"
#include "state/fresh_career.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "top/start_screen.h"
#include "training/career_score_screen.h"
#include "training/shot_practice_screen.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"

namespace quindaro {

// Every screen object exists from the start; each is loaded at its first use.
Game::Game(const platform::Services& services)
    : services_(services), stage_(services.host),
      start(*this), Form17(*this), sound(*this), Formstart(*this), Form10(*this)
      // league data, season store and career record
      , Form3(*this), Form4(*this), Form11(*this), saison(*this)
      // match, chance, weekly cycle, training, seasons, private life
      , Form2(*this), HZ(*this), action(*this), erg(*this), Form1(*this), Form6(*this), Form7(*this), Tor(*this),
      ferns(*this), geldpunkt(*this), national(*this), wm(*this), titel(*this), uicup(*this), Form8(*this),
      Form5(*this), depot(*this), frmcasino(*this)
{
    // The window's close button asks the quit question, as Esc does.
    stage_.onCloseRequest = [this] { AskToQuit(*this); };
}

void Game::begin() { start->show(); }

std::string Game::nationFlag() { return Formstart->flag(career.league.nation); }

void Game::newGame() { Form10->Label9_Click(); }

void Game::endProgram() { start->Label5_Click(); }

void Game::playWeek() { PlayWeek(*this); }

void Game::navigate(int icon) { Form10->Image2000_Click(icon); }

FramedScreen& Game::mainWindow() { return *Form10; }

CareerChoice& Game::careerChoice() { return *Formstart; }

CareerChoice& Game::careerChoiceObject() { return Formstart.object(); }


TournamentScreen& Game::nationalTournament() { return *wm; }

TournamentScreen& Game::interCup() { return *uicup; }

platform::Form& Game::matchScreen() { return *Form2; }

platform::Form& Game::matchScreenObject() { return Form2.object(); }

void Game::showMatchSheet() { Form2->ShowSheet(); }

void Game::startFreshCareer()
{
    // Every screen that shows something of a career, or holds it.
    platform::Form* const careerScreens[] = {
        &Form3.object(),     &Form4.object(), &saison.object(), &Form2.object(),    &HZ.object(),
        &action.object(),    &erg.object(),   &Form1.object(),  &Form6.object(),    &Form7.object(),
        &Tor.object(),       &ferns.object(), &geldpunkt.object(), &national.object(), &wm.object(),
        &titel.object(),     &uicup.object(), &Form8.object(),  &Form5.object(),    &depot.object(),
        &frmcasino.object(), &Form17.object(),
    };
    for (platform::Form* form : careerScreens) form->unload();
    career = FreshCareer();
}

}  // namespace quindaro
