#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "frame/screen_frame.h"
#include "frame/sound_service.h"
#include "season/career_end.h"
#include "season/title_screen.h"
#include "season/inter_cup_screen.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season.h"
#include "state/setup_choice.h"
#include "support/career_topics.h"
#include "support/game_rig.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "top/start_screen.h"
#include "training/career_score_screen.h"
#include "training/shot_practice_screen.h"

using testing_support::endsProgram;
using testing_support::GameRig;

TEST(MainWindow, WaitTimeStepper)
{
    GameRig rig;
    auto& m = *rig.g().mainWindow;
    m.show();
    EXPECT_EQ(m.waitValue.caption(), "1");
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        m.waitArrows[1].click();
        seen.push_back(m.waitValue.caption());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3", "3", "3", "3", "3"}));
    seen.clear();
    for (int i = 0; i < 6; ++i) {
        m.waitArrows[0].click();
        seen.push_back(m.waitValue.caption());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "0.5", "0.1", "0.1", "0.1"}));
    EXPECT_DOUBLE_EQ(rig.g().settings.waitAfterChance, 0.1);
}

TEST(MainWindow, WaitTimeUsesTheSystemDecimalSeparator)
{
    GameRig rig;
    auto services = rig.platform.services();
    services.decimalSeparator = ',';
    quindaro::Game g(services);
    g.careerSetup.object().ensureLoaded();
    g.mainWindow->show();
    g.mainWindow->waitArrows[0].click();
    EXPECT_EQ(g.mainWindow->waitValue.caption(), "0,5");
}

TEST(MainWindow, SoundSwitch)
{
    GameRig rig;
    auto& g = rig.g();
    auto& played = rig.platform.sound.played;
    rig.startCareer();

    g.mainWindow->musicOffEntry.click();  // "Apagar música": its jingle, then silence
    g.mainWindow->musicOffEntry.click();
    quindaro::RequestSound(g, quindaro::SoundCue::Typewriter);
    EXPECT_EQ(played, (std::vector<std::string>{"musik_aus.wav", "musik_aus.wav"}));
    EXPECT_TRUE(g.settings.soundsOff);

    g.mainWindow->musicOnEntry.click();  // "Encender música": sounds on, then its jingle
    quindaro::RequestSound(g, quindaro::SoundCue::Typewriter);
    EXPECT_EQ(played, (std::vector<std::string>{"musik_aus.wav", "musik_aus.wav", "musik_ein.wav", "24.wav"}));
}

TEST(MainWindow, VersionMessage)
{
    GameRig rig;
    rig.startCareer();
    rig.g().mainWindow->versionEntry.click();
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].title, "Quindaro");
    EXPECT_EQ(rig.messages[0].text, "Quindaro, versión " QUINDARO_VERSION);
    EXPECT_EQ(rig.messages[0].picture, 8);
}

TEST(MainWindow, QuitQuestionOnEsc)
{
    GameRig rig;
    auto& g = rig.g();
    rig.startCareer();
    g.mainWindow->keyPress(27);  // answered "Seguir jugando"
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].text, "¿Salir del juego?");
    EXPECT_EQ(rig.messages[0].title, "Salir del juego");
    EXPECT_EQ(rig.messages[0].picture, 9);
    EXPECT_TRUE(rig.messages[0].quitButtons);
    EXPECT_EQ(g.stage().activeForm(), &g.mainWindow.object());

    g.mainWindow->keyPress(13);  // other keys do nothing
    EXPECT_EQ(rig.messages.size(), 1u);

    rig.answerNextWithEnd();
    EXPECT_TRUE(endsProgram([&] { g.mainWindow->keyPress(27); }));
}

