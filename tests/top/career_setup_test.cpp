#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "career/league_files.h"
#include "career/season_screen.h"
#include "frame/framed_screen.h"
#include "frame/navigation.h"
#include "frame/screen_frame.h"
#include "life/private_life_screen.h"
#include "savegame/career_state.h"
#include "savegame/saved_game.h"
#include "season/setup_choices.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/training.h"
#include "state/season_runs.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/setup_choice.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/national_words.h"
#include "support/soak_player.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "top/start_screen.h"
#include "training/skills.h"
#include "training/training.h"

using testing_support::GameRig;

namespace {

// The set-up screen after the start-up decision, as the user first sees it.
struct Setup : ::testing::Test {
    GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::CareerSetupScreen& s = *g.careerSetup;

    // The user drags a skill slider with the mouse.
    void drag(int index, int to)
    {
        auto& slider = s.Slider1[index];
        slider.mouseDown(platform::MouseButton::Left, 0, 0, 0);
        slider.setValue(to);
        slider.mouseUp(platform::MouseButton::Left, 0, 0, 0);
    }
    int total() { return s.Slider1[6].value(); }
    int free() { return s.Slider1[7].value(); }
};

}  // namespace

TEST_F(Setup, UntouchedNewGame)
{
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(g.setup->choice.country, "Alemania");
    EXPECT_EQ(g.setup->choice.nation, 1);
    EXPECT_FALSE(g.setup->choice.american);
    EXPECT_EQ(g.career.world->lastClubRow, 17);
    EXPECT_EQ(s.Combo1.listCount(), 18);
    // no club picked: the list shows the one the career takes
    EXPECT_FALSE(g.setup->choice.clubRow.has_value());
    EXPECT_EQ(s.Combo1.listIndex(), quindaro::kUnpickedClubRow);
    EXPECT_EQ(s.Combo2.text(), "19");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Slider1[i].value(), 5);
    EXPECT_EQ(total(), 30);
    EXPECT_EQ(free(), 121);
    EXPECT_EQ(s.Slider1[5].max(), 90);
    EXPECT_TRUE(s.Image1[0].borderStyle() == 1 && s.Image10[0].borderStyle() == 1);
    EXPECT_EQ(static_cast<int>(g.career.record->scorerNames.size()), 12);
    // The start jingle plays as the screen loads, even with sounds off.
    quindaro::Game fresh(rig.platform.services());
    fresh.settings.soundsOff = true;
    rig.platform.sound.played.clear();
    fresh.careerSetup.object().ensureLoaded();
    EXPECT_EQ(rig.platform.sound.played, std::vector<std::string>{"sound2.wav"});
}

TEST_F(Setup, SkillBudget)
{
    drag(1, 100);  // delta 95, rest 26: accepted
    EXPECT_EQ(total(), 125);
    EXPECT_EQ(free(), 26);
    drag(2, 31);  // delta 26, rest 0: springs back
    EXPECT_EQ(s.Slider1[2].value(), 5);
    EXPECT_EQ(total(), 125);
    drag(2, 30);  // delta 25, rest 1: accepted
    EXPECT_EQ(total(), 150);
    EXPECT_EQ(free(), 1);
    drag(1, 90);  // lowering always works
    EXPECT_EQ(total(), 140);
    EXPECT_EQ(free(), 11);
    drag(5, 120);  // fitness stops at 90
    EXPECT_EQ(s.Slider1[5].value(), 5);
}

TEST_F(Setup, KeyboardChangesPassTheBudgetToo)
{
    drag(0, 100);
    drag(1, 30);  // total 150, free 1
    ASSERT_EQ(free(), 1);
    s.Slider1[3].setValue(6);  // a key press: one point more than free
    EXPECT_EQ(s.Slider1[3].value(), 5);
    s.Slider1[3].setValue(4);
    EXPECT_EQ(total(), 149);
    EXPECT_EQ(free(), 2);
    s.Slider1[3].setValue(5);
    EXPECT_EQ(total(), 150);
}

