#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppRater/Configuration/AppRaterData.h"
#include "AppRater/Domain/Actions/ShowAppRater.h"
#include "AppRater/Domain/Providers/IAppRaterProvider.h"
#include "Platform/Maybe.h"

namespace Korvane::AppRater::Domain {

// The platform's rate-this-app dialog, offered with five texts after a number of attempts. Each factory checks
// its texts before it builds the provider, so a failed check leaves no plug-in object behind.
class AppRater {
public:
    // Configures the provider once, here.
    AppRater(const std::string& appId, std::int32_t attemptsToShow, Maybe<Configuration::AppRaterData> appRaterData,
             std::shared_ptr<Providers::IAppRaterProvider> provider);

    static AppRater CreateForAndroidWith(std::int32_t attemptsToShow);
    static AppRater CreateForAndroidWith(std::int32_t attemptsToShow, std::string title, std::string message,
                                         std::string rateNowLabel, std::string rateLaterLabel,
                                         std::string notNowLabel);
    // Errors::ArgumentError "App Id cannot be null or Empty in iOS Platform." for an empty app id, before
    // anything else.
    static AppRater CreateForiOSWith(const std::string& appId, std::int32_t attemptsToShow);
    static AppRater CreateForiOSWith(const std::string& appId, std::int32_t attemptsToShow, std::string title,
                                     std::string message, std::string rateNowLabel, std::string rateLaterLabel,
                                     std::string notNowLabel);
    static AppRater CreateForEditorWith(std::int32_t attemptsToShow);
    static AppRater CreateForEditorWith(std::int32_t attemptsToShow, std::string title, std::string message,
                                        std::string rateNowLabel, std::string rateLaterLabel, std::string notNowLabel);

    // With the texts given at construction; Errors::InvalidAppRaterData without them, and nothing is shown.
    void Show() const;
    void ShowWith(const Configuration::AppRaterData& appRaterData) const { showAppRater_.With(appRaterData); }
    // Checks the five texts first, as the factories do.
    void ShowWith(std::string title, std::string message, std::string rateNowLabel, std::string rateLaterLabel,
                  std::string notNowLabel) const;

    const Maybe<Configuration::AppRaterData>& Data() const { return appRaterData_; }
    const std::shared_ptr<Providers::IAppRaterProvider>& Provider() const { return provider_; }

private:
    Maybe<Configuration::AppRaterData> appRaterData_;
    std::shared_ptr<Providers::IAppRaterProvider> provider_;
    Actions::ShowAppRater showAppRater_;
};

}  // namespace Korvane::AppRater::Domain
