// What is drawn above what, and what a press reaches, on the test host.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "support/pointer.h"
#include "support/test_host.h"

using namespace platform;
using testing_support::Pointer;
using testing_support::TestPlatform;

namespace {

// A frame holding a frame, with controls inside, across the edge and
// outside; several are registered before the frame that holds them.
class Wall : public Form {
public:
    explicit Wall(Stage& s)
        : Form(s, "Wall"), Across(*this, "Across"), Inside(*this, "Inside"), Deep(*this, "Deep"),
          Under(*this, "Under"), Go(*this, "Go"), Outer(*this, "Outer"), Inner(*this, "Inner"), Spot(*this, "Spot")
    {
        for (Control* c : {static_cast<Control*>(&Across), static_cast<Control*>(&Inside),
                           static_cast<Control*>(&Deep), static_cast<Control*>(&Under), static_cast<Control*>(&Go)}) {
            c->onMouseDown = [this, c](MouseButton, int, int, int) { log.push_back(c->name()); };
        }
    }
    Label Across;  // over the outer frame's left edge
    Image Inside;  // inside the outer frame
    Label Deep;    // inside the inner frame
    Label Under;   // beneath the shape
    CommandButton Go;
    Frame Outer, Inner;
    Shape Spot;
    std::vector<std::string> log;

protected:
    void design() override
    {
        Across.move(10, 50, 100, 20);
        Inside.move(200, 60, 80, 20);
        Deep.move(320, 120, 60, 20);
        Under.move(600, 200, 100, 100);
        Go.move(600, 40, 80, 30);
        Outer.move(100, 40, 400, 300);
        Inner.move(300, 100, 150, 150);
        Spot.move(600, 200, 50, 50);
        Spot.setFilled(true);
    }
};

// Two frames of one rectangle with a button registered between them, over
// their left edge.
class Twins : public Form {
public:
    explicit Twins(Stage& s) : Form(s, "Twins"), First(*this, "First"), Across(*this, "Across"), Second(*this, "Second")
    {
    }
    Frame First;
    CommandButton Across;
    Frame Second;

protected:
    void design() override
    {
        First.move(100, 100, 200, 200);
        Across.move(50, 150, 100, 30);
        Second.move(100, 100, 200, 200);
    }
};

// Two buttons in one place, the second hidden: a click on the first can
// swap them.
class Swap : public Form {
public:
    explicit Swap(Stage& s) : Form(s, "Swap"), First(*this, "First"), Second(*this, "Second")
    {
        for (CommandButton* b : {&First, &Second}) {
            b->onClick = [this, b] {
                log.push_back(b->name());
                if (b == &First && swaps) {
                    First.hide();
                    Second.show();
                }
            };
            b->onDblClick = [this, b] { log.push_back(b->name() + " doble"); };
        }
    }
    CommandButton First, Second;
    bool swaps = false;
    std::vector<std::string> log;

protected:
    void design() override
    {
        First.move(100, 100, 120, 30);
        Second.move(100, 100, 120, 30);
        Second.hide();
    }
};

// A small screen with nothing on it.
class Note : public Form {
public:
    explicit Note(Stage& s) : Form(s, "Note") {}

protected:
    void design() override { move(560, 0, 40, 60); }
};

struct Stacking : ::testing::Test {
    Stacking() { wall->show(); }
    TestPlatform p;
    Stage stage{p.host};
    Screen<Wall> wall{stage};
    Pointer pointer{stage};
};

}  // namespace

