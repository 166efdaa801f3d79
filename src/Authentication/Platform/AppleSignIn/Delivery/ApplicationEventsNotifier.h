#pragma once

#include <functional>

namespace Korvane::AppleSignIn::Delivery {

// The application's start and its returns from the background, as events with add and remove.
class ApplicationEventsNotifier {
public:
    using Handler = std::function<void()>;
    using HandlerId = int;

    virtual ~ApplicationEventsNotifier() = default;
    virtual HandlerId AddOnResume(Handler handler) = 0;
    virtual void RemoveOnResume(HandlerId id) = 0;
    virtual HandlerId AddOnStart(Handler handler) = 0;
    virtual void RemoveOnStart(HandlerId id) = 0;
};

}  // namespace Korvane::AppleSignIn::Delivery
