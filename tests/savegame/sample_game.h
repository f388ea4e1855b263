/*
 * Builds one SavedGame for the saved-game tests by filling its fields directly rather than by
 * play. It makes ten world leagues of thirty clubs each from the league-country table, and a
 * league of `clubs` rows in the season lists and table. The player's state is set as fixed text
 * and numbers. The league size picks the country: 10 gives Austria, 18 Alemania, and any other
 * value Inglaterra.
 */
#pragma once
// A saved career built field by field, every line telling which it is.

#include <string>

#include "career/league_files.h"
#include "savegame/saved_game.h"

namespace savegame_test {

inline quindaro::SavedGame SampleGame(int clubs = 18)
{
    quindaro::SavedGame s;
    // Reads kLeagueCountries[0..9] into worldLeagues[0..9], so both need at least ten entries;
    // each league gets clubs named "Club k-j" with strengths 40 to 69.
    for (std::size_t k = 0; k < 10; ++k) {
        auto& league = s.worldLeagues[k];
        league.name = std::string(quindaro::kLeagueCountries[k].text);
        league.spare = quindaro::kLeagueCountries[k].spare;
        league.lastTeamIndex = quindaro::kLeagueCountries[k].lastTeamIndex;
        for (std::size_t j = 0; j < 30; ++j) {
            league.teams[j] = "Club " + std::to_string(k) + "-" + std::to_string(j);
            league.strengths[j] = static_cast<std::int16_t>(40 + j);
        }
    }
    // The last index of the `clubs` rows built below, so 18 clubs give 17.
    s.lastTeamIndex = static_cast<std::int16_t>(clubs - 1);
    s.nast = "68";
    for (int i = 0; i < clubs; ++i) {
        s.List3.push_back("Season " + std::to_string(i));
        s.List4.push_back(std::to_string(50 + i));
        // Points drop by one per row and stop at zero: rows 0 to 3 get 3, 2, 1, 0, and later rows
        // 0; the last text runs down from 80, so 18 clubs end at 63.
        s.table.push_back({"Table " + std::to_string(i), std::to_string(std::max(0, 3 - i)), " 0", "Strong " + std::to_string(i),
                           std::to_string(80 - i)});
    }
    s.land = clubs == 10 ? "Austria" : clubs == 18 ? "Alemania" : "Inglaterra";
    s.Label41 = "Nicolás Díaz";
    s.Label51 = "19";
    s.Label81 = "Alemania";
    s.Label101 = "Season 3";
    s.Label61 = "150";
    s.nr = 3;
    s.nation = "Alemania";
    s.team = "-";
    s.qual = "*";
    s.wmem = "Eurocopa";
    s.nationalCommand1Enabled = {true, false, true};
    s.ergTitle = "Sportblatt";
    s.spa = "-";
    s.spaz = "-";
    s.frau = "Nada ocurre";
    s.pressEnabled = {true, true, false, true, true, true};
    s.score = "120";
    s.trophies[1][4] = "1";
    s.ascore = 0;
    s.nscore = 120.5;
    s.prbo = "-3";
    s.saison = "2";
    for (std::size_t i = 0; i < 13; ++i) s.scorers[i] = {"Name " + std::to_string(i), "9", "9", "Name"};
    s.nextMatch[3] = "53";
    s.wetin = "Copa UEFA";
    for (std::size_t i = 0; i < 45; ++i) {
        s.pokal[i] = "Cup " + std::to_string(i);
        s.pokalst[i] = std::to_string(30 + i);
    }
    s.dif = 2;
    s.trainingOpen = true;
    s.schalb = {false, true};
    s.skills = {"25", "25", "25", "25", "25", "25", "150"};
    s.altst = " 61 ";
    s.maritalMarker = "-";
    s.aufg = "titular";
    s.tb = "0";
    s.ausf = -1;
    s.Spieltag = 4;  // the table's points are what four rounds can give
    s.nat = 412.0;
    s.money = {"750", "12000", "0", "12000"};
    s.marital = "soltero";
    s.zuf = "-";
    s.children = "0";
    s.karten = "0";
    s.verletzt = {"sano", "0"};
    s.Check1 = 1;
    s.bank = 750;
    s.fitge = 0.0;
    s.shopEnabled.fill(true);
    s.staver = "* Season 3 * ";
    s.shopEnabledLate = {true, false};
    s.schmuck = 1;
    s.vakt = "0";
    s.depot = {{{"0", "14", "14", "14"}, {"0", "40", "40", "40"}, {"0", "70", "70", "70"}, {"0", "120", "120", "120"}}};
    s.uefavar = " 0 ";
    s.paidActionsEnabled = false;
    // numbers held as text, as a new career shows them
    s.age = "19";
    s.Label5 = {"0", "0", "0", "0", "0", "6"};
    s.train = "6";
    s.nT = {"25", "25", "25", "25", "25", "25", "150"};
    s.matchHeader = {"Jornada", "0", "-", "-", "-", "0", "0"};
    for (auto* t : {&s.punktena, &s.scfr, &s.scki, &s.scve, &s.nabo, &s.trbo, &s.fabo, &s.chpu, &s.punkte7, &s.bonus0}) {
        *t = "0";
    }
    for (auto& t : s.scbu) t = "0";
    // Runs after trophies[1][4] was set to "1", so that cell keeps it and only empty cells become
    // "0".
    for (auto& row : s.trophies) {
        for (auto& t : row) {
            if (t.empty()) t = "0";
        }
    }
    for (auto* column : {&s.spi, &s.spito, &s.Tor, &s.Torto}) column->fill("0");
    return s;
}

}  // namespace savegame_test