// Beside each slider its value, in step with every change that holds and
// every one that springs back; the points left reach 0 at the full budget.
TEST_F(Setup, EachSliderShowsItsValue)
{
    using Shown = std::vector<std::string>;
    auto shown = [&] {
        Shown values;
        for (int i = 0; i < 8; ++i) values.push_back(s.Label6[i].caption());
        return values;
    };
    EXPECT_EQ(shown(), Shown({"5", "5", "5", "5", "5", "5", "30", "120"}));
    drag(1, 100);
    EXPECT_EQ(shown(), Shown({"5", "100", "5", "5", "5", "5", "125", "25"}));
    drag(2, 31);  // past the budget: springs back
    EXPECT_EQ(shown(), Shown({"5", "100", "5", "5", "5", "5", "125", "25"}));
    s.Slider1[3].setValue(4);  // a key press
    EXPECT_EQ(shown(), Shown({"5", "100", "5", "4", "5", "5", "124", "26"}));
    drag(2, 31);
    EXPECT_EQ(shown(), Shown({"5", "100", "31", "4", "5", "5", "150", "0"}));
}

// Every slider at either end of its range, from the untouched screen (each
// skill 5, 121 points left). A skill taken to 0 or to its maximum by a key
// passes the budget and moves the total and the points left; the two sums,
// which only the screen sets, show their value and move nothing else.
TEST(SetupSliders, EachAtEitherEnd)
{
    using Shown = std::vector<std::string>;
    const struct {
        int slider, to;
        Shown shown;  // beside the sliders, in order
    } cases[] = {
        {0, 0, {"0", "5", "5", "5", "5", "5", "25", "125"}},
        {0, 100, {"100", "5", "5", "5", "5", "5", "125", "25"}},
        {4, 100, {"5", "5", "5", "5", "100", "5", "125", "25"}},
        {5, 0, {"5", "5", "5", "5", "5", "0", "25", "125"}},
        {5, 90, {"5", "5", "5", "5", "5", "90", "115", "35"}},
        {6, 0, {"5", "5", "5", "5", "5", "5", "0", "120"}},
        {6, 600, {"5", "5", "5", "5", "5", "5", "600", "120"}},
        {7, 1, {"5", "5", "5", "5", "5", "5", "30", "0"}},
        {7, 151, {"5", "5", "5", "5", "5", "5", "30", "150"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slider " + std::to_string(c.slider) + " to " + std::to_string(c.to));
        GameRig rig;
        auto& s = *rig.g().careerSetup;
        s.Slider1[c.slider].setValue(c.to);
        Shown shown;
        for (int i = 0; i < 8; ++i) shown.push_back(s.Label6[i].caption());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(s.Slider1[c.slider].value(), c.to);
        // a skill lowered by a key afterwards is always accepted
        s.Slider1[2].setValue(4);
        EXPECT_EQ(s.Slider1[2].value(), 4);
    }
}

TEST_F(Setup, AgeRule)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"2", "17"}, {"23", "17"}, {"veinte", "17"}, {"", "17"}, {"21", "21"}, {"17", "17"}};
    for (const auto& c : cases) {
        s.Combo2.setText("19");
        s.Combo2.setText(c.typed);
        EXPECT_EQ(s.Combo2.text(), c.kept) << c.typed;
    }
}

TEST_F(Setup, NationAndLeagueChoice)
{
    const quindaro::SetupChoice& choice = g.setup->choice;
    s.Image10[9].click();
    EXPECT_EQ(choice.nation, 11);
    EXPECT_TRUE(choice.american);
    EXPECT_EQ(s.Image10[0].borderStyle(), 0);
    s.Image10[0].click();
    EXPECT_EQ(choice.nation, 1);
    EXPECT_FALSE(choice.american);

    s.Image1[6].click();
    EXPECT_EQ(choice.country, "Austria");
    EXPECT_EQ(s.Combo1.listCount(), 10);
    s.Combo1.setListIndex(3);
    s.Image1[6].click();
    EXPECT_FALSE(choice.clubRow.has_value());
    EXPECT_EQ(s.Combo1.listIndex(), quindaro::kUnpickedClubRow);
    EXPECT_EQ(s.Image1[6].borderStyle(), 1);
    EXPECT_EQ(s.Image1[0].borderStyle(), 0);

    // After a message box the chosen flags alone stay framed, as the choices
    // stay: a framed default would say another league and nation.
    s.Image10[2].click();
    rig.pressStart();
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(choice.country, "Austria");
    EXPECT_EQ(choice.nation, 4);  // Francia
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Image1[i].borderStyle(), i == 6 ? 1 : 0) << "league flag " << i;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.Image10[i].borderStyle(), i == 2 ? 1 : 0) << "nation flag " << i;
}

