// The set-up's choice is the one home of what the player picks there: the
// career holds none of it before its start, the start writes it into the
// career, a save at the set-up writes it and a load gives it back, and
// «Nueva partida» chooses afresh.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "savegame/career_rig.h"
#include "frame/screen_frame.h"
#include "savegame/saved_game.h"
#include "state/league.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/setup_choice.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/national_words.h"
#include "top/career_setup.h"
#include "top/main_window.h"

namespace {

using savegame_test::CareerRig;
using savegame_test::ReadBytes;

// What the set-up chose of the league and the nation.
struct Chosen {
    std::string country;
    int nation;
    bool american;
};

Chosen ChosenOf(const quindaro::SetupChoice& c) { return {c.country, c.nation, c.american}; }
Chosen ChosenOf(const quindaro::Career& c) { return {c.league->country, c.league->nation, c.world->americanNation != 0}; }
Chosen ChosenOf(const quindaro::SavedGame& s) { return {s.land, s.landnr, s.americanNation != 0}; }

void ExpectChosen(const Chosen& is, const Chosen& expected, const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_EQ(is.country, expected.country);
    EXPECT_EQ(is.nation, expected.nation);
    EXPECT_EQ(is.american, expected.american);
}

// Before the start the career holds nothing of the choice: no league, no
// nation, Europe's competitions.
void ExpectNoneInTheCareer(const quindaro::Career& c, const char* where)
{
    ExpectChosen(ChosenOf(c), {"", 0, false}, where);
}

quindaro::SavedGame Decoded(const std::filesystem::path& file)
{
    auto decoded = quindaro::DecodeSavedGame(ReadBytes(file));
    if (auto* saved = std::get_if<quindaro::SavedGame>(&decoded)) return *saved;
    ADD_FAILURE() << "refused: " << std::get<quindaro::SaveRefusal>(decoded).reason;
    return {};
}

}  // namespace

