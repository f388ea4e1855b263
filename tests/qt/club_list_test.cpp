// The club list on the set-up screen opens within the stage, at its chosen
// club or its first, in whole rows, however many clubs the league has and
// however large the stage is shown (a window, or full screen on a larger
// screen), and every club in it can be scrolled to and chosen.

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <string>

#include "career/league_files.h"
#include "frame/message_box.h"
#include "platform/qt/widgets.h"
#include "qt/qt_fixture.h"
#include "qt/qt_game.h"
#include "state/setup_choice.h"
#include "top/career_setup.h"

namespace {

// The open list's box on the stage, in stage pixels.
QRectF OnStage(QWidget* popup)
{
    for (QWidget* w = popup; w; w = w->parentWidget()) {
        if (QGraphicsProxyWidget* proxy = w->graphicsProxyWidget()) {
            return proxy->mapRectToScene(QRectF(w->mapTo(proxy->widget(), QPoint(0, 0)), QSizeF(popup->size())));
        }
    }
    return {};
}

// The list just opened stands on the stage and shows whole rows: the rows at
// its top and bottom edges and the chosen item (the first with none chosen)
// are wholly in view, and with none chosen it shows its top.
void ExpectOpenWhole(QComboBox* combo)
{
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    QCoreApplication::processEvents();
    const QRectF open = OnStage(view->window());
    EXPECT_TRUE(QRectF(0, 0, 1024, 768).contains(open))
        << open.x() << ", " << open.y() << ", " << open.width() << " x " << open.height();
    const int height = view->viewport()->height();
    auto expectWhole = [&](const QModelIndex& at, const char* which) {
        const QRect row = view->visualRect(at);
        EXPECT_TRUE(row.top() >= 0 && row.bottom() < height)
            << which << " row " << at.row() << " at " << row.top() << ".." << row.bottom() << " in " << height;
    };
    for (int y : {0, height - 1}) {
        const QModelIndex at = view->indexAt(QPoint(1, y));
        if (at.isValid()) expectWhole(at, y == 0 ? "top" : "bottom");  // a short list may end above its bottom
    }
    const int chosen = combo->currentIndex();
    expectWhole(view->model()->index(std::max(chosen, 0), 0), "chosen");
    if (chosen < 0) {
        EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
    }
}

struct ClubList : QtGame {};

TEST_F(ClubList, OpensWithinTheStageAndReachesEveryClub)
{
    const struct {
        const char* name;
        QSize shown;  // the stage's size on the screen
        double scale;
    } stages[] = {
        {"the stage at its own size", QSize(1024, 768), 1.0},
        {"the stage scaled up", QSize(1600, 1200), 1.5625},
        {"the stage scaled down", QSize(800, 600), 0.78125},
    };
    auto& setup = g.careerSetup.object();
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        host.setFullScreen(false);
        host.window()->resize(stage.shown);
        QCoreApplication::processEvents();
        ASSERT_NEAR(host.window()->transform().m11(), stage.scale, 0.01);
        for (int league = 0; league < int(std::size(quindaro::kLeagueCountries)); ++league) {
            host.dispatch([&] { setup.Image1[league].click(); });
            const int clubs = setup.Combo1.listCount();
            if (clubs < 18) continue;
            SCOPED_TRACE(std::to_string(clubs) + " clubs");
            auto* combo = qobject_cast<QComboBox*>(widget(setup.Combo1));
            ASSERT_NE(combo, nullptr);
            ASSERT_EQ(combo->count(), clubs);
            host.dispatch([&] { setup.Combo1.setListIndex(0); });
            combo->showPopup();
            ExpectOpenWhole(combo);
            QAbstractItemView* view = combo->view();
            // Every club scrolls into the open list, whole, and is chosen with a click.
            for (int club = 0; club < clubs; ++club) {
                const QModelIndex at = view->model()->index(club, 0);
                view->scrollTo(at);
                const QRect item = view->visualRect(at);
                EXPECT_TRUE(item.top() >= 0 && item.bottom() < view->viewport()->height())
                    << "club " << club << " at " << item.top() << " in " << view->viewport()->height();
            }
            const QModelIndex last = view->model()->index(clubs - 1, 0);
            view->scrollTo(last);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(last).center());
            QCoreApplication::processEvents();
            EXPECT_EQ(setup.Combo1.listIndex(), clubs - 1);
            combo->hidePopup();
        }
    }
}

