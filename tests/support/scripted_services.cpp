/*
 * Implements the scripted fakes: ScriptedRandom hands out pushed draws in order, turning to a
 * round robin while offScript says so or, once the queue is empty, when cycleAfterScript is set;
 * TempDir creates a uniquely numbered folder in the system temp path and removes it with its
 * contents.
 */
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace testing_support {

void ScriptedRandom::push(std::initializer_list<double> values)
{
    for (double v : values) queue_.push_back(v);
}

void ScriptedRandom::dropLast(std::size_t count)
{
    for (; count > 0 && !queue_.empty(); --count) queue_.pop_back();
}

namespace {
// 0.15, 0.25, ..., 0.95, 0.05, ... on from `k`.
double RoundRobin(int& k)
{
    // The step comes before use, so a fresh cycle starts at 0.15 and 0.95 wraps to 0.05.
    k = (k + 1) % 10;
    return 0.05 + 0.1 * k;
}
}  // namespace

double ScriptedRandom::next()
{
    if (offScript && offScript()) return RoundRobin(offCycle_);
    if (queue_.empty() && cycleAfterScript) return RoundRobin(cycle_);
    if (queue_.empty()) {
        ADD_FAILURE() << "the scripted random draws ran out";
        throw std::logic_error("the scripted random draws ran out");
    }
    const double v = queue_.front();
    queue_.pop_front();
    return v;
}

TempDir::TempDir()
{
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("quindaro-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
