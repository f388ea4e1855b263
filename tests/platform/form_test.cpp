#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "support/test_host.h"

using namespace platform;
using testing_support::TestPlatform;

namespace {

// A small screen that counts its load and activation handlers.
class Board : public Form {
public:
    Board(Stage& s, std::string name)
        : Form(s, std::move(name)), Title(*this, "Title"), Go(*this, "Go"), Score(*this, "Score", {0, 1, 3}),
          Names(*this, "Names"), Tick(*this, "Tick")
    {
        Go.onClick = [this] {
            if (onGo) onGo();
        };
        Score.onClick = [this](int i) { clicked.push_back(i); };
        Tick.onTimer = [this] { ++ticks; };
    }
    Label Title;
    CommandButton Go;
    ControlArray<Label> Score;
    ListBox Names;
    Timer Tick;

    int loads = 0;
    int activations = 0;
    int counter = 0;  // a variable: survives unloads
    int ticks = 0;
    std::vector<int> clicked;
    std::function<void()> onGo;
    std::function<void()> onActivate;

protected:
    void design() override
    {
        Title.setCaption("Tabla");
        Score[1].setCaption("0");
        Names.addItem("uno");
    }
    void Form_Load() override { ++loads; }
    void Form_Activate() override
    {
        ++activations;
        if (onActivate) onActivate();
    }
};

struct Fixture : ::testing::Test {
    TestPlatform p;
    Stage stage{p.host};
    Screen<Board> main{stage, "main"};
    Screen<Board> box{stage, "box"};
};

}  // namespace

TEST_F(Fixture, FirstUseLoadsInDesignState)
{
    EXPECT_FALSE(main.object().isLoaded());
    EXPECT_EQ(main->Title.caption(), "Tabla");
    EXPECT_TRUE(main.object().isLoaded());
    EXPECT_EQ(main.object().loads, 1);
    EXPECT_FALSE(main.object().isVisible());

    // Touching a control of an unloaded screen loads it too.
    Board& b = box.object();
    EXPECT_EQ(b.Score[1].caption(), "0");
    EXPECT_EQ(b.loads, 1);
}

TEST_F(Fixture, UnloadResetsControlsButKeepsVariables)
{
    main->Title.setCaption("Otra");
    main->Names.addItem("dos");
    main->counter = 7;
    main->unload();
    EXPECT_FALSE(main.object().isLoaded());
    EXPECT_EQ(main.object().counter, 7);
    EXPECT_EQ(main->Title.caption(), "Tabla");
    EXPECT_EQ(main->Names.listCount(), 1);
    EXPECT_EQ(main->counter, 7);
    EXPECT_EQ(main->loads, 2);
}

TEST_F(Fixture, AProcedureMayUnloadItsOwnScreenAndGoOn)
{
    main->show();
    main->onGo = [this] {
        Board& self = main.object();
        self.unload();
        self.counter = 3;                 // variables stay usable
        self.Title.setCaption("Vuelta");  // a control loads the screen again
    };
    main->Go.click();
    EXPECT_TRUE(main.object().isLoaded());
    EXPECT_FALSE(main.object().isVisible());
    EXPECT_EQ(main.object().Title.caption(), "Vuelta");
    EXPECT_EQ(main.object().loads, 2);
}

TEST_F(Fixture, ActivationOnShowAndWhenAWindowAboveCloses)
{
    main->show();
    EXPECT_EQ(main->activations, 1);
    EXPECT_EQ(stage.activeForm(), &main.object());

    int activationsSeenByBox = -1;
    p.host.defaultResponder = [&](Form& f) {
        EXPECT_EQ(&f, &box.object());
        EXPECT_EQ(stage.activeForm(), &box.object());
        EXPECT_FALSE(stage.acceptsInput(main.object()));
        activationsSeenByBox = main->activations;
        f.unload();
    };
    box->showModal();
    EXPECT_EQ(activationsSeenByBox, 1);
    EXPECT_EQ(main->activations, 2);  // the box closed: main is active again
    EXPECT_EQ(stage.activeForm(), &main.object());

    // Showing what is already on top does not activate it again.
    main->show();
    EXPECT_EQ(main->activations, 2);
}

// Activation waits until the event that changed the top screen returns.
struct ThreeScreens : Fixture {
    Screen<Board> third{stage, "third"};
};

TEST_F(ThreeScreens, AHandlerThatHidesTwoScreensActivatesOnlyTheTopOnceAtTheEnd)
{
    main->show();
    box->show();
    third->show();
    const int mainBefore = main->activations;
    const int boxBefore = box->activations;
    third->onGo = [&] {
        third->hide();
        EXPECT_EQ(box->activations, boxBefore);  // not inside the handler
        box->hide();
        EXPECT_EQ(stage.activeForm(), &third.object());
    };
    third->Go.click();
    EXPECT_EQ(box->activations, boxBefore);  // never on top once the event returned
    EXPECT_EQ(main->activations, mainBefore + 1);
    EXPECT_EQ(stage.activeForm(), &main.object());
}

