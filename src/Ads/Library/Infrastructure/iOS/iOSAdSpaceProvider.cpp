/*
 * Connects the iOS advertising library to the configured trackers and suppliers. Initialize
 * gathers them in a State, publishes it and only then hands the library the static callbacks. Each
 * callback takes a snapshot through Current and works on it without the lock, on the calling
 * thread; properties arrive as JSON text and answers leave through per-thread buffers. Only the
 * completion of initialisation is passed on through the main-thread queue.
 */
#include "Ads/Library/Infrastructure/iOS/iOSAdSpaceProvider.h"

#include <mutex>

#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/Formatters.h"
#include "Ads/Library/Infrastructure/MainThread.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"
#include "Ads/Library/Infrastructure/iOS/iOSSpaces.h"

namespace Korvane::Zupo::Scripts::Infrastructure::iOS {
namespace {

// What the callbacks need, set by Initialize on the main thread and read by the library's threads.
struct State {
    // Once published, a State is not modified; another Initialize replaces it whole. That is why a
    // snapshot can be read without the lock.
    std::shared_ptr<Domain::ExternalAdTracker> tracker;
    std::shared_ptr<Domain::AdTracker> bypassTracker;
    std::shared_ptr<Domain::AdUserIdSupplier> userIdSupplier;
    std::shared_ptr<Domain::AdUserIdSupplier> normalizeUserIdSupplier;
    std::shared_ptr<Domain::AdHostSupplier> hostSupplier;
    std::shared_ptr<Domain::AdTagsSupplier> tagsSupplier;
    std::shared_ptr<Domain::InitializationCallback> initializationCallback;
    MainThreadQueuePtr mainThread;
};

std::mutex& StateMutex() {
    // Never deleted, so a library thread that calls during process exit still finds it.
    static auto* mutex = new std::mutex();
    return *mutex;
}

std::shared_ptr<const State>& StateSlot() {
    // Starts as an empty State, not null, so a callback that comes before Initialize can follow
    // the pointer and need only test the members.
    static auto* state = new std::shared_ptr<const State>(std::make_shared<State>());
    return *state;
}

std::shared_ptr<const State> Current() {
    // The lock covers just the copying of the pointer; the copy keeps that State alive even if
    // Initialize replaces it meanwhile.
    std::lock_guard lock(StateMutex());
    return StateSlot();
}

// Moves the text into a buffer that outlives the callback, so the returned pointer stays usable
// until that buffer is filled again.
const char* Answer(std::string& buffer, std::string text) {
    buffer = std::move(text);
    return buffer.c_str();
}

// Building a std::string from a null pointer is undefined, so null becomes an empty text.
std::string Text(const char* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

void iOSAdSpaceProvider::Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig,
                                    std::shared_ptr<Domain::InitializationCallback> initializationCallback) {
    auto state = std::make_shared<State>();
    state->mainThread = CurrentMainThread();
    state->tracker = adsConfig->GetExternalAdTracker();
    state->bypassTracker = adsConfig->GetBypassTracker();
    state->userIdSupplier = adsConfig->GetUserIdSupplier();
    // Computes its first id right here, on the main thread. With the configured supplier itself
    // cached, a changed id passes through two caches: one refresh may still normalise the old id
    // while prompting the inner cache to update, and the next one picks up the new id.
    state->normalizeUserIdSupplier = std::make_shared<NormalizerUserIdSupplier>(
        state->userIdSupplier, std::make_shared<DefaultAdDeviceIdentifierSupplier>(), state->mainThread);
    state->hostSupplier = adsConfig->GetHostSupplier();
    state->tagsSupplier = adsConfig->GetTagsSupplier();
    state->initializationCallback = std::move(initializationCallback);
    // Taken before the state is moved away below.
    const bool hasBypass = state->bypassTracker != nullptr;
    {
        std::lock_guard lock(StateMutex());
        // Published before AdsInitialize, since the library may use the callbacks as soon as it
        // has them.
        StateSlot() = std::move(state);
    }
    AdsInitialize(adsConfig->IsDebug(), adsConfig->GetGameId().c_str(), adsConfig->GetQuelbrinAppKey().c_str(),
                  adsConfig->GetFacebookAppId().c_str(), adsConfig->GetApsKey().c_str(),
                  adsConfig->GetCriteoId().c_str(), &Track, hasBypass ? &BypassTrack : nullptr, &SetUserProperties,
                  &SupplyUserId, &SupplyNormalizeUserId, &SupplyHost, &SupplyTags, &InitializeWithCallback);
}

std::shared_ptr<Domain::AdSpace> iOSAdSpaceProvider::Provide(const Config::AdSpaceConfig& adSpaceConfig) {
    // Every type other than BANNER gets the full-screen class, which itself tells interstitials
    // from the rest.
    if (adSpaceConfig.GetType() == Domain::AdSpaceType::BANNER)
        return std::make_shared<iOSEmbeddedSpace>(adSpaceConfig);
    return std::make_shared<iOSFullScreenSpace>(adSpaceConfig);
}

void iOSAdSpaceProvider::Track(const char* name, const char* jsonProperties) {
    // The snapshot lives to the end of the block, so the tracker cannot be destroyed during the
    // call.
    if (auto state = Current(); state->tracker) {
        state->tracker->Track(Text(name), PropertiesFormatter::deserialize(Text(jsonProperties)));
    }
}

void iOSAdSpaceProvider::BypassTrack(const char* name, const char* jsonProperties) {
    if (auto state = Current(); state->bypassTracker) {
        state->bypassTracker->Track(Text(name), PropertiesFormatter::deserialize(Text(jsonProperties)));
    }
}

void iOSAdSpaceProvider::SetUserProperties(const char* jsonProperties) {
    if (auto state = Current(); state->tracker) {
        state->tracker->SetUserProperties(PropertiesFormatter::deserialize(Text(jsonProperties)));
    }
}

void iOSAdSpaceProvider::InitializeWithCallback(const char* jsonToggles) {
    // Set before the completion is posted, so code that reacts to the completion finds the new
    // toggles; they are set even when there is nobody to notify.
    Domain::Toggles::ZupoToggles::init(ToggleFormatter::deserialize(Text(jsonToggles)));
    auto state = Current();
    if (!state->initializationCallback || !state->mainThread) return;
    state->mainThread->Post([callback = state->initializationCallback] { callback->complete(); });
}

const char* iOSAdSpaceProvider::SupplyUserId() {
    // One buffer per thread and per callback: neither another thread nor another callback
    // overwrites an answer still being read.
    thread_local std::string answer;
    auto state = Current();
    return Answer(answer, state->userIdSupplier ? state->userIdSupplier->Execute() : std::string());
}

const char* iOSAdSpaceProvider::SupplyNormalizeUserId() {
    thread_local std::string answer;
    auto state = Current();
    return Answer(answer, state->normalizeUserIdSupplier ? state->normalizeUserIdSupplier->Execute() : std::string());
}

const char* iOSAdSpaceProvider::SupplyHost() {
    thread_local std::string answer;
    auto state = Current();
    return Answer(answer, state->hostSupplier ? state->hostSupplier->Execute() : std::string());
}

const char* iOSAdSpaceProvider::SupplyTags() {
    thread_local std::string answer;
    auto state = Current();
    std::string joined;
    if (state->tagsSupplier) {
        // A flag rather than a test for empty text, so an empty first tag keeps its place: "a",
        // "b" give "a|b", and "", "b" give "|b". No tags give an empty text.
        bool first = true;
        for (const auto& tag : state->tagsSupplier->Execute()) {
            if (!first) joined += '|';
            joined += tag;
            first = false;
        }
    }
    return Answer(answer, std::move(joined));
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::iOS
