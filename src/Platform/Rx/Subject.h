#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Rx/Observable.h"

namespace Korvane::Rx {

namespace detail {

// The multicast core of every subject. A value is delivered, before the push returns, to the observers
// attached at that moment in the order in which they attached; one attached during a delivery misses that
// value, one detached during it is skipped. Pushes made during a delivery are delivered depth-first.
//
// A handler may drop the last handle on the subject while it delivers. Rather than take a handle of its own for
// every push (an atomic count up and down, most of the cost of a push), the core is made by MakeCore with a
// deleter that leaves a core in the middle of a delivery to the end of its outermost delivery.
template <class T>
class SubjectCore : public ObserverBase<T>, public std::enable_shared_from_this<SubjectCore<T>> {
public:
    // The shared pointer's deleter.
    struct Release {
        void operator()(SubjectCore* core) const {
            if (core->depth_ > 0) {
                core->released_ = true;
            } else {
                delete core;
            }
        }
    };

    struct Entry final : DisposableState {
        Entry(std::weak_ptr<SubjectCore> owner, Observer<T> observer, std::weak_ptr<CompositeState> lifetime)
            : owner(std::move(owner)), observer(std::move(observer)), lifetime(std::move(lifetime)) {}
        void OnDispose() override {
            if (auto core = owner.lock()) core->Remove(this);
        }
        std::weak_ptr<SubjectCore> owner;
        Observer<T> observer;
        std::weak_ptr<CompositeState> lifetime;
    };

    ~SubjectCore() override { DetachAll(); }

    // How a new observer joins: plainly here; with the latest value or the buffered ones in the kinds below.
    virtual void Attach(const Observer<T>& observer, const Lifetime& lifetime) { Subscribe(observer, lifetime); }

    void Subscribe(const Observer<T>& observer, const Lifetime& lifetime) {
        if (terminated_) {
            if (error_) {
                observer.OnError(error_);
            } else {
                observer.OnCompleted();
            }
            return;
        }
        auto entry = std::make_shared<Entry>(this->weak_from_this(), observer, lifetime);
        entries_.push_back(entry);
        lifetime->Add(entry);
    }

    void OnNext(const T& value) override {
        if (terminated_) return;
        Delivery delivery(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = entries_[i].get();
            if (!entry->IsDisposed()) entry->observer.OnNext(value);
        }
    }

    void OnError(const std::exception_ptr& error) override { Terminate(error); }
    void OnCompleted() override { Terminate(nullptr); }

    bool HasObservers() const {
        for (const auto& entry : entries_) {
            if (!entry->IsDisposed()) return true;
        }
        return false;
    }
    bool IsTerminated() const { return terminated_; }
    const std::exception_ptr& Error() const { return error_; }

protected:
    void Remove(Entry* entry) {
        if (depth_ > 0) {
            dirty_ = true;
            return;
        }
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->get() == entry) {
                entries_.erase(it);
                return;
            }
        }
    }

private:
    // One delivery, nested ones included; the outermost one compacts the list of observers when some left, and
    // frees the core when its last handle went meanwhile.
    class Delivery {
    public:
        explicit Delivery(SubjectCore& core) : core_(core) { ++core_.depth_; }
        ~Delivery() {
            if (--core_.depth_ > 0) return;
            if (core_.released_) {
                delete &core_;
                return;
            }
            if (core_.terminated_) {
                core_.DetachAll();
            } else if (core_.dirty_) {
                core_.dirty_ = false;
                std::erase_if(core_.entries_, [](const std::shared_ptr<Entry>& e) { return e->IsDisposed(); });
            }
        }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        SubjectCore& core_;
    };

    void Terminate(const std::exception_ptr& error) {
        if (terminated_) return;
        terminated_ = true;
        error_ = error;
        Delivery delivery(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = entries_[i].get();
            if (entry->IsDisposed()) continue;
            if (error) {
                entry->observer.OnError(error);
            } else {
                entry->observer.OnCompleted();
            }
        }
    }

