#pragma once
// The match screen's controls and variables as the tests of other screens
// and rules read and press them, without the screen's header: a change to
// the match screen recompiles match_parts.cpp, not each of those tests.

#include <string>

#include "frame/twips_bar.h"
#include "platform/form.h"
#include "support/game_sheet.h"

namespace quindaro {
class Game;
class MatchScreen;
}  // namespace quindaro

namespace testing_support {

// The week's sheet as saved games keep it comes with SheetWords, for the
// tests of the rules that fill it; the screen shows it in its own words.
struct MatchParts : SheetWords {
    // The match screen, loaded first.
    explicit MatchParts(quindaro::Game& g);
    // As it is, loaded or not.
    static MatchParts AsItIs(quindaro::Game& g);

    platform::Form& form;
    platform::ControlArray<platform::Label>& Label2;
    platform::Label &ownScore, &opponentScore, &lineUpStatus, &chanceSide, &chanceOutcome;
    quindaro::TwipsBar<quindaro::TwipsRounding::HalfEven>& Image8;
    platform::Image& Image1;
    platform::CommandButton &start, &Command1, &decideButton, &resumeButton;
    platform::Timer& Timer1;  // the match clock

    platform::Image& MoodImage(int k) const;
    void start_Click() const;
    void Command1_Click() const;
    // The final whistle as the engine blows it: no chance line, the
    // next-week button back.
    void ShowEndOfMatch() const;
    void ShowSeasonStart() const;
    bool isVisible() const { return form.isVisible(); }
    bool isLoaded() const { return form.isLoaded(); }
    void show() const { form.show(); }
    void hide() const { form.hide(); }

private:
    MatchParts(quindaro::Game& g, quindaro::MatchScreen& m);
    quindaro::Game& g_;
    quindaro::MatchScreen& m_;
};

}  // namespace testing_support
