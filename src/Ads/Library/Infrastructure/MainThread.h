#pragma once

#include <memory>
#include <string>

#include "Platform/Rx/Scheduler.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

using MainThreadQueuePtr = std::shared_ptr<Rx::MainThreadQueue>;

// The main-thread queue of the running engine host, through which every report of a native thread reaches the
// library. Called on the main thread (NoHostError when no host runs).
MainThreadQueuePtr CurrentMainThread();
// Writes a console line on the main thread, whatever thread asks.
void LogOnMainThread(const MainThreadQueuePtr& mainThread, std::string line);

}  // namespace Korvane::Zupo::Scripts::Infrastructure
