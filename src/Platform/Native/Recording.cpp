/*
 * Holds one process-wide atomic flag; relaxed ordering is enough because it publishes no other
 * data.
 */
#include "Platform/Native/Recording.h"

#include <atomic>

namespace Korvane::Native::Recording {

namespace {
std::atomic<bool> on{true};
}  // namespace

bool IsOn() {
    return on.load(std::memory_order_relaxed);
}

void SetOn(bool value) {
    on.store(value, std::memory_order_relaxed);
}

}  // namespace Korvane::Native::Recording