TEST(SetupChoice, TheChoiceAndTheCareerAgree)
{
    enum class Then {
        Start,         // «Comenzar carrera»
        SaveAndLoad,   // saved at the set-up, loaded by another game
        NewGame,       // started, then «Nueva partida» and started again
    };
    const struct {
        const char* what;
        std::vector<int> leagues, nations;  // flags clicked, in order
        Then then;
        Chosen chosen;
        const char* nationText;  // the started player's
    } cases[] = {
        {"untouched, started", {}, {}, Then::Start, {"Alemania", 1, false}, "Alemania"},
        {"England for Brazil", {1}, {10}, Then::Start, {"Inglaterra", 12, true}, "Brasil"},
        {"the USA for Spain", {8}, {3}, Then::Start, {"USA", 2, false}, "España"},
        {"chosen twice, the last counts", {8, 6}, {11, 6}, Then::Start, {"Austria", 8, false}, "Austria"},
        {"untouched, saved", {}, {}, Then::SaveAndLoad, {"Alemania", 1, false}, ""},
        {"Argentina's league for the USA, saved", {9}, {9}, Then::SaveAndLoad, {"Argentina", 11, true}, ""},
        {"Italy for Portugal, saved", {4}, {8}, Then::SaveAndLoad, {"Italia", 10, false}, ""},
        {"Switzerland for Argentina, then a new game", {7}, {11}, Then::NewGame, {"Alemania", 1, false}, "Alemania"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CareerRig rig;
        rig.platform.random.cycleAfterScript = true;  // the screens' first runs draw
        auto& g = rig.g();
        rig.showSetup();
        auto& s = *g.careerSetup;
        for (const int flag : c.leagues) s.Image1[flag].click();
        for (const int flag : c.nations) s.Image10[flag].click();
        ExpectNoneInTheCareer(g.career, "chosen");
        const auto clubs = g.career.leagueTable->byStrength.names;

        if (c.then == Then::SaveAndLoad) {
            const auto file = rig.dir() / "setup.kvq";
            rig.platform.fileDialog.answers.push_back(file);
            g.mainWindow->SaveGame();  // as the main window's entry calls it
            ExpectNoneInTheCareer(g.career, "saved");
            ExpectChosen(ChosenOf(g.setup->choice), c.chosen, "the choice, saved");
            ExpectChosen(ChosenOf(Decoded(file)), c.chosen, "the file");

            CareerRig second;
            second.platform.random.cycleAfterScript = true;
            second.loadAtSetup(file);
            ASSERT_EQ(second.messages.at(0).title, "Cargar partida") << second.messages.at(0).text;
            ExpectChosen(ChosenOf(second.g().career), c.chosen, "the loaded career");
            ExpectChosen(ChosenOf(second.g().setup->choice), c.chosen, "the loaded choice");
            EXPECT_EQ(second.g().setup->choice.clubRow, std::nullopt);
            EXPECT_EQ(second.g().career.leagueTable->byStrength.names, clubs);
            second.save(second.dir() / "again.kvq");
            EXPECT_EQ(ReadBytes(second.dir() / "again.kvq"), ReadBytes(file));
            continue;
        }
        if (c.then == Then::NewGame) {
            rig.startCareer("Ana");
            rig.answerNextWithEnd();  // «Empezar»
            g.mainWindow->newGameEntry.click();
            ASSERT_EQ(g.stage().activeForm(), &g.careerSetup.object());
            ExpectNoneInTheCareer(g.career, "a new game");
            EXPECT_EQ(g.setup->choice, quindaro::SetupChoice{});
            EXPECT_EQ(s.Combo1.items(), g.career.leagueTable->byStrength.names);
            EXPECT_EQ(s.Combo1.listCount(), 18);
        }
        s.Combo1.setListIndex(0);
        const std::string club = s.Combo1.text();
        rig.startCareer("Rubén");
        ASSERT_EQ(g.career.profile->name, "Rubén");
        ExpectChosen(ChosenOf(g.career), c.chosen, "the started career");
        ExpectChosen(ChosenOf(g.setup->choice), c.chosen, "the choice, started");
        EXPECT_EQ(g.career.profile->nation, c.nationText);
        EXPECT_EQ(g.career.nationalTeam->nation, c.nationText);
        EXPECT_EQ(testing_support::Said(g.career.nationalTeam->competition),
                  c.chosen.american ? "Clasificación para la Copa América" : "Clasificación para la Eurocopa");
        EXPECT_EQ(g.career.profile->club, club);
        EXPECT_EQ(g.mainWindow->screenFrame().nationFlag.picture(), s.flag(c.chosen.nation));
    }
}

// A game loaded from the set-up screen leaves the choice on its league and
// nation: the club list the set-up would show is the file's league's.
TEST(SetupChoice, ALoadedGameLeavesTheChoiceOnItsLeague)
{
    for (const char* fixture : {"clubs10.kvq", "clubs20.kvq"}) {
        SCOPED_TRACE(fixture);
        CareerRig rig;
        auto& g = rig.g();
        rig.showSetup();
        g.careerSetup->Image1[3].click();
        g.careerSetup->Image10[10].click();
        g.careerSetup->Combo1.setListIndex(4);
        const auto file = savegame_test::kSavedFixtures / fixture;
        rig.loadAtSetup(file);
        ASSERT_EQ(rig.messages.at(0).title, "Cargar partida") << rig.messages.at(0).text;
        const quindaro::SavedGame saved = Decoded(file);
        ExpectChosen(ChosenOf(g.setup->choice), ChosenOf(saved), "the choice");
        ExpectChosen(ChosenOf(g.career), ChosenOf(saved), "the career");
        EXPECT_EQ(g.setup->choice.clubRow, std::nullopt);
    }
}

// The screen shows the choice as it loads, the club list from the league's
// table; «Nueva partida» chooses afresh.
TEST(SetupChoice, TheScreenShowsTheChoice)
{
    testing_support::GameRig rig;
    quindaro::Game g(rig.platform.services());
    quindaro::LoadSetUpLeagues(g);
    auto& choice = g.setup->choice;
    choice.name = "Ana";
    choice.age = 22;
    choice.clubRow = 2;
    choice.skills = {40, 30, 0, 20, 20, 10};
    choice.pointsLeft = 30;
    auto& s = *g.careerSetup;
    EXPECT_EQ(s.Text1.text(), "Ana");
    EXPECT_EQ(s.Combo2.text(), "22");
    EXPECT_EQ(s.Combo1.items(), g.career.leagueTable->byStrength.names);
    EXPECT_EQ(s.Combo1.listIndex(), 2);
    std::vector<int> values;
    std::vector<std::string> shown;
    for (int i = 0; i < 8; ++i) {
        values.push_back(s.Slider1[i].value());
        shown.push_back(s.Label6[i].caption());
    }
    EXPECT_EQ(values, (std::vector<int>{30, 40, 0, 20, 20, 10, 120, 31}));
    EXPECT_EQ(shown, (std::vector<std::string>{"30", "40", "0", "20", "20", "10", "120", "30"}));
    EXPECT_EQ(choice.name, "Ana");  // showing it changed nothing
    EXPECT_EQ(choice.pointsLeft, 30);

    // a league chosen: its clubs, none picked, the one the career takes shown
    s.Image1[6].click();
    EXPECT_EQ(s.Combo1.items(), g.career.leagueTable->byStrength.names);
    EXPECT_EQ(s.Combo1.listCount(), 10);
    EXPECT_FALSE(choice.clubRow.has_value());
    EXPECT_EQ(s.Combo1.listIndex(), quindaro::kUnpickedClubRow);

    quindaro::StartNewGame(g.rules());
    EXPECT_TRUE(g.setup->choice == quindaro::SetupChoice{});
}