TEST_F(Stacking, AFramesContentsLieJustAboveItAndNestedFramesInOrder)
{
    Wall& w = *wall;
    const std::vector<Control*> expected{&w.Across, &w.Under, &w.Spot, &w.Go, &w.Outer, &w.Inside, &w.Inner, &w.Deep};
    EXPECT_EQ(w.stackingOrder(), expected);

    // Moved inside the outer frame, a label rises above it; moved out again,
    // it returns beneath the windowed kinds.
    w.Across.setLeft(110);
    const std::vector<Control*> moved{&w.Under, &w.Spot, &w.Go, &w.Outer, &w.Across, &w.Inside, &w.Inner, &w.Deep};
    EXPECT_EQ(w.stackingOrder(), moved);
    w.Across.setLeft(10);
    EXPECT_EQ(w.stackingOrder(), expected);

    // A picture flush with the frame's edges still lies in it.
    w.Inside.move(420, 320, 80, 20);
    EXPECT_EQ(w.stackingOrder(), expected);
    w.Inside.move(100, 40, 80, 20);
    EXPECT_EQ(w.stackingOrder(), expected);

    // Of two frames of one rectangle, the later holds what lies in both.
    w.Inner.move(100, 40, 400, 300);
    const std::vector<Control*> twins{&w.Across, &w.Under, &w.Spot, &w.Go, &w.Outer, &w.Inner, &w.Inside, &w.Deep};
    EXPECT_EQ(w.stackingOrder(), twins);
}

TEST_F(Stacking, APressReachesWhatIsDrawnOnTopThere)
{
    Wall& w = *wall;
    const struct {
        const char* where;
        int x, y;
        Control* hit;
        std::vector<std::string> log;
    } cases[] = {
        {"the label outside the frame", 50, 55, &w.Across, {"Across"}},
        {"the label where the frame covers it", 105, 55, &w.Outer, {}},
        {"a picture inside the frame", 210, 65, &w.Inside, {"Inside"}},
        {"a label inside the inner frame", 330, 125, &w.Deep, {"Deep"}},
        {"the inner frame's free area", 310, 240, &w.Inner, {}},
        {"a filled shape over a label", 610, 210, &w.Spot, {}},
        {"the label beside the shape", 680, 280, &w.Under, {"Under"}},
        {"a button", 610, 50, &w.Go, {"Go"}},
        {"the screen's ground", 900, 700, nullptr, {}},
    };
    for (const auto& c : cases) {
        w.log.clear();
        EXPECT_EQ(pointer.press(c.x, c.y), c.hit) << c.where;
        pointer.release(c.x, c.y);
        EXPECT_EQ(w.log, c.log) << c.where;
    }
}

TEST_F(Stacking, OutlinesBorderlessFramesAndHiddenControlsLetThePressThrough)
{
    Wall& w = *wall;
    w.Spot.setFilled(false);
    EXPECT_EQ(pointer.hit(610, 210), &w.Under);
    w.Outer.setTransparent(true);
    EXPECT_EQ(pointer.hit(105, 55), &w.Across);
    w.Inner.hide();
    EXPECT_EQ(pointer.hit(310, 240), nullptr);
    w.Deep.hide();
    EXPECT_EQ(pointer.hit(330, 125), nullptr);
}

TEST_F(Stacking, OfTwoFramesOfOneRectangleTheLaterLiesJustAboveTheEarlier)
{
    Screen<Twins> twins{stage};
    Twins& t = *twins;
    t.show();
    EXPECT_EQ(t.stackingOrder(), (std::vector<Control*>{&t.First, &t.Second, &t.Across}));
    EXPECT_EQ(pointer.hit(120, 160), &t.Across);
    EXPECT_EQ(pointer.hit(200, 160), &t.Second);
}

TEST_F(Stacking, APressJustPastAScreenAboveReachesTheScreenBeneath)
{
    Screen<Note> note{stage};
    note->show();
    // The note ends just left of the button: its last column, then the button's first.
    EXPECT_EQ(pointer.hit(599, 50), nullptr);
    EXPECT_EQ(pointer.hit(600, 50), &wall->Go);
    // Moved to end just above the button: its last row, then the button's first.
    note->move(590, 0, 100, 40);
    EXPECT_EQ(pointer.hit(610, 39), nullptr);
    EXPECT_EQ(pointer.hit(610, 40), &wall->Go);
}

