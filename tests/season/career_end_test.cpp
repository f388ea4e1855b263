// The season ends that finish a career: a relegated club, an unhappy board
// at the bottom salary, and what both leave behind on the score page and
// the title screen.

#include <gtest/gtest.h>

#include "platform/text.h"

#include "season/board_verdict.h"
#include "season/career_end.h"
#include "season/relegation.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "season_end_rig.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "top/career_setup.h"
#include "training/career_score_screen.h"
#include "week/week_rig.h"

using season_testing::ExpectCareerEnded;
using season_testing::ExpectCareerGoesOn;
using season_testing::endingStepInOnePress;
using season_testing::inOnePress;
using season_testing::pushDraws;
using week_testing::Career;

namespace {

// The player's club onto position `pos` of the final table.
void finishAt(Career& t, int pos)
{
    auto& table = t.g.career.leagueTable->tableClubs;
    const std::string club = t.g.career.profile->club;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(t.last()); ++i) {
        if (table.at(i) != club) continue;
        table.at(i) = table.at(std::size_t(pos));
        table.at(std::size_t(pos)) = club;
        return;
    }
    FAIL() << "the club is not in the table";
}

void setSeasonGames(quindaro::Game& g, const std::array<const char*, 4>& games)
{
    for (int c = 0; c <= 3; ++c) {
        g.career.record->games[c] = static_cast<int>(platform::val(games[static_cast<std::size_t>(c)]));
        g.career.record->goals[c] = 4;
    }
}

// The board's verdict as the season end applies it: the break screen shows
// the spent verdict when the career goes on.
bool boardVerdictShown(quindaro::Game& g)
{
    if (quindaro::ApplyBoardVerdict(g.rules())) return true;
    g.seasonBreakScreen->ShowBoardVerdict();
    return false;
}

void expectSeasonCounters(quindaro::Game& g, const char* games, const char* goals)
{
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(std::to_string(g.career.record->games[c]), games) << "column " << c;
        EXPECT_EQ(std::to_string(g.career.record->goals[c]), goals) << "column " << c;
    }
}

TEST(RelegationSlots, ByCountry)
{
    EXPECT_EQ(quindaro::RelegationSlots("Alemania"), 2);
    EXPECT_EQ(quindaro::RelegationSlots("Inglaterra"), 2);
    EXPECT_EQ(quindaro::RelegationSlots("Argentina"), 2);
    EXPECT_EQ(quindaro::RelegationSlots("Austria"), 0);
    EXPECT_EQ(quindaro::RelegationSlots("Suiza"), 0);
    EXPECT_EQ(quindaro::RelegationSlots("USA"), std::nullopt);
    // An exact comparison of the name.
    EXPECT_EQ(quindaro::RelegationSlots("alemania"), std::nullopt);
    EXPECT_EQ(quindaro::RelegationSlots("Alemania "), std::nullopt);
}

struct RelegationCase {
    const char* name;
    int country;  // league flag
    int position;  // of the player's club in the final table
    int signedElsewhere;  // wechsleja
    bool ends;
};
void PrintTo(const RelegationCase& c, std::ostream* out) { *out << c.name; }

const RelegationCase kRelegations[] = {
    {"Alemania16thOf18", 0, 15, 0, true},
    {"Alemania15thOf18", 0, 14, 0, false},
    {"AlemaniaLast", 0, 17, 0, true},
    {"Inglaterra18thOf20", 1, 17, 0, true},
    {"Inglaterra17thOf20", 1, 16, 0, false},
    {"Austria9thOf10", 6, 8, 0, false},
    {"Austria10thOf10", 6, 9, 0, true},
    {"UsaLast", 8, 9, 0, false},
    {"AlemaniaLastButSigned", 0, 17, 1, false},
};

class Relegation : public ::testing::TestWithParam<RelegationCase> {};