TEST(MainWindow, ExitDialogEntry)
{
    GameRig rig;
    auto& g = rig.g();
    rig.startCareer();
    g.mainWindow->quitEntry.click();
    EXPECT_EQ(g.stage().activeForm(), &g.startScreen.object());
    EXPECT_TRUE(g.startScreen->Label5.visible());
    g.startScreen->Label6.click();
    EXPECT_EQ(g.stage().activeForm(), &g.mainWindow.object());
}

TEST(MainWindow, ShotPracticeOpensAboveTheMenu)
{
    GameRig rig;
    auto& g = rig.g();
    rig.startCareer();
    g.mainWindow->practiceEntry.click();
    EXPECT_EQ(g.stage().activeForm(), &g.shotPracticeScreen.object());
    EXPECT_TRUE(g.mainWindow.object().isVisible());
}

TEST(MainWindow, NewGameUnloadsTheGameScreensOnly)
{
    GameRig rig;
    auto& g = rig.g();
    rig.startCareer();
    rig.startTraining();
    // Touch every screen so that each one is loaded.
    std::map<std::string, int> loads;
    for (platform::Form* f : g.stage().forms()) {
        f->ensureLoaded();
        loads[f->name()] = f->loadCount();
    }
    g.interCupScreen->Command1.setCaption("Copa");  // the club cup's board goes with the career
    // The week's marks go with the match screens that showed them.
    g.career.week->wentToPenalties = true;
    g.career.cups->seasonStart = quindaro::CupsState::Start::ClubCup;
    // So do the break screen's verdict, offer and move, and the own strength.
    auto& brk = *g.career.seasonBreak;
    brk.verdict = quindaro::BoardVerdictKind::NotSatisfied;
    brk.lastChance = 1;
    brk.hasOffer = brk.salaryStep = brk.accepted = true;
    brk.offerClub = brk.newClub = "Club X";
    brk.offerCountry = "Francia";
    brk.offerTierOffset = 3;
    brk.ownStrength = quindaro::RecordStrength::Of(71);
    rig.answerNextWithEnd();  // «Empezar»
    g.mainWindow->newGameEntry.click();

    // Every game screen was unloaded: it is either not loaded now or was
    // loaded afresh by the new set-up screen (which loads the leagues into
    // the season screen and the career record).
    const std::set<std::string> kept = {"start", "sound", "Form11"};
    for (platform::Form* f : g.stage().forms()) {
        const bool untouched = f->isLoaded() && f->loadCount() == loads[f->name()];
        EXPECT_EQ(untouched, kept.count(f->name()) == 1) << f->name();
    }
    EXPECT_EQ(g.careerSetup.object().loadCount(), loads["Formstart"] + 1);
    EXPECT_FALSE(g.mainWindow.object().isLoaded());
    EXPECT_FALSE(g.interCupScreen.object().isLoaded());
    EXPECT_FALSE(g.career.week->wentToPenalties);
    EXPECT_EQ(g.career.cups->seasonStart, quindaro::CupsState::Start::NextWeek);
    EXPECT_EQ(brk.verdict, quindaro::BoardVerdictKind::None);
    EXPECT_EQ(brk.lastChance, 0);
    EXPECT_FALSE(brk.hasOffer || brk.salaryStep || brk.accepted);
    EXPECT_EQ(brk.offerClub + brk.newClub + brk.offerCountry, "");
    EXPECT_EQ(brk.offerTierOffset, 0);
    EXPECT_EQ(brk.ownStrength, quindaro::RecordStrength::Blank());
    EXPECT_TRUE(g.careerSetup.object().isVisible());
    EXPECT_EQ(g.stage().activeForm(), &g.careerSetup.object());
    EXPECT_EQ(g.careerSetup.object().Text1.text(), "");  // a fresh set-up screen
    EXPECT_FALSE(g.career.leagueTable->byStrength.names.empty());  // its league is loaded
}

