#pragma once
// A sensible player on the test host with a real, seeded generator: trains
// every week, plays every match, shoots at every chance, answers every box
// with "go on", and walks through the breaks and the season start.

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "game/game.h"
#include "support/test_host.h"

namespace reliability {

class SoakPlayer {
public:
    // `club` for the strongest and for the weakest club of the choice.
    static constexpr int kStrongestClub = -1;
    static constexpr int kWeakestClub = -2;
    // A new career in league `country` (its flag's index), club `club`
    // of the club choice, or one of the two above.
    SoakPlayer(std::uint64_t seed, int country, int club, const std::string& name = "Nico");
    // Drives a game someone else owns; the owner answers its boxes.
    SoakPlayer(std::uint64_t seed, quindaro::Game& game, testing_support::TestPlatform& platform);
    ~SoakPlayer();

    quindaro::Game& g() { return *game_; }
    testing_support::TestPlatform& platform() { return *platform_; }
    int season() const;
    // The career is over (relegation, the board or age): only a new game
    // leads on.
    bool careerEnded() const;
    // From now on a career that ends is followed by a new one, set up as
    // the first was: play goes on whatever the generator deals.
    void startOverWhenCareerEnds() { startsOver_ = true; }
    // The careers begun after the first.
    int careersStartedOver() const { return careers_; }
    // One sensible action on the top screen.
    void step();
    // Plays until the season number reaches `season`; false when the
    // career ends first (unless a new one follows) or it takes more than
    // `maxSteps` actions (the failure names the screen).
    bool playUntilSeason(int season, long maxSteps);
    // The same until `done` says so.
    bool playUntil(const std::function<bool()>& done, long maxSteps);

    // Called after every league week the player has finished and after
    // every season end (before the title screen's button).
    std::function<void()> onWeekEnd;
    // Called when the league's matchday counter has moved on.
    std::function<void()> onLeagueWeek;
    std::function<void()> onSeasonEnd;
    // Called after the title screen's button has started a new season.
    std::function<void()> onSeasonStart;
    // Called before every action (named), the answers to message boxes
    // too: the screens as the player sees them.
    std::function<void(const std::string& action)> onAction;

    // From the navigation bar to the main window, "Guardar partida" into
    // `first`, "Cargar partida" from it, and saved again into `second`.
    // False when a step did not get through or the file was refused (the
    // log says which).
    bool saveAndReload(const std::filesystem::path& first, const std::filesystem::path& second);
    // From the navigation bar to the main window and "Cargar partida"
    // from `file`; false when the file was refused or a step did not get
    // through.
    bool loadGame(const std::filesystem::path& file);

    std::string lastActions() const;
    // Opens the career score page from the navigation bar, as a player
    // looks at his score.
    void visitScorePage();
    long steps() const { return steps_; }
    // The slowest single event the player's actions ran, and the action.
    long slowestStepMicros() const { return slowest_; }
    std::string slowestStep() const { return slowestWhat_; }
    // The slowest single event by kind of action, in microseconds.
    const std::map<std::string, long>& slowestByAction() const { return slowestBy_; }
    // Called after every action with its kind and its slowest event
    // (actions may nest: a box answered inside a handler).
    std::function<void(const std::string& kind, long micros)> onTimed;

private:
    // The club of the choice with the highest strength, or the lowest.
    int clubByStrength(bool strongest);
    void setUpCareer();
    void startOver();
    void advance();
    bool toMainWindow();
    bool load(const std::filesystem::path& file);
    void respond(platform::Form& modal);
    void note(const std::string& what);
    // An action that presses no control (the clock runs): its kind is `what`.
    void timed(const std::string& what, const std::function<void()>& action, const std::string& detail = "");
    // A press of `control`: its kind is the control itself (screen and name,
    // with its index), so that each button is timed apart from the others.
    void timed(const platform::Control& control, const std::string& what, const std::function<void()>& action,
               const std::string& detail = "");
    void run(const std::string& kind, const std::string& named, const std::function<void()>& action);
    void onFramedScreen();
    void onMatch();
    void onChance();
    void navigate(int icon);

    std::mt19937_64 rng_;
    std::unique_ptr<testing_support::TestPlatform> ownPlatform_;
    std::unique_ptr<platform::SystemRandom> ownRandom_;
    std::unique_ptr<quindaro::Game> ownGame_;
    testing_support::TestPlatform* platform_ = nullptr;
    quindaro::Game* game_ = nullptr;
    std::deque<std::string> log_;
    // QUINDARO_SOAK_VERBOSE set: every action on stderr as it happens.
    bool verbose_ = std::getenv("QUINDARO_SOAK_VERBOSE") != nullptr;
    long steps_ = 0;
    long slowest_ = 0;
    std::string slowestWhat_;
    std::map<std::string, long> slowestBy_;
    int refusedLoads_ = 0;  // "Error" and "Archivo no válido" boxes answered
    int country_ = 0;
    int club_ = -1;
    std::string name_;
    bool startsOver_ = false;
    int careers_ = 0;
};

}  // namespace reliability
