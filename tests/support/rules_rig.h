#pragma once
// A rule's test without the game: the career and what the rules work with
// around it (scripted draws, a clock moved by hand, the settings, the
// shipped data files and a folder of the test's own), and a port that
// records what the player was told, asked and played, answering from a
// script. No screen is built: a rule's test that needs one is a screen's
// test, on GameRig.
//
//   RulesRig rig;
//   rig.startCareer();                // the set-up's defaults, its first week trained
//   rig.draws({0.5, 0.5, 0.5, 0.5});  // what the rule draws, in order
//   rig.port.answer(false);           // a question answered with its left button
//   const auto week = quindaro::PrepareWeek(rig.rules());
//   EXPECT_EQ(rig.random.remaining(), 0u);
//   EXPECT_TRUE(rig.port.told.empty());  // what the player was told, in order

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/career.h"
#include "game/rules.h"
#include "game/session.h"
#include "game/settings.h"
#include "game/topic.h"
#include "state/setup_choice.h"
#include "support/scripted_services.h"

namespace testing_support {

// A message the player was told: as the message box showed it.
struct ToldMessage {
    std::string title;
    std::string text;
    int picture = 0;  // the box's picture 1..9 (MessagePicture)
};

// A question the player was asked, and what he answered.
struct AskedQuestion {
    std::string title;
    std::string text;
    int picture = 0;
    std::string left, right;
    bool answer = true;  // true: the right-hand button
};

// The player as a script: what he is told and asked is recorded, in
// order; a question takes the next scripted answer, or, when none is left,
// the right-hand button (as GameRig answers the message box: «Continuar»,
// or the question's right-hand answer). A sound is recorded only while the
// settings have the sounds on, as the game plays it.
class RecordingPort : public quindaro::PlayerPort {
public:
    explicit RecordingPort(const quindaro::Settings& settings) : settings_(settings) {}

    void tell(const std::string& text, const std::string& title, quindaro::MessagePicture picture) override;
    bool ask(const std::string& text, const std::string& title, quindaro::MessagePicture picture,
             const std::string& left, const std::string& right) override;
    void play(quindaro::SoundCue cue) override;

    // The next question answered: true for its right-hand button, false
    // for its left.
    void answer(bool right) { answers_.push_back(right); }
    std::size_t answersLeft() const { return answers_.size(); }
    // Forgets what was told, asked and played.
    void clear();

    std::vector<ToldMessage> told;
    std::vector<AskedQuestion> asked;
    std::vector<quindaro::SoundCue> played;

private:
    const quindaro::Settings& settings_;
    std::deque<bool> answers_;
};

// A clock moved by hand; the rules only read it.
class HandClock : public platform::Clock {
public:
    double timeOfDay() override { return timeOfDay_; }
    double monotonic() override { return monotonic_; }
    void setTimeOfDay(double seconds) { timeOfDay_ = seconds; }
    // Both clocks on by `seconds`; the time of day runs round at midnight.
    void advance(double seconds);

private:
    double timeOfDay_ = 12 * 3600.0;
    double monotonic_ = 1000.0;
};

class RulesRig {
public:
    // A fresh career (game/fresh_career.h), before any set-up.
    RulesRig();
    RulesRig(const RulesRig&) = delete;
    RulesRig& operator=(const RulesRig&) = delete;

    quindaro::Career career;
    quindaro::Session session;
    quindaro::Settings settings;
    quindaro::Topic<quindaro::SetupState> setup;
    ScriptedRandom random;
    HandClock clock;
    // The shipped data files; a test that changes files points this at a
    // TempDir of its own.
    std::filesystem::path programDir;
    TempDir userDir;
    ScriptedFileCalls files;
    RecordingPort port{settings};

    quindaro::Rules& rules() { return rules_; }
    // Draws put on the script, in order.
    void draws(std::initializer_list<double> values) { random.push(values); }

    // The career as the set-up finds it (the program's start, «Nueva
    // partida»), as GameRig's game begins: the world's leagues read, the
    // default league's clubs in the league table. Once; again does nothing.
    void loadSetUp();
    // The league of `country` chosen by its flag on the set-up, its clubs
    // loaded (the set-up first, unless it is loaded).
    void chooseLeague(const std::string& country);
    // A career started as GameRig::startCareer starts it from the set-up's
    // defaults (nation Germany, five points a skill, the points left given
    // up), on the default league or `country`'s (the set-up loaded first
    // unless it is), at club row 9 or `clubRow` of the club choice: its first
    // training week draws six zeros; what was told and played is forgotten.
    void startCareer(const std::string& name = "Nico", const std::optional<std::string>& country = std::nullopt,
                     std::optional<int> clubRow = std::nullopt);

    // The career's first training week, unless it has begun: as
    // GameRig::startTraining, six zeros drawn, its sounds and reseed
    // forgotten.
    void startTraining();

    // The sounds played, each by its file's name as the game plays it.
    std::vector<std::string> soundFiles() const;

    // The other leagues' season runs off the script (as on GameRig) unless
    // a test puts it there: rollTitles() scripts `times` such draws, as
    // GameRig::rollTitles does.
    void titleRollsOnScript() { random.offScript = nullptr; }
    void rollTitles(int times = 1);

private:
    quindaro::Rules rules_;
    bool setUpLoaded_ = false;
};

// A skill a case starts from (index as the training screen lists them,
// 6 the total), rounded down as a saved game reads it; and as the training
// screen's column shows it.
void PlantSkill(quindaro::Rules& r, int index, double value);
void PlantSkill(quindaro::Rules& r, int index, const std::string& value);
std::string SkillText(quindaro::Rules& r, int index);
// A total a case starts from, set through the skills (or the week's trained
// values): the rows in `kept` stay as they stand, the others share the
// rest evenly, the first of them any odd points.
void PlantSkillTotal(quindaro::Rules& r, int total, std::initializer_list<int> kept = {});
void PlantTrainedTotal(quindaro::Rules& r, int total, std::initializer_list<int> kept = {});

}  // namespace testing_support
