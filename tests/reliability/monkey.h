#pragma once
// A seeded random user for the whole game on the test host: it acts only as
// a user can on the top screen and checks, after every action, what must
// always hold. A failure names the seed and the last actions.

#include <cstdint>
#include <deque>
#include <map>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "game/game.h"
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
    // How many actions each screen received.
    const std::map<std::string, long>& screensSeen() const { return screens_; }

private:
    void newGame();
    void act(platform::Form& top);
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
    std::map<std::string, long> screens_;
};

}  // namespace reliability
