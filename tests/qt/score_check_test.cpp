// Scores are written as docs/style.md says: a hyphen and no blanks, «2-1».
// Every shown text is read for a score written any other way («2 : 1»,
// «2 - 1», «2–1»), and every cell of a tournament board, wherever a board
// is drawn, holds a score or nothing.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "game/game.h"
#include "match/tournament_screen.h"
#include "qt/layout_walk.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"

namespace {

// Two numbers joined as no score is written: a colon, a dash with blanks,
// or a dash other than the hyphen.
std::string ScoreFault(const std::string& text)
{
    static const std::regex wrong(R"((^|[^\d.,])(\d+ *: *\d+|\d+ +- *\d+|\d+ *- +\d+|\d+ *(–|—) *\d+)($|[^\d]))");
    std::smatch m;
    return std::regex_search(text, m, wrong) ? m[2].str() : "";
}

// A board's cell: a score, marked when penalties decided it, or nothing
// before the row is played.
bool ScoreCell(const std::string& text)
{
    static const std::regex score(R"(\d+-\d+( \(pen\.\))?)");
    return text.empty() || std::regex_match(text, score);
}

// Whether the control is a score cell of a tournament board.
bool BoardCell(platform::Form& form, const platform::Control& control)
{
    auto* board = dynamic_cast<quindaro::TournamentScreen*>(&form);
    if (!board) return false;
    for (int i = 0; i <= board->finalRow(); ++i) {
        if (&board->scores[i] == &control) return true;
    }
    return false;
}

class ScoreTour : public layout_walk::TourCheck {
public:
    void look(const std::vector<layout_walk::Shown>& shown, const std::string& where) override
    {
        ++states;
        for (const auto& s : shown) {
            for (const std::string* text : {&s.text, s.drawn ? &*s.drawn : nullptr}) {
                if (!text) continue;
                if (const auto bad = ScoreFault(*text); !bad.empty()) {
                    wrong.try_emplace("«" + bad + "» in «" + *text + "» at " + s.name, where);
                }
                if (BoardCell(*s.form, *s.control) && !ScoreCell(*text)) {
                    wrong.try_emplace("the board's cell «" + *text + "» at " + s.name, where);
                }
            }
        }
    }
    void expectClean() override
    {
        EXPECT_GT(states, 0);
        std::string all;
        for (const auto& [fault, where] : wrong) all += "  " + fault + "   [" + where + "]\n";
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " scores not written «2-1»:\n" << all;
    }
    long states = 0;
    std::map<std::string, std::string> wrong;  // each fault at the first state that showed it
};

TEST(ScoreCheck, SeesAScoreWrittenAnyOtherWay)
{
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"2-1", ""},
        {"UD Marisal 2-1 Real Almadrén", ""},
        {"Victoria ajustada por 1-2", ""},
        {"10-9", ""},
        {"2 : 1", "2 : 1"},
        {"2:1", "2:1"},
        {"Gana por 3 - 0 en casa", "3 - 0"},
        {"2- 1", "2- 1"},
        {"2 -1", "2 -1"},
        {"2–1", "2–1"},
        {"Jornada 36", ""},
        {"1.002,70 €", ""},
        {"Ocasión de gol n.º 11", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoreFault(c.text), c.fault) << "«" << c.text << "»";
    for (const char* cell : {"", "2-1", "0-0", "10-10", "3-2 (pen.)"}) EXPECT_TRUE(ScoreCell(cell)) << "«" << cell << "»";
    for (const char* cell : {"2 : 1", "2 - 1", "-", "2-", "2-1 (pen)", "2-1 pen.", "(pen.)"}) {
        EXPECT_FALSE(ScoreCell(cell)) << "«" << cell << "»";
    }
}

// Both boards' cells are read where the boards are drawn; a cell is a
// score even when no other text would say it is one («2 . 1»).
TEST(ScoreCheck, ReadsTheCellsOfBothBoards)
{
    ScoreTour tour;
    layout_walk::OneCheck look(tour);
    auto& g = look.rig.g();
    for (quindaro::TournamentScreen* board :
         std::initializer_list<quindaro::TournamentScreen*>{&*g.nationalTournamentScreen, &*g.interCupScreen}) {
        board->show();
        board->scores[0].setCaption("2-1");
        board->scores[1].setCaption("2 . 1");
        look.look(board->name());
        board->hide();
    }
    EXPECT_EQ(tour.wrong.size(), 2u);
    EXPECT_TRUE(tour.wrong.count("the board's cell «2 . 1» at wm.tb(1)"));
    EXPECT_TRUE(tour.wrong.count("the board's cell «2 . 1» at uicup.tb(1)"));
}

}  // namespace

// The tours (layout_walk_test.cpp) run this check with the others.
std::unique_ptr<layout_walk::TourCheck> layout_walk::ScoreCheck() { return std::make_unique<ScoreTour>(); }
