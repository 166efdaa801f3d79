/*
 * Test doubles for the ads library: a tracker that records, suppliers that give preset answers,
 * and a provider whose spaces are driven by the test. The suppliers and the tracker go into the
 * library's config, while the provider stands where a platform's own would. When the library asks
 * the provider for a space, the space is created, filed under its configured name and handed back,
 * so the test and the library share one object. The test then reads the calls the library made and
 * pushes events through the space's subject.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Ads/Library/Domain/AdSpace.h"
#include "Ads/Library/Domain/AdSpaceProvider.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Ads/Library/Domain/Suppliers.h"
#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"
#include "Support/ConsoleCapture.h"

namespace Korvane::Zupo::Testing {

using Korvane::Testing::ConsoleCapture;
using Scripts::Domain::AdProperties;

// Records what it is given, from any thread.
class RecordingTracker final : public Scripts::Domain::ExternalAdTracker {
public:
    struct Tracked {
        std::string name;
        AdProperties properties;
        friend bool operator==(const Tracked&, const Tracked&) = default;
    };

    // Calls may come from a plug-in's thread while the test reads on its own, so both vectors are
    // touched only with the mutex held.
    void Track(const std::string& name, const AdProperties& properties) override {
        std::lock_guard lock(mutex_);
        tracked_.push_back({name, properties});
    }
    void SetUserProperties(const AdProperties& properties) override {
        std::lock_guard lock(mutex_);
        userProperties_.push_back(properties);
    }
    // Returns a copy made under the lock, so the test can compare or iterate it while further
    // events are being recorded.
    std::vector<Tracked> TrackedEvents() const {
        std::lock_guard lock(mutex_);
        return tracked_;
    }
    std::vector<std::string> TrackedNames() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> names;
        for (const auto& t : tracked_) names.push_back(t.name);
        return names;
    }
    std::vector<AdProperties> UserProperties() const {
        std::lock_guard lock(mutex_);
        return userProperties_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Tracked> tracked_;
    std::vector<AdProperties> userProperties_;
};

// A user id that a test changes on the main thread.
class SettableUserId final : public Scripts::Domain::AdUserIdSupplier {
public:
    explicit SettableUserId(std::string id) : id_(std::move(id)) {}
    // Reads the id afresh on every query, so a value given to Set shows from the next Execute on,
    // and repeated queries for the same id still raise the count.
    std::string Execute() override {
        ++calls;
        return id_;
    }
    void Set(std::string id) { id_ = std::move(id); }
    int calls = 0;

private:
    std::string id_;
};

class FixedProperties final : public Scripts::Domain::AdTrackingPropertiesSupplier {
public:
    explicit FixedProperties(AdProperties properties) : properties_(std::move(properties)) {}
    AdProperties Execute() override { return properties_; }

private:
    AdProperties properties_;
};

class FixedTags final : public Scripts::Domain::AdTagsSupplier {
public:
    // The set drops duplicates and orders its entries, so tags given as b, a come out as a, b.
    explicit FixedTags(std::set<std::string> tags) : tags_(std::move(tags)) {}
    std::set<std::string> Execute() override { return tags_; }

private:
    std::set<std::string> tags_;
};

class FixedHost final : public Scripts::Domain::AdHostSupplier {
public:
    explicit FixedHost(std::string host) : host_(std::move(host)) {}
    std::string Execute() override { return host_; }

private:
    std::string host_;
};

// A space that records what it is asked and reports what the test tells it to, also while it shows.
class ScriptedSpace final : public Scripts::Domain::AdSpace {
public:
    using AdSpaceEvent = Scripts::Domain::AdSpaceEvent;
    using AdSpaceEventType = Scripts::Domain::AdSpaceEventType;
    using AdSpaceType = Scripts::Domain::AdSpaceType;
    using PropertiesSupplier = std::shared_ptr<Scripts::Domain::AdTrackingPropertiesSupplier>;

    explicit ScriptedSpace(AdSpaceType type) : type_(type) {}
    // A plain subject does not replay, so a subscriber misses whatever was reported before it
    // subscribed.
    Rx::Observable<AdSpaceEvent> OnEvent() override { return subject.AsObservable(); }
    AdSpaceType GetType() const override { return type_; }
    void Load(const PropertiesSupplier& supplier) override { calls.push_back(Named("Load", supplier)); }
    // The call is recorded first, then the events in reportOnShow go out in list order before Show
    // returns. This plays the case of a space that answers while the library is still inside its
    // own Show.
    void Show(const PropertiesSupplier& supplier) override {
        calls.push_back(Named("Show", supplier));
        for (auto type : reportOnShow) subject.OnNext(AdSpaceEvent(type));
    }
    void Hide() override { calls.push_back("Hide"); }
    bool IsAvailable() override { return available; }
    void Report(AdSpaceEventType type) { subject.OnNext(AdSpaceEvent(type)); }

    Rx::Subject<AdSpaceEvent> subject;
    std::vector<std::string> calls;
    std::vector<AdSpaceEventType> reportOnShow;
    // Changed by the test alone: neither Load nor Show touches it, so a space stays unavailable
    // after a Load until the test sets this.
    bool available = false;

private:
    // Writes whether a supplier came along into the recorded call: "Load(properties)" with one,
    // "Load()" when the pointer is null.
    static std::string Named(const char* what, const PropertiesSupplier& supplier) {
        return std::string(what) + (supplier ? "(properties)" : "()");
    }
    AdSpaceType type_;
};

// Provides scripted spaces and keeps what the library gave it.
class ScriptedProvider final : public Scripts::Domain::AdSpaceProvider {
public:
    using AdsConfig = Scripts::Infrastructure::Config::AdsConfig;
    void Initialize(const std::shared_ptr<AdsConfig>& config,
                    std::shared_ptr<Scripts::Domain::InitializationCallback> callback) override {
        // Nothing is answered here. The callback is kept so that the test decides when, and
        // whether, initialisation ends.
        initializedWith = config;
        this->callback = std::move(callback);
    }
    std::shared_ptr<Scripts::Domain::AdSpace> Provide(
        const Scripts::Infrastructure::Config::AdSpaceConfig& config) override {
        // The type comes from the config, so the space reports the type it was configured with. A
        // name provided twice appears twice in the list of names, but the map then holds the later
        // space alone.
        auto space = std::make_shared<ScriptedSpace>(config.GetType());
        provided.push_back(config.GetName());
        spaces[config.GetName()] = space;
        return space;
    }
    std::shared_ptr<AdsConfig> initializedWith;
    std::shared_ptr<Scripts::Domain::InitializationCallback> callback;
    std::vector<std::string> provided;
    std::map<std::string, std::shared_ptr<ScriptedSpace>> spaces;
};

}  // namespace Korvane::Zupo::Testing
