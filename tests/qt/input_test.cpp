// The user's clicks, typing and keys reach the screen model.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt/qt_fixture.h"
#include "qt/stage_mouse.h"

using Log = std::vector<std::string>;

namespace qt_tests {
namespace {

// Types text key by key, accents included (QTest's own typing knows ASCII only).
void type(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

TEST_F(QtHostTest, ClicksOnLabelPictureAndButtonReachTheirHandlers)
{
    struct Case {
        const platform::Control* control;
        Log expected;
    };
    const Case cases[] = {
        {&panel.Title, {"Title"}},
        {&panel.Photo, {"Photo down", "Photo"}},
        {&panel.Accept, {"Accept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        panel.log.clear();
        click(*c.control);
        EXPECT_EQ(panel.log, c.expected);
    }
    EXPECT_EQ(sound.played, Log{"9.wav"});
    EXPECT_FALSE(host.ended());
}

// A wrapping button shows a long caption on several lines inside its frame,
// and the lines let the click through to the button.
TEST_F(QtHostTest, AWrappingButtonShowsALongCaptionOnLinesAndTakesTheClick)
{
    const std::string caption = "Una respuesta larga que no cabe en una sola línea del botón";
    host.dispatch([this, &caption] {
        panel.Accept.move(20, 110, 220, 46);
        panel.Accept.setCaption(caption);
        panel.Accept.setWordWrap(true);
    });
    auto* button = static_cast<platform::qt::ButtonWidget*>(widget(panel.Accept));
    ASSERT_NE(button, nullptr);
    // The wrapped caption is the button's one label.
    auto* lines = button->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_TRUE(lines->isVisible());
    EXPECT_EQ(lines->text().toStdString(), caption);
    EXPECT_TRUE(button->geometry().contains(lines->geometry().translated(button->pos())));
    const int needed = lines->heightForWidth(lines->width());
    EXPECT_LE(needed, lines->height());
    EXPECT_GT(needed, lines->fontMetrics().lineSpacing());  // more than one line
    EXPECT_EQ(lines->font().pixelSize(), button->font().pixelSize());

    // Clicked where the user sees the lines, through the window's view.
    QGraphicsProxyWidget* proxy = HostProbe::stageWidget(host)->graphicsProxyWidget();
    QGraphicsView* view = proxy->scene()->views().first();
    const QPoint onStage = button->mapTo(HostProbe::stageWidget(host), button->rect().center());
    panel.log.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(proxy->mapToScene(QPointF(onStage))));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.log, Log{"Accept"});

    // Back on one line, and a fresh load forgets the wrapping.
    host.dispatch([this] { panel.Accept.setWordWrap(false); });
    EXPECT_EQ(button->text().toStdString(), caption);
    EXPECT_FALSE(lines->isVisible());
    host.dispatch([this] {
        panel.Accept.setWordWrap(true);
        panel.unload();
        panel.show();
    });
    EXPECT_FALSE(panel.Accept.wordWrap());
    EXPECT_EQ(button->text().toStdString(), "Aceptar");
}

TEST_F(QtHostTest, TypingInTheTextBoxIsCutToItsLength)
{
    auto* edit = qobject_cast<QLineEdit*>(widget(panel.Player));
    ASSERT_NE(edit, nullptr);
    type(edit, "Ana");
    EXPECT_EQ(panel.Player.text(), "Ana");
    EXPECT_EQ(panel.log, (Log{"Player A", "Player An", "Player Ana"}));

    type(edit, " Sofía Núñez");  // 15 characters in all, 12 allowed
    EXPECT_EQ(panel.Player.text(), "Ana Sofía Nú");
    EXPECT_EQ(edit->text().toStdString(), "Ana Sofía Nú");
    EXPECT_EQ(panel.log.back(), "Player Ana Sofía Nú");
}

TEST_F(QtHostTest, ANameFieldRefusesWhatTheGamesFilesCannotHold)
{
    host.dispatch([&] { panel.Player.setFileCharsOnly(true); });
    auto* edit = qobject_cast<QLineEdit*>(widget(panel.Player));
    ASSERT_NE(edit, nullptr);
    type(edit, "Zoë 李Œ€");
    EXPECT_EQ(panel.Player.text(), "Zoë Œ€");
    EXPECT_EQ(edit->text().toStdString(), "Zoë Œ€");  // the refused sign is not shown either
    type(edit, "x");
    EXPECT_EQ(edit->text().toStdString(), "Zoë Œ€x");
}

TEST_F(QtHostTest, SliderAndUpDownChangeTheirValues)
{
    auto* slider = qobject_cast<QSlider*>(widget(panel.Strength));
    ASSERT_NE(slider, nullptr);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(panel.Strength.value(), 5);
    EXPECT_EQ(panel.log, (Log{"Strength 4", "Strength 5"}));

    const auto arrows = widget(panel.Days)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
    QToolButton* down = up == arrows[0] ? arrows[1] : arrows[0];
    panel.log.clear();
    for (int i = 0; i < 4; ++i) QTest::mouseClick(up, Qt::LeftButton);  // 2 up to the top, 5
    EXPECT_EQ(panel.Days.value(), 5);
    EXPECT_EQ(panel.log, (Log{"Days 3", "Days up", "Days 4", "Days up", "Days 5", "Days up", "Days up"}));
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(panel.Days.value(), 4);
}

TEST_F(QtHostTest, CheckOptionListAndComboChoicesReachTheModel)
{
    // Click on the box itself, left of the caption.
    QWidget* check = widget(panel.Sounds);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_EQ(panel.Sounds.value(), 1);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_EQ(panel.Sounds.value(), 0);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(check)->isChecked());

    // The model keeps the group: choosing one option clears the other's widget.
    QWidget* right = widget(panel.Right);
    QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(6, right->height() / 2));
    EXPECT_TRUE(panel.Right.value());
    EXPECT_FALSE(panel.Left.value());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(widget(panel.Left))->isChecked());

