/*
 * Keeps one entry per running timer, holding its due time and a sequence number taken when it was
 * armed. Arming replaces a timer's old entry, and the lookups first drop entries whose timer is no
 * longer active. Ties on due time go to the earlier-armed timer.
 */
#include "platform/timer_queue.h"

#include <algorithm>

#include "platform/controls.h"

namespace platform {

void TimerQueue::arm(Timer& timer, std::int64_t due)
{
    // Re-arming takes a fresh sequence number, so the timer moves behind others due at the same
    // moment.
    drop(timer);
    entries_.push_back(Entry{&timer, due, nextOrder_++});
}

void TimerQueue::drop(Timer& timer)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void TimerQueue::changed(Timer& timer, std::int64_t now)
{
    if (timer.active()) {
        // A 3 ms interval counts as 10: a timer started at 1000 falls due at 1010.
        arm(timer, now + effectiveInterval(timer.interval()));
    } else {
        drop(timer);
    }
}

Timer* TimerQueue::nextDue(std::int64_t until, std::int64_t& due)
{
    std::erase_if(entries_, [](const Entry& e) { return !e.timer->active(); });
    const Entry* best = nullptr;
    for (const Entry& e : entries_) {
        // Entries due after `until` are skipped; with none left the result is null and `due` stays
        // untouched.
        if (e.due > until) continue;
        if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) best = &e;
    }
    if (!best) return nullptr;
    due = best->due;
    return best->timer;
}

bool TimerQueue::earliest(std::int64_t& due)
{
    std::erase_if(entries_, [](const Entry& e) { return !e.timer->active(); });
    if (entries_.empty()) return false;
    due = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
              return a.due < b.due;
          })->due;
    return true;
}

void TimerQueue::fired(Timer& timer, std::int64_t from)
{
    arm(timer, from + effectiveInterval(timer.interval()));
}

}  // namespace platform