TEST_P(Relegation, EndsTheCareerOnlyOnARelegatedPlace)
{
    const RelegationCase& c = GetParam();
    Career t(c.country, 0);
    auto& g = t.g;
    const std::string club = g.career.profile->club;
    finishAt(t, c.position);
    g.career.seasonBreak->accepted = c.signedElsewhere == 1;
    setSeasonGames(g, {"30", "4", "6", "2"});
    g.career.record->season = 3;
    // After an end the exchange (one draw a relegated club) and the drift
    // (one a club) still run.
    pushDraws(t.rig, 3 + t.last() + 1, 0.5);
    const std::size_t before = t.rig.platform.random.remaining();

    bool ended = false;
    ended = endingStepInOnePress(g, [&] { return quindaro::CheckRelegationEnd(g.rules()); });

    EXPECT_EQ(ended, c.ends);
    EXPECT_TRUE(t.rig.messages.empty());  // no message box on this path
    EXPECT_EQ(std::to_string(g.career.record->season), "3");
    if (!c.ends) {
        ExpectCareerGoesOn(g);
        EXPECT_EQ(std::to_string(g.career.record->games[0]), "30");
        EXPECT_EQ(std::to_string(g.career.record->games[3]), "2");
        EXPECT_EQ(std::to_string(g.career.record->goals[1]), "4");
        EXPECT_EQ(t.rig.platform.random.remaining(), before);
        return;
    }
    ExpectCareerEnded(g, std::string(quindaro::kRelegationEndMessage));
    expectSeasonCounters(g, "0", "0");
    // The league has turned over: the club is among the relegated.
    const int relegated = c.country == 6 ? 1 : 3;
    EXPECT_EQ(t.rig.platform.random.remaining(), before - static_cast<std::size_t>(relegated + t.last() + 1));
    bool listed = false;
    for (int m = 0; m < relegated; ++m) listed = listed || g.career.titles->relegated[m] == club;
    EXPECT_TRUE(listed);
    EXPECT_NE(g.career.leagueTable->tableClubs.at(c.position), club);
}

INSTANTIATE_TEST_SUITE_P(Countries, Relegation, ::testing::ValuesIn(kRelegations),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the board ---------------------------------------------------------------

using quindaro::BoardVerdictKind;
constexpr BoardVerdictKind kUnhappyCut = BoardVerdictKind::Cut;
constexpr BoardVerdictKind kUnhappyAtBottom = BoardVerdictKind::NotSatisfied;
constexpr BoardVerdictKind kWeak = BoardVerdictKind::Weak;

enum class Board { Nothing, SecondChance, Ends };

struct BoardCase {
    const char* name;
    BoardVerdictKind verdict;
    int salaryLevel;
    std::array<const char*, 4> games;
    int chanceUsed;
    Board outcome;
};
void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.name; }

const BoardCase kBoardCases[] = {
    {"CutTo0With30Games", kUnhappyCut, 0, {"25", "2", "2", "1"}, 0, Board::SecondChance},
    {"CutTo0With31Games", kUnhappyCut, 0, {"25", "2", "2", "2"}, 0, Board::Ends},
    {"AtBottomWith30Games", kUnhappyAtBottom, 0, {"30", "0", "0", "0"}, 0, Board::SecondChance},
    {"AtBottomWith31Games", kUnhappyAtBottom, 0, {"31", "0", "0", "0"}, 0, Board::Ends},
    {"ChanceUsedFewGames", kUnhappyAtBottom, 0, {"3", "0", "0", "0"}, 1, Board::Ends},
    {"ChanceUsedNoGames", kUnhappyCut, 0, {"0", "0", "0", "0"}, 1, Board::Ends},
    // 30 games still leave a chance.
    {"ThirtyGames", kUnhappyAtBottom, 0, {"27", "1", "1", "1"}, 0, Board::SecondChance},
    {"CutTo1", kUnhappyCut, 1, {"40", "0", "0", "0"}, 1, Board::Nothing},
    {"WeakAtBottom", kWeak, 0, {"40", "0", "0", "0"}, 1, Board::Nothing},
    {"NothingSaid", BoardVerdictKind::None, 0, {"40", "0", "0", "0"}, 1, Board::Nothing},
    {"ContentAtBottom", BoardVerdictKind::Content, 0, {"40", "0", "0", "0"}, 1, Board::Nothing},
};