    auto* names = qobject_cast<QListWidget*>(widget(panel.Names));
    ASSERT_NE(names, nullptr);
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(1)).center());
    EXPECT_EQ(panel.Names.listIndex(), 1);

    auto* teams = qobject_cast<QComboBox*>(widget(panel.Teams));
    ASSERT_NE(teams, nullptr);
    QTest::keyClick(teams, Qt::Key_Down);
    EXPECT_EQ(panel.Teams.listIndex(), 1);
    EXPECT_EQ(panel.Teams.text(), "River");

    EXPECT_EQ(panel.log, (Log{"Sounds 1", "Sounds 0", "Right", "Names 1", "Teams River"}));
}

// A double-click as the window system delivers it (press, release, the
// second press as a double-click, release): on one control it counts as two
// clicks; where the first click opened a screen, or put another control of
// the same screen in the pressed one's place, the second press reaches
// nothing there.
TEST_F(QtHostTest, ADoubleClickPressesOnlyTheControlThatTookItsFirstPress)
{
    enum class FirstClick { DoesNothingMore, OpensTheBox, PutsTheTitleInItsPlace };
    struct Case {
        const platform::Control* control;
        FirstClick firstClick;
        Log expected;
    };
    const Case cases[] = {
        {&panel.Accept, FirstClick::DoesNothingMore, {"Accept", "Accept"}},
        {&panel.Title, FirstClick::DoesNothingMore, {"Title", "Title"}},
        {&panel.Photo, FirstClick::DoesNothingMore, {"Photo down", "Photo", "Photo"}},
        {&panel.Accept, FirstClick::OpensTheBox, {"Accept"}},
        {&panel.Accept, FirstClick::PutsTheTitleInItsPlace, {"Accept"}},
    };
    QWindow* window = host.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    box.Continue.onDblClick = [&] { box.log.push_back("doble"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        const QPoint at = stageCentre(*c.control);
        panel.log.clear();
        box.log.clear();
        panel.onAccept = nullptr;
        if (c.firstClick == FirstClick::OpensTheBox) {
            // The box opens with its "Continuar" right under the pointer.
            panel.onAccept = [&] {
                box.show();
                box.move(at.x() - 40, at.y() - 25, 400, 200);
                box.Continue.move(20, 10, 150, 30);
            };
        } else if (c.firstClick == FirstClick::PutsTheTitleInItsPlace) {
            panel.onAccept = [&] {
                const platform::CommandButton& a = panel.Accept;
                panel.Title.move(a.left(), a.top(), a.width(), a.height());
                panel.Accept.hide();
            };
        }
        QTest::mouseDClick(window, Qt::LeftButton, {}, onView(host, at));
        QCoreApplication::processEvents();
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        EXPECT_EQ(panel.log, c.expected);
        if (c.firstClick == FirstClick::OpensTheBox) {
            EXPECT_EQ(stage.controlAt(at.x(), at.y()), &box.Continue);
            EXPECT_TRUE(box.log.empty());
            EXPECT_TRUE(box.isVisible());
            host.dispatch([&] { box.unload(); });
        } else if (c.firstClick == FirstClick::PutsTheTitleInItsPlace) {
            EXPECT_EQ(stage.controlAt(at.x(), at.y()), &panel.Title);
            host.dispatch([&] {
                panel.unload();
                panel.show();
            });
        }
    }
}

TEST_F(QtHostTest, KeysReachTheActiveScreenOnceAndF11TogglesFullScreen)
{
    // Keys come in through the window, as the user's keyboard delivers them.
    QWindow* window = host.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    widget(panel.Player)->setFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(panel.log, (Log{"key 27", "key 13"}));

    ASSERT_FALSE(HostProbe::fullScreen(host));
    QTest::keyClick(window, Qt::Key_F11);
    EXPECT_TRUE(HostProbe::fullScreen(host));
    QTest::keyClick(window, Qt::Key_F11);
    EXPECT_FALSE(HostProbe::fullScreen(host));
}

}  // namespace
}  // namespace qt_tests
