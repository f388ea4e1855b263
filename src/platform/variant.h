#pragma once
// A value that is empty until first assigned and then holds a whole or a
// fractional number; empty counts as 0 in every comparison and sum.

namespace platform {

class Variant {
public:
    Variant() = default;
    Variant(double v) : value_(v), empty_(false) {}  // NOLINT: assigned like a number
    bool empty() const { return empty_; }
    double value() const { return empty_ ? 0.0 : value_; }
    operator double() const { return value(); }  // NOLINT: read like a number
    void clear() { *this = Variant(); }

private:
    double value_ = 0.0;
    bool empty_ = true;
};

}  // namespace platform
