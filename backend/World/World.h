#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

#include "backend/Http.h"
#include "backend/World/Routes.h"

namespace Korvane::Backend {

// The state and calls of one family of the backend's API (accounts, matches, the economy, ...), each in files of
// its own under backend/World/. A family is made by the world on first use, with the world as its argument, and
// registers its routes in Families.cpp.
class Family {
public:
    virtual ~Family() = default;
};

// The local backend's world in memory: every family's state, one route table, one clock and one lock. Requests
// are answered one at a time; commands from tests or the program take the same lock.
class World {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The answer of the family route that matches, 404 when none does, 500 for a failure of the world itself.
    Reply Answer(const RecordedRequest& request);
    // Answer as a server's fallback; the world must outlive the server's use of it.
    Handler AsHandler() {
        return [this](const RecordedRequest& request) { return Answer(request); };
    }

    // The world's time: the system's unless set.
    std::chrono::system_clock::time_point Now() const;
    void SetClock(Clock clock);

    // The family of that type, made on first use.
    template <class F>
    F& Get() {
        std::lock_guard lock(mutex_);
        auto& slot = families_[std::type_index(typeid(F))];
        if (!slot) slot = std::make_unique<F>(*this);
        return static_cast<F&>(*slot);
    }

    // The lock every family keeps its state under (held by the world while it answers).
    std::recursive_mutex& Mutex() const { return mutex_; }

    // The account family, which every signed-in route asks for the acting user.
    class Accounts& Accounts();

private:
    mutable std::recursive_mutex mutex_;
    Clock clock_;
    Routes routes_;
    std::map<std::type_index, std::unique_ptr<Family>> families_;
};

// Every family's routes, in Families.cpp: the one list a new family adds its line to.
void RegisterFamilies(World& world, Routes& routes);

}  // namespace Korvane::Backend