// «Nueva partida» during a career asks first, as leaving the game does:
// «Seguir jugando» leaves the career and the menu as they were, «Empezar»
// opens a fresh set-up.
TEST(MainWindow, NewGameDuringACareerAsksFirst)
{
    for (const bool begin : {false, true}) {
        SCOPED_TRACE(begin ? "«Empezar»" : "«Seguir jugando»");
        GameRig rig;
        auto& g = rig.g();
        rig.startCareer("Rubén");
        rig.startTraining();
        g.mainWindow->show();
        rig.messages.clear();
        const quindaro::Career before = g.career;
        if (begin) rig.answerNextWithEnd();  // the left button
        g.mainWindow->newGameEntry.click();

        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].title, "Nueva partida");
        EXPECT_EQ(rig.messages[0].text,
                  "¿Quieres empezar una partida nueva? Perderás lo que no hayas guardado de tu carrera actual.");
        if (begin) {
            EXPECT_EQ(g.stage().activeForm(), &g.careerSetup.object());
            EXPECT_EQ(g.career.profile->name, "");
        } else {
            testing_support::ExpectSameCareer(g.career, before);
            EXPECT_TRUE(g.mainWindow.object().isLoaded());
            EXPECT_EQ(g.stage().activeForm(), &g.mainWindow.object());
            EXPECT_EQ(g.mainWindow->screenFrame().playerName.caption(), "Rubén");
        }
    }
}

TEST(MainWindow, NewGameResetsTheWaitTimeButKeepsTheSoundSwitch)
{
    GameRig rig;
    auto& g = rig.g();
    g.mainWindow->show();
    g.mainWindow->waitArrows[1].click();
    g.mainWindow->musicOffEntry.click();
    g.career.profile->name = "Rubén";
    g.mainWindow->newGameEntry.click();  // "Nueva partida"
    EXPECT_FALSE(g.mainWindow.object().isLoaded());
    EXPECT_EQ(g.stage().activeForm(), &g.careerSetup.object());
    EXPECT_TRUE(g.settings.soundsOff);
    g.mainWindow->show();
    EXPECT_EQ(g.mainWindow->waitValue.caption(), "1");
    EXPECT_EQ(g.career.profile->name, "");
    EXPECT_EQ(g.mainWindow->screenFrame().playerName.caption(), "");
}

