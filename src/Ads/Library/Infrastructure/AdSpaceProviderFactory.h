#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpaceProvider.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

enum class PlatformType { ANDROID = 0, IOS = 1, EDITOR = 2 };

// The provider of the platform the program is built for; the desktop build is the editor.
struct AdSpaceProviderFactory {
    static std::shared_ptr<Domain::AdSpaceProvider> Build();
    static PlatformType GetCurrentPlatform();
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure
