#pragma once
// One run of the program: every screen, the module variables and the
// services. A test makes a fresh Game on the test host.

#include "career/ver.h"
#include "frame/career_setup.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "frame/sound_service.h"
#include "frame/start_screen.h"
#include "platform/form.h"
#include "platform/services.h"
// screens of the other subsystems
#include "career/career_record.h"
#include "career/fixture_list.h"
#include "career/season_screen.h"
#include "season/season_break.h"
#include "chance/chance_screen.h"
#include "life/casino_screen.h"
#include "life/private_life_screen.h"
#include "life/share_depot_screen.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "season/awards_screen.h"
#include "season/inter_cup_screen.h"
#include "season/national_team_screen.h"
#include "season/national_tournament_screen.h"
#include "season/title_screen.h"
#include "training/career_score_screen.h"
#include "training/paid_actions_screen.h"
#include "training/press_screen.h"
#include "training/shot_practice_screen.h"
#include "training/training_screen.h"
#include "training/tv_studio_screen.h"
#include "week/news_page.h"

namespace quindaro {

class Game {
public:
    explicit Game(const platform::Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Stage& stage() { return stage_; }
    const platform::Services& services() const { return services_; }
    platform::Random& random() { return services_.random; }
    platform::Clock& clock() { return services_.clock; }

    // Shows the first screen.
    void begin();
    // The main window's sound switch.
    bool soundOn() const { return Form10.object().soundaus == 0; }

private:
    const platform::Services services_;
    platform::Stage stage_;

public:
    Ver ver;

    // start-up, set-up, main window and message box
    platform::Screen<StartScreen> start;
    platform::Screen<MessageBox> Form17;
    platform::Screen<SoundService> sound;
    platform::Screen<CareerSetupScreen> Formstart;
    platform::Screen<MainWindow> Form10;
    // league data, season store and career record
    platform::Screen<SeasonScreen> Form3;
    platform::Screen<CareerRecordScreen> Form4;
    platform::Screen<FixtureListScreen> Form11;
    platform::Screen<SeasonBreakScreen> saison;
    // match, chance, weekly cycle, training, seasons, private life
    platform::Screen<MatchScreen> Form2;
    platform::Screen<BetweenPeriodsScreen> HZ;
    platform::Screen<ChanceScreen> action;
    platform::Screen<NewsPage> erg;
    platform::Screen<TrainingScreen> Form1;
    platform::Screen<CareerScoreScreen> Form6;
    platform::Screen<PressScreen> Form7;
    platform::Screen<ShotPracticeScreen> Tor;
    platform::Screen<TvStudioScreen> ferns;
    platform::Screen<PaidActionsScreen> geldpunkt;
    platform::Screen<NationalTeamScreen> national;
    platform::Screen<NationalTournamentScreen> wm;
    platform::Screen<TitleScreen> titel;
    platform::Screen<InterCupScreen> uicup;
    platform::Screen<AwardsScreen> Form8;
    platform::Screen<PrivateLifeScreen> Form5;
    platform::Screen<ShareDepotScreen> depot;
    platform::Screen<CasinoScreen> frmcasino;
};

}  // namespace quindaro
