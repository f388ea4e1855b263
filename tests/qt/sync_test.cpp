// After each event the host brings only the changed controls up to date;
// a game error ends it cleanly.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>

#include "qt/host_probe.h"
#include "qt/qt_fixture.h"

using Log = std::vector<std::string>;

namespace qt_tests {
namespace {

QString labelText(QWidget* w) { return static_cast<QLabel*>(w)->text(); }

TEST_F(QtHostTest, OnlyChangedControlsAreSynchronised)
{
    // A widget the host has no reason to touch keeps whatever it shows.
    static_cast<QLabel*>(widget(panel.Status))->setText("a mano");

    host.dispatch([this] {
        panel.Title.setCaption("Titulares");
        panel.Accept.hide();
    });
    EXPECT_EQ(labelText(widget(panel.Title)), "Titulares");
    EXPECT_FALSE(widget(panel.Accept)->isVisible());
    EXPECT_EQ(labelText(widget(panel.Status)), "a mano");
    EXPECT_FALSE(panel.Title.dirty());
    EXPECT_TRUE(panel.takeDirty().empty());

    // The screen's own look follows too.
    host.dispatch([this] { panel.move(10, 20, 800, 600); });
    EXPECT_EQ(widget(panel)->geometry(), QRect(10, 20, 800, 600));
}

TEST_F(QtHostTest, ReloadShowsTheDesignStateAgain)
{
    QWidget* title = widget(panel.Title);
    static_cast<QLabel*>(widget(panel.Status))->setText("a mano");
    host.dispatch([this] {
        panel.Title.setCaption("Titulares");
        panel.Player.setText("Ana");
        panel.Note.setCaption("nota");
    });

    host.dispatch([this] { panel.unload(); });
    EXPECT_FALSE(widget(panel)->isVisible());
    host.dispatch([this] { panel.show(); });

    EXPECT_TRUE(widget(panel)->isVisible());
    EXPECT_EQ(widget(panel.Title), title);  // the same widgets, drawn afresh
    EXPECT_EQ(labelText(title), "Plantilla");
    EXPECT_EQ(labelText(widget(panel.Status)), "listo");
    // Also what design() leaves at its defaults.
    EXPECT_EQ(static_cast<QLineEdit*>(widget(panel.Player))->text(), "");
    EXPECT_EQ(labelText(widget(panel.Note)), "");
    EXPECT_TRUE(panel.takeDirty().empty());
}

// Where the game's fault happens: a click, a timer tick, or a tick while a
// modal box is up (the box's caller must not go on).
enum class Source { Click, Tick, InsideModal };
std::string Named(Source source)
{
    switch (source) {
    case Source::Click: return "Click";
    case Source::Tick: return "Tick";
    case Source::InsideModal: return "InsideModal";
    }
    return "";
}
void PrintTo(Source source, std::ostream* out) { *out << Named(source); }

struct GameErrorTest : QtHostTest, ::testing::WithParamInterface<Source> {
    void fault() { (void)panel.Names.list(7); }
};

TEST_P(GameErrorTest, EndsTheHostCleanly)
{
    switch (GetParam()) {
    case Source::Click:
        panel.onAccept = [this] { fault(); };
        click(panel.Accept);
        break;
    case Source::Tick:
        panel.onTick = [this] { fault(); };
        EXPECT_TRUE(QTest::qWaitFor([this] { return host.ended(); }, 30000));
        break;
    case Source::InsideModal:
        panel.onAccept = [this] {
            panel.onTick = [this] {
                if (box.isVisible()) fault();
            };
            box.showModal();
            panel.log.push_back("después");
        };
        click(panel.Accept);
        break;
    }

    EXPECT_TRUE(host.ended());
    EXPECT_TRUE(stage.ending());
    EXPECT_EQ(HostProbe::lastError(host), "Índice fuera de rango: Panel.Names.List(7); la lista tiene 3 entradas.");
    EXPECT_FALSE(host.window()->isVisible());
    EXPECT_EQ(std::count(panel.log.begin(), panel.log.end(), "después"), 0);

    // Nothing runs any more.
    const int ticks = panel.ticks;
    QTest::qWait(50);
    click(panel.Title);
    EXPECT_EQ(panel.ticks, ticks);
    EXPECT_EQ(std::count(panel.log.begin(), panel.log.end(), "Title"), 0);
}

class TwoClocks : public platform::Form {
public:
    TwoClocks(platform::Stage& s, std::vector<std::string>& log) : Form(s, "clocks"), A(*this, "A"), B(*this, "B")
    {
        A.onTimer = [&log] { log.push_back("A"); };
        B.onTimer = [&log] { log.push_back("B"); };
    }
    platform::Timer A, B;
};

TEST_F(QtHostTest, TimersDueTogetherFireInTheOrderTheyWereStarted)
{
    std::vector<std::string> log;
    TwoClocks clocks(stage, log);
    host.dispatch([&] {
        clocks.B.setInterval(20);
        clocks.A.setInterval(20);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= 6; }, 30000));
    host.dispatch([&] { clocks.unload(); });
    log.resize(6);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "B", "A", "B", "A"}));
}

TEST_F(QtHostTest, AGameErrorShowsOneMessageWhileNoTimerTicks)
{
    int messages = 0;
    int ticksDuringMessage = -1;
    HostProbe::showErrorWith(host, [&](const std::string&) {
        ++messages;
        const int before = panel.ticks;
        QTest::qWait(300);  // the user reads the message; a 10 ms timer would tick 30 times
        ticksDuringMessage = panel.ticks - before;
    });
    panel.onTick = [this] { (void)panel.Names.list(7); };
    EXPECT_TRUE(QTest::qWaitFor([this] { return host.ended(); }, 30000));
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(ticksDuringMessage, 0);
    // A second fault after the end shows nothing more.
    host.fail("otra");
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(HostProbe::lastError(host), "Índice fuera de rango: Panel.Names.List(7); la lista tiene 3 entradas.");
}

INSTANTIATE_TEST_SUITE_P(Sources, GameErrorTest, ::testing::Values(Source::Click, Source::Tick, Source::InsideModal),
                         [](const auto& info) { return Named(info.param); });

}  // namespace
}  // namespace qt_tests
