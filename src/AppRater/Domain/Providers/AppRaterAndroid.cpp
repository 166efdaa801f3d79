/*
 * Forwards configuration and show requests to a Java plug-in object, calling its methods by name.
 */
#include "AppRater/Domain/Providers/AppRaterAndroid.h"

namespace Korvane::AppRater::Domain::Providers {

using Native::Android::JavaObject;
using Native::Android::JavaVm;

// The activity is handed over once, here, and is not refreshed by later calls.
AppRaterAndroid::AppRaterAndroid() : plugin_(JavaObject::New(PluginClassName, {JavaVm::Device().CurrentActivity()})) {}

void AppRaterAndroid::Configure(const std::string&, std::int32_t attemptsToShow) {
    plugin_->Call<void>(JAVA_METHOD_CONFIGURE, {attemptsToShow});
}

void AppRaterAndroid::ShowWith(const Configuration::AppRaterData& data) {
    // All five are strings, told apart by position, so their order must match the plug-in's
    // method.
    plugin_->Call<void>(JAVA_METHOD_SHOW_APP_RATE,
                        {data.Title(), data.Message(), data.RateNowLabel(), data.RateLaterLabel(), data.NotNowLabel()});
}

}  // namespace Korvane::AppRater::Domain::Providers
