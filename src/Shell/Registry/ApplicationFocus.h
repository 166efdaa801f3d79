#pragma once

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Host.h"
#include "Platform/Rx/Rx.h"

// The application's focus as the features see it: the launch, then every regained focus.
namespace Korvane::Tallorin::Shell::Registry::ApplicationFocus {

// A new shared stream per call: true at once for its first listener, then true each time the application
// regains focus; losses of focus are not emitted.
inline Rx::Observable<bool> OnLaunchAndEveryApplicationFocus(const Korvane::Engine::Application& application) {
    return application.OnFocusChanged().Where([](bool focused) { return focused; }).StartWith(true).Share();
}

// The same over the running engine host.
inline Rx::Observable<bool> OnLaunchAndEveryApplicationFocus() {
    return OnLaunchAndEveryApplicationFocus(Korvane::Engine::Host::Current().Application());
}

}  // namespace Korvane::Tallorin::Shell::Registry::ApplicationFocus
