/*
 * Ties the route table, the clock and the families together: the constructor has the routes
 * registered, and Answer then looks each request up in them.
 */
#include "backend/World/World.h"

#include "backend/World/Accounts.h"

namespace Korvane::Backend {

World::World() {
    RegisterFamilies(*this, routes_);
}

World::~World() = default;

Reply World::Answer(const RecordedRequest& request) {
    // The mutex is recursive, so a route may call Now or Get on this same thread while the answer
    // is being made.
    std::lock_guard lock(mutex_);
    try {
        if (auto reply = routes_.Answer(request, *this)) return *reply;
        return ErrorReply(404, "No route for " + request.Method + " " + request.Path);
    } catch (const std::exception& e) {
        return ErrorReply(500, std::string("The backend failed: ") + e.what());
    }
}

std::chrono::system_clock::time_point World::Now() const {
    std::lock_guard lock(mutex_);
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

void World::SetClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

class Accounts& World::Accounts() {
    return Get<class Accounts>();
}

}  // namespace Korvane::Backend