    // Lets every subscription forget this subject, so that nothing keeps the observers alive through it.
    void DetachAll() {
        auto entries = std::move(entries_);
        entries_.clear();
        for (auto& entry : entries) {
            if (auto lifetime = entry->lifetime.lock()) lifetime->Remove(entry.get());
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::exception_ptr error_;
    int depth_ = 0;
    bool dirty_ = false;
    bool terminated_ = false;
    bool released_ = false;
};

template <class Core, class... A>
std::shared_ptr<Core> MakeCore(A&&... a) {
    return std::shared_ptr<Core>(new Core(std::forward<A>(a)...), typename Core::Release{});
}

template <class T>
class BehaviorCore final : public SubjectCore<T> {
public:
    explicit BehaviorCore(T value) : value_(std::move(value)) {}
    void Attach(const Observer<T>& observer, const Lifetime& lifetime) override {
        const bool live = !this->IsTerminated();
        this->Subscribe(observer, lifetime);
        if (live && !lifetime->IsDone()) observer.OnNext(value_);
    }
    void OnNext(const T& value) override {
        if (this->IsTerminated()) return;
        value_ = value;
        SubjectCore<T>::OnNext(value);
    }
    const T& Value() const { return value_; }

private:
    T value_;
};

template <class T>
class ReplayCore final : public SubjectCore<T> {
public:
    explicit ReplayCore(std::size_t bufferSize) : bufferSize_(bufferSize) {}
    void Attach(const Observer<T>& observer, const Lifetime& lifetime) override {
        // Values pushed while the buffer is replayed are appended and replayed too.
        for (std::size_t i = 0; i < buffer_.size(); ++i) {
            if (lifetime->IsDone()) return;
            T value = buffer_[i];
            observer.OnNext(value);
        }
        if (lifetime->IsDone()) return;
        this->Subscribe(observer, lifetime);
    }
    void OnNext(const T& value) override {
        if (this->IsTerminated()) return;
        buffer_.push_back(value);
        if (buffer_.size() > bufferSize_) buffer_.pop_front();
        SubjectCore<T>::OnNext(value);
    }

private:
    std::size_t bufferSize_;
    std::deque<T> buffer_;
};

// What every kind of subject offers: pushing values and the end, and joining as a stream. Handles share one
// subject.
template <class T, class Core>
class SubjectHandle {
public:
    void OnNext(const T& value) const { core_->OnNext(value); }
    void OnError(const std::exception_ptr& error) const { core_->OnError(error); }
    void OnCompleted() const { core_->OnCompleted(); }
    bool HasObservers() const { return core_->HasObservers(); }
    bool IsTerminated() const { return core_->IsTerminated(); }

    Observable<T> AsObservable() const {
        return MakeObservable<T>([core = core_](const Observer<T>& o, const Lifetime& l) { core->Attach(o, l); });
    }
    Observer<T> AsObserver() const { return Observer<T>(core_); }
    operator Observable<T>() const { return AsObservable(); }
    operator Observer<T>() const { return AsObserver(); }

    template <class... A>
    Disposable Subscribe(A&&... a) const {
        return AsObservable().Subscribe(std::forward<A>(a)...);
    }

protected:
    explicit SubjectHandle(std::shared_ptr<Core> core) : core_(std::move(core)) {}
    std::shared_ptr<Core> core_;
};

}  // namespace detail

// A stream into which callers push values; also an observer.
template <class T>
class Subject : public detail::SubjectHandle<T, detail::SubjectCore<T>> {
public:
    Subject() : detail::SubjectHandle<T, detail::SubjectCore<T>>(detail::MakeCore<detail::SubjectCore<T>>()) {}
};

// A subject that keeps its latest value and gives it to every new observer first.
template <class T>
class BehaviorSubject : public detail::SubjectHandle<T, detail::BehaviorCore<T>> {
public:
    explicit BehaviorSubject(T initial)
        : detail::SubjectHandle<T, detail::BehaviorCore<T>>(
              detail::MakeCore<detail::BehaviorCore<T>>(std::move(initial))) {}
    const T& Value() const { return this->core_->Value(); }
};

// A subject that gives every new observer the values pushed so far (all of them, or the last
// `bufferSize`), then the later ones, then the end.
template <class T>
class ReplaySubject : public detail::SubjectHandle<T, detail::ReplayCore<T>> {
public:
    ReplaySubject() : ReplaySubject(std::numeric_limits<std::size_t>::max()) {}
    explicit ReplaySubject(std::size_t bufferSize)
        : detail::SubjectHandle<T, detail::ReplayCore<T>>(detail::MakeCore<detail::ReplayCore<T>>(bufferSize)) {}
};

// A stream whose observers share one subscription to its source, made by Connect().
template <class T>
class ConnectableObservable {
public:
    ConnectableObservable(Observable<T> source, Observer<T> subjectIn, Observable<T> subjectOut,
                          std::function<bool()> terminated)
        : state_(std::make_shared<State>()) {
        state_->source = std::move(source);
        state_->in = std::move(subjectIn);
        state_->out = std::move(subjectOut);
        state_->terminated = std::move(terminated);
    }

    // Connects once; the handle disconnects. Connecting again while connected returns the same connection.
    Disposable Connect() const { return ConnectState(state_); }

    // Connects at the first observer and disconnects when the last one leaves; a later observer connects
    // again. Once the source has ended, later observers get that end.
    Observable<T> RefCount() const {
        return detail::MakeObservable<T>([state = state_](const Observer<T>& o, const Lifetime& l) {
            state->out.SubscribeRaw(o, l);
            ++state->refCount;
            if (state->refCount == 1 && !state->terminated()) ConnectState(state);
            l->Add(std::make_shared<detail::ActionState>([state] {
                if (--state->refCount == 0) Disconnect(state);
            }));
        });
    }

    Observable<T> AsObservable() const { return state_->out; }
    operator Observable<T>() const { return state_->out; }
    template <class... A>
    Disposable Subscribe(A&&... a) const {
        return state_->out.Subscribe(std::forward<A>(a)...);
    }

private:
    struct State {
        Observable<T> source;
        Observer<T> in;
        Observable<T> out;
        std::function<bool()> terminated;
        std::optional<Disposable> connection;
        int refCount = 0;
    };

    static Disposable ConnectState(const std::shared_ptr<State>& state) {
        if (!state->connection) {
            // The handle exists before the source runs, so that a disconnect during the subscription
            // stops the source at once.
            auto lifetime = std::make_shared<detail::CompositeState>();
            state->connection = Disposable(lifetime);
            state->source.SubscribeRaw(Observer<T>(std::make_shared<detail::Guard<T>>(state->in, lifetime)), lifetime);
        }
        std::weak_ptr<State> weak = state;
        return Disposable::Create([weak] {
            if (auto s = weak.lock()) Disconnect(s);
        });
    }

    static void Disconnect(const std::shared_ptr<State>& state) {
        if (!state->connection) return;
        auto connection = std::move(*state->connection);
        state->connection.reset();
        connection.Dispose();
    }

    std::shared_ptr<State> state_;
};

}  // namespace Korvane::Rx