TEST_F(ThreeScreens, AnActivationThatShowsAnotherScreenActivatesThatOneNext)
{
    main->show();
    box->show();
    main->onActivate = [&] { third->show(); };
    box->onGo = [&] { box->hide(); };
    box->Go.click();
    EXPECT_EQ(main->activations, 2);
    EXPECT_EQ(third->activations, 1);
    EXPECT_EQ(stage.activeForm(), &third.object());
}

TEST_F(Fixture, AClickReachesOnlyWhatNoScreenAboveCovers)
{
    int goes = 0;
    main->onGo = [&] { ++goes; };
    main->move(0, 0, 1024, 768);
    main->Go.move(10, 10, 80, 30);
    main->show();
    box->move(0, 0, 200, 200);
    box->show();
    main->Go.click();  // under the smaller screen
    EXPECT_EQ(goes, 0);
    main->Go.move(300, 10, 80, 30);
    main->Go.click();  // beside it
    EXPECT_EQ(goes, 1);
    // Part of a control may lie under a screen: a press there is refused,
    // the free part takes it.
    int downs = 0;
    main->Go.onMouseDown = [&](MouseButton, int, int, int) { ++downs; };
    main->Go.move(150, 10, 200, 30);
    main->Go.mouseDown(MouseButton::Left, 0, 10, 5);   // at 160: covered
    main->Go.mouseDown(MouseButton::Left, 0, 100, 5);  // at 250: free
    EXPECT_EQ(downs, 1);
}

TEST_F(Fixture, AModelessScreenShownUnderAModalBoxStaysBelowIt)
{
    Screen<Board> other{stage, "other"};
    main->show();
    p.host.defaultResponder = [&](Form& f) {
        other->show();
        EXPECT_EQ(stage.zOrder().back(), &box.object());
        EXPECT_EQ(stage.activeForm(), &box.object());
        other->Go.click();  // no input until the box closes
        f.unload();
    };
    int goes = 0;
    other->onGo = [&] { ++goes; };
    box->showModal();
    EXPECT_EQ(goes, 0);
    EXPECT_EQ(stage.activeForm(), &other.object());
    other->Go.click();
    EXPECT_EQ(goes, 1);
}

TEST_F(Fixture, AGameErrorInsideAnEventLeavesTheStageUsable)
{
    main->show();
    box->show();
    box->onGo = [&] {
        box->hide();
        throw GameError("falla");
    };
    EXPECT_THROW(box->Go.click(), GameError);
    // The next event settles normally.
    main->Go.click();
    EXPECT_EQ(stage.activeForm(), &main.object());
    EXPECT_FALSE(stage.inEvent());
}

TEST_F(Fixture, ModalScreenBlocksInputBeneath)
{
    main->show();
    p.host.defaultResponder = [&](Form& f) {
        main->Go.click();  // ignored: the box is modal
        main->Score[0].click();
        f.hide();
    };
    int goes = 0;
    main->onGo = [&] { ++goes; };
    box->showModal();
    EXPECT_EQ(goes, 0);
    EXPECT_TRUE(main->clicked.empty());
    main->Score[3].click();
    EXPECT_EQ(main->clicked, std::vector<int>{3});
}

TEST_F(Fixture, ModalScreenLeftOpenIsAFault)
{
    p.host.defaultResponder = [](Form&) {};
    EXPECT_THROW(box->showModal(), std::logic_error);
}

TEST_F(Fixture, HiddenOrDisabledControlsTakeNoClicks)
{
    main->show();
    int goes = 0;
    main->onGo = [&] { ++goes; };
    main->Go.hide();
    main->Go.click();
    main->Go.show();
    main->Go.setEnabled(false);
    main->Go.click();
    EXPECT_EQ(goes, 0);
    main->Go.setEnabled(true);
    main->Go.click();
    EXPECT_EQ(goes, 1);
}

// What takes a click: a control's own handlers, or its array's; the
// elements of an array without handlers take none.
TEST_F(Fixture, TakesClicksWhenAHandlerRunsGameCode)
{
    Board& b = main.object();
    EXPECT_TRUE(b.Go.takesClicks());
    EXPECT_FALSE(b.Title.takesClicks());
    b.Title.onMouseDown = [](MouseButton, int, int, int) {};
    EXPECT_TRUE(b.Title.takesClicks());
    EXPECT_TRUE(b.Score[3].takesClicks());
    b.Score.onClick = nullptr;
    EXPECT_FALSE(b.Score[3].takesClicks());
    b.Score.onMouseUp = [](int, MouseButton, int, int, int) {};
    EXPECT_TRUE(b.Score[0].takesClicks());
}

