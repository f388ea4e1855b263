#pragma once
// A mouse button held on a control: how long it was held, from the press
// to the release as the input system stamped them, so that a busy machine
// or a slow handler between the two changes nothing. Input that carries no
// stamp is timed on the monotonic clock.

#include <optional>

namespace platform {

class Clock;

class Hold {
public:
    // At the press, inside its handler: the stamp of the input it handles
    // (the stage's, or the one the handler was given).
    void press(std::optional<double> stamp, Clock& clock);
    // Seconds since the press, for a bar that grows while the button is down.
    double elapsed(Clock& clock) const;
    // Seconds held, at the release inside its handler, by its input's stamp.
    double released(std::optional<double> stamp, Clock& clock) const;
    bool operator==(const Hold&) const = default;

private:
    std::optional<double> pressStamp_;
    double pressClock_ = 0.0;
};

}  // namespace platform