// A double-click's second press reaches only the control that took its
// first press: where the first click put another button in its place on
// the same screen, the second press reaches neither.
TEST_F(Stacking, ADoubleClicksSecondPressReachesOnlyTheControlOfItsFirst)
{
    const struct {
        const char* what;
        bool swaps;
        std::vector<std::string> log;
    } cases[] = {
        {"one button", false, {"First", "First doble", "First"}},
        {"a click that swaps the buttons", true, {"First"}},
    };
    for (const auto& c : cases) {
        Screen<Swap> swap{stage};
        swap->show();
        swap->swaps = c.swaps;
        pointer.doubleClick(150, 110);
        EXPECT_EQ(swap->log, c.log) << c.what;
    }
}

namespace {

// A panel drawn for a caption and a button that lie on it, registered after
// them; a label beside it, overlapping its edge.
class Board : public Form {
public:
    explicit Board(Stage& s)
        : Form(s, "Board"), Line(*this, "Line"), Go(*this, "Go"), Beside(*this, "Beside"), Ground(*this, "Ground")
    {
    }
    Label Line;
    CommandButton Go;
    Label Beside;
    Image Ground;

protected:
    void design() override
    {
        Line.move(110, 110, 200, 20);
        Line.setCaption("Aún no ha habido ocasiones");
        Line.setTransparent(true);
        Go.move(110, 140, 100, 30);
        Beside.move(90, 100, 100, 20);
        Beside.setCaption("Tu situación:");
        Ground.move(100, 100, 300, 100);
        Ground.setPicture("panel.png");
        Ground.setPanel(true);
    }
};

}  // namespace

// A panel is drawn only while something shows on it: no empty framed box.
TEST_F(Stacking, APanelIsDrawnOnlyWhileAControlOnItShowsSomething)
{
    Screen<Board> board{stage};
    Board& b = *board;
    b.show();
    const struct {
        const char* state;
        std::function<void(Board&)> set;
        bool drawn;
    } cases[] = {
        {"a caption and a button", [](Board&) {}, true},
        {"the button alone", [](Board& x) { x.Line.hide(); }, true},
        {"the caption alone", [](Board& x) { x.Go.hide(); }, true},
        {"nothing shown", [](Board& x) { x.Line.hide(); x.Go.hide(); }, false},
        {"a blank caption", [](Board& x) { x.Line.setCaption(" "); x.Go.hide(); }, false},
        {"an empty caption", [](Board& x) { x.Line.setCaption(""); x.Go.hide(); }, false},
        {"a blank label with a ground of its own", [](Board& x) { x.Line.setCaption(""); x.Line.setTransparent(false); x.Go.hide(); }, true},
        {"the button moved partly off it", [](Board& x) { x.Line.hide(); x.Go.setLeft(350); }, false},
        {"the panel itself hidden", [](Board& x) { x.Ground.hide(); }, false},
    };
    for (const auto& c : cases) {
        b.unload();
        b.show();
        c.set(b);
        EXPECT_EQ(b.Ground.drawn(), c.drawn) << c.state;
        EXPECT_EQ(b.Line.drawn(), b.Line.visible()) << c.state;  // only a panel depends on others
    }
}

TEST_F(Stacking, APanelCarriesWhatLiesOnItAndLetsThePressThrough)
{
    Screen<Board> board{stage};
    Board& b = *board;
    b.show();
    EXPECT_EQ(b.stackingOrder(), (std::vector<Control*>{&b.Beside, &b.Ground, &b.Line, &b.Go}));
    EXPECT_EQ(pointer.hit(150, 115), &b.Line);
    EXPECT_EQ(pointer.hit(350, 180), nullptr);  // the panel's free area: the screen's ground

    // Whatever empties it or fills it again, the host hears of the panel.
    b.takeDirty();
    b.Line.hide();
    b.Go.hide();
    const auto changed = b.takeDirty();
    EXPECT_NE(std::find(changed.begin(), changed.end(), &b.Ground), changed.end());
    EXPECT_FALSE(b.Ground.drawn());
    b.Go.show();
    EXPECT_TRUE(b.Ground.drawn());
}
