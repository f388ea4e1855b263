#pragma once
// One run of the program: every screen, the career, the settings and the
// services. A test makes a fresh Game on the test host. Every folder
// includes this; the screens are made at the top (top/game.cpp).

#include <memory>
#include <string>

#include "game/career.h"
#include "game/rules.h"
#include "game/session.h"
#include "game/settings.h"
#include "platform/form.h"
#include "platform/services.h"

namespace quindaro {

// The screens, each complete only in the files that use it.
class StartScreen;
class MessageBox;
class CareerSetupScreen;
class MainWindow;
class SeasonScreen;
class CareerRecordScreen;
class FixtureListScreen;
class SeasonBreakScreen;
class MatchScreen;
class BetweenPeriodsScreen;
class ChanceScreen;
class NewsPage;
class TrainingScreen;
class CareerScoreScreen;
class PressScreen;
class ShotPracticeScreen;
class TvStudioScreen;
class PaidActionsScreen;
class NationalTeamScreen;
class NationalTournamentScreen;
class TitleScreen;
class InterCupScreen;
class AwardsScreen;
class PrivateLifeScreen;
class ShareDepotScreen;
class CasinoScreen;
// The parts of them that folders below read.
class FramedScreen;
class CareerChoice;
class TournamentScreen;
// The set-up's choice and the start skills (state/setup_choice.h).
struct SetupState;

class Game {
public:
    explicit Game(const platform::Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    platform::Stage& stage() { return stage_; }
    const platform::Services& services() const { return services_; }
    platform::Random& random() { return services_.random; }
    platform::Clock& clock() { return services_.clock; }

    // What the rules work with: the career, the draws, the clock, the
    // settings, the files and the port to the player, never this Game. A
    // screen hands it to the rule its handler calls.
    Rules& rules() { return rules_; }

    // Shows the first screen.
    void begin();
    // The main window's sound switch.
    bool soundOn() const { return !settings.soundsOff; }

    // What the rules above the subsystems do for them: the chosen nation's
    // flag (the set-up screen), a new game («Nueva partida», OpenNewGame),
    // the way out of the program (EndProgram), the week the match screen's
    // button plays (PlayWeek, then shown: PlayAndShowWeek), and where a
    // click on the navigation bar's icon 0..9 leads (Navigate).
    std::string nationFlag();
    void newGame();
    void endProgram();
    void playWeek();
    void navigate(int icon);

    // The top screens as the parts the folders below read, each loaded
    // first: the main window's frame and header, the set-up's flags, the national
    // tournament and the international club cup.
    FramedScreen& mainFrame();
    CareerChoice& careerChoice();
    TournamentScreen& nationalTournament();
    TournamentScreen& interCup();
    // The match screen as a screen, for those that only show, hide or
    // load it: loaded first, or as it is.
    platform::Form& matchForm();
    platform::Form& matchFormObject();
    // The match screen shows the sheet of the week's match (loaded first).
    void showMatchSheet();

    // A new career: every screen that showed the one before unloaded
    // (unloadCareerScreens), and the career made fresh
    // (game/fresh_career.h).
    void startFreshCareer();
    // Every screen that shows a career, or holds it, unloaded: drawn anew
    // from the career when it is next used, as after a load, whose rule
    // or «Nueva partida» made the career fresh itself. The set-up screen, the main window and
    // the fixture list stay as they are.
    void unloadCareerScreens();

private:
    const platform::Services services_;
    platform::Stage stage_;

public:
    // What the career is; the screens below show it.
    Career career;
    Session session;
    Settings settings;
    // The set-up: what the player chooses there, and what the last career
    // began with. It lasts for the run; «Nueva partida» chooses afresh.
    Topic<SetupState> setup;

    // start-up, set-up, main window and message box
    platform::Screen<StartScreen> startScreen;
    platform::Screen<MessageBox> messageBox;
    platform::Screen<CareerSetupScreen> careerSetup;
    platform::Screen<MainWindow> mainWindow;
    // league data, season store and career record
    platform::Screen<SeasonScreen> seasonScreen;
    platform::Screen<CareerRecordScreen> careerRecordScreen;
    platform::Screen<FixtureListScreen> fixtureListScreen;
    platform::Screen<SeasonBreakScreen> seasonBreakScreen;
    // match, chance, weekly cycle, training, seasons, private life
    platform::Screen<MatchScreen> matchScreen;
    platform::Screen<BetweenPeriodsScreen> betweenPeriodsScreen;
    platform::Screen<ChanceScreen> chanceScreen;
    platform::Screen<NewsPage> newsPage;
    platform::Screen<TrainingScreen> trainingScreen;
    platform::Screen<CareerScoreScreen> careerScoreScreen;
    platform::Screen<PressScreen> pressScreen;
    platform::Screen<ShotPracticeScreen> shotPracticeScreen;
    platform::Screen<TvStudioScreen> tvStudioScreen;
    platform::Screen<PaidActionsScreen> paidActionsScreen;
    platform::Screen<NationalTeamScreen> nationalTeamScreen;
    platform::Screen<NationalTournamentScreen> nationalTournamentScreen;
    platform::Screen<TitleScreen> titleScreen;
    platform::Screen<InterCupScreen> interCupScreen;
    platform::Screen<AwardsScreen> awardsScreen;
    platform::Screen<PrivateLifeScreen> privateLifeScreen;
    platform::Screen<ShareDepotScreen> shareDepotScreen;
    platform::Screen<CasinoScreen> casinoScreen;

private:
    // The port's answers go through the screens above (top/game.cpp).
    std::unique_ptr<PlayerPort> port_;
    Rules rules_;
};

}  // namespace quindaro
