#pragma once
// A seeded random user for the whole game on the test host: it acts only as
// a user can (on the top screen, or pressing what does not take a press),
// half the time taking the week's way forward, and checks after every action
// what must always hold. It begins from a career saved near its season's
// end. A failure names the seed and the last actions.

#include <cstdint>
#include <deque>
#include <map>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/soak_player.h"
#include "support/test_host.h"

namespace reliability {

// "nan" or "inf" as a word of its own, in any case: a number gone wrong.
bool readsAsBadNumber(const std::string& text);

// File dialogs as a hurried user answers them: cancelled, a good file, a
// missing file, a damaged one.
class MonkeyFileDialog : public platform::FileDialog {
public:
    MonkeyFileDialog(std::mt19937_64& rng, const std::filesystem::path& dir) : rng_(rng), dir_(dir) {}
    std::optional<std::filesystem::path> open(const platform::FileDialogRequest& r) override;
    std::optional<std::filesystem::path> save(const platform::FileDialogRequest& r) override;
    std::string lastAnswer;
    // The next open answers this file.
    std::optional<std::filesystem::path> next;
    // Opens answered with a saved game that exists.
    int goodOpens = 0;

private:
    std::filesystem::path damagedCopy();
    std::mt19937_64& rng_;
    std::filesystem::path dir_;
    int saves_ = 0;
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    ~Monkey();
    // Runs until `actions` actions are done or an invariant breaks; the
    // failure text is empty when all went well.
    std::string run(long actions);

    long actionsDone() const { return done_; }
    int gamesStarted() const { return games_; }
    int seasonsSeen() const { return maxSeason_; }
    // Seasons played to their last matchday, and seasons begun at the title
    // screen, by the presses of this run (not by loading).
    int seasonEnds() const { return seasonEnds_; }
    int seasonStarts() const { return seasonStarts_; }
    // How many actions each screen received.
    const std::map<std::string, long>& screensSeen() const { return screens_; }

private:
    // What the player would notice change: a snapshot after each action.
    struct Seen {
        int game = 0, opens = 0;
        bool career = false;  // a career in play: its first week has started
        int matchday = 0, season = 0, lastEntry = 0;
        std::vector<std::string> money, skills;
        std::map<std::string, long long> points;  // by club, in season order
    };
    void newGame();
    void loadNearSeasonEnd();
    void act(platform::Form& top);
    void forward(platform::Form& top);
    void pressRefused(platform::Form& top);
    void expectUnchanged(const Seen& before, const std::string& press);
    Seen observe();
    void checkCareer();
    void respond(platform::Form& modal);
    void check();
    void note(std::string what);
    [[noreturn]] void fail(const std::string& why);
    std::string report(const std::string& why) const;
    platform::Form* topScreen() const;

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    testing_support::TempDir saves_;
    std::unique_ptr<testing_support::TestPlatform> platform_;
    std::unique_ptr<platform::SystemRandom> gameRandom_;
    std::unique_ptr<MonkeyFileDialog> dialog_;
    std::unique_ptr<quindaro::Game> game_;
    std::deque<std::string> log_;
    long done_ = 0;
    long budget_ = 0;
    int games_ = 0;
    int maxSeason_ = 0;
    int seasonEnds_ = 0, seasonStarts_ = 0;
    std::map<std::string, long> screens_;
    std::unique_ptr<SoakPlayer> forward_;
    Seen last_;
};

}  // namespace reliability