// A league just chosen opens its list at the club chosen, or with none
// picked at the one the career takes, whole, with a scroll bar or without
// one.
TEST_F(ClubList, OpensAtTheChosenClubOrTheOneTheCareerTakes)
{
    auto& setup = g.careerSetup.object();
    auto* combo = qobject_cast<QComboBox*>(widget(setup.Combo1));
    ASSERT_NE(combo, nullptr);
    const struct {
        const char* league;
        int flag, chosen;
    } cases[] = {
        {"España", 3, -1}, {"España", 3, 0}, {"España", 3, 12}, {"España", 3, 19},
        {"Austria", 6, -1}, {"Austria", 6, 9},  // no scroll bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.league) + ", club " + std::to_string(c.chosen));
        host.dispatch([&] { setup.Image1[c.flag].click(); });
        ASSERT_EQ(g.setup->choice.country, c.league);
        if (c.chosen >= 0) host.dispatch([&] { setup.Combo1.setListIndex(c.chosen); });
        ASSERT_EQ(combo->currentIndex(), c.chosen >= 0 ? c.chosen : quindaro::kUnpickedClubRow);
        combo->showPopup();
        ExpectOpenWhole(combo);
        combo->hidePopup();
    }
}

// A list longer than the room beside its box is cut to whole rows, on
// whichever side it opens, and shows its choice or its top.
struct LongList : qt_tests::QtHostTest {};

TEST_F(LongList, IsCutToWholeRows)
{
    auto* combo = qobject_cast<QComboBox*>(widget(panel.Teams));
    ASSERT_NE(combo, nullptr);
    for (int clubs : {60, 3}) {
        host.dispatch([&] {
            panel.Teams.clear();
            for (int k = 0; k < clubs; ++k) panel.Teams.addItem("Club " + std::to_string(k));
        });
        combo->setMaxVisibleItems(clubs);  // taller than the stage
        for (int top : {10, 370, 730}) {
            for (int chosen : {-1, 0, clubs / 2, clubs - 1}) {
                SCOPED_TRACE(std::to_string(clubs) + " clubs, box at " + std::to_string(top) + ", club " +
                             std::to_string(chosen));
                host.dispatch([&] {
                    panel.Teams.move(240, top, 140, 28);
                    panel.Teams.setListIndex(chosen);
                });
                combo->showPopup();
                ExpectOpenWhole(combo);
                combo->hidePopup();
            }
        }
    }
}

// Esc and Return on the open list are the list's: Esc closes it, Return
// takes the club under the cursor; neither reaches the set-up screen, whose
// Esc asks whether to end the game.
TEST_F(ClubList, KeysOnTheOpenListStayWithTheList)
{
    auto& setup = g.careerSetup.object();
    auto* combo = qobject_cast<QComboBox*>(widget(setup.Combo1));
    ASSERT_NE(combo, nullptr);
    ASSERT_GT(combo->count(), 3);
    QWindow* window = host.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto& box = g.messageBox.object();
    bool asked = false;
    QObject user;  // answers the quit question, should it come up
    // A key as the keyboard delivers it, through the window.
    auto press = [&](Qt::Key key) {
        asked = false;
        QTimer::singleShot(0, &user, [&] {
            if (!box.isVisible()) return;
            asked = true;
            click(box.Label5);  // "Seguir jugando"
        });
        QTest::keyClick(window, key);
        QCoreApplication::processEvents();
    };

    host.dispatch([&] { setup.Combo1.setListIndex(0); });
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_FALSE(asked);
    EXPECT_EQ(setup.Combo1.listIndex(), 0);

    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_FALSE(asked);
    EXPECT_EQ(setup.Combo1.listIndex(), 2);
    EXPECT_TRUE(setup.isVisible());
    EXPECT_EQ(g.stage().activeForm(), &setup);

    // with the list shut, Esc is the screen's again
    modalsExpected = 1;
    press(Qt::Key_Escape);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(box.isVisible());
}

