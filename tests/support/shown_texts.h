#pragma once
// Every sentence table the game draws its texts from, gathered for the
// spelling check. Each area of the game lists its own tables in its own
// file (shown_texts_<area>.cpp), the screens' among them: the game's side
// of the tests' support. The papers' headlines alone are the rules'
// (support/headline_texts.h).

#include <string>
#include <vector>

#include "support/headline_texts.h"

namespace shown_texts {

struct Shown {
    std::string where;  // the table and row, as a reader would look it up
    std::string text;   // the text as the player reads it (UTF-8)
};

using List = std::vector<Shown>;

// frame/, top/, career/, game/, app/, platform/
void AddFrameAndCareerTexts(List& out);
// match/, chance/
void AddMatchAndChanceTexts(List& out);
// season/, week/
void AddSeasonAndWeekTexts(List& out);
// life/, training/, savegame/
void AddLifeAndTrainingTexts(List& out);

// All of them.
inline List All()
{
    List out;
    AddFrameAndCareerTexts(out);
    AddMatchAndChanceTexts(out);
    AddSeasonAndWeekTexts(out);
    AddLifeAndTrainingTexts(out);
    return out;
}

}  // namespace shown_texts