// Each row of flags stands at one step from flag to flag, whatever order
// the flags are numbered in.
TEST_F(Setup, EachFlagRowStandsAtEvenSteps)
{
    auto steps = [](auto& flags) {
        std::vector<int> xs;
        flags.forEach([&](int, platform::Image& flag) { xs.push_back(flag.left()); });
        std::sort(xs.begin(), xs.end());
        std::vector<int> out;
        for (std::size_t i = 1; i < xs.size(); ++i) out.push_back(xs[i] - xs[i - 1]);
        return out;
    };
    for (const auto& row : {steps(s.Image10), steps(s.Image1)}) {
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(std::count(row.begin(), row.end(), row.front()), static_cast<long>(row.size()))
            << testing::PrintToString(row);
    }
}

// No name, or only blanks, which would head every paper with nothing.
TEST_F(Setup, RefusedWithoutName)
{
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(std::string("«") + typed + "»");
        rig.messages.clear();
        s.Text1.setText(typed);
        rig.pressStart();
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].text, "Escoge un nombre para tu jugador.");
        EXPECT_EQ(rig.messages[0].title, "Falta el nombre");
        EXPECT_EQ(rig.messages[0].picture, 9);
        EXPECT_NE(g.stage().activeForm(), &g.seasonScreen.object());  // the season did not start
        EXPECT_EQ(static_cast<int>(g.career.record->scorerNames.size()), 12);
        EXPECT_EQ(g.career.profile->name, "");
        EXPECT_FALSE(g.seasonScreen.object().isVisible());
    }
}

TEST_F(Setup, TheNameKeepsOnlyWhatSavedGamesCanHold)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Nico Alcázar", "Nico Alcázar"},
        {"Zoë Œ€", "Zoë Œ€"},
        {"Li 李 Wei", "Li  Wei"},
        {"Tab\tand\nline", "Tabandline"},
        {"😀Ana", "Ana"},
    };
    for (const auto& c : cases) {
        s.Text1.setText(c.typed);
        EXPECT_EQ(s.Text1.text(), c.kept) << c.typed;
    }
}

TEST_F(Setup, StartWithOnlyAName)
{
    s.Text1.setText("Rubén Alcázar");
    rig.pressStart();
    auto& season = *g.seasonScreen;
    EXPECT_EQ(g.stage().activeForm(), &g.seasonScreen.object());
    EXPECT_TRUE(s.isVisible());  // stays beneath until the first navigation
    EXPECT_EQ(g.career.league->clubRow, 9);
    const std::string club = g.career.leagueTable->byStrength.names.at(9);
    EXPECT_EQ(g.career.profile->club, club);
    EXPECT_EQ(g.career.nextMatch->ownSide, club);
    EXPECT_EQ(g.career.runs->european, quindaro::EuropeanRun::NotQualified);
    EXPECT_FALSE(g.career.runs->championsPointsShown);
    EXPECT_EQ(g.career.profile->age, 19);
    EXPECT_EQ(g.career.profile->name, "Rubén Alcázar");
    EXPECT_EQ(g.career.profile->nation, "Alemania");
    EXPECT_EQ(g.career.profile->strength, 30);
    EXPECT_EQ(std::to_string(g.career.nationalTeam->strength), "68");
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->competition), "Clasificación para la Eurocopa");
    EXPECT_EQ(g.setup->startTotal(), 30);
    ASSERT_EQ(season.List5.listCount(), 18);
    EXPECT_EQ(season.List5.list(0), "1");
    EXPECT_EQ(season.List5.list(17), "18");
    EXPECT_EQ(static_cast<int>(g.career.record->scorerNames.size()), 13);
    EXPECT_EQ(g.career.record->rankedNames.at(12), "Rubén Alcázar");
    EXPECT_EQ(g.career.score->clubs, "* " + club + " * ");
    EXPECT_EQ(season.screenFrame().playerName.caption(), "Rubén Alcázar");
}