class BoardVerdict : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardVerdict, EndsOrGivesOneChanceAtTheBottomSalary)
{
    const BoardCase& c = GetParam();
    Career t(0, 0);
    auto& g = t.g;
    g.career.seasonBreak->verdict = c.verdict;
    g.career.cycle->salaryLevel = static_cast<std::int16_t>(c.salaryLevel);
    g.career.seasonBreak->lastChance = static_cast<std::int16_t>(c.chanceUsed);
    setSeasonGames(g, c.games);
    g.career.record->fans = 7;
    g.career.record->coach = -3;
    g.career.record->season = 4;
    pushDraws(t.rig, 3 + t.last() + 1, 0.5);

    bool ended = false;
    ended = endingStepInOnePress(g, [&] { return boardVerdictShown(g); });

    EXPECT_EQ(ended, c.outcome == Board::Ends);
    EXPECT_EQ(g.career.cycle->salaryLevel, c.salaryLevel);
    EXPECT_EQ(std::to_string(g.career.record->season), "4");
    switch (c.outcome) {
    case Board::Nothing:
        EXPECT_TRUE(t.rig.messages.empty());
        EXPECT_EQ(g.career.seasonBreak->verdict, BoardVerdictKind::None);
        EXPECT_EQ(g.seasonBreakScreen->boardVerdict.caption(), "");
        EXPECT_EQ(g.career.seasonBreak->lastChance, c.chanceUsed);
        EXPECT_EQ(std::to_string(g.career.record->fans), "7");
        EXPECT_EQ(std::to_string(g.career.record->coach), "-3");
        EXPECT_EQ(std::to_string(g.career.record->games[0]), c.games[0]);
        ExpectCareerGoesOn(g);
        break;
    case Board::SecondChance:
        ASSERT_EQ(t.rig.messages.size(), 1u);
        EXPECT_EQ(t.rig.messages[0].title, "Otra oportunidad");
        EXPECT_EQ(t.rig.messages[0].text,
                  "Esta temporada no has tenido suerte. El entrenador y la directiva deciden darte otra "
                  "oportunidad en el equipo. Tienes lo que hace falta para volver a triunfar.");
        EXPECT_EQ(t.rig.messages[0].picture, 4);
        EXPECT_EQ(g.career.seasonBreak->verdict, BoardVerdictKind::None);
        EXPECT_EQ(g.seasonBreakScreen->boardVerdict.caption(), "");
        EXPECT_EQ(g.career.seasonBreak->lastChance, 1);
        EXPECT_EQ(std::to_string(g.career.record->fans), "0");
        EXPECT_EQ(std::to_string(g.career.record->coach), "0");
        EXPECT_EQ(std::to_string(g.career.record->games[0]), c.games[0]);
        ExpectCareerGoesOn(g);
        break;
    case Board::Ends:
        ASSERT_EQ(t.rig.messages.size(), 1u);
        EXPECT_EQ(t.rig.messages[0].title, "Fin del juego");
        EXPECT_EQ(t.rig.messages[0].text,
                  "Ya no estás a la altura. Terminas tu carrera en Segunda División.");
        EXPECT_EQ(t.rig.messages[0].picture, 4);
        EXPECT_EQ(std::to_string(g.career.record->fans), "7");
        expectSeasonCounters(g, "0", "0");
        ExpectCareerEnded(g, std::string(quindaro::kBoardEndMessage));
        // The league still turned over.
        EXPECT_NE(g.career.titles->relegated[0], "ningún equipo descendido");
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Verdicts, BoardVerdict, ::testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardVerdict, TheSecondChanceComesOnce)
{
    Career t(0, 0);
    auto& g = t.g;
    for (int season = 0; season < 2; ++season) {
        g.career.seasonBreak->verdict = kUnhappyAtBottom;
        g.career.cycle->salaryLevel = 0;
        setSeasonGames(g, {"10", "0", "0", "0"});
        if (season == 1) pushDraws(t.rig, 3 + t.last() + 1, 0.5);
        bool ended = false;
        ended = endingStepInOnePress(g, [&] { return boardVerdictShown(g); });
        EXPECT_EQ(ended, season == 1);
    }
    ASSERT_EQ(t.rig.messages.size(), 2u);
    EXPECT_EQ(t.rig.messages[0].title, "Otra oportunidad");
    EXPECT_EQ(t.rig.messages[1].title, "Fin del juego");
}

// --- after the end ------------------------------------------------------------

TEST(CareerEnd, TheScorePageLeadsOnlyToANewGame)
{
    Career t(0, 0);
    auto& g = t.g;
    inOnePress(g, [&] {
        quindaro::MarkCareerEnd(g.career, quindaro::kRetirementEndMessage);
        quindaro::ShowCareerEnd(g);
    });
    ExpectCareerEnded(g, std::string(quindaro::kRetirementEndMessage));
    EXPECT_EQ(g.stage().zOrder().back(), &g.titleScreen.object());

    auto& score = *g.careerScoreScreen;
    score.show();
    testing_support::NavIcon(score, 8).click();  // "JUEGO" leads nowhere now
    EXPECT_EQ(g.stage().zOrder().back(), &score);
    EXPECT_FALSE(g.matchFormObject().isVisible());
    score.Label10.click();
    EXPECT_TRUE(g.careerSetup.object().isVisible());
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerSetup.object());
    // A new game starts from the design state: no end message, bar enabled.
    ExpectCareerGoesOn(g);
}

