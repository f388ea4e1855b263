#pragma once
// Whether a text a screen shows or a save holds is in words the game no
// longer says: an old wording of the older-saves table.

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "savegame/old_words.h"

namespace savegame_test {

// Whether a text is an old wording of the older-saves table, and none the
// game says today there. The league of the United States keeps its letters
// as its key (fussball.usa), the nation is named in full; the break's card
// is headed «Descanso», no rival; «Partido» heads the match's help and the
// tournaments' match column, no league match.
inline bool HoldsOldWords(const std::string& text, const std::string& control = "")
{
    static const std::set<std::pair<std::string, std::string>> kToday = {
        {"USA", ""}, {"Descanso", "HZ.Label5"}, {"Partido", "Form10.Label16"}, {"Partido", "wm.Label2(30)"},
        {"Partido", "uicup.Label2(30)"}};
    const auto rows = quindaro::OldSavedWords();
    // An empty caption is no wording (the first saving game's empty
    // standing is looked for where it loads).
    if (text.empty() || kToday.count({text, control})) return false;
    if (std::any_of(rows.begin(), rows.end(), [&](const auto& w) { return w.now == text; })) return false;
    // A general old wording («{} y {} empatan {}») may also read today's
    // line: it holds old words only where the table would still change it.
    // Each place the table names is asked once.
    static const std::set<quindaro::Stored> kPlaces = [&] {
        std::set<quindaro::Stored> places;
        for (const auto& w : rows) places.insert(w.at);
        // today's national headlines read as a club paper's older ones:
        // only the paper tells them apart
        places.erase(quindaro::Stored::ClubHeadline);
        return places;
    }();
    return std::any_of(kPlaces.begin(), kPlaces.end(), [&](quindaro::Stored at) {
        return quindaro::IsOldWording(text, at) && quindaro::NowSaid(text, at) != text;
    });
}

}  // namespace savegame_test
