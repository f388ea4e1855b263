/*
 * Builds the two test screens on the Qt host and the fixture that shows them. Panel's constructor
 * wires each control's event to a handler that appends a word to `log`; Accept also plays a sound
 * and runs `onAccept`, and Clock counts `ticks` and runs `onTick`. design() places and fills every
 * control. Box is a modal whose Continue label unloads it and whose End label throws ProgramEnd.
 * QtHostTest attaches the stage, shows the window and the panel, looks up widgets, and queues
 * deferred work on `pending`, which the destructor resets.
 */
#include "qt/host_probe.h"
#include "qt/qt_fixture.h"

#include <QTest>

#include <stdexcept>

namespace qt_tests {

Panel::Panel(platform::Stage& stage, const platform::Services& services)
    : Form(stage, "Panel"), Title(*this, "Title"), Status(*this, "Status"), Accept(*this, "Accept"),
      Photo(*this, "Photo"), Names(*this, "Names"), Teams(*this, "Teams"), Player(*this, "Player"),
      Sounds(*this, "Sounds"), Left(*this, "Left"), Right(*this, "Right"), Box(*this, "Box"), Spot(*this, "Spot"),
      Clock(*this, "Clock"), Progress(*this, "Progress"), Strength(*this, "Strength"), Days(*this, "Days"),
      Flags(*this, "Flags"), Note(*this, "Note"), services_(services)
{
    Title.onClick = [this] { log.push_back("Title"); };
    // `onAccept` is checked first because a test sets it only when it needs extra work. The sound
    // path is built from the services' program directory, so the recording sound fake can see
    // which file was asked for.
    Accept.onClick = [this] {
        log.push_back("Accept");
        services_.sound.play(services_.programDir / "9.wav");
        if (onAccept) onAccept();
    };
    Photo.onMouseDown = [this](platform::MouseButton, int, int, int) { log.push_back("Photo down"); };
    Photo.onClick = [this] { log.push_back("Photo"); };
    Names.onClick = [this] { log.push_back("Names " + std::to_string(Names.listIndex())); };
    Teams.onClick = [this] { log.push_back("Teams " + Teams.text()); };
    Player.onChange = [this] { log.push_back("Player " + Player.text()); };
    Sounds.onClick = [this] { log.push_back("Sounds " + std::to_string(Sounds.value())); };
    Left.onClick = [this] { log.push_back("Left"); };
    Right.onClick = [this] { log.push_back("Right"); };
    Strength.onChange = [this] { log.push_back("Strength " + std::to_string(Strength.value())); };
    Days.onChange = [this] { log.push_back("Days " + std::to_string(Days.value())); };
    Days.onUpClick = [this] { log.push_back("Days up"); };
    // `ticks` counts every firing, even when no test has set `onTick`.
    Clock.onTimer = [this] {
        ++ticks;
        if (onTick) onTick();
    };
}

void Panel::design()
{
    move(0, 0, 1024, 768);
    setBackColor(kPanelBack);
    setKeyPreview(true);
    Title.move(20, 20, 300, 40);
    Title.setCaption("Plantilla");
    Title.setBackColor(kTitleBack);
    Title.setForeColor(platform::colors::kWhite);
    Title.setFontSize(14);
    Status.move(20, 70, 300, 24);
    Status.setCaption("listo");
    Status.setBackColor(platform::colors::kWhite);
    Accept.move(20, 110, 120, 32);
    Accept.setCaption("Aceptar");
    Photo.move(400, 20, 110, 194);
    Photo.setPicture(kPicture);
    Names.move(20, 160, 200, 120);
    for (const char* n : {"Ana", "Berta", "Carla"}) Names.addItem(n);
    Teams.move(240, 160, 140, 24);
    for (const char* t : {"Boca", "River", "Racing"}) Teams.addItem(t);
    Teams.setListIndex(0);
    Player.move(240, 200, 140, 24);
    Player.setMaxLength(12);
    Sounds.move(240, 240, 140, 24);
    Sounds.setCaption("Sonido");
    Left.move(20, 300, 100, 24);
    Left.setCaption("izquierda");
    // Both option buttons are put in group 1, and Left starts chosen, so a test can watch a click
    // on Right change the pair.
    Left.setGroup(1);
    Left.setValue(true);
    Right.move(130, 300, 100, 24);
    Right.setCaption("derecha");
    Right.setGroup(1);
    Box.move(20, 340, 300, 100);
    Box.setCaption("Datos");
    Spot.move(560, 20, 100, 100);
    Spot.setFilled(true);
    Spot.setFillColor(kShapeFill);
    Spot.setBorderWidth(0);
    Clock.setInterval(10);
    Progress.move(560, 140, 200, 20);
    Progress.setValue(40);
    Strength.move(560, 180, 200, 30);
    Strength.setValue(3);
    Days.move(780, 20, 20, 40);
    Days.setMax(5);
    Days.setValue(2);
    Flags.add("flag01.png");
    Flags.add("flag02.png");
}

Box::Box(platform::Stage& stage) : Form(stage, "Box"), Text(*this, "Text"), Continue(*this, "Continue"), End(*this, "End")
{
    Continue.onClick = [this] {
        log.push_back("continuar");
        unload();
    };
    End.onClick = [this] {
        log.push_back("fin");
        // Throwing ProgramEnd from inside the click handler ends the program from within the
        // modal's event, not by returning from it.
        throw platform::ProgramEnd{};
    };
}

void Box::design()
{
    move(300, 280, 400, 200);
    setBackColor(kBoxBack);
    Text.move(20, 20, 360, 40);
    Text.setCaption("¿Seguro?");
    Text.setTransparent(true);
    Continue.move(20, 140, 150, 30);
    Continue.setCaption("continuar");
    End.move(230, 140, 150, 30);
    End.setCaption("Fin del juego");
}

QtHostTest::QtHostTest()
{
    host.attach(stage);
    HostProbe::quietErrors(host);
    host.showWindow();
    // The panel is shown through dispatch, so showing it runs inside the host's own event
    // handling, as the game's screens do.
    host.dispatch([this] { panel.show(); });
}

QtHostTest::~QtHostTest()
{
    // The watchdog is stopped before the event loop runs below, so it cannot fire during teardown.
    // Resetting `pending` destroys the context object of every later() timer, so queued work never
    // runs in that loop.
    watchdog.stop();
    pending.reset();
    // The host's end (or the watchdog) asks the application to quit, which
    // makes every later event loop of this process return at once; running
    // the application loop once clears that request.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

QWidget* QtHostTest::widget(const platform::Control& control)
{
    QWidget* w = HostProbe::widgetFor(host, control);
    // Throwing here, with the control's full name, makes a missing widget fail the test by name
    // instead of handing back a null pointer.
    if (!w) throw std::runtime_error("no widget for " + control.fullName());
    return w;
}

QWidget* QtHostTest::widget(const platform::Form& form)
{
    QWidget* w = HostProbe::widgetFor(host, form);
    if (!w) throw std::runtime_error("no widget for " + form.name());
    return w;
}

// `pending` is the timer's context object, so work still queued when the fixture resets it is
// dropped. With ms at 0, the work runs once control returns to the event loop.
void QtHostTest::later(std::function<void()> work, int ms) { QTimer::singleShot(ms, pending.get(), std::move(work)); }

void QtHostTest::click(const platform::Control& control) { QTest::mouseClick(widget(control), Qt::LeftButton); }

}  // namespace qt_tests
