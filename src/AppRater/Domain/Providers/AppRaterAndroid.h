#pragma once

#include "AppRater/Domain/Providers/IAppRaterProvider.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::AppRater::Domain::Providers {

// The Android rating plug-in: one plug-in object, made at construction with the application's current activity.
// Plug-in failures reach the caller unchanged.
class AppRaterAndroid final : public IAppRaterProvider {
public:
    static constexpr const char* PluginClassName = "com.korvane.apprater.AppRater";
    static constexpr const char* JAVA_METHOD_CONFIGURE = "configureAppRater";
    static constexpr const char* JAVA_METHOD_SHOW_APP_RATE = "showAppRateDialog";

    AppRaterAndroid();

    // The plug-in takes the attempts only; the app id is not passed.
    void Configure(const std::string& appId, std::int32_t attemptsToShow) override;
    void ShowWith(const Configuration::AppRaterData& data) override;

private:
    Native::Android::JavaObjectPtr plugin_;
};

}  // namespace Korvane::AppRater::Domain::Providers
