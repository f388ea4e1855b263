#pragma once
// One topic of the career, held on its own so that the career's list needs
// no more than the topic's name: a copy copies the topic, == compares it, and
// -> and * reach its fields (through a const career, read only).

#include <memory>

namespace quindaro {

template <class T>
class Topic {
public:
    Topic() : held_(std::make_unique<T>()) {}
    Topic(const Topic& other) : held_(std::make_unique<T>(*other.held_)) {}
    // Written in place: a name bound to the topic stays bound to it through
    // a new career.
    Topic& operator=(const Topic& other)
    {
        *held_ = *other.held_;
        return *this;
    }
    ~Topic() = default;

    T* operator->() { return held_.get(); }
    const T* operator->() const { return held_.get(); }
    T& operator*() { return *held_; }
    const T& operator*() const { return *held_; }
    bool operator==(const Topic& other) const { return *held_ == *other.held_; }

private:
    std::unique_ptr<T> held_;
};

}  // namespace quindaro
