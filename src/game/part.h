#pragma once
// One part of the career, held on its own so that the career's list needs
// no more than the part's name: a copy copies the part, == compares it, and
// -> and * reach its fields (through a const career, read only).

#include <memory>

namespace quindaro {

template <class T>
class Part {
public:
    Part() : held_(std::make_unique<T>()) {}
    Part(const Part& other) : held_(std::make_unique<T>(*other.held_)) {}
    // Written in place: a name bound to the part stays bound to it through
    // a new career.
    Part& operator=(const Part& other)
    {
        *held_ = *other.held_;
        return *this;
    }
    ~Part() = default;

    T* operator->() { return held_.get(); }
    const T* operator->() const { return held_.get(); }
    T& operator*() { return *held_; }
    const T& operator*() const { return *held_; }
    bool operator==(const Part& other) const { return *held_ == *other.held_; }

private:
    std::unique_ptr<T> held_;
};

}  // namespace quindaro
