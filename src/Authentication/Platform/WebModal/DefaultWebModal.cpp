/*
 * Passes the address straight to the engine host's application object and keeps no state between
 * calls.
 */
#include "Authentication/Platform/WebModal/DefaultWebModal.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Platform::WebModal {

void DefaultWebModal::OpenWithURL(const std::string& url) {
    Engine::Host::Current().Application().OpenURL(url);
}

}  // namespace Korvane::Platform::WebModal
