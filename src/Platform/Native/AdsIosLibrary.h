#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Native/AdsNativeThread.h"

// The nine functions that the maker's iOS advertising library exports, and the callbacks it calls back on
// threads of its own. Texts are UTF-8, null where the caller has none. A text a callback returns stays valid
// until that callback is called again on the same thread.
extern "C" {
typedef void (*AdsTrackerCallback)(const char* name, const char* jsonProperties);
typedef void (*AdsUserPropertiesCallback)(const char* jsonProperties);
typedef const char* (*AdsTextSupplierCallback)();
typedef void (*AdsInitializationCallback)(const char* jsonToggles);
typedef void (*AdsEventNotifier)(const char* message);

bool AdsInitialize(bool isDebug, const char* gameId, const char* quelbrinAppKey, const char* facebookAppId,
                   const char* apsKey, const char* criteoId, AdsTrackerCallback tracker,
                   AdsTrackerCallback bypassTracker, AdsUserPropertiesCallback propertiesCallback,
                   AdsTextSupplierCallback userIdSupplier, AdsTextSupplierCallback normalizeUserIdSupplier,
                   AdsTextSupplierCallback hostSupplier, AdsTextSupplierCallback tagsSupplier,
                   AdsInitializationCallback initializationCallback);
bool AdsBannerInit(const char* name, const char* server, const char* id, const char* position);
bool AdsInterstitialInit(const char* name, const char* server, const char* id);
bool AdsRewardedVideoInit(const char* name, const char* server, const char* id);
void AdsLoad(const char* name, AdsTextSupplierCallback propertiesSupplier);
void AdsShow(const char* name, AdsTextSupplierCallback propertiesSupplier);
void AdsHide(const char* name);
bool AdsIsAvailable(const char* name);
void AdsSpaceOnEvent(const char* name, AdsEventNotifier notifier);
}

// A scriptable stand-in of that library: it records every call and holds the callbacks it was given.
namespace Korvane::Native::AdsIos {

// A callback argument, by address only (null when none was given).
struct Callback {
    void (*Address)() = nullptr;
    explicit operator bool() const { return Address != nullptr; }
    friend bool operator==(const Callback&, const Callback&) = default;
};
template <class F>
Callback CallbackOf(F function) {
    return {reinterpret_cast<void (*)()>(function)};
}

// An argument as recorded: a null text, a boolean, a text or a callback.
using Argument = std::variant<std::nullptr_t, bool, std::string, Callback>;

struct NativeCall {
    std::string Function;
    std::vector<Argument> Arguments;
};

class Library {
public:
    // The callbacks of the last AdsInitialize.
    struct Callbacks {
        AdsTrackerCallback Tracker = nullptr;
        AdsTrackerCallback BypassTracker = nullptr;
        AdsUserPropertiesCallback UserProperties = nullptr;
        AdsTextSupplierCallback UserId = nullptr;
        AdsTextSupplierCallback NormalizeUserId = nullptr;
        AdsTextSupplierCallback Host = nullptr;
        AdsTextSupplierCallback Tags = nullptr;
        AdsInitializationCallback Initialization = nullptr;
    };

    // The one library of the process.
    static Library& Device();

    // ---- what the exported functions do -------------------------------------------------------------
    void Record(NativeCall call);
    void Hold(const Callbacks& callbacks);
    void HoldNotifier(const std::string& space, AdsEventNotifier notifier);
    void HoldPropertiesSupplier(const std::string& space, AdsTextSupplierCallback supplier);
    bool IsAvailable(const std::string& space) const;

    // ---- the script's side --------------------------------------------------------------------------
    std::vector<NativeCall> Calls() const;
    std::vector<NativeCall> CallsOf(std::string_view function) const;
    Callbacks Held() const;
    AdsEventNotifier Notifier(const std::string& space) const;
    // The properties supplier given with the last load or show of the space (null when none was).
    AdsTextSupplierCallback PropertiesSupplier(const std::string& space) const;
    void SetAvailable(const std::string& space, bool available);

    // From the library's own thread, later (Flush waits for them):
    // the notifier registered for `space` hears `message` (any text, "Loaded|banner_dashboard" for one);
    void SendEvent(const std::string& space, const std::string& message);
    // the initialisation callback hears the toggles;
    void ReportInitialized(const std::string& togglesJson);
    // any other work, such as calling one of the held callbacks.
    void OnLibraryThread(std::function<void()> work) { thread_.Post(std::move(work)); }
    // Calls a text callback from the library's thread and copies its answer (empty for a null answer).
    std::string Ask(AdsTextSupplierCallback supplier);
    void Flush() { thread_.Flush(); }

    // Forgets every call, callback and answer (waits for the library's thread first).
    void Reset();

private:
    mutable std::mutex mutex_;
    std::vector<NativeCall> calls_;
    Callbacks callbacks_;
    std::map<std::string, AdsEventNotifier, std::less<>> notifiers_;
    std::map<std::string, AdsTextSupplierCallback, std::less<>> propertiesSuppliers_;
    std::map<std::string, bool, std::less<>> available_;
    AdsNativeThread thread_;
};

}  // namespace Korvane::Native::AdsIos
