#pragma once

#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

// Which phone platform the program runs on (neither in the editor).
class PlatformResolver {
public:
    virtual ~PlatformResolver() = default;
    virtual bool IsAndroid() const = 0;
    virtual bool IsIos() const = 0;
};

// The platform the program was built for.
class PlatformResolverByCompilationDirective final : public PlatformResolver {
public:
    bool IsAndroid() const override { return Generic::kBuildPlatform == Generic::BuildPlatform::Android; }
    bool IsIos() const override { return Generic::kBuildPlatform == Generic::BuildPlatform::IPhonePlayer; }
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
