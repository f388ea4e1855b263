#pragma once
// When each running timer falls due. Both hosts fire their timers from it,
// so timers due at the same moment fire in one order everywhere, and the
// shortest interval is the same everywhere.

#include <cstdint>
#include <vector>

namespace platform {

class Timer;

class TimerQueue {
public:
    // A timer never ticks more often than this, in milliseconds.
    static constexpr int kShortestInterval = 10;
    static int effectiveInterval(int ms) { return ms < kShortestInterval ? kShortestInterval : ms; }

    // Times are whole milliseconds on a clock that never goes back.
    // The timer was started, stopped or changed at `now`: it falls due one
    // interval later, or no more when it is not active.
    void changed(Timer& timer, std::int64_t now);
    // The earliest timer due by `until`, and when; timers due at the same
    // moment come in the order they were started or last fired.
    Timer* nextDue(std::int64_t until, std::int64_t& due);
    // The earliest due time of any running timer, if there is one.
    bool earliest(std::int64_t& due);
    // The timer has fired; it falls due again one interval after `from`.
    void fired(Timer& timer, std::int64_t from);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t order;
    };
    void arm(Timer& timer, std::int64_t due);
    void drop(Timer& timer);
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
