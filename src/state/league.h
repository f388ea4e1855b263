#pragma once
// The league: the set-up's choice, the clubs, the table and the international pools.

#include <cstdint>
#include <string>
#include <vector>

namespace quindaro {

// The league the career plays in: what the set-up chose, the clubs, the
// table and the cup draws, and the season's break.
struct LeagueState {
    // What the set-up chose, from the career's start on, and a move
    // changes: the league's country as saved games name it («Alemania»;
    // empty before the start, the set-up's choice holds it until then),
    // the player's nation by its number (1..13; 0 before) and the club's
    // row in the league file's order (0..the league's last row).
    std::string country;
    std::int16_t nation = 0;
    std::int16_t clubRow = 0;
    // The national cup's field of 45 clubs: the league's in the league
    // file's order, then the lower-division clubs the draws reach; a
    // relegated club swaps places with the promoted one; each beside its
    // strength.
    std::vector<std::string> cupClubs;
    std::vector<int> cupStrengths;
    // The running break is the winter's: its button starts the second
    // half; otherwise it is the season's end. A fresh break screen (a new
    // career, a loaded game) stands at the winter's.
    bool winterBreak = true;
    bool operator==(const LeagueState&) const = default;
};

// Clubs or nations row by row, each beside its strength: the names as the
// league file writes them, the strengths whole numbers (0..200 in the
// shipped files; the yearly drift moves them on).
struct ClubRows {
    std::vector<std::string> names;
    std::vector<int> strengths;
    bool operator==(const ClubRows&) const = default;
};

// The league's clubs and its table as the season screen lists them, rows
// 0 to the league's last (g.career.world->lastClubRow). A fresh season screen (a
// new career, a loaded game) starts from them as they stand here.
struct LeagueTableState {
    static constexpr int kFreshRows = 18;  // the points rows of a fresh season screen, each 0

    // The clubs by strength: in the league file's order after a load,
    // strongest first from the season screen's next showing on (equal
    // strengths keep their order); saved games keep the order they stand
    // in. The strength drift and the clubs going up and down change them
    // in place.
    ClubRows byStrength;
    // The clubs in season order, the strength order turned round: the
    // fixtures pair these rows, and the club's row in the league file's
    // order counts from their end.
    ClubRows seasonOrder;
    // Each club's points in season order, whole points >= 0. Never
    // cleared: a fresh screen's rows stand behind the league's, each league
    // load appends a 0 per club after the rows already here, a load writes
    // the file's rows over the first ones (and appends past them), the
    // season's end sets the league's rows back to 0. The league round adds
    // to the league's rows.
    std::vector<int> points = std::vector<int>(kFreshRows, 0);
    // The table: the clubs by points, most first, level clubs in season
    // order, and their points. A league load starts both afresh, each club
    // at 0; the default league's load at the set-up writes the clubs but
    // leaves the points rows as they stand (a fresh screen's 0s, or those
    // an earlier league load left); a load clears both before the file's
    // rows.
    std::vector<std::string> tableClubs;
    std::vector<int> tablePoints = std::vector<int>(kFreshRows, 0);
    bool operator==(const LeagueTableState&) const = default;
};

// The pools the European cups, the national team's matches and the summer
// tournaments draw from: pairs 45 to 277 of the default league's file, in
// its order. The set-up and every load fill them afresh; saved games do
// not hold them.
struct InternationalPoolsState {
    ClubRows europeanClubs;    // 30 clubs: the European cups' rivals and winners
    ClubRows worldNations;     // 54 nations: friendlies and the World Cup
    ClubRows europeanNations;  // 34: a European nation's qualifiers and championship
    ClubRows americanNations;  // 35: an American nation's qualifiers and Copa América
    ClubRows interCupClubs;    // 40 clubs: the international club cup
    ClubRows americanCupClubs; // 40: the club cup of a league of the Americas
    bool operator==(const InternationalPoolsState&) const = default;
};

}  // namespace quindaro
