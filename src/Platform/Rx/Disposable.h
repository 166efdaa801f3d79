#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Korvane::Rx {

namespace detail {

// Shared state of a disposable handle. Disposing runs the teardown once; later calls do nothing.
class DisposableState {
public:
    virtual ~DisposableState() = default;
    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        OnDispose();
    }
    bool IsDisposed() const { return disposed_; }

protected:
    virtual void OnDispose() = 0;

private:
    bool disposed_ = false;
};

class ActionState final : public DisposableState {
public:
    explicit ActionState(std::function<void()> action) : action_(std::move(action)) {}

private:
    void OnDispose() override {
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }
    std::function<void()> action_;
};

// A set of disposables disposed together. Also the lifetime of one subscription: `done` marks that the
// subscription has ended (by its end or by disposal) so that nothing is delivered afterwards.
class CompositeState final : public DisposableState {
public:
    bool IsDone() const { return done_; }
    void MarkDone() { done_ = true; }

    // Adds a child; a child added after disposal is disposed at once.
    void Add(std::shared_ptr<DisposableState> child) {
        if (!child) return;
        if (IsDisposed()) {
            child->Dispose();
            return;
        }
        children_.push_back(std::move(child));
    }

    // Forgets a child without disposing it.
    void Remove(const DisposableState* child) {
        for (auto it = children_.begin(); it != children_.end(); ++it) {
            if (it->get() == child) {
                children_.erase(it);
                return;
            }
        }
    }

    // Disposes and forgets the current children; the composite itself stays usable.
    void Clear() {
        auto children = std::move(children_);
        children_.clear();
        for (auto& child : children) child->Dispose();
    }

    std::size_t Count() const { return children_.size(); }

private:
    void OnDispose() override {
        done_ = true;
        auto children = std::move(children_);
        children_.clear();
        for (auto& child : children) child->Dispose();
    }

    bool done_ = false;
    std::vector<std::shared_ptr<DisposableState>> children_;
};

class SerialState final : public DisposableState {
public:
    void Set(std::shared_ptr<DisposableState> next) {
        if (IsDisposed()) {
            if (next) next->Dispose();
            return;
        }
        auto previous = std::exchange(current_, std::move(next));
        if (previous) previous->Dispose();
    }
    const std::shared_ptr<DisposableState>& Current() const { return current_; }

private:
    void OnDispose() override {
        auto current = std::move(current_);
        current_.reset();
        if (current) current->Dispose();
    }
    std::shared_ptr<DisposableState> current_;
};

}  // namespace detail

// A handle on something to release: a subscription, a timer, a listener. Copies share the state;
// disposing twice is harmless. A default-made handle holds nothing.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<detail::DisposableState> state) : state_(std::move(state)) {}

    static Disposable Create(std::function<void()> action) {
        return Disposable(std::make_shared<detail::ActionState>(std::move(action)));
    }
    static Disposable Empty() { return {}; }

    void Dispose() const {
        if (state_) state_->Dispose();
    }
    bool IsDisposed() const { return !state_ || state_->IsDisposed(); }
    explicit operator bool() const { return static_cast<bool>(state_); }

    const std::shared_ptr<detail::DisposableState>& State() const { return state_; }

private:
    std::shared_ptr<detail::DisposableState> state_;
};

// Many disposables disposed as one; what is added after disposal is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() : state_(std::make_shared<detail::CompositeState>()) {}
    explicit CompositeDisposable(std::shared_ptr<detail::CompositeState> state) : state_(std::move(state)) {}

    void Add(const Disposable& disposable) const { state_->Add(disposable.State()); }
    CompositeDisposable& operator+=(const Disposable& disposable) {
        Add(disposable);
        return *this;
    }
    void Remove(const Disposable& disposable) const { state_->Remove(disposable.State().get()); }
    // Disposes what it holds and stays usable for new entries.
    void Clear() const { state_->Clear(); }
    void Dispose() const { state_->Dispose(); }
    bool IsDisposed() const { return state_->IsDisposed(); }
    std::size_t Count() const { return state_->Count(); }

    Disposable AsDisposable() const { return Disposable(state_); }
    operator Disposable() const { return AsDisposable(); }
    const std::shared_ptr<detail::CompositeState>& State() const { return state_; }

private:
    std::shared_ptr<detail::CompositeState> state_;
};

// Holds one disposable at a time; setting a new one disposes the previous.
class SerialDisposable {
public:
    SerialDisposable() : state_(std::make_shared<detail::SerialState>()) {}

    void Set(const Disposable& disposable) const { state_->Set(disposable.State()); }
    Disposable Get() const { return Disposable(state_->Current()); }
    void Dispose() const { state_->Dispose(); }
    bool IsDisposed() const { return state_->IsDisposed(); }
    operator Disposable() const { return Disposable(state_); }

private:
    std::shared_ptr<detail::SerialState> state_;
};

}  // namespace Korvane::Rx
