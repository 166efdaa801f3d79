/*
 * Keeps a deadline as text in the preferences and reports when it has passed. The constructor
 * writes the first deadline only if the key is absent, so a restart does not prolong the wait.
 * CheckRateUsCooldown compares the clock with that deadline and emits on the subject; Reset moves
 * the deadline on. Show leaves it as it is.
 */
#include "Shell/Registry/RateAppService.h"

#include <charconv>

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"

namespace Korvane::Tallorin::Shell::Registry {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// 1 January 1970 counted from 1 January of year 1.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

}  // namespace

RateAppService::RateAppService(std::shared_ptr<Storage::Preferences> preferences, Engine::Application& application,
                               std::string packageIdentifier, std::function<DateTime()> clock)
    : preferences_(std::move(preferences)),
      application_(application),
      packageIdentifier_(std::move(packageIdentifier)),
      clock_(std::move(clock)),
      appRater_(AppRater::Domain::AppRater::CreateForAndroidWith(1)) {
    if (!preferences_->HasKey(RateUsTimeKey)) Store(clock_() + Cooldown);
}

// One second after midnight on 1 January 1970 gives 621355968010000000: 10000000 ticks on top of
// the epoch's count.
std::int64_t RateAppService::ToTicks(DateTime when) {
    return std::chrono::duration_cast<Ticks>(when.time_since_epoch()).count() + kTicksAtUnixEpoch;
}

// Compared as ticks: a stored count may lie beyond what a time point holds.
std::int64_t RateAppService::StoredTicks() const {
    const std::string text = preferences_->GetString(RateUsTimeKey);
    std::int64_t ticks = 0;
    // The whole text must be a number: "12x" parses as 12, but the end pointer stops at the x, so
    // the text is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Absent (or not a count of ticks): as if stored now.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return ToTicks(clock_() + Cooldown);
    return ticks;
}

void RateAppService::Store(DateTime when) {
    preferences_->SetString(RateUsTimeKey, std::to_string(ToTicks(when)));
}

void RateAppService::CheckRateUsCooldown() {
    Generic::Logger::Console::Log("--- Rate App Service Check rate us cooldown");
    // A check at exactly the stored tick already emits. Emitting stores nothing, so later checks
    // emit again until Reset.
    if (ToTicks(clock_()) < StoredTicks()) return;
    Generic::Logger::Console::Log("--- Rate App Service should show");
    onRateAppReady_.OnNext(Rx::unit);
}

void RateAppService::Show() {
    Generic::Logger::Console::Log("Showing App Rater");
    application_.OpenURL("market://details?id=" + packageIdentifier_);
}

void RateAppService::Reset() {
    const std::string line = "App Rater: Resetting time to show";
    Generic::Logger::LogTool::AddLine(line);
    Generic::Logger::Console::Log(line);
    Store(clock_() + Cooldown);
}

}  // namespace Korvane::Tallorin::Shell::Registry
