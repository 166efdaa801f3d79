/*
 * Keeps one process-wide handler for errors that no subscriber took, behind a mutex so that it can
 * be replaced and used from different threads.
 */
#include "Platform/Rx/Observer.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "Platform/Error.h"

namespace Korvane::Rx {

namespace {
std::mutex handlerMutex;
UnhandledErrorHandler& Handler() {
    static UnhandledErrorHandler handler;
    return handler;
}
}  // namespace

UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler) {
    std::lock_guard lock(handlerMutex);
    return std::exchange(Handler(), std::move(handler));
}

void ReportUnhandledError(const std::exception_ptr& error) {
    UnhandledErrorHandler handler;
    {
        std::lock_guard lock(handlerMutex);
        // Copied under the lock and called outside it, so a handler may set another one without
        // deadlock.
        handler = Handler();
    }
    if (handler) {
        handler(error);
        return;
    }
    std::fprintf(stderr, "Unhandled stream error (%s): %s\n", ErrorTypeName(error).c_str(),
                 ErrorMessage(error).c_str());
}

}  // namespace Korvane::Rx
