#pragma once
// The match sheet's kept words in tests' tables: a line-up status arranged
// by the word saved games hold for it (a word the game never keeps there
// fails the test at once), and shown as the rules show it.

#include <string_view>

#include "game/game.h"
#include "game/match_words.h"
#include "support/national_words.h"

namespace testing_support {

inline quindaro::LineUpStatus LineUpNamed(std::string_view w) { return KeptValue(quindaro::kLineUpWords, w); }

inline void SetLineUp(quindaro::Game& g, std::string_view w)
{
    g.career.sheet.lineUp = LineUpNamed(w);
    g.showMatchSheet();
}

}  // namespace testing_support
