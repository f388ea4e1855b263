#pragma once
// What a rule works with: the career it changes, this run's session, the
// draws and the clock, the main window's settings, the files it reads and
// writes, and a narrow way to the one who plays. It holds no screen and
// names none: a rule's file cannot include a screen, nor the Game that
// holds them (cmake/rules.cmake), so what a rule decided goes back to its
// caller, or through the port, and the screens above show it.

#include <filesystem>
#include <string>

#include "game/career.h"
#include "game/session.h"
#include "game/settings.h"
#include "game/topic.h"
#include "platform/services.h"

namespace quindaro {

enum class MessagePicture;  // game/message_picture.h
enum class SoundCue;        // game/sound_cue.h
struct SetupState;          // state/setup_choice.h

// What a rule needs of the one who plays, kept narrow: a message to read,
// a question to answer, a sound. top/ answers it with the message box and
// the sound switch; a test may answer it with a script of its own.
class PlayerPort {
public:
    virtual ~PlayerPort() = default;
    // The message box with its picture, shown until the player closes it.
    virtual void tell(const std::string& text, const std::string& title, MessagePicture picture) = 0;
    // A question with two answers: true when the player chose `right`.
    virtual bool ask(const std::string& text, const std::string& title, MessagePicture picture,
                     const std::string& left, const std::string& right) = 0;
    // A sound of the game, played only while the sounds are on.
    virtual void play(SoundCue cue) = 0;
};

// The files a rule reads and writes: the data beside the program, the
// player's own folder, and the calls that write there.
struct RuleFiles {
    const std::filesystem::path& programDir;  // league and scorer files, the shipped best-of table
    const std::filesystem::path& userDir;     // the best-of table as played
    platform::FileCalls& calls;
};

// Everything a rule may reach, handed out by Game::rules(). A rule takes it
// by reference (or only the part it changes: the career, a topic of it).
struct Rules {
    Career& career;
    Session& session;
    // The set-up's choice: the start skills the career's first week takes.
    Topic<SetupState>& setup;
    platform::Random& random;
    // Monotonic seconds: the match clock's waits, the chance's power bar.
    platform::Clock& clock;
    // The main window's settings, read only: the wait after a chance.
    const Settings& settings;
    RuleFiles files;
    PlayerPort& port;
};

}  // namespace quindaro
