// The season turnover's last step: after a qualified season the nation
// plays its summer tournament, which opens in front of the title screen.

#include <array>
#include <string_view>

#include "career/career_record.h"
#include "career/season_screen.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "game/stored_words.h"
#include "match/match_screen.h"
#include "platform/text.h"
#include "season/national_team_screen.h"
#include "season/national_tournament_screen.h"
#include "season/season_turnover.h"
#include "season/title_screen.h"
#include "season/tournament_draw.h"
#include "top/main_window.h"
#include "training/training_screen.h"

namespace quindaro {

namespace {
// The new season's number: the continental championship follows seasons
// 2, 6, 10, ...; the World Cup seasons 4, 8, 12, ...
constexpr std::array<std::string_view, 6> kContinentalSeasons = {"3", "7", "11", "15", "19", "23"};
constexpr std::array<std::string_view, 6> kWorldCupSeasons = {"5", "9", "13", "17", "21", "25"};

bool Among(const std::string& text, const std::array<std::string_view, 6>& set)
{
    for (auto s : set) {
        if (text == s) return true;
    }
    return false;
}

// The screen for the first match of the tournament, its opponents drawn.
void SetUpTournament(Game& g, const char* name, const platform::ListBox& names, const platform::ListBox& strengths,
                     const TournamentDrawPots& pots)
{
    auto& wm = *g.wm;
    auto& national = *g.national;
    wm.Picture1.setPicture(national.Picture1.picture());
    wm.nast.setCaption(national.nast.caption());
    wm.nation.setCaption(national.nation.caption());
    wm.tur.setCaption(name);
    for (int r = 0; r < 7; ++r) wm.bo[r].setCaption(wm.nation.caption());
    DrawTournamentOpponents(g, names, strengths, pots);
    wm.spnr.setCaption("1");
    wm.nsp.setCaption(wm.geg[0].caption());
    wm.nspst.setCaption(wm.gegst[0].caption());
    auto& skills = g.Form1->Label3;
    wm.fit.setCaption(platform::numText(floorOf(skills[5])));
    wm.tot.setCaption(platform::numText(floorOf(skills[6])));
    wm.ueber.setCaption(wm.nation.caption() + " se prepara para el primer encuentro.");
    const std::string& player = g.Form10->Label41.caption();
    wm.spa.setCaption(player + (g.Form2->kader >= 2 ? " está en el equipo." : " no está en el equipo."));
    wm.show();
}

void DrawEuropeanChampionship(Game& g)
{
    auto& pools = *g.Form3;
    SetUpTournament(g, words::kEuroCup, pools.nae, pools.naest, kContinentalPots);
}

void DrawCopaAmerica(Game& g)
{
    auto& pools = *g.Form3;
    SetUpTournament(g, words::kCopaAmerica, pools.naa, pools.naast, kContinentalPots);
}

void DrawWorldCup(Game& g)
{
    auto& pools = *g.Form3;
    SetUpTournament(g, words::kWorldCup, pools.na, pools.nast, kWorldCupPots);
}
}  // namespace

void SetupNationalTournament(Game& g)
{
    const std::string season = g.Form4->saison.caption();
    if (g.national->qual.caption() == "conseguido") {
        if (Among(season, kContinentalSeasons)) {
            if (g.ver.americanNation != 0) {
                DrawCopaAmerica(g);
            } else {
                DrawEuropeanChampionship(g);
            }
            return;
        }
        if (Among(season, kWorldCupSeasons)) {
            DrawWorldCup(g);
            return;
        }
    }
    g.titel->show();
}

}  // namespace quindaro
