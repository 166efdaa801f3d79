/*
 * Builds a rater for Android, iOS or the editor and passes requests to show the dialog to that
 * platform's provider. Each factory settles its arguments, creates the provider and hands both to
 * the constructor, which configures the provider before wrapping it in the show action. Showing
 * then needs texts, either those kept from construction or those given with the call.
 */
#include "AppRater/Domain/AppRater.h"

#include "AppRater/Domain/Errors/ArgumentError.h"
#include "AppRater/Domain/Errors/InvalidAppRaterData.h"
#include "AppRater/Domain/Providers/AppRaterAndroid.h"
#include "AppRater/Domain/Providers/AppRaterEditor.h"
#include "AppRater/Domain/Providers/AppRateriOS.h"

namespace Korvane::AppRater::Domain {

using Configuration::AppRaterData;

namespace {

// Returns the same reference it was given, so the check can sit inside a call's argument.
const std::string& CheckedIosAppId(const std::string& appId) {
    if (appId.empty()) throw Errors::ArgumentError("App Id cannot be null or Empty in iOS Platform.", "appId");
    return appId;
}

// Lets Configure run inside the constructor's initialiser list.
const std::shared_ptr<Providers::IAppRaterProvider>& Configured(
    const std::shared_ptr<Providers::IAppRaterProvider>& provider, const std::string& appId,
    std::int32_t attemptsToShow) {
    provider->Configure(appId, attemptsToShow);
    return provider;
}

// The data first, then the provider: a failed check must not leave a plug-in object behind.
template <class Provider>
AppRater Create(const std::string& appId, std::int32_t attemptsToShow, Maybe<AppRaterData> data) {
    // make_shared runs the provider's constructor, which on Android already creates the Java
    // object.
    return AppRater(appId, attemptsToShow, std::move(data), std::make_shared<Provider>());
}

}  // namespace

// provider_ is declared before showAppRater_ and so is set first. Configured must read the member,
// as the parameter has been moved from by then.
AppRater::AppRater(const std::string& appId, std::int32_t attemptsToShow, Maybe<AppRaterData> appRaterData,
                   std::shared_ptr<Providers::IAppRaterProvider> provider)
    : appRaterData_(std::move(appRaterData)),
      provider_(std::move(provider)),
      showAppRater_(Actions::ShowAppRater::CreateWith(Configured(provider_, appId, attemptsToShow))) {}

// No texts are kept, so Show() throws on this rater while ShowWith works. The app id is empty
// because the Android provider ignores it.
AppRater AppRater::CreateForAndroidWith(std::int32_t attemptsToShow) {
    return Create<Providers::AppRaterAndroid>("", attemptsToShow, {});
}

AppRater AppRater::CreateForAndroidWith(std::int32_t attemptsToShow, std::string title, std::string message,
                                        std::string rateNowLabel, std::string rateLaterLabel,
                                        std::string notNowLabel) {
    AppRaterData data(std::move(title), std::move(message), std::move(rateNowLabel), std::move(rateLaterLabel),
                      std::move(notNowLabel));
    return Create<Providers::AppRaterAndroid>("", attemptsToShow, std::move(data));
}

AppRater AppRater::CreateForiOSWith(const std::string& appId, std::int32_t attemptsToShow) {
    return Create<Providers::AppRateriOS>(CheckedIosAppId(appId), attemptsToShow, {});
}

AppRater AppRater::CreateForiOSWith(const std::string& appId, std::int32_t attemptsToShow, std::string title,
                                    std::string message, std::string rateNowLabel, std::string rateLaterLabel,
                                    std::string notNowLabel) {
    // Checked ahead of the texts, so an empty app id is reported even when the title is empty too.
    CheckedIosAppId(appId);
    AppRaterData data(std::move(title), std::move(message), std::move(rateNowLabel), std::move(rateLaterLabel),
                      std::move(notNowLabel));
    return Create<Providers::AppRateriOS>(appId, attemptsToShow, std::move(data));
}

// The editor's provider ignores the app id as well.
AppRater AppRater::CreateForEditorWith(std::int32_t attemptsToShow) {
    return Create<Providers::AppRaterEditor>("", attemptsToShow, {});
}

AppRater AppRater::CreateForEditorWith(std::int32_t attemptsToShow, std::string title, std::string message,
                                       std::string rateNowLabel, std::string rateLaterLabel, std::string notNowLabel) {
    AppRaterData data(std::move(title), std::move(message), std::move(rateNowLabel), std::move(rateLaterLabel),
                      std::move(notNowLabel));
    return Create<Providers::AppRaterEditor>("", attemptsToShow, std::move(data));
}

void AppRater::Show() const {
    // Throws before the provider is reached, so in the editor a failed call does not count as an
    // attempt.
    if (appRaterData_.IsAbsent()) {
        throw Errors::InvalidAppRaterData("You attempt to show AppRater with null data information.");
    }
    showAppRater_.With(appRaterData_.Value());
}

void AppRater::ShowWith(std::string title, std::string message, std::string rateNowLabel, std::string rateLaterLabel,
                        std::string notNowLabel) const {
    // The temporary AppRaterData selects the one-argument overload; an empty text throws while it
    // is being built.
    ShowWith(AppRaterData(std::move(title), std::move(message), std::move(rateNowLabel), std::move(rateLaterLabel),
                          std::move(notNowLabel)));
}

}  // namespace Korvane::AppRater::Domain
