// European places of the player's league at the season end, and the cup
// titles that open Europe to the club.

#include "season/european_places.h"

#include <array>

#include "career/career_choice.h"
#include "career/season_screen.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "season/season_turnover.h"
#include "season/title_screen.h"

namespace quindaro {

namespace {

constexpr std::array<EuropeanPlace, 10> kPlaces{{
    {"Alemania", 0, 2, 5},
    {"Inglaterra", 1, 2, 6},
    {"Francia", 2, 1, 5},
    {"España", 3, 2, 6},
    {"Italia", 4, 2, 6},
    {"Holanda", 5, 1, 3},
    {"Austria", 6, 0, 2},
    {"Suiza", 7, 0, 2},
    {"USA", 8, -1, -1},
    {"Argentina", 9, -1, -1},
}};

}  // namespace

const EuropeanPlace* EuropeanPlaces(std::string_view land)
{
    for (const auto& p : kPlaces) {
        if (p.land == land) return &p;
    }
    return nullptr;
}

bool OutsideEurope(std::string_view land) { return land == "USA" || land == "Argentina"; }

void GrantTitlePlaces(Game& g, const std::string& club)
{
    auto& store = *g.Form3;
    auto& titles = *g.titel;
    for (const platform::Label* cup : {&titles.tpo, &titles.tue}) {
        if (cup->caption() == club && store.wetin.caption() == words::kNoEuropeanCup) store.wetin.setCaption("Copa UEFA");
    }
    if (titles.tch.caption() == club && store.wetin.caption() != words::kChampionsLeague) {
        store.wetin.setCaption(words::kChampionsLeague);
        store.chpu.setCaption("0");
    }
}

void AssignEuropeanPlaces(Game& g)
{
    const EuropeanPlace* place = EuropeanPlaces(g.careerChoice().land);
    if (!place) return;
    auto& store = *g.Form3;
    if (OutsideEurope(place->land)) {
        store.wetin.setCaption(words::kNoEuropeanCup);
        store.chpu.setCaption("0");
        store.chpu.hide();
        store.chpul.hide();
        return;
    }
    const std::string& club = g.career.profile.club;
    for (int i = 0; i <= place->uefaLast; ++i) {
        if (store.tabver.list(i) != club) continue;
        if (i <= place->championsLast) {
            store.wetin.setCaption(words::kChampionsLeague);
            store.chpu.setCaption("0");
            store.chpu.show();
            store.chpul.show();
        } else {
            store.wetin.setCaption("Copa UEFA");
        }
    }
}

}  // namespace quindaro
