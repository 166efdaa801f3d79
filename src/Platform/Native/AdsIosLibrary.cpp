/*
 * Answers the exported advertising functions from one shared Library object. Each function first
 * records its arguments as a NativeCall; those given callbacks then store them, per space name or,
 * for AdsInitialize, as one set. The reading side inspects the records, sets availability and
 * posts events to the library's thread, where the stored callback is looked up and called. One
 * mutex guards all this state and is released before a callback runs, so a callback may call the
 * exported functions again.
 */
#include "Platform/Native/AdsIosLibrary.h"

#include <future>

#include "Platform/Native/Recording.h"

namespace Korvane::Native::AdsIos {
namespace {

// Keeps a null text apart from an empty one: null is recorded as the variant's nullptr_t, "" as a
// string. The explicit std::string picks the text alternative, since a bare pointer also converts
// to bool.
Argument Text(const char* text) {
    if (!text) return nullptr;
    return std::string(text);
}

// A std::string can't be built from a null pointer, so a null name becomes the empty key; null and
// "" share one map entry.
std::string Key(const char* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

Library& Library::Device() {
    static Library library;
    return library;
}

void Library::Record(NativeCall call) {
    // With recording off the call is dropped, yet the exported functions still store their
    // callbacks and answer as usual.
    if (!Recording::IsOn()) return;
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void Library::Hold(const Callbacks& callbacks) {
    std::lock_guard lock(mutex_);
    callbacks_ = callbacks;
}

void Library::HoldNotifier(const std::string& space, AdsEventNotifier notifier) {
    std::lock_guard lock(mutex_);
    notifiers_.insert_or_assign(space, notifier);
}

void Library::HoldPropertiesSupplier(const std::string& space, AdsTextSupplierCallback supplier) {
    std::lock_guard lock(mutex_);
    propertiesSuppliers_.insert_or_assign(space, supplier);
}

bool Library::IsAvailable(const std::string& space) const {
    std::lock_guard lock(mutex_);
    auto it = available_.find(space);
    return it != available_.end() && it->second;
}

std::vector<NativeCall> Library::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<NativeCall> Library::CallsOf(std::string_view function) const {
    std::lock_guard lock(mutex_);
    std::vector<NativeCall> found;
    for (const auto& call : calls_) {
        if (call.Function == function) found.push_back(call);
    }
    return found;
}

Library::Callbacks Library::Held() const {
    std::lock_guard lock(mutex_);
    return callbacks_;
}

AdsEventNotifier Library::Notifier(const std::string& space) const {
    std::lock_guard lock(mutex_);
    auto it = notifiers_.find(space);
    return it == notifiers_.end() ? nullptr : it->second;
}

AdsTextSupplierCallback Library::PropertiesSupplier(const std::string& space) const {
    std::lock_guard lock(mutex_);
    auto it = propertiesSuppliers_.find(space);
    return it == propertiesSuppliers_.end() ? nullptr : it->second;
}

void Library::SetAvailable(const std::string& space, bool available) {
    std::lock_guard lock(mutex_);
    available_.insert_or_assign(space, available);
}

void Library::SendEvent(const std::string& space, const std::string& message) {
    // The texts are captured by value because the work may run after this method has returned. The
    // notifier is looked up when the work runs: one registered after SendEvent but before that
    // point still hears the event, and without one it is dropped.
    thread_.Post([this, space, message] {
        if (auto notifier = Notifier(space)) notifier(message.c_str());
    });
}

void Library::ReportInitialized(const std::string& togglesJson) {
    thread_.Post([this, togglesJson] {
        if (auto callback = Held().Initialization) callback(togglesJson.c_str());
    });
}

std::string Library::Ask(AdsTextSupplierCallback supplier) {
    std::promise<std::string> answer;
    auto future = answer.get_future();
    // Capturing by reference works because get() below keeps this frame alive until the answer is
    // set. Ask must be called from outside the library's thread: there, get() would block the
    // thread that has to run this work.
    thread_.Post([&] {
        const char* text = supplier ? supplier() : nullptr;
        answer.set_value(text ? std::string(text) : std::string());
    });
    return future.get();
}

void Library::Reset() {
    // Comes before the lock: queued work such as SendEvent's takes mutex_ itself, so waiting for
    // it with the mutex held would never end.
    thread_.Flush();
    std::lock_guard lock(mutex_);
    calls_.clear();
    callbacks_ = {};
    notifiers_.clear();
    propertiesSuppliers_.clear();
    available_.clear();
}

}  // namespace Korvane::Native::AdsIos

extern "C" {

bool AdsInitialize(bool isDebug, const char* gameId, const char* quelbrinAppKey, const char* facebookAppId,
                   const char* apsKey, const char* criteoId, AdsTrackerCallback tracker,
                   AdsTrackerCallback bypassTracker, AdsUserPropertiesCallback propertiesCallback,
                   AdsTextSupplierCallback userIdSupplier, AdsTextSupplierCallback normalizeUserIdSupplier,
                   AdsTextSupplierCallback hostSupplier, AdsTextSupplierCallback tagsSupplier,
                   AdsInitializationCallback initializationCallback) {
    using namespace Korvane::Native::AdsIos;
    auto& library = Library::Device();
    library.Record({"AdsInitialize",
                    {isDebug, Text(gameId), Text(quelbrinAppKey), Text(facebookAppId), Text(apsKey), Text(criteoId),
                     CallbackOf(tracker), CallbackOf(bypassTracker), CallbackOf(propertiesCallback),
                     CallbackOf(userIdSupplier), CallbackOf(normalizeUserIdSupplier), CallbackOf(hostSupplier),
                     CallbackOf(tagsSupplier), CallbackOf(initializationCallback)}});
    // The order must follow the members of Callbacks. Four neighbours share one supplier type and
    // the two trackers share another, so a swap would still compile. A second AdsInitialize
    // replaces the whole set, nulls included.
    library.Hold({tracker, bypassTracker, propertiesCallback, userIdSupplier, normalizeUserIdSupplier, hostSupplier,
                  tagsSupplier, initializationCallback});
    return true;
}

bool AdsBannerInit(const char* name, const char* server, const char* id, const char* position) {
    using namespace Korvane::Native::AdsIos;
    Library::Device().Record({"AdsBannerInit", {Text(name), Text(server), Text(id), Text(position)}});
    return true;
}

bool AdsInterstitialInit(const char* name, const char* server, const char* id) {
    using namespace Korvane::Native::AdsIos;
    Library::Device().Record({"AdsInterstitialInit", {Text(name), Text(server), Text(id)}});
    return true;
}

bool AdsRewardedVideoInit(const char* name, const char* server, const char* id) {
    using namespace Korvane::Native::AdsIos;
    Library::Device().Record({"AdsRewardedVideoInit", {Text(name), Text(server), Text(id)}});
    return true;
}

void AdsLoad(const char* name, AdsTextSupplierCallback propertiesSupplier) {
    using namespace Korvane::Native::AdsIos;
    auto& library = Library::Device();
    library.Record({"AdsLoad", {Text(name), CallbackOf(propertiesSupplier)}});
    library.HoldPropertiesSupplier(Key(name), propertiesSupplier);
}

void AdsShow(const char* name, AdsTextSupplierCallback propertiesSupplier) {
    using namespace Korvane::Native::AdsIos;
    auto& library = Library::Device();
    library.Record({"AdsShow", {Text(name), CallbackOf(propertiesSupplier)}});
    // Load and show share one slot per space: after a load with a supplier, a show with null
    // leaves PropertiesSupplier answering null.
    library.HoldPropertiesSupplier(Key(name), propertiesSupplier);
}

void AdsHide(const char* name) {
    using namespace Korvane::Native::AdsIos;
    Library::Device().Record({"AdsHide", {Text(name)}});
}

bool AdsIsAvailable(const char* name) {
    using namespace Korvane::Native::AdsIos;
    auto& library = Library::Device();
    library.Record({"AdsIsAvailable", {Text(name)}});
    // Answers from what SetAvailable stored; no init or load is needed first, and an unknown space
    // is false.
    return library.IsAvailable(Key(name));
}

void AdsSpaceOnEvent(const char* name, AdsEventNotifier notifier) {
    using namespace Korvane::Native::AdsIos;
    auto& library = Library::Device();
    library.Record({"AdsSpaceOnEvent", {Text(name), CallbackOf(notifier)}});
    library.HoldNotifier(Key(name), notifier);
}

}  // extern "C"
