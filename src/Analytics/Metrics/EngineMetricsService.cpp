/*
 * Builds a tagger for each SDK whose key is set, joins them in one event tagger and passes
 * published events to it. A publish first reads the stored user and the account, hands their id
 * and properties to the event tagger, and only then tags the event. User properties without a
 * value are dropped on the way, so they are left out rather than sent as none.
 */
#include "Analytics/Metrics/EngineMetricsService.h"

#include <utility>
#include <variant>
#include <vector>

#include "Analytics/Metrics/LogTagger.h"
#include "Analytics/Taggers/AmplitudeTagger.h"
#include "Analytics/Taggers/AppsFlyerTagger.h"
#include "Foundation/Logging/Console.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Platform/Engine/Debug.h"

namespace Korvane::Generic::Metrics {

namespace {

using Analytics::Data::Properties;
using Analytics::Data::PropertyValue;

// The stored user's texts hold an absent value as the empty text.
PropertyValue TextOrNone(const std::string& text) {
    // None marks the entry for WithoutNone: an empty mail address leaves no "mail" key in the user
    // properties.
    return text.empty() ? PropertyValue() : PropertyValue(text);
}

// Flags travel as the texts "true" and "false", not as booleans. Neither is none, so a false flag
// is still sent.
PropertyValue Flag(bool flag) {
    return PropertyValue(std::string(flag ? "true" : "false"));
}

// The entries whose value is not none, in their order.
Properties WithoutNone(Properties::Map entries) {
    // The entries are this function's own copy, so the caller's bag stays as it was. Only the none
    // kind is dropped; zero and empty text remain.
    std::erase_if(entries, [](const auto& entry) { return std::holds_alternative<std::monostate>(entry.second); });
    return Properties(std::move(entries));
}

}  // namespace

EngineMetricsService::EngineMetricsService(const std::string& amplitudeKey, const std::string& appsFlyerKey,
                                           const std::string& iOSAppId, bool withLogTagger,
                                           std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
                                           std::shared_ptr<Tallorin::Services::AccountService> account)
    : withLogTagger_(withLogTagger), credentials_(std::move(credentials)), account_(std::move(account)) {
    const bool debugBuild = Engine::Debug::IsDebugBuild();
    // The attribution SDK starts before the product-analytics SDK, but events reach the latter first.
    std::shared_ptr<Analytics::IAnalyticsTagger> appsFlyer;
    if (appsFlyerKey.empty()) {
        Logger::Console::Log("Metrics: no attribution key is set; events are not sent to appsflyer");
    } else {
        appsFlyer = std::make_shared<Analytics::Taggers::AppsFlyerTagger>(appsFlyerKey, iOSAppId, debugBuild);
    }
    std::shared_ptr<Analytics::IAnalyticsTagger> amplitude;
    if (amplitudeKey.empty()) {
        Logger::Console::Log("Metrics: no product-analytics key is set; events are not sent to amplitude");
    } else {
        amplitude = std::make_shared<Analytics::Taggers::AmplitudeTagger>(amplitudeKey);
    }

    // The order of this list sets amplitude before appsFlyer, the reverse of their construction
    // above. With both keys empty and no log tagger it is empty.
    std::vector<std::shared_ptr<Analytics::IAnalyticsTagger>> taggers;
    if (amplitude) taggers.push_back(amplitude);
    if (appsFlyer) taggers.push_back(appsFlyer);
    if (withLogTagger_) taggers.push_back(std::make_shared<LogTagger>());
    // Assigned in the body because the taggers must be built first; until this line eventTagger_
    // is null.
    eventTagger_ = Analytics::EventTagger::With(std::move(taggers));

    // The tagger switched the SDK's logging on for its initialisation only.
    if (amplitude) Native::ProductAnalyticsSdk::Instance().SetLogging(false);
}

void EngineMetricsService::PublishMetric(const std::string& key) {
    // Must come before the tagging, or the event would go out with the user facts of the previous
    // publish.
    RefreshUser();
    eventTagger_->TagEvent(key);
}

void EngineMetricsService::PublishMetric(const std::string& key, const Analytics::Data::Properties& properties) {
    RefreshUser();
    eventTagger_->TagEvent(key, properties);
}

// PublishMetric does not call this: a caller that wants none values kept out of an event's
// properties filters them before publishing.
Properties EngineMetricsService::FilterNullProperties(const Properties& properties) {
    return WithoutNone(properties.Data());
}

void EngineMetricsService::RefreshUser() {
    const auto user = credentials_->Credentials();
    if (!user) return;
    // The id is passed as text, so 42 becomes "42".
    eventTagger_->SetUserId(std::to_string(user->Id));

    auto& account = *account_;
    // The whole bag is rebuilt for each event, since balances and flags may have changed since the
    // last one. A user with an empty Username and 0 coins gets no "username" entry but does get
    // "coins_balance" with 0.
    eventTagger_->SetUserProperties(WithoutNone({
        {"username", TextOrNone(user->Username)},
        {"mail", TextOrNone(user->Email)},
        {"join_date", StringExtensions::FormatExpirationDate(user->JoinDate)},
        {"days_since_join", user->DaysSinceJoin()},
        {"is_social", Flag(user->IsLinkedToFacebook())},
        {"language_device", TextOrNone(user->DeviceLanguage)},
        {"tutorial_finished", Flag(account.GetTutorialFinished())},
        {"coins_balance", account.GetCoinsAmount()},
        {"pu_mark_word_balance", account.GetMarkPowerUpAmount()},
        {"pu_double_score_balance", account.GetDoubleScoreAmount()},
        {"pu_suggest_words_balance", account.GetSuggestWordsAmount()},
        {"pu_time_freeze_balance", account.GetTimeFreezeAmount()},
        {"pu_grant_words_balance", account.GetGrantWordsAmount()},
        {"is_buyer", Flag(account.GetIsUserBuyer())},
        {"has_adsFree", Flag(account.GetUserHasAdsFree())},
    }));
}

}  // namespace Korvane::Generic::Metrics