// The career's start gives the player his age and the private card its
// copy, whether or not the card was loaded during the set-up (a save there
// loads it); a save after the start writes the age on the card's line.
TEST(CareerStart, ThePrivateCardTakesTheAge)
{
    const struct {
        const char* name;
        bool cardLoadedBefore;
        const char* typed;
    } cases[] = {{"card loaded during the set-up", true, "21"}, {"card not yet loaded", false, "18"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        auto& g = rig.g();
        auto& s = *g.careerSetup;
        if (c.cardLoadedBefore) g.privateLifeScreen.object().ensureLoaded();
        s.Text1.setText("Nico");
        s.Combo2.setText(c.typed);
        rig.pressStart();
        EXPECT_EQ(platform::numText(g.career.profile->age), c.typed);
        EXPECT_EQ(platform::numText(g.career.lifeCopy->age), c.typed);
        EXPECT_EQ(quindaro::CaptureCareer(g.rules()).age, c.typed);
        quindaro::PreparePrivateScreen(g);
        g.stage().settle();
        EXPECT_EQ(g.privateLifeScreen->Label1[12].caption(), c.typed);
    }
}

// «Comenzar carrera» with skill points left asks first and counts them.
// «Repartir» leaves the set-up as it was; «Comenzar» starts the career with
// the skills as they are. With every point shared nothing is asked.
TEST(SetupQuestion, PointsLeftAreAskedAbout)
{
    constexpr const char* kAfter = " por repartir. ¿Quieres comenzar la carrera de todos modos?";
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> drags;  // slider, value
        bool start;                              // the answer, or nothing asked
        std::string question;                    // "" for none
        int strength;
    } cases[] = {
        {"untouched, back to share", {}, false, std::string("Aún te quedan 120 puntos") + kAfter, 30},
        {"untouched, started", {}, true, std::string("Aún te quedan 120 puntos") + kAfter, 30},
        {"one left", {{0, 100}, {1, 29}}, true, std::string("Aún te queda un punto") + kAfter, 149},
        {"two left, back to share", {{0, 100}, {1, 28}}, false, std::string("Aún te quedan dos puntos") + kAfter, 148},
        {"all shared", {{0, 100}, {1, 30}}, true, "", 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        auto& g = rig.g();
        auto& s = *g.careerSetup;
        for (const auto& [index, to] : c.drags) {
            auto& slider = s.Slider1[index];
            slider.mouseDown(platform::MouseButton::Left, 0, 0, 0);
            slider.setValue(to);
            slider.mouseUp(platform::MouseButton::Left, 0, 0, 0);
        }
        s.Image1[6].click();
        s.Combo1.setListIndex(2);
        s.Text1.setText("Rubén");
        auto shown = [&] {
            std::vector<std::string> v;
            for (int i = 0; i < 8; ++i) v.push_back(s.Label6[i].caption() + "/" + std::to_string(s.Slider1[i].value()));
            v.push_back(s.Text1.text());
            v.push_back(s.Combo1.text());
            v.push_back(g.setup->choice.country);
            return v;
        };
        const auto before = shown();
        const auto names = g.career.record->scorerNames.size();
        std::vector<std::string> asked;  // title, text, picture 9 alone, buttons
        if (!c.question.empty()) {
            rig.platform.host.pushResponder([&](platform::Form& form) {
                auto& box = dynamic_cast<quindaro::MessageBox&>(form);
                int pictures = 0;
                for (int k = 1; k <= 9; ++k) pictures += box.icon(k).visible() ? 1 : 0;
                asked = {box.Label1.caption(), box.Label2.caption(),
                         box.Image9.visible() && pictures == 1 ? "9" : "other",
                         box.Label3.visible() ? "Continuar" : "",
                         box.Label4.visible() ? box.Label4.caption() : "",
                         box.Label5.visible() ? box.Label5.caption() : ""};
                (c.start ? box.Label5 : box.Label4).click();
            });
        }
        rig.pressStart();

        const bool started = c.start || c.question.empty();
        EXPECT_TRUE(rig.messages.empty());
        if (!c.question.empty()) {
            EXPECT_EQ(asked, (std::vector<std::string>{"Puntos sin repartir", c.question, "9", "", "Repartir",
                                                       "Comenzar"}));
        }
        EXPECT_FALSE(g.messageBox.object().isVisible());
        EXPECT_EQ(g.seasonScreen.object().isVisible(), started);
        if (started) {
            EXPECT_EQ(g.career.profile->name, "Rubén");
            EXPECT_EQ(g.career.profile->strength, c.strength);
            EXPECT_EQ(g.career.profile->club, s.Combo1.text());
        } else {
            EXPECT_EQ(g.stage().activeForm(), &s);
            EXPECT_EQ(shown(), before);
            EXPECT_EQ(g.career.profile->name, "");
            EXPECT_EQ(g.career.record->scorerNames.size(), names);
            // asked again and answered the default way on, it starts
            rig.pressStart();
            ASSERT_EQ(rig.messages.size(), 1u);
            EXPECT_EQ(rig.messages[0].text, c.question);
            EXPECT_EQ(g.career.profile->strength, c.strength);
            EXPECT_TRUE(g.seasonScreen.object().isVisible());
        }
        // After the question the box's buttons are the quit question's again.
        rig.answerNextWithEnd();
        EXPECT_TRUE(testing_support::endsProgram([&] { quindaro::AskToQuit(g); }));
    }
}

TEST_F(Setup, SkillsBecomeStartValues)
{
    s.Text1.setText("X");
    // Every slider at its own value, so that no skill can take another's.
    const int values[6] = {45, 35, 30, 20, 12, 8};
    for (int i = 0; i < 6; ++i) drag(i, values[i]);
    rig.pressStart();
    using quindaro::Skill;
    const auto& start = g.setup->startSkills;
    auto at = [&](Skill k) { return start[static_cast<std::size_t>(k)]; };
    EXPECT_EQ(at(Skill::Speed), 45);
    EXPECT_EQ(at(Skill::ShotPower), 35);
    EXPECT_EQ(at(Skill::Instinct), 30);
    EXPECT_EQ(at(Skill::Cleverness), 20);
    EXPECT_EQ(at(Skill::SetPieces), 12);
    EXPECT_EQ(at(Skill::Fitness), 8);
    EXPECT_EQ(g.setup->startTotal(), 150);
    EXPECT_EQ(g.career.profile->strength, 150);
}

TEST(CareerStart, EuropeanCupEntry)
{
    using quindaro::EuropeanCup;
    const struct {
        const char* country;
        int nr;
        EuropeanCup cup;
    } cases[] = {
        {"Alemania", 2, EuropeanCup::Champions}, {"Alemania", 3, EuropeanCup::Uefa}, {"Alemania", 6, EuropeanCup::None},
        {"Inglaterra", 2, EuropeanCup::Champions}, {"Inglaterra", 3, EuropeanCup::Uefa},
        {"Inglaterra", 7, EuropeanCup::None},    {"Francia", 1, EuropeanCup::Champions}, {"Francia", 2, EuropeanCup::Uefa},
        {"Holanda", 1, EuropeanCup::Champions},  {"Holanda", 3, EuropeanCup::Uefa},   {"Holanda", 4, EuropeanCup::None},
        {"Austria", 0, EuropeanCup::Champions},  {"Suiza", 2, EuropeanCup::Uefa},     {"Suiza", 9, EuropeanCup::None},
        {"USA", 0, EuropeanCup::NotIn},          {"Argentina", 5, EuropeanCup::NotIn},
    };
    for (const auto& c : cases) EXPECT_EQ(quindaro::EuropeanCupEntry(c.country, c.nr), c.cup) << c.country << " " << c.nr;
}

TEST(CareerStart, NationTable)
{
    const struct {
        int flag;
        int number;
        const char* text;
        const char* strength;
        const char* competition;
    } cases[] = {
        {0, 1, "Alemania", "68", "Clasificación para la Eurocopa"},  {8, 10, "Portugal", "65", "Clasificación para la Eurocopa"},
        {10, 12, "Brasil", "70", "Clasificación para la Copa América"},           {11, 13, "Argentina", "69", "Clasificación para la Copa América"},
        {3, 2, "España", "67", "Clasificación para la Eurocopa"},
    };
    for (const auto& c : cases) {
        GameRig rig;
        auto& g = rig.g();
        auto& s = *g.careerSetup;
        s.Image1[4].click();  // league Italia: the nation's values do not follow it
        s.Image10[c.flag].click();
        s.Text1.setText("Nico");
        s.Combo1.setListIndex(1);
        rig.pressStart();
        EXPECT_EQ(g.career.league->nation, c.number);
        EXPECT_EQ(g.career.profile->nation, c.text);
        EXPECT_EQ(g.career.nationalTeam->nation, c.text);
        EXPECT_EQ(std::to_string(g.career.nationalTeam->strength), c.strength);
        EXPECT_EQ(testing_support::Said(g.career.nationalTeam->competition), c.competition);
        EXPECT_EQ(g.career.runs->european, quindaro::EuropeanRun::ChampionsLeague);
        EXPECT_EQ(g.career.runs->championsPoints, 0);
    }
}

namespace {

std::string Described(const quindaro::SetupChoice& c)
{
    std::string out = "«" + c.name + "» " + std::to_string(c.age) + " años, nación " + std::to_string(c.nation) +
                      (c.american ? " de América" : "") + ", liga " + c.country + ", club " +
                      (c.clubRow ? std::to_string(*c.clubRow) : std::string("-")) + ", habilidades";
    for (const auto skill : c.skills) out += " " + std::to_string(skill);
    return out + ", quedan " + std::to_string(c.pointsLeft);
}

}  // namespace

// The set-up's sliders end where the budget's rule does: a skill slider
// that reached further would spring back from its own end.
TEST_F(Setup, TheSlidersEndWhereTheRuleDoes)
{
    for (int i = 0; i < 6; ++i) {
        const quindaro::Skill skill = quindaro::kSliderSkills[std::size_t(i)];
        SCOPED_TRACE(s.Label3[i].caption());
        EXPECT_EQ(s.Slider1[i].min(), 0);
        EXPECT_EQ(s.Slider1[i].max(), quindaro::StartSkillMost(skill));
        EXPECT_EQ(s.Label5[i].caption(), std::to_string(quindaro::StartSkillMost(skill)));
        EXPECT_EQ(s.Slider1[i].value(), quindaro::SetupChoice{}.skill(skill));
    }
    EXPECT_EQ(s.Slider1[7].max(), quindaro::SetupChoice::kBudget + 1);
    EXPECT_EQ(s.Label5[7].caption(), std::to_string(quindaro::SetupChoice::kBudget));
}

// The budget and what is left of it are two things on the screen: the
// budget stands as the skills take points, what is left follows them.
TEST_F(Setup, TheBudgetAndThePointsLeftAreToldApart)
{
    const std::string budget = "Máximo: 150 puntos";
    EXPECT_EQ(s.Label2[7].caption(), budget);
    EXPECT_EQ(s.Label3[7].caption(), "Te quedan");
    EXPECT_EQ(s.Label6[7].caption(), "120");
    drag(0, 50);
    EXPECT_EQ(s.Label2[7].caption(), budget);
    EXPECT_EQ(s.Label6[7].caption(), "75");
    drag(1, 80);
    EXPECT_EQ(s.Label2[7].caption(), budget);
    EXPECT_EQ(s.Label6[7].caption(), "0");
}

// Before «Comenzar carrera» the club list shows the club the career takes:
// the one picked, or with none picked the one a career without a pick
// starts at, in the league chosen last.
TEST(SetupClub, TheListShowsTheClubTheCareerTakes)
{
    using quindaro::CareerSetupScreen;
    const struct {
        const char* what;
        std::function<void(CareerSetupScreen&)> choose;
        bool picked;
    } cases[] = {
        {"untouched", [](CareerSetupScreen&) {}, false},
        {"another league", [](CareerSetupScreen& s) { s.Image1[6].click(); }, false},
        {"a club picked", [](CareerSetupScreen& s) { s.Combo1.setListIndex(3); }, true},
        {"the last club picked", [](CareerSetupScreen& s) { s.Combo1.setListIndex(s.Combo1.listCount() - 1); }, true},
        {"a club picked, then another league",
         [](CareerSetupScreen& s) {
             s.Combo1.setListIndex(3);
             s.Image1[3].click();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        auto& g = rig.g();
        auto& s = *g.careerSetup;
        rig.showSetup();
        c.choose(s);
        s.Text1.setText("Nico");
        EXPECT_EQ(g.setup->choice.clubRow.has_value(), c.picked);
        const std::string shown = s.Combo1.text();
        ASSERT_FALSE(shown.empty());
        rig.pressStart();
        ASSERT_TRUE(g.career.training->started);
        EXPECT_EQ(g.career.profile->club, shown);
        EXPECT_EQ(g.career.league->clubRow, s.Combo1.listIndex());
    }
}

// «Comenzar carrera» reads the choice alone: the set-up's screen never
// loaded, the career starts as the choice says.
TEST(CareerStart, FromTheChoiceAlone)
{
    using quindaro::Skill;
    const struct {
        const char* what;
        const char* name;
        std::optional<std::int16_t> clubRow;
        std::int16_t age;
        std::array<std::int16_t, 6> skills;  // by Skill
        int row;                              // the club the career takes; -1: none starts
        const char* message;                  // shown first, "" for none
    } cases[] = {
        {"a club picked, every point shared", "Ana", 4, 21, {40, 30, 30, 20, 20, 10}, 4, ""},
        {"the strongest club", "Eva", 0, 17, {25, 25, 25, 25, 25, 25}, 0, ""},
        {"no club: the tenth strongest", "Leo", std::nullopt, 22, {5, 5, 5, 5, 5, 5}, 9, "Aún te quedan 120 puntos"},
        {"no name", "", 3, 19, {40, 30, 30, 20, 20, 10}, -1, "Escoge un nombre para tu jugador."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        quindaro::Game g(rig.platform.services());
        quindaro::LoadSetUpLeagues(g);
        ASSERT_FALSE(g.careerSetup.object().isLoaded());
        quindaro::SetupChoice choice;
        choice.name = c.name;
        choice.age = c.age;
        choice.clubRow = c.clubRow;
        choice.skills = c.skills;
        int sum = 0;
        for (const auto skill : c.skills) sum += skill;
        choice.pointsLeft = static_cast<std::int16_t>(quindaro::SetupChoice::kBudget - sum);
        const auto clubs = g.career.leagueTable->byStrength.names;

        // the first training week's draws: no gain for the five, the
        // fitness up by a fifth of its factor 10
        rig.platform.random.push({0, 0, 0, 0, 0, 0.2});
        const int coach = g.career.record->coach;
        quindaro::StartCareer(g, choice);

        if (*c.message) {
            ASSERT_EQ(rig.messages.size(), 1u);
            EXPECT_EQ(rig.messages[0].text.rfind(c.message, 0), 0u) << rig.messages[0].text;
        } else {
            EXPECT_TRUE(rig.messages.empty());
        }
        if (c.row < 0) {
            EXPECT_EQ(g.career.profile->name, "");
            EXPECT_FALSE(g.career.training->started);
            EXPECT_EQ(rig.platform.random.remaining(), 6u);
            EXPECT_EQ(g.setup->startSkills, (std::array<std::int16_t, quindaro::kOwnSkills>{}));
            continue;
        }
        EXPECT_EQ(g.career.profile->name, c.name);
        EXPECT_EQ(g.career.profile->age, c.age);
        EXPECT_EQ(g.career.league->clubRow, c.row);
        EXPECT_EQ(g.career.profile->club, clubs.at(std::size_t(c.row)));
        EXPECT_EQ(g.career.nextMatch->ownSide, clubs.at(std::size_t(c.row)));
        EXPECT_EQ(g.career.record->scorerNames.back(), c.name);
        EXPECT_EQ(g.career.profile->strength, sum);
        for (int k = 0; k < quindaro::SetupChoice::kStartSkills; ++k) {
            EXPECT_EQ(g.setup->startSkills[std::size_t(k)], c.skills[std::size_t(k)]) << k;
            // the first training week starts from them
            EXPECT_EQ(g.career.player->skills[std::size_t(k)], c.skills[std::size_t(k)]) << k;
        }
        EXPECT_EQ(g.setup->startTotal(), sum);
        // The start ran the first training week, its draws taken there.
        const quindaro::TrainingState& week = *g.career.training;
        EXPECT_TRUE(week.started);
        EXPECT_EQ(rig.platform.random.remaining(), 0u);
        EXPECT_EQ(week.startFitness, c.skills[std::size_t(Skill::Fitness)]);
        EXPECT_EQ(week.trained[std::size_t(Skill::Fitness)], std::max(c.skills[std::size_t(Skill::Fitness)] + 2, 10));
        EXPECT_EQ(week.trained[std::size_t(Skill::Speed)], c.skills[std::size_t(Skill::Speed)]);
        EXPECT_EQ(week.weekPoints, quindaro::ConditionPoints(c.skills[std::size_t(Skill::Fitness)]) + 2);
        EXPECT_EQ(week.coachComment, "No puede ser. ¿De verdad quieres jugar en nuestro equipo?");
        EXPECT_EQ(g.career.record->coach, coach - 1);
    }
}

// Every edit on the set-up screen reaches the choice, from the untouched
// screen (name empty, 19 years, no club, each skill 5, 120 points left).
TEST(SetupChoice, TheScreensEditsReachTheChoice)
{
    using quindaro::CareerSetupScreen;
    using quindaro::SetupChoice;
    using quindaro::Skill;
    auto drag = [](CareerSetupScreen& s, int index, int to) {
        auto& slider = s.Slider1[index];
        slider.mouseDown(platform::MouseButton::Left, 0, 0, 0);
        slider.setValue(to);
        slider.mouseUp(platform::MouseButton::Left, 0, 0, 0);
    };
    auto with = [](std::function<void(SetupChoice&)> change) {
        SetupChoice c;
        change(c);
        return c;
    };
    const struct {
        const char* what;
        std::function<void(CareerSetupScreen&)> edit;
        SetupChoice expected;
    } cases[] = {
        {"a name typed", [](auto& s) { s.Text1.setText("Ana"); }, with([](auto& c) { c.name = "Ana"; })},
        {"a name cut to what saves hold", [](auto& s) { s.Text1.setText("Li 李 Wei"); },
         with([](auto& c) { c.name = "Li  Wei"; })},
        {"an age from the list", [](auto& s) { s.Combo2.setListIndex(3); }, with([](auto& c) { c.age = 20; })},
        {"an age typed", [](auto& s) { s.Combo2.setText("21"); }, with([](auto& c) { c.age = 21; })},
        {"an age out of range", [](auto& s) { s.Combo2.setText("30"); }, with([](auto& c) { c.age = 17; })},
        {"a club picked", [](auto& s) { s.Combo1.setListIndex(4); }, with([](auto& c) { c.clubRow = 4; })},
        {"a club, then another league",
         [](auto& s) {
             s.Combo1.setListIndex(4);
             s.Image1[6].click();
         },
         with([](auto& c) { c.country = "Austria"; })},
        {"a nation of the Americas", [](auto& s) { s.Image10[10].click(); },
         with([](auto& c) {
             c.nation = 12;
             c.american = true;
         })},
        {"a European nation after it", [](auto& s) {
             s.Image10[10].click();
             s.Image10[3].click();
         },
         with([](auto& c) { c.nation = 2; })},
        {"a skill dragged", [&](auto& s) { drag(s, 0, 45); },
         with([](auto& c) {
             c.skills[std::size_t(Skill::Speed)] = 45;
             c.pointsLeft = 80;
         })},
        {"a skill dragged past the budget",
         [&](auto& s) {
             drag(s, 1, 100);
             drag(s, 2, 31);
         },
         with([](auto& c) {
             c.skills[std::size_t(Skill::ShotPower)] = 100;
             c.pointsLeft = 25;
         })},
        {"a key press", [](auto& s) { s.Slider1[5].setValue(90); },
         with([](auto& c) {
             c.skills[std::size_t(Skill::Fitness)] = 90;
             c.pointsLeft = 35;
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        auto& s = *rig.g().careerSetup;
        c.edit(s);
        EXPECT_EQ(Described(rig.g().setup->choice), Described(c.expected));
    }
}
