/*
 * Tests the icon bar and Navigate. Each case builds a fresh Career fixture, so no screen or state
 * carries over from one case to the next. The test then clicks an icon or calls Navigate with an
 * index. It checks which form becomes active, which sound plays, the player header, and how the
 * target screen clamps, sums or words the career values it shows. Random draws are pushed before a
 * click, so a screen that draws on opening reads known values.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "career/career_record_screen.h"
#include "career/national_team_screen.h"
#include "career/season_screen.h"
#include "frame/navigation.h"
#include "frame/screen_frame.h"
#include "state/league.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "support/framed_screens.h"
#include "life/press_screen.h"
#include "life/private_life_screen.h"
#include "support/game_rig.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/career_score_screen.h"
#include "training/training_screen.h"
#include "life/health_countdown.h"

using quindaro::Health;
using quindaro::HealthWord;

using testing_support::GameRig;

namespace {

// A running career on the main window.
struct Career {
    // The rig is declared before g, so it is built first and g can bind to the game it owns.
    GameRig rig;
    quindaro::Game& g = rig.g();

    // The set-up screen is shown as well as the main window, so the tests can check that
    // navigating hides it. The profile is planted after startTraining so that it is not
    // overwritten.
    Career()
    {
        rig.showSetup();
        rig.startTraining();
        g.career.profile->name = "Ana";
        g.career.profile->age = 19;
        g.career.profile->strength = 300;
        g.career.profile->nation = "Alemania";
        g.career.profile->club = "Club A";
        g.careerSetup->show();
        g.mainWindow->show();
    }
};

}  // namespace

// Maps each of the ten bar indices to the form name it should activate, its sound ("" when silent)
// and whether the target carries the player header.
TEST(Navigation, EveryIconShowsItsScreen)
{
    const struct {
        int index;
        const char* screen;
        const char* sound;  // "" for none
        bool header;
    } cases[] = {
        {0, "Form10", "", false},       {1, "Form4", "24.wav", true}, {2, "Form6", "20.wav", true},
        {3, "Form5", "", true},         {4, "erg", "23.wav", true},   {5, "Form7", "19.wav", true},
        {6, "national", "national.wav", true}, {7, "Form1", "18.wav", true}, {8, "Form2", "", false},
        {9, "Form3", "27.wav", true},
    };
    for (const auto& c : cases) {
        Career career;
        auto& g = career.g;
        // Five draws are queued so that a target screen that draws as it opens does not run dry.
        career.rig.platform.random.push({0.1, 0.5, 0.5, 0.5, 0.5});
        testing_support::NavIcon(*g.mainWindow, c.index).click();
        auto* active = g.stage().activeForm();
        ASSERT_NE(active, nullptr) << c.index;
        EXPECT_EQ(active->name(), c.screen) << c.index;
        EXPECT_FALSE(g.careerSetup.object().isVisible()) << c.index;
        const auto& played = career.rig.platform.sound.played;
        // An empty sound string means the played list must stay empty; the fixture plays nothing
        // before the click.
        if (*c.sound) {
            ASSERT_FALSE(played.empty()) << c.index;
            EXPECT_EQ(played.back(), c.sound) << c.index;
        } else {
            EXPECT_TRUE(played.empty()) << c.index;
        }
        // The expected header captions are the name, club and strength planted by the Career
        // constructor.
        if (c.header) {
            auto* framed = testing_support::FramedOf(g, active);
            ASSERT_NE(framed, nullptr) << c.index;
            EXPECT_EQ(framed->screenFrame().playerName.caption(), "Ana") << c.index;
            EXPECT_EQ(framed->screenFrame().playerClub.caption(), "Club A") << c.index;
            EXPECT_EQ(framed->screenFrame().playerStrength.caption(), "300") << c.index;
        }
        // and back to the main window from the target's own bar
        if (auto* framed = testing_support::FramedOf(g, active)) {
            testing_support::NavIcon(*framed, 0).click();
            EXPECT_EQ(g.stage().activeForm(), &g.mainWindow.object()) << c.index;
        }
    }
}

TEST(Navigation, SoundsOffPlaysNothing)
{
    Career career;
    career.g.settings.soundsOff = true;
    // Each of these indices plays a sound in the icon table when sounds are on; with soundsOff
    // set, none may play.
    for (int index : {1, 2, 4, 5, 6, 9}) quindaro::Navigate(career.g, index);
    EXPECT_TRUE(career.rig.platform.sound.played.empty());
}

TEST(Navigation, IndexOutsideTheBarOnlyCopiesTheWeeksOut)
{
    // Indices 10 and -1 lie outside the bar's 0..9. Navigate then only copies life->weeksOut into
    // cycle->weeksOut, and the main window stays active with neither the set-up nor the match form
    // shown.
    for (int index : {10, -1}) {
        Career career;
        auto& g = career.g;
        g.career.life->weeksOut = 2;
        quindaro::Navigate(g, index);
        EXPECT_EQ(g.career.cycle->weeksOut, 2);
        EXPECT_FALSE(g.careerSetup.object().isVisible());
        EXPECT_EQ(g.stage().activeForm(), &g.mainWindow.object());
        EXPECT_FALSE(g.matchFormObject().isVisible());
    }
}

TEST(Navigation, StatisticsClampTheRatings)
{
    // National coach, coach, press, fans: before, then as the screen shows them.
    const std::array<const char*, 4> cases[][2] = {
        {{"25", "-23", "20", "-20"}, {"20", "-20", "20", "-20"}},
        {{"21", "-21", "19", "-19"}, {"20", "-20", "19", "-19"}},
    };
    // The ratings are clamped to -20..20 both in the record and on the captions. For example, 25
    // becomes 20 and -23 becomes -20, while 19 and -19, already inside the range, stay.
    for (const auto& [before, after] : cases) {
        Career career;
        auto& g = career.g;
        auto& record = *g.career.record;
        const std::array<int*, 4> ratings = {&record.nationalCoach, &record.coach, &record.press, &record.fans};
        for (std::size_t k = 0; k < 4; ++k) *ratings[k] = static_cast<int>(platform::val(before[k]));
        testing_support::NavIcon(*g.mainWindow, 1).click();
        auto& shown = *g.careerRecordScreen;
        const std::array<platform::Label*, 4> captions = {&shown.nationalCoachRating, &shown.coachRating, &shown.pressRating, &shown.fansRating};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(std::to_string(*ratings[k]), after[k]) << captions[k]->name();
            EXPECT_EQ(captions[k]->caption(), after[k]) << captions[k]->name();
        }
    }
}

// The score traced: wife 50 + children 20 + goals 10 + 2 + trophy points 100 = 182.
TEST(Navigation, ScorePageSumsItsPartsAndGivesTheVerdict)
{
    Career career;
    auto& g = career.g;
    auto& page = *g.careerScoreScreen;
    auto& score = *g.career.score;
    score.wife = 50.5;  // rounded half to even: 50
    score.children = 20;
    score.goals[0] = 10;
    score.goals[3] = 2;
    const auto fuja = static_cast<std::size_t>(quindaro::Trophy::PlayerOfTheYear);
    score.trophyPoints[fuja] = 100;
    score.trophyCount[fuja] = 3;  // the number of titles never counts
    score.total = 999;            // the old score is not a part
    testing_support::NavIcon(*g.mainWindow, 2).click();
    // the fortune part follows the fortune of 750: 0
    EXPECT_EQ(page.score.caption(), "182");
    // The verdict caption that the page gives for a score of 182.
    EXPECT_EQ(page.Label1[20].caption(), "Paquete");
}

// The season's icon sorts the clubs by strength as it opens the page, which
// shows the career's order; a club that drifted to the top leads both.
TEST(Navigation, SeasonPageOpensOnTheClubsSortedByStrength)
{
    // Raising the last club to 250 makes it the strongest, so after the sort it must lead both the
    // career's list and the page's first row.
    Career career;
    auto& g = career.g;
    auto& clubs = g.career.leagueTable->byStrength;
    const std::size_t last = clubs.names.size() - 1;
    clubs.strengths.at(last) = 250;
    const std::string risen = clubs.names.at(last);
    testing_support::NavIcon(*g.mainWindow, 9).click();
    auto& page = *g.seasonScreen;
    ASSERT_EQ(g.stage().activeForm(), &page);
    EXPECT_EQ(clubs.names.at(0), risen);
    EXPECT_TRUE(std::is_sorted(clubs.strengths.begin(), clubs.strengths.end(), std::greater<>()));
    EXPECT_EQ(page.List1.items(), clubs.names);
    EXPECT_EQ(page.List2.list(0), "250");
}

// The satisfaction is clamped to 0..8: -2 becomes 0, 9 becomes 8 and 3 stays. Each value comes
// with the partner mood the page words for it.
TEST(Navigation, PrivatePageSumsTheFortuneAndClampsTheSatisfaction)
{
    const struct {
        std::int16_t satisfaction, clamped;
        const char* mood;
    } cases[] = {{-2, 0, "enfadada"}, {9, 8, "radiante"}, {3, 3, "contenta"}};
    for (const auto& c : cases) {
        Career career;
        auto& g = career.g;
        auto& life = *g.privateLifeScreen;
        g.career.life->married = true;
        testing_support::PlantMoney(g, {.bank = -3000.5, .possessions = 5000, .shares = 1200.7});
        g.career.life->satisfaction = c.satisfaction;
        g.trainingScreen->show();
        g.careerRecordScreen->show();
        // The private page is opened from the record screen's own bar, so both screens shown just
        // before must be hidden.
        testing_support::NavIcon(*g.careerRecordScreen, 3).click();
        EXPECT_EQ(life.Label1[9].caption(), "3199");  // 1200 + 5000 - 3001
        EXPECT_EQ(g.career.life->satisfaction, c.clamped);
        EXPECT_EQ(life.partnerMood.caption(), c.mood);
        EXPECT_FALSE(g.trainingScreen.object().isVisible());
        EXPECT_FALSE(g.careerRecordScreen.object().isVisible());
        EXPECT_EQ(g.stage().activeForm(), &life);
    }
}

// Each case pairs a national coach rating with the caption and picture the page should show for
// it.
TEST(Navigation, NationalPageShowsTheCoachsAttitude)
{
    const struct {
        const char* nationalCoachRating;
        int image;  // 3 below a rating of 1: the neutral design picture
        const char* text;
    } cases[] = {
        {"0", 3, "El seleccionador te considera un jugador del montón en la liga."},
        {"-5", 3, "El seleccionador te considera un jugador del montón en la liga."},
        {"0.9", 3, "El seleccionador te considera un jugador del montón en la liga."},
        {"1", 1, "Al seleccionador no le gusta cómo juegas al fútbol."},
        {"2", 1, "Al seleccionador no le gusta cómo juegas al fútbol."},
        {"3", 2, "El seleccionador apenas te tiene en cuenta."},
        {"5", 3, "El seleccionador te apoya."},
        {"6.9", 3, "El seleccionador te apoya."},
        {"8", 4, "Al seleccionador le gusta cómo juegas al fútbol."},
        {"9", 5, "Al seleccionador le gustan los jugadores de tu clase."},
        {"20", 5, "Al seleccionador le gustan los jugadores de tu clase."},
    };
    for (const auto& c : cases) {
        Career career;
        auto& g = career.g;
        // val parses the text and the cast truncates it, so "0.9" becomes 0 and "6.9" becomes 6.
        // That is why each of them falls with the whole number below it.
        g.career.record->nationalCoach = static_cast<int>(platform::val(c.nationalCoachRating));
        testing_support::NavIcon(*g.mainWindow, 6).click();
        auto& national = g.nationalTeamScreen.object();
        EXPECT_EQ(national.coachOpinion.caption(), c.text) << c.nationalCoachRating;
        EXPECT_EQ(national.Picture2.picture(), national.ImageList1.picture(c.image)) << c.nationalCoachRating;
    }
}

// The press card's first button says what a press of it does, however the
// resignation came about: from the card itself, or standing in the career
// (a load) before the card comes up.
TEST(Navigation, PressCardLabelsTheResignationButtonAsTheCareerStands)
{
    // The caption follows the resigned flag. With 1 it offers to withdraw, and a click clears the
    // flag to 0 and relabels the button at once.
    Career career;
    auto& g = career.g;
    const std::string resign = "Anunciar la renuncia a la selección nacional";
    const std::string withdraw = "Retirar la renuncia";
    g.career.nationalTeam->resigned = 1;
    testing_support::NavIcon(*g.mainWindow, 5).click();
    auto& press = g.pressScreen.object();
    EXPECT_EQ(press.Command1[0].caption(), withdraw);
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 0);
    EXPECT_EQ(press.Command1[0].caption(), resign);
    // Setting the flag behind the card's back, then leaving and coming back, checks that opening
    // the card also reads the flag.
    g.career.nationalTeam->resigned = 1;
    quindaro::Navigate(g, 0);
    quindaro::Navigate(g, 5);
    EXPECT_EQ(press.Command1[0].caption(), withdraw);
}

// Before the first statement the press card says the press waits; a
// statement's report then stands there, and with every statement spent
// and nothing said the card stays empty.
TEST(Navigation, PressCardWaitsForTheFirstStatement)
{
    // The card waits before any statement, and a click on the first button makes one whose report
    // then fills the label.
    Career career;
    auto& g = career.g;
    testing_support::NavIcon(*g.mainWindow, 5).click();
    auto& press = g.pressScreen.object();
    EXPECT_EQ(press.Label1.shownText(), "La prensa espera declaraciones.");
    press.Command1[0].click();
    EXPECT_EQ(press.Label1.shownText(), g.career.press->report);
    EXPECT_FALSE(g.career.press->report.empty());

    // With no report and every statement slot closed, ShowPress leaves the label empty instead of
    // the waiting text.
    g.career.press->report.clear();
    g.career.press->open.fill(false);
    press.ShowPress();
    EXPECT_EQ(press.Label1.shownText(), "");
}

// Skills are capped at 100 and the total drops by the excess: 104 becomes 100, so the total goes
// from 465 to 461. A draw of 0.31 brings the decline that 0.3 does not: 100 falls to 98 and 81 to
// 79, giving a total of 457.
TEST(Navigation, TrainingPageCapsAndDeclinesSkills)
{
    const struct {
        double draw;
        const char* skills[6];  // a total of 465, 465 and 150
        const char* after[7];   // the six and their total
    } cases[] = {
        // no decline (draw 0.3): only the cap, the total falls by the excess
        {0.3, {"104", "81", "80", "50", "50", "100"}, {"100", "81", "80", "50", "50", "100", "461"}},
        // decline: 81 and 100 lose 2 each, 80 stays, fitness never declines
        {0.31, {"104", "81", "80", "50", "50", "100"}, {"98", "79", "80", "50", "50", "100", "457"}},
        {0.9, {"20", "20", "20", "20", "20", "50"}, {"20", "20", "20", "20", "20", "50", "150"}},
    };
    // Each case plants six skill texts and one draw, opens training from the main window, and
    // compares the six skills and their total at index 6.
    for (const auto& c : cases) {
        Career career;
        auto& g = career.g;
        for (int i = 0; i < 6; ++i) testing_support::PlantSkill(g, i, c.skills[i]);
        career.rig.platform.random.push({c.draw});
        testing_support::NavIcon(*g.mainWindow, 7).click();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(testing_support::SkillText(g, i), c.after[i]) << c.draw << " " << i;
    }
}

// Each case pairs a fitness value with the condition points and free points the training page
// should then show.
TEST(Navigation, TrainingPageForAnExhaustedPlayer)
{
    const struct {
        const char* fitness;
        const char* points;
        const char* free;
    } cases[] = {{"10", "1", "3"}, {"11", "6", "5"}};
    for (const auto& c : cases) {
        Career career;
        auto& g = career.g;
        auto& training = *g.trainingScreen;
        testing_support::PlantSkill(g, 5, c.fitness);
        auto& state = quindaro::Training(g.career);
        state.conditionPoints = 6;
        state.bonusPoints = 2;
        state.freePoints = 5;
        // The training state is shown once with the planted points before the icon reopens the
        // page, so the exhausted-player check runs on those known points.
        quindaro::ShowTraining(g);
        career.rig.platform.random.push({0.9});
        testing_support::NavIcon(*g.mainWindow, 7).click();
        // At fitness 10 the page shows 1 condition point and 3 free points. At 11 the planted 6
        // and 5 stand.
        EXPECT_EQ(training.conditionPointsLabel[7].caption(), c.points) << c.fitness;
        EXPECT_EQ(training.Label5[5].caption(), c.free) << c.fitness;
    }
}

// Each case pairs a health state with whether the training button should end up enabled.
TEST(Navigation, TrainingLockedOnlyForAnInjuredPlayer)
{
    const struct {
        Health health;
        bool open;
    } cases[] = {{Health::Injured, false}, {Health::Fit, true}, {Health::Suspended, true}};
    for (const auto& c : cases) {
        Career career;
        auto& g = career.g;
        // Training is first planted open, so the health state alone decides the button. Only
        // Injured disables it; Suspended still trains.
        testing_support::PlantTrainingOpen(g, true);
        g.career.life->health = c.health;
        career.rig.platform.random.push({0.9});
        testing_support::NavIcon(*g.mainWindow, 7).click();
        EXPECT_EQ(g.trainingScreen->Command1.enabled(), c.open) << HealthWord(c.health);
    }
}
