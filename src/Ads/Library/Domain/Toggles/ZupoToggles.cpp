/*
 * Keeps one process-wide list of enabled toggle names and a flag saying whether it has been
 * delivered, both behind the same mutex.
 */
#include "Ads/Library/Domain/Toggles/ZupoToggles.h"

#include <algorithm>
#include <mutex>

namespace Korvane::Zupo::Scripts::Domain::Toggles {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> toggles;
    bool initialized = false;
};

// Built on first use, which C++ makes safe even when two threads arrive together.
State& Shared() {
    static State state;
    return state;
}

}  // namespace

void ZupoToggles::init(std::vector<std::string> toggles) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.toggles = std::move(toggles);
    state.initialized = true;
}

// Before init the list is empty, so false can also mean that the toggles have not arrived;
// isInitialized tells the two apart.
bool ZupoToggles::isEnabled(std::string_view name) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    return std::find(state.toggles.begin(), state.toggles.end(), name) != state.toggles.end();
}

bool ZupoToggles::isInitialized() {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.initialized;
}

void ZupoToggles::Reset() {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.toggles.clear();
    state.initialized = false;
}

}  // namespace Korvane::Zupo::Scripts::Domain::Toggles
