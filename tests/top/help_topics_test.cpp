#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career_record_screen.h"
#include "career/national_team_screen.h"
#include "career/season_screen.h"
#include "chance/chance_screen.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "life/private_life_screen.h"
#include "season/season_break_screen.h"
#include "support/control_texts.h"
#include "support/game_rig.h"
#include "top/main_window.h"
#include "training/career_score_screen.h"
#include "training/training_screen.h"

using testing_support::GameRig;

namespace {

// The names a help text puts in quotes («…»): the buttons and fields it
// points at. A straight quote is no quote the game writes.
std::vector<std::string> QuotedNames(const std::string& text)
{
    const std::string opening = "«", closing = "»";
    std::vector<std::string> names;
    if (text.find('"') != std::string::npos) names.push_back("straight quote in: " + text);
    for (std::size_t open = text.find(opening); open != std::string::npos; open = text.find(opening, open)) {
        const std::size_t close = text.find(closing, open + opening.size());
        if (close == std::string::npos) {
            names.push_back(text.substr(open));  // an unclosed quote is a fault of its own
            break;
        }
        names.push_back(text.substr(open + opening.size(), close - open - opening.size()));
        open = close + closing.size();
    }
    return names;
}

// Whether a control on the screen reads exactly so.
bool Shows(const platform::Form& form, const std::string& caption)
{
    for (const platform::Control* c : form.controls()) {
        for (const auto& text : testing_support::TextsOf(*c)) {
            if (text == caption) return true;
        }
    }
    return false;
}

}  // namespace

TEST(HelpTopics, QuotedNamesAreReadBetweenTheirQuotes)
{
    EXPECT_EQ(QuotedNames("Pulsa «A» y luego «B c»."), (std::vector<std::string>{"A", "B c"}));
    EXPECT_EQ(QuotedNames("Sin comillas."), std::vector<std::string>{});
    EXPECT_EQ(QuotedNames("Abierta «A"), std::vector<std::string>{"«A"});
    EXPECT_EQ(QuotedNames("Pulsa \"A\"."), std::vector<std::string>{"straight quote in: Pulsa \"A\"."});
}

// Every topic: its entry opens it, with its picture, and every button or
// field it names in quotes reads so on a screen it explains.
TEST(HelpTopics, EveryTopicOpensAndNamesItsButtonsAsTheyRead)
{
    GameRig rig;
    rig.startCareer();
    rig.startTraining();
    auto& g = rig.g();
    auto& main = *g.mainWindow;
    const struct {
        platform::Label* entry;
        const char* title;
        int picture;
        const char* mentions;  // a word the text must explain
        std::vector<platform::Form*> screens;  // where its quoted names stand
    } cases[] = {
        {&main.helpEntries[0], "Ayuda: Estadísticas", 9, "goleadores", {&*g.careerRecordScreen}},
        {&main.helpEntries[1], "Ayuda: Puntuación", 8, "puntuación", {&*g.careerScoreScreen}},
        {&main.helpEntries[2], "Ayuda: Vida privada", 9, "casino", {&*g.privateLifeScreen}},
        {&main.helpEntries[3], "Ayuda: Periódico", 9, "casarte", {&*g.newsPage}},
        {&main.helpEntries[4], "Ayuda: Prensa", 9, "renuncia", {&*g.pressScreen}},
        {&main.helpEntries[5], "Ayuda: Selección nacional", 6, "Situación en la selección", {&*g.nationalTeamScreen}},
        {&main.helpEntries[6], "Ayuda: Clasificación", 9, "temporada", {&*g.seasonScreen}},
        {&main.helpEntries[7], "Ayuda: Entrenamiento", 8, "puntos", {&*g.trainingScreen}},
        {&main.helpEntries[8], "Ayuda: Partido", 8, "partido", {&g.matchForm(), &main}},
        {&main.helpEntries[9], "Ayuda: Ocasión de gol", 8, "barra", {&*g.chanceScreen, &main}},
        {&main.helpEntries[10], "Ayuda: Parón y fin de temporada", 9, "cambiar", {&*g.seasonBreakScreen}},
    };
    ASSERT_EQ(std::size(cases), quindaro::HelpTopics().size()) << "a topic without its case";
    for (const auto& c : cases) c.entry->click();
    ASSERT_EQ(rig.messages.size(), std::size(cases));
    std::size_t named = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& shown = rig.messages[i];
        SCOPED_TRACE(shown.title);
        EXPECT_EQ(shown.title, cases[i].title);
        EXPECT_EQ(shown.title, "Ayuda: " + cases[i].entry->caption());  // the entry clicked is the topic shown
        EXPECT_EQ(shown.picture, cases[i].picture);  // exactly one picture each time
        EXPECT_NE(shown.text.find(cases[i].mentions), std::string::npos);
        EXPECT_FALSE(shown.quitButtons);
        for (const auto& name : QuotedNames(shown.text)) {
            ++named;
            bool found = false;
            for (const platform::Form* screen : cases[i].screens) found = found || Shows(*screen, name);
            EXPECT_TRUE(found) << "the help names «" << name << "», no control reads so";
        }
    }
    EXPECT_GE(named, 9u);  // the texts do point at the buttons
    EXPECT_EQ(g.stage().activeForm(), &main);
}

// The ratings have one name: the statistics page heads them «Popularidad»,
// and every topic that speaks of them says so, none «estima».
TEST(HelpTopics, TheRatingsGoByTheNameTheStatisticsPageGivesThem)
{
    GameRig rig;
    auto& record = *rig.g().careerRecordScreen;
    ASSERT_EQ(record.seasonCaptions[9].caption().rfind("Popularidad", 0), 0u);
    for (const auto& topic : quindaro::HelpTopics()) {
        const std::string text = topic.text;
        SCOPED_TRACE(topic.entry);
        EXPECT_EQ(text.find("estima"), std::string::npos);
        const std::string entry = topic.entry;
        if (entry == "Estadísticas" || entry == "Prensa") {
            EXPECT_NE(text.find("popularidad"), std::string::npos);
        }
    }
}
