// The training screen and the paid help drawn on the real host: every coach
// comment and every result text of the paid help fits its box. With
// QUINDARO_SHOTS set to a folder, both screens are saved there to look at.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "career/season_screen.h"
#include "life/paid_actions_screen.h"
#include "life/press.h"
#include "life/press_screen.h"
#include "life/private_life_screen.h"
#include "life/tv_studio_screen.h"
#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "shots.h"
#include "support/game_rig.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"

namespace {

// The height the text takes, wrapped at the label's width.
int wrappedHeight(const platform::Control& control, const std::string& text)
{
    const QFontMetrics metrics(platform::qt::toQFont(control.font()));
    return metrics
        .boundingRect(QRect(0, 0, control.width(), 10000), Qt::TextWordWrap, QString::fromStdString(text))
        .height();
}

}  // namespace

TEST_F(QtGame, TrainingTextsFitTheirBoxes)
{
    startCareerDirectly();

    // A week with its points allotted, trained.
    host.dispatch([&] {
        testing_support::NavIcon(*g.seasonScreen, 7).click();
        auto& t = *g.trainingScreen;
        quindaro::PrepareTrainingWeek(g.career);
        testing_support::PlantTrainingOpen(g, true);
        for (int k = 0; k < 3; ++k) t.UpDown1[0].up();
        t.UpDown1[3].up();
        t.Command1.click();
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    ASSERT_EQ(g.stage().activeForm(), &g.trainingScreen.object());
    SaveShot(host, "Form1-trained.png");
    auto& training = *g.trainingScreen;
    for (const auto& row : quindaro::TrainingVerdictTable) {
        EXPECT_LE(wrappedHeight(training.Label4, std::string(row.comment)), training.Label4.height()) << row.comment;
    }
    EXPECT_LE(wrappedHeight(training.Label4, std::string(quindaro::kAwaitingTraining)), training.Label4.height());

    // The paid help with the longest of its texts.
    host.dispatch([&] {
        testing_support::PlantMoney(g, {.bank = 100000});
        testing_support::NavIcon(*g.trainingScreen, 3).click();
        g.privateLifeScreen->Command3.click();
        g.paidActionsScreen->Label2.setCaption(std::string(quindaro::PopularityActionTable[4].outcomes[1].text));
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    ASSERT_EQ(g.stage().activeForm(), &g.paidActionsScreen.object());
    SaveShot(host, "geldpunkt-result.png");
    auto& paid = *g.paidActionsScreen;
    for (const auto& action : quindaro::PopularityActionTable) {
        for (int k = 0; k < action.outcomeCount; ++k) {
            const std::string text(action.outcomes[k].text);
            EXPECT_LE(wrappedHeight(paid.Label2, text), paid.Label2.height()) << text;
        }
    }
    for (const auto& adviser : quindaro::CelebrityAdviserTable) {
        for (const auto text : {adviser.success, adviser.failure}) {
            EXPECT_LE(wrappedHeight(paid.Label2, std::string(text)), paid.Label2.height()) << text;
        }
    }
    EXPECT_LE(wrappedHeight(paid.Label2, std::string(quindaro::kPaidActionsWaiting)), paid.Label2.height());
}

// Every interview question with both its answers, asked of a player with a
// long club name, and every press report fit the studio's and the press
// screen's boxes.
TEST_F(QtGame, InterviewAndPressTextsFitTheirBoxes)
{
    startCareerDirectly();
    auto& studio = *g.tvStudioScreen;
    auto& press = *g.pressScreen;
    for (const char* club : {"Club Atlético Ribera del Norte", "Rojos"}) {
        for (const long long rating : {0, 5}) {
            const quindaro::InterviewFacts facts{"Maximiliano Echeverría", club, "33", rating, rating, rating};
            for (int q = 0; q <= 15; ++q) {
                const auto asked = quindaro::AskInterviewQuestion(q, facts);
                EXPECT_LE(wrappedHeight(studio.Label2, asked.question), studio.Label2.height()) << asked.question;
                for (const auto& answer : {asked.first, asked.second}) {
                    EXPECT_LE(wrappedHeight(studio.Command1[0], answer), studio.Command1[0].height()) << answer;
                }
            }
        }
    }
    for (const auto report : quindaro::PressStatementReports()) {
        EXPECT_LE(wrappedHeight(press.Label1, std::string(report)), press.Label1.height()) << report;
    }
}
