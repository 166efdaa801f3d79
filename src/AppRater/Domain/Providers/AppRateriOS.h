#pragma once

#include "AppRater/Domain/Providers/IAppRaterProvider.h"

namespace Korvane::AppRater::Domain::Providers {

// iOS offers no dialog through this library: both calls do nothing.
class AppRateriOS final : public IAppRaterProvider {
public:
    void Configure(const std::string&, std::int32_t) override {}
    void ShowWith(const Configuration::AppRaterData&) override {}
};

}  // namespace Korvane::AppRater::Domain::Providers
