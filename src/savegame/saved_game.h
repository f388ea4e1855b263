#pragma once
// A saved career as it stands in a .kvq file: one member (or one element)
// per line, in the order of the file, named as the file's lines were first
// named. The codec turns the file's bytes into this record and back; it
// knows nothing of the screens. The walk in career_state.cpp pairs each
// member with its field of the career, and turns the numbers the career
// keeps into the lines' text and back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/world.h"

namespace quindaro {

// One row of the league table block, by entry i.
struct SavedTableRow {
    std::string tabver, punkteso, punkte, List1, List2;
};

// A number, or a field that was never set (an empty line).
using SavedMixed = std::optional<double>;

struct SavedGame {
    // 1, 2 or 3: which layout the file had; the writer always writes 3.
    int generation = 3;

    std::array<LeagueRecord, 10> worldLeagues{};
    std::int16_t lastTeamIndex = 17;
    std::string nast;
    std::int16_t americanNation = 0;
    std::vector<std::string> List3, List4;  // season order, N entries

    std::string land;
    std::int16_t letztechance = 0;
    // Player header: name, age, nation, club, strength.
    std::string Label41, Label51, Label81, Label101, Label61;
    std::int16_t landnr = 1;
    std::int16_t nr = 0;

    // National team.
    std::string nation, team, qual, wmem, freund, tel;
    std::array<std::string, 2> nagegner{};
    std::string punktena, butrainer;
    std::array<bool, 3> nationalCommand1Enabled{};

    // News page.
    std::string ergTitle, ueber, spa, spaz;
    bool proposalVisible = false;
    std::string frau, priv, fin, sportl;

    // Press.
    std::array<bool, 6> pressEnabled{};
    std::string pressResult;

    // Career score page.
    std::string score, scfr, scki, scve;
    std::array<std::string, 4> scbu{};
    // [0] points, [1] titles; by trophy wm, euro, champ, uefa, meis, pok, konig, fuja.
    std::array<std::array<std::string, 8>, 2> trophies{};
    std::string verdict;
    bool bestOfEnabled = false;
    double ascore = 0;
    double nscore = 0;

    // Career record.
    std::array<std::string, 4> spi{}, spito{}, Tor{}, Torto{};
    std::string saison, prbo, nabo, trbo, fabo;
    // By entry i: List1(3), List1(2), List1(1), List1(0).
    std::array<std::array<std::string, 4>, 13> scorers{};

    // Season store.
    std::array<std::string, 10> nextMatch{};  // Form3.Label1(0..9)
    std::string wetin, wetpo;
    bool chpulVisible = false;
    bool chpuVisible = false;
    std::string chpu;
    std::array<std::string, 7> pogegner{}, intgegner{};
    std::vector<SavedTableRow> table;  // N rows
    std::array<std::string, 45> pokal{}, pokalst{};

    // Training.
    std::int16_t efit = 0, tottrain = 0, bonusp = 0, tschuss = 0, tschnell = 0, ttor = 0, tclever = 0,
                 tstandart = 0, tfit = 0, dif = 0;
    bool nTbVisible = false;
    // The trained values and the skills by Skill: each list's total is
    // written as the six's sum and not kept on reading.
    std::array<std::string, 7> nT{};
    std::array<bool, 7> nTVisible{};
    std::array<bool, 5> upDownEnabled{};
    bool trainingOpen = false;
    std::array<bool, 2> schalb{};
    std::string punkte7, bonus0, train, coachComment;
    std::array<std::string, 7> skills{};  // rounded down on reading
    std::array<std::string, 6> Label5{};

    // Match screen.
    std::array<std::string, 7> matchHeader{};
    std::string altst;  // a number framed as the file writes it, or empty
    std::string maritalMarker, aufg, tb;
    bool vera = false;
    std::int16_t Spieltag = 0, a = 1, kader = 0, rueck = 0, Spielart = 0, Runde = 0, Rundeue = 0, gewp = 1,
                 ausf = 0, gesu = 1, b = 0, bue = 0, cu = 0, gewue = 1;
    SavedMixed nat;
    std::int16_t gewna = 1;

    // Private life and money.
    std::array<std::string, 4> money{};  // salary, bank, possessions, fortune; rounded down on reading
    std::string marital, age, children, partner, karten;
    std::array<std::string, 2> verletzt{};
    std::string zuf;
    std::int16_t Check1 = 0, Check2 = 0;
    double bank = 750;
    std::int16_t haus = 0, auto_ = 0, flug = 0, zufrieden = 0, fit = 0;
    SavedMixed fitge;
    std::array<bool, 9> shopEnabled{};  // Form5.Command1(0..8)
    std::string staver;

    // From the second generation on.
    std::array<bool, 2> shopEnabledLate{};  // Form5.Command1(9), (10)
    std::int16_t schmuck = 0, uhr = 0;
    std::string vakt;
    // By share i: held, current, highest, lowest.
    std::array<std::array<std::string, 4>, 4> depot{};
    std::string uefavar;  // a number framed as the file writes it, or empty

    // The last line of generations 1 and 3.
    bool paidActionsEnabled = true;
};

// Why a file was not taken: the line (from 1; 0 for the file as a whole)
// and the reason, in the game's language.
struct SaveRefusal {
    int line = 0;
    std::string reason;
};

// Larger files are not read at all.
inline constexpr std::size_t kMaxSavedGameBytes = 1024 * 1024;

// Lines of a file of N clubs: the anchors P and Q, and the three lengths.
inline constexpr int SavedP(int clubs) { return 634 + 2 * clubs; }
inline constexpr int SavedQ(int clubs) { return 802 + 7 * clubs; }
inline constexpr int SavedLines(int clubs, int generation)
{
    return SavedQ(clubs) + (generation == 1 ? 200 : generation == 2 ? 222 : 224);
}

// The file's bytes: Windows-1252, every line ended by CR LF, generation 3.
std::string EncodeSavedGame(const SavedGame& game);
// The same as UTF-8 lines, without line ends. `guarded`, when given,
// counts the values the writer had to bring into the reader's ranges
// (play never leaves one outside).
std::vector<std::string> SavedGameLines(const SavedGame& game, int* guarded = nullptr);

// Reads a whole file: the record, or the first line that does not fit.
std::variant<SavedGame, SaveRefusal> DecodeSavedGame(std::string_view bytes);
std::variant<SavedGame, SaveRefusal> ParseSavedGameLines(const std::vector<std::string>& lines);

// A decimal as the file writes it between its blanks: "." and the
// shortest digits that read back as the same number, at most 15.
std::string SavedDecimalText(double value);
// The same framed as the file writes a number: a blank before it unless
// it is negative, and one after (" 5 ", "-5 ").
std::string FramedNumber(double value);

}  // namespace quindaro
