/*
 * Fetches the running host's main-thread queue and posts console lines to it, each line moved into
 * its task so that it outlives the caller.
 */
#include "Ads/Library/Infrastructure/MainThread.h"

#include "Foundation/Logging/Console.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

MainThreadQueuePtr CurrentMainThread() {
    return Engine::Host::Current().MainThread();
}

void LogOnMainThread(const MainThreadQueuePtr& mainThread, std::string line) {
    mainThread->Post([line = std::move(line)] { Generic::Logger::Console::Log(line); });
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