// Where an open list stands, for a box anywhere on the stage and a list
// that Qt first put off it.
TEST(DropDownList, StandsWhereItFitsOrOnTheLargerSide)
{
    const QRectF stage(0, 0, 1024, 768);
    constexpr platform::qt::ListRows kAnyHeight{1, 0};  // rows that fill any height
    constexpr platform::qt::ListRows kClubs{17, 2};
    const struct {
        const char* name;
        QRectF box, opened;
        platform::qt::ListRows rows;
        QRectF shown;
    } cases[] = {
        // room for 300 below and 434 above: below, to its last pixel
        {"fits below exactly", {100, 434, 200, 34}, {100, 500, 200, 300}, kAnyHeight, {100, 468, 200, 300}},
        {"fits only above", {100, 600, 200, 34}, {100, 634, 200, 500}, kAnyHeight, {100, 100, 200, 500}},
        {"fits nowhere, more room below", {100, 300, 200, 34}, {100, 334, 200, 600}, kAnyHeight, {100, 334, 200, 434}},
        {"fits nowhere, as much room either side", {100, 367, 200, 34}, {100, 401, 200, 500}, kAnyHeight,
         {100, 401, 200, 367}},
        {"fits nowhere, more room above", {100, 500, 200, 34}, {100, 534, 200, 600}, kAnyHeight, {100, 0, 200, 500}},
        {"past the right edge", {900, 100, 100, 34}, {900, 134, 200, 300}, kAnyHeight, {824, 134, 200, 300}},
        {"past the left edge", {0, 600, 100, 34}, {-40, 700, 200, 100}, kAnyHeight, {0, 634, 200, 100}},
        // cut short, the list gives up the part of a row away from its box
        {"cut below to 25 rows", {100, 300, 200, 34}, {100, 334, 200, 600}, kClubs, {100, 334, 200, 427}},
        {"cut above to 29 rows", {100, 500, 200, 34}, {100, 534, 200, 600}, kClubs, {100, 5, 200, 495}},
        {"opened on the stage with part of a row", {100, 600, 200, 34}, {100, 634, 200, 130}, kClubs,
         {100, 634, 200, 121}},
        {"opened on the stage in whole rows", {100, 300, 200, 34}, {100, 334, 200, 172}, kClubs, {100, 334, 200, 172}},
    };
    for (const auto& c : cases) {
        const QRectF shown = platform::qt::DropDownListPlace(stage, c.box, c.opened, c.rows);
        EXPECT_EQ(shown, c.shown) << c.name << ": " << shown.x() << ", " << shown.y() << ", " << shown.width()
                                  << " x " << shown.height();
    }
}

}  // namespace

// The age is chosen from its list as well as typed: a click on an age in the
// open list makes it the player's age, also when an age was chosen before.
TEST_F(ClubList, AnAgeIsChosenFromItsList)
{
    auto& setup = g.careerSetup.object();
    auto* combo = qobject_cast<QComboBox*>(widget(setup.Combo2));
    ASSERT_NE(combo, nullptr);
    host.dispatch([&] { setup.Combo2.setListIndex(2); });
    for (int row : {4, 1, 5, 0}) {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible());
        QCoreApplication::processEvents();
        const QModelIndex at = view->model()->index(row, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(setup.Combo2.text(), setup.Combo2.list(row));
        EXPECT_EQ(combo->currentText(), combo->itemText(row));
    }
}
