#include "platform/hold.h"

#include "platform/services.h"

namespace platform {

void Hold::press(std::optional<double> stamp, Clock& clock)
{
    pressStamp_ = stamp;
    pressClock_ = clock.monotonic();
}

double Hold::elapsed(Clock& clock) const { return clock.monotonic() - pressClock_; }

double Hold::released(std::optional<double> stamp, Clock& clock) const
{
    // Stamps from one source, in order; anything else (a stamp missing, a
    // stamp counter that wrapped) falls back to the clock.
    if (pressStamp_ && stamp && *stamp >= *pressStamp_) return *stamp - *pressStamp_;
    return elapsed(clock);
}

}  // namespace platform
