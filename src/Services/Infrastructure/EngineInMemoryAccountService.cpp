/*
 * Keeps the account's flags and counters in the preference store, with no state of its own beyond
 * the key builder and the store. Values take one of three forms: a count as an integer, a flag as
 * the text "true" or "false", or a flag as the integer 1 or 0. Each form has its own reading
 * helper, so a getter and its setter must agree on both the key and the form. The observable
 * getters wrap a value that has already been read.
 */
#include "Services/Infrastructure/EngineInMemoryAccountService.h"

#include "Foundation/Utilities/Configuration.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

// Writes the flag in the form TextFlag reads back. The function shares its name with the Text
// namespace used in TextFlag; that compiles because the lookup of a name before "::" ignores
// functions.
const char* Text(bool value) {
    return value ? "true" : "false";
}

}  // namespace

EngineInMemoryAccountService::EngineInMemoryAccountService(std::string prefix,
                                                           std::shared_ptr<Storage::Preferences> preferences)
    : keys_(std::move(prefix)), preferences_(std::move(preferences)) {}

// A count that was never stored reads as "0", not as an empty text; a stored 12 gives "12".
std::string EngineInMemoryAccountService::Amount(std::string_view key) const {
    return std::to_string(preferences_->GetInt(key, 0));
}

// A missing key counts as false, and so does any text other than "true" in some casing: "TRUE" is
// true, while "1" and "yes" are false.
bool EngineInMemoryAccountService::TextFlag(const std::string& key) const {
    return Text::EqualsIgnoringAsciiCase(preferences_->GetString(key, "false"), "true");
}

// Exactly 1 means set. A missing key reads as 0 and so as false, and a stored 2 is false too.
bool EngineInMemoryAccountService::IsOne(std::string_view key) const {
    return preferences_->GetInt(key, 0) == 1;
}

void EngineInMemoryAccountService::SaveShowingFacebookName(bool toggle) {
    preferences_->SetString(keys_.IsShowingFacebookNameKey(), Text(toggle));
}
void EngineInMemoryAccountService::SaveShowingFacebookAvatar(bool toggle) {
    preferences_->SetString(keys_.IsShowingFacebookAvatarKey(), Text(toggle));
}
// Read under a fixed key without the prefix; no setter of this class writes it.
bool EngineInMemoryAccountService::GetTutorialFinished() {
    return IsOne(Configuration::TutorialKey);
}
bool EngineInMemoryAccountService::GetIsShowingFacebookName() {
    return TextFlag(keys_.IsShowingFacebookNameKey());
}
bool EngineInMemoryAccountService::GetIsShowingFacebookAvatar() {
    return TextFlag(keys_.IsShowingFacebookAvatarKey());
}

std::string EngineInMemoryAccountService::GetMarkPowerUpAmount() {
    return Amount(Configuration::MarkWordsKey);
}
std::string EngineInMemoryAccountService::GetDoubleScoreAmount() {
    return Amount(Configuration::DoubleScoreKey);
}
std::string EngineInMemoryAccountService::GetSuggestWordsAmount() {
    return Amount(Configuration::SuggestWordsKey);
}
std::string EngineInMemoryAccountService::GetTimeFreezeAmount() {
    return Amount(Configuration::TimeFreezeKey);
}
std::string EngineInMemoryAccountService::GetGrantWordsAmount() {
    return Amount(Configuration::GrantWordsKey);
}
std::string EngineInMemoryAccountService::GetCoinsAmount() {
    return Amount(Configuration::CoinsKey);
}

// Like the five setters after it, this replaces the stored count instead of adding to it, and
// stores the value unchecked, negative ones included.
void EngineInMemoryAccountService::SetMarkWordPowerUpAmount(std::int32_t value) {
    preferences_->SetInt(Configuration::MarkWordsKey, value);
}
void EngineInMemoryAccountService::SetDoubleScoreAmount(std::int32_t value) {
    preferences_->SetInt(Configuration::DoubleScoreKey, value);
}
void EngineInMemoryAccountService::SetSuggestWordsAmount(std::int32_t value) {
    preferences_->SetInt(Configuration::SuggestWordsKey, value);
}
void EngineInMemoryAccountService::SetTimeFreezeAmount(std::int32_t value) {
    preferences_->SetInt(Configuration::TimeFreezeKey, value);
}
void EngineInMemoryAccountService::SetGrantWordsAmount(std::int32_t value) {
    preferences_->SetInt(Configuration::GrantWordsKey, value);
}
void EngineInMemoryAccountService::SetCoinsAmount(std::int32_t value) {
    preferences_->SetInt(Configuration::CoinsKey, value);
}

// The store is read when the method is called, not on subscription, so an observable obtained
// before SetQuestTutorialSeen keeps answering the old value.
Rx::Observable<bool> EngineInMemoryAccountService::IsQuestTutorialSeen() {
    return Rx::Observable<bool>::Return(IsOne(keys_.QuestTutorialSeenKey()));
}
// Each power-up has its own key, so marking one tutorial leaves the others untouched.
void EngineInMemoryAccountService::SeeTutorial(PowerUp powerUp) {
    preferences_->SetInt(keys_.TutorialSeenKey(powerUp), 1);
}
Rx::Observable<std::map<AccountService::PowerUp, bool>> EngineInMemoryAccountService::FetchPowerupsTutorial() {
    return Rx::Observable<std::map<PowerUp, bool>>::Return({});
}
void EngineInMemoryAccountService::SetQuestTutorialSeen() {
    preferences_->SetInt(keys_.QuestTutorialSeenKey(), 1);
}

// One way: no member of this class sets the flag back to false.
void EngineInMemoryAccountService::SetUserIsBuyer() {
    preferences_->SetString(keys_.UserIsBuyer(), "true");
}
bool EngineInMemoryAccountService::GetIsUserBuyer() {
    return TextFlag(keys_.UserIsBuyer());
}
void EngineInMemoryAccountService::SetHasRated() {
    preferences_->SetInt(keys_.HasRated(), 1);
}
Rx::Observable<bool> EngineInMemoryAccountService::GetHasRated() {
    return Rx::Observable<bool>::Return(IsOne(keys_.HasRated()));
}
// The default is 1 here, unlike in IsOne, so a player who never used the switch counts as
// available; going through IsOne would turn that into false.
bool EngineInMemoryAccountService::IsAvailableForPublicMatching() {
    return preferences_->GetInt(keys_.IsAvailableForPublicMatchingKey(), 1) == 1;
}
// Stored as an integer, unlike the Facebook toggles, because the getter compares with 1.
void EngineInMemoryAccountService::ToggleAvailableForPublicMatching(bool toggle) {
    preferences_->SetInt(keys_.IsAvailableForPublicMatchingKey(), toggle ? 1 : 0);
}
void EngineInMemoryAccountService::SetUserBuyAdsFree() {
    preferences_->SetString(keys_.UserHasAdsFree(), "true");
}
bool EngineInMemoryAccountService::GetUserHasAdsFree() {
    return TextFlag(keys_.UserHasAdsFree());
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