// Ending a career is a rule over the career alone: the screens come up when
// the press that ended it shows the end, once the turnover has stopped.
TEST(CareerEnd, TheRuleShowsNothingTheEndIsShownAfter)
{
    Career t(0, 0);
    auto& g = t.g;
    const auto before = g.stage().zOrder();
    const bool titleLoaded = g.titleScreen.object().isLoaded();
    const bool scoreLoaded = g.careerScoreScreen.object().isLoaded();
    inOnePress(g, [&] { quindaro::MarkCareerEnd(g.career, quindaro::kBoardEndMessage); });
    EXPECT_TRUE(g.career.titles->careerEnded);
    EXPECT_EQ(g.stage().zOrder(), before);
    EXPECT_EQ(g.titleScreen.object().isLoaded(), titleLoaded);
    EXPECT_EQ(g.careerScoreScreen.object().isLoaded(), scoreLoaded);

    inOnePress(g, [&] { quindaro::ShowCareerEnd(g); });
    ExpectCareerEnded(g, std::string(quindaro::kBoardEndMessage));
    EXPECT_EQ(g.stage().zOrder().back(), &g.titleScreen.object());
}

// The lock follows the career's end, not the page that was up when it came:
// a page loaded anew, or one that was never loaded, locks its icons as it
// comes up; a career that goes on leaves them open.
TEST(CareerEnd, TheScorePageLocksItsIconsWhenItComesUp)
{
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "loaded before the end" : "loaded anew after it");
        Career t(0, 0);
        auto& g = t.g;
        auto& score = g.careerScoreScreen.object();
        score.ensureLoaded();
        inOnePress(g, [&] {
            quindaro::MarkCareerEnd(g.career, quindaro::kRelegationEndMessage);
            quindaro::ShowCareerEnd(g);
        });
        if (!loadedBefore) score.unload();
        inOnePress(g, [&] { score.show(); });
        EXPECT_EQ(g.stage().zOrder().back(), &score);
        for (int i = 0; i <= 9; ++i) EXPECT_FALSE(testing_support::NavIcon(score, i).enabled()) << "icon " << i;
        EXPECT_TRUE(score.Label10.visible());
    }
    Career t(0, 0);
    auto& g = t.g;
    auto& score = g.careerScoreScreen.object();
    inOnePress(g, [&] { score.show(); });
    for (int i = 0; i <= 9; ++i) EXPECT_TRUE(testing_support::NavIcon(score, i).enabled()) << "icon " << i;
}

}  // namespace