TEST_F(Fixture, BadIndexesRaiseGameError)
{
    EXPECT_THROW(main->Score[2], GameError);  // a gap
    EXPECT_THROW(main->Score[4], GameError);
    EXPECT_THROW(main->Score[-1], GameError);
    EXPECT_THROW(main->Names.list(1), GameError);
    EXPECT_THROW(main->Names.setListIndex(5), GameError);
    try {
        main->Score[9].setCaption("x");
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Índice fuera de rango: main.Score(9)");
    }
    try {
        main->Names.list(1);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Índice fuera de rango: main.Names.List(1); la lista tiene 1 entrada.");
    }
}

TEST_F(Fixture, ListIndexChangeRunsClickButNotInDesign)
{
    int clicks = 0;
    main->Names.onClick = [&] { ++clicks; };
    main->Names.addItem("dos");
    main->Names.setListIndex(1);
    main->Names.setListIndex(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Fixture, TimersTickInOrderOnlyWhileLoadedAndEnabled)
{
    main->Tick.setInterval(100);
    box->Tick.setInterval(250);
    p.clock.advance(0.55);
    EXPECT_EQ(main->ticks, 5);
    EXPECT_EQ(box->ticks, 2);

    box->Tick.setTimerEnabled(false);
    main->unload();
    p.clock.advance(1.0);
    EXPECT_EQ(main.object().ticks, 5);
    EXPECT_EQ(box->ticks, 2);
}

TEST_F(Fixture, TimerTicksInsideAModalBox)
{
    main->show();
    main->Tick.setInterval(10);
    p.host.defaultResponder = [&](Form& f) {
        p.clock.advance(0.1);
        f.unload();
    };
    box->showModal();
    EXPECT_EQ(main->ticks, 10);
}

TEST_F(Fixture, DirtyMarksOnlyForRealChanges)
{
    main->Title.setCaption("Tabla");
    main.object().takeDirty();
    main->Title.setCaption("Tabla");
    EXPECT_TRUE(main.object().takeDirty().empty());
    main->Title.setCaption("Nueva");
    main->Title.setCaption("Otra");
    const auto dirty = main.object().takeDirty();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty.front(), &main->Title);
}

TEST_F(Fixture, LabelChangeCallback)
{
    std::vector<std::string> seen;
    main->Title.onChange = [&] { seen.push_back(main->Title.caption()); };
    main->Title.setCaption("Casado");
    main->Title.setCaption("Casado");
    main->unload();
    main->Title.caption();  // the design caption comes without a callback
    EXPECT_EQ(seen, std::vector<std::string>{"Casado"});
}

// An amount is shown with its thousands points, the caption kept as the
// number; a reloaded screen shows its captions plain again.
TEST_F(Fixture, ALabelShowsAnAmountWithItsThousandsPoints)
{
    Label& l = main->Title;
    l.setCaption("1500");
    EXPECT_EQ(l.shownText(), "1500");
    l.setShowsAmount(true);
    EXPECT_EQ(l.caption(), "1500");
    EXPECT_EQ(l.shownText(), "1.500");
    main->unload();
    l.setCaption("1500");
    EXPECT_EQ(l.shownText(), "1500") << "a reloaded screen keeps only what its design says";
}

TEST(Random, RandomizeNeverRepeatsTheSequence)
{
    TestPlatform p;
    SystemRandom a(p.clock, 1);
    SystemRandom b(p.clock, 1);
    // The same clock reading stirred into the same state twice gives two
    // different draws: the clock is mixed in, never used as the seed.
    a.randomize();
    const double first = a.next();
    a.randomize();
    const double second = a.next();
    EXPECT_NE(first, second);
    b.randomize();
    EXPECT_EQ(b.next(), first);
    for (int i = 0; i < 1000; ++i) {
        const double v = a.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

namespace {

// Only a hold beneath a modal box ends when the box opens: not one released
// before, not one on the box itself. Each ended hold is told once.
TEST_F(Fixture, AModalBoxEndsOnlyTheHoldBeneathIt)
{
    std::vector<std::string> lost;
    main->Score.onPressLost = [&](int i) { lost.push_back("main " + std::to_string(i)); };
    box->Go.onPressLost = [&] { lost.push_back("box"); };
    main->show();
    std::function<void(Form&)> inBox;
    p.host.defaultResponder = [&](Form& f) {
        if (inBox) inBox(f);
        f.unload();
    };

    main->Score[3].mouseDown(MouseButton::Left, 0, 1, 1);
    main->Score[3].mouseUp(MouseButton::Left, 0, 1, 1);
    box->showModal();  // released before the box: nothing to end
    EXPECT_TRUE(lost.empty());

    main->Score[1].mouseDown(MouseButton::Left, 0, 1, 1);
    inBox = [&](Form&) { box->Go.mouseDown(MouseButton::Left, 0, 1, 1); };
    box->showModal();
    EXPECT_EQ(lost, std::vector<std::string>{"main 1"});

    // The box's own press, held as the box comes up again: it stays.
    inBox = nullptr;
    box->showModal();
    EXPECT_EQ(lost, std::vector<std::string>{"main 1"});
}

}  // namespace
