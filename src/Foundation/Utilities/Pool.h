#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace Korvane::Generic {

// Reuses elements that are costly to make: the oldest idle element is handed out first. The pool neither
// shows nor resets an element; the caller's deactivate action hides one that is given back.
template <class T>
class Pool {
public:
    // Makes `count` elements at once, without deactivating them.
    Pool(std::function<T()> create, std::function<void(T&)> deactivate, int count)
        : create_(std::move(create)), deactivate_(std::move(deactivate)) {
        for (int i = 0; i < count; ++i) elements_.push_back(create_());
    }

    // The oldest idle element, or a new one when none is idle.
    T Spawn() {
        if (elements_.empty()) return create_();
        T element = std::move(elements_.front());
        elements_.pop_front();
        return element;
    }

    void Despawn(T element) {
        deactivate_(element);
        elements_.push_back(std::move(element));
    }

private:
    std::function<T()> create_;
    std::function<void(T&)> deactivate_;
    std::deque<T> elements_;
};

}  // namespace Korvane::Generic