// Every way the game offers to a new career leads to its set-up, fresh: the
// start screen as the game starts, «Nueva partida» on the main window, and
// at a career's end the score page's link, also reached through the title
// screen's «Terminar». Nothing of a career before is left on screen.
TEST(NewCareer, EveryWayLeadsToAFreshSetUp)
{
    const struct {
        const char* way;
        bool career;  // a career is under way or has ended
        std::function<void(quindaro::Game&)> before, press;
        bool asked = false;  // a career under way: «Empezar» answers the question
    } ways[] = {
        {"the start screen", false, [](quindaro::Game& g) { g.begin(); },
         [](quindaro::Game& g) { g.startScreen->Image1.click(); }},
        {"«Nueva partida» on the main window", true, [](quindaro::Game&) {},
         [](quindaro::Game& g) { g.mainWindow->newGameEntry.click(); }, true},
        {"the score page's link at a career's end", true,
         [](quindaro::Game& g) {
             g.stage().dispatch([&] {
                 quindaro::MarkCareerEnd(g.career, quindaro::kRetirementEndMessage);
                 quindaro::ShowCareerEnd(g);
             });
             g.careerScoreScreen->show();
         },
         [](quindaro::Game& g) { g.careerScoreScreen->Label10.click(); }},
        {"«Terminar» on the title screen at a career's end, then the score page's link", true,
         [](quindaro::Game& g) {
             g.stage().dispatch([&] {
                 quindaro::MarkCareerEnd(g.career, quindaro::kRelegationEndMessage);
                 quindaro::ShowCareerEnd(g);
             });
         },
         [](quindaro::Game& g) {
             g.titleScreen->Command1.click();
             ASSERT_EQ(g.stage().activeForm(), &g.careerScoreScreen.object());
             g.careerScoreScreen->Label10.click();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        GameRig rig;
        rig.platform.random.cycleAfterScript = true;  // the season start's draws, not followed here
        auto& g = rig.g();
        auto& national = *g.career.nationalTeam;
        if (way.career) {
            rig.startCareer("Rubén");
            // what the national team's screen kept of that career
            national.qualification = quindaro::Qualification::Qualified;
            national.qualifierPoints = 7;
            national.standing = "Fijo en la selección";
            national.opponent = "Vecino";
            national.coachAnswer = "El seleccionador te apoya.";
            national.contactsOpen[1] = false;
            // and what the share depot held
            g.career.depot->held[2] = 40;
            g.career.depot->price[2] = 90;
            g.career.depot->lowest[2] = 60;
            // and the score page
            g.career.score->wife = 80;
            g.career.score->trophyCount[0] = 2;
            g.career.score->total = 450;
            g.career.score->verdict = "Profesional del montón";
            g.career.score->bestOfOpen = false;
            g.career.score->weekScore = 320;
            g.career.score->enteredScore = 300;
        }
        way.before(g);
        if (way.asked) rig.answerNextWithEnd();
        way.press(g);
        // only a career under way is asked about; at its end nothing is
        const auto questions = std::count_if(rig.messages.begin(), rig.messages.end(),
                                             [](const auto& m) { return m.title == "Nueva partida"; });
        EXPECT_EQ(questions, way.asked ? 1 : 0);

        auto& setup = g.careerSetup.object();
        EXPECT_TRUE(setup.isVisible());
        EXPECT_EQ(g.stage().activeForm(), &setup);
        EXPECT_EQ(setup.Text1.text(), "");
        EXPECT_FALSE(g.setup->choice.clubRow.has_value());
        EXPECT_EQ(setup.Combo1.listIndex(), quindaro::kUnpickedClubRow);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(setup.Slider1[i].value(), 5) << "skill " << i;
        EXPECT_EQ(setup.Label6[7].caption(), "120");
        const platform::Form* before[] = {&g.startScreen.object(), &g.mainWindow.object(), &g.careerScoreScreen.object(), &g.titleScreen.object()};
        for (const platform::Form* left : before) EXPECT_FALSE(left->isVisible()) << left->name();
        EXPECT_FALSE(g.mainWindow.object().isLoaded());
        EXPECT_FALSE(g.careerScoreScreen.object().isLoaded());  // no end message, the bar enabled again
        EXPECT_NE(g.titleScreen->Command1.caption(), quindaro::kCareerEndCaption);
        EXPECT_FALSE(g.career.titles->careerEnded);
        EXPECT_TRUE(g.career.titles->startOpen);
        EXPECT_EQ(national.qualification, quindaro::Qualification::Pending);
        EXPECT_EQ(national.qualifierPoints, 0);
        EXPECT_FALSE(national.standing.has_value());
        EXPECT_FALSE(national.opponent.has_value());
        EXPECT_EQ(national.coachAnswer, "");
        EXPECT_TRUE(national.contactsOpen[1]);
        const quindaro::ShareDepotState fresh;
        EXPECT_EQ(g.career.depot->held, fresh.held);
        EXPECT_EQ(g.career.depot->price, fresh.price);
        EXPECT_EQ(g.career.depot->lowest, fresh.lowest);
        const auto& score = *g.career.score;
        EXPECT_EQ(score.wife, 0);
        EXPECT_EQ(score.trophyCount[0], 0);
        EXPECT_EQ(score.total, 0);
        EXPECT_EQ(score.verdict, "Tuercebotas");
        EXPECT_TRUE(score.bestOfOpen);
        EXPECT_EQ(score.endMessage, "");
        // The best-of figures start again too, as after a restart.
        EXPECT_EQ(score.weekScore, 0);
        EXPECT_EQ(score.enteredScore, 0);
    }
}
