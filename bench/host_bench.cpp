// The match clock ticks every 10 ms, so a tick that changes nothing and the
// synchronisation after it must cost microseconds.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>

#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_host.h"
#include "platform/text.h"

namespace {

// Ten boards are built and shown on the one stage; the benchmarks touch only the last of them,
// through top().
constexpr int kScreens = 10;
constexpr int kLabels = 54;

// A busy screen: 54 labels, three pictures, a button, a list and a timer.
class Board : public platform::Form {
public:
    Board(platform::Stage& stage, std::string name)
        : Form(stage, std::move(name)), Label1(*this, "Label1", kLabels), Image1(*this, "Image1", 3),
          Command1(*this, "Command1"), List1(*this, "List1"), Timer1(*this, "Timer1")
    {
    }
    platform::ControlArray<platform::Label> Label1;
    platform::ControlArray<platform::Image> Image1;
    platform::CommandButton Command1;
    platform::ListBox List1;
    platform::Timer Timer1;

protected:
    void design() override
    {
        Label1.forEach([](int i, platform::Label& l) {
            // Six labels to a row, nine rows of 40 pixels: label 53 sits in column 5 and row 8, at
            // x 820 and y 340, so the last row ends at 370, above the pictures at 400.
            l.move(20 + (i % 6) * 160, 20 + (i / 6) * 40, 150, 30);
            l.setCaption("Jugador " + platform::numText(i));
            l.setBackColor(platform::colors::kWhite);
        });
        Image1.forEach([](int i, platform::Image& im) {
            im.move(20 + i * 120, 400, 110, 194);
            im.setPicture("form17_1.png");
        });
        Command1.move(20, 620, 120, 32);
        Command1.setCaption("Continuar");
        List1.move(400, 620, 200, 120);
        for (int i = 0; i < 8; ++i) List1.addItem("Equipo " + platform::numText(i));
        // Ten milliseconds, as the match clock; the benchmarks call tick() themselves and never
        // wait on it.
        Timer1.setInterval(10);
    }
};

struct Rig {
    Rig()
    {
        // The host is attached and its window shown before any board exists, and the boards are
        // shown inside a dispatch, as an event would show them.
        host.attach(stage);
        host.showWindow();
        for (int i = 0; i < kScreens; ++i) boards.push_back(std::make_unique<Board>(stage, "Form" + std::to_string(i)));
        host.dispatch([this] {
            for (auto& b : boards) b->show();
        });
        // The Qt events the showing queued run here, so the first benchmark does not pay for them.
        QCoreApplication::processEvents();
    }
    // The host is declared before the stage, which takes it, so it is built first; the boards,
    // declared last, are destroyed before both.
    platform::qt::QtHost host{QUINDARO_ASSETS_DIR};
    platform::Stage stage{host};
    std::vector<std::unique_ptr<Board>> boards;
    Board& top() { return *boards.back(); }
};

// Set by main only while its Rig lives; every benchmark dereferences it unchecked.
Rig* rig = nullptr;

// The tick's handler reads the screen and changes nothing.
void BM_ModelTickIdle(benchmark::State& state)
{
    Board& b = rig->top();
    b.Timer1.onTimer = [&b] { benchmark::DoNotOptimize(b.Label1[5].caption() == "Jugador 90"); };
    for (auto _ : state) b.Timer1.tick();
    // The handler holds references to this function's locals, so it is cleared before they end;
    // the next benchmark finds the shared board with no handler.
    b.Timer1.onTimer = nullptr;
}
BENCHMARK(BM_ModelTickIdle);

// The handler changes one label, which the host then takes as dirty.
void BM_ModelTickOneLabel(benchmark::State& state)
{
    Board& b = rig->top();
    int minute = 0;
    // The caption cycles 1 to 89 then 0, so consecutive ticks always differ: 89 is followed by 0,
    // never by itself.
    b.Timer1.onTimer = [&] { b.Label1[5].setCaption(platform::numText(++minute % 90)); };
    for (auto _ : state) {
        b.Timer1.tick();
        // The dirty state is taken inside the timed loop, so collecting it counts in each round.
        benchmark::DoNotOptimize(b.takeDirty());
    }
    b.Timer1.onTimer = nullptr;
}
BENCHMARK(BM_ModelTickOneLabel);

void BM_HostSyncIdle(benchmark::State& state)
{
    for (auto _ : state) rig->host.sync();
}
BENCHMARK(BM_HostSyncIdle);

void BM_HostSyncOneLabel(benchmark::State& state)
{
    platform::Label& label = rig->top().Label1[5];
    int minute = 0;
    for (auto _ : state) {
        label.setCaption(platform::numText(++minute % 90));
        rig->host.sync();
    }
    // The Qt events the syncs queued are run after the loop, outside the timing.
    QCoreApplication::processEvents();
}
BENCHMARK(BM_HostSyncOneLabel);

// The whole event as the host runs it: dispatch, tick, synchronisation.
void BM_HostTickIdle(benchmark::State& state)
{
    Board& b = rig->top();
    b.Timer1.onTimer = [&b] { benchmark::DoNotOptimize(b.Label1[5].caption() == "Jugador 90"); };
    for (auto _ : state) rig->host.dispatch([&b] { b.Timer1.tick(); });
    b.Timer1.onTimer = nullptr;
}
BENCHMARK(BM_HostTickIdle);

void BM_HostTickOneLabel(benchmark::State& state)
{
    Board& b = rig->top();
    int minute = 0;
    b.Timer1.onTimer = [&] { b.Label1[5].setCaption(platform::numText(++minute % 90)); };
    for (auto _ : state) rig->host.dispatch([&b] { b.Timer1.tick(); });
    b.Timer1.onTimer = nullptr;
    QCoreApplication::processEvents();
}
BENCHMARK(BM_HostTickOneLabel);

}  // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication exists, so runs without a display still work unless the caller
    // chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The benchmark library takes its own flags out of argv before Qt reads it; any left over end
    // the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    QFont::insertSubstitution("Arial", "Liberation Sans");
    {
        // The Rig lives in its own block, so its Qt objects go before the application does, and
        // the pointer is cleared before it does.
        Rig r;
        rig = &r;
        benchmark::RunSpecifiedBenchmarks();
        rig = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
