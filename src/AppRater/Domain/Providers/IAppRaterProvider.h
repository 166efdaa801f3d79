#pragma once

#include <cstdint>
#include <string>

#include "AppRater/Configuration/AppRaterData.h"

namespace Korvane::AppRater::Domain::Providers {

// The platform's side of the rating dialog.
class IAppRaterProvider {
public:
    virtual ~IAppRaterProvider() = default;
    virtual void Configure(const std::string& appId, std::int32_t attemptsToShow) = 0;
    virtual void ShowWith(const Configuration::AppRaterData& data) = 0;
};

}  // namespace Korvane::AppRater::Domain::Providers
