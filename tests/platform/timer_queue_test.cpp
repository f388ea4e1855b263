// Timers due at the same moment fire in one order; no timer ticks faster
// than the shortest interval. Both hosts fire from the same queue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/timer_queue.h"
#include "support/test_host.h"

using namespace platform;

namespace {

class Clocks : public Form {
public:
    Clocks(Stage& s, std::vector<std::string>& log) : Form(s, "clocks"), A(*this, "A"), B(*this, "B"), C(*this, "C")
    {
        A.onTimer = [&log] { log.push_back("A"); };
        B.onTimer = [&log] { log.push_back("B"); };
        C.onTimer = [&log] { log.push_back("C"); };
    }
    Timer A, B, C;
};

struct TimerOrder : ::testing::Test {
    testing_support::TestPlatform p;
    Stage stage{p.host};
    std::vector<std::string> log;
    // Declared after log and stage, so it is built after them and destroyed before them; the timer
    // lambdas hold a reference to log.
    Screen<Clocks> clocks{stage, log};
};

}  // namespace

TEST_F(TimerOrder, TimersDueTogetherFireInTheOrderTheyWereStarted)
{
    // B starts before A, so at each shared due time B fires before A, and C, started last, fires
    // after both. Over 200 ms: C at 50, B A C at 100, C at 150, B A C at 200.
    clocks->B.setInterval(100);
    clocks->A.setInterval(100);
    clocks->C.setInterval(50);
    p.clock.advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A", "C", "C", "B", "A", "C"}));
}

TEST_F(TimerOrder, NoTimerTicksFasterThanTheShortestInterval)
{
    // A 1 ms interval is raised to kShortestInterval, so 100 ms yield 100 / kShortestInterval
    // ticks.
    clocks->A.setInterval(1);
    p.clock.advance(0.1);
    EXPECT_EQ(log.size(), 100u / TimerQueue::kShortestInterval);
}

TEST_F(TimerOrder, AStoppedOrUnloadedTimerNoLongerFires)
{
    clocks->A.setInterval(10);
    clocks->B.setInterval(10);
    // After 10 ms both fire once; with A disabled only B fires; after unload nothing fires.
    p.clock.advance(0.01);
    clocks->A.setTimerEnabled(false);
    p.clock.advance(0.01);
    clocks.object().unload();
    p.clock.advance(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "B"}));
}
