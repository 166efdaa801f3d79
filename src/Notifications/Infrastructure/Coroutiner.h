#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Host.h"

namespace Korvane::Notifications::Infrastructure {

// An engine component that only runs the fake scheduler's timed routines.
class Coroutiner final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "Coroutiner_Singleton";

    // The shared instance on the current host; made on a new object when there is none or its object is gone.
    static std::shared_ptr<Coroutiner> SharedInstance();

    // A routine that waits the seconds in real time, on the host's unscaled clock (from the next frame on, so a
    // wait of nothing ends on the next frame), then runs the action.
    Engine::RoutineHandle RunAfterUnscaled(double seconds, std::function<void()> action);

private:
    Engine::Routine WaitThenRun(double seconds, std::function<void()> action);
};

}  // namespace Korvane::Notifications::Infrastructure
