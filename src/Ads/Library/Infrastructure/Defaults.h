#pragma once

#include <string>

#include "Ads/Library/Domain/AdSpace.h"
#include "Ads/Library/Domain/AdSpaceProvider.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Platform/Storage/Resources.h"

// The defaults of a new configuration and the version sources of the library.
namespace Korvane::Zupo::Scripts::Infrastructure {

struct BuildConfig {
    static constexpr const char* VERSION = "10.47.0";
};

// Every space enabled.
class DefaultAdSpaceEnabler final : public Domain::AdSpaceEnabler {
public:
    bool IsEnabled(Domain::AdSpaceType) override { return true; }
};

// Ignores events and user properties.
class ExternalEmptyTracker final : public Domain::ExternalAdTracker {
public:
    void Track(const std::string&, const Domain::AdProperties&) override {}
    void SetUserProperties(const Domain::AdProperties&) override {}
};

class GetPackageVersionFromBuildConfig final : public Domain::GetPackageVersion {
public:
    std::string Execute() override { return BuildConfig::VERSION; }
};

// The text member "version" of the JSON object in the text resource "AdvertisingSettings"; empty (and a log
// line) when the resource is missing or holds no such member.
class GetPackageVersionFromAdvertisingSettings final : public Domain::GetPackageVersion {
public:
    explicit GetPackageVersionFromAdvertisingSettings(const Storage::Resources& resources) : resources_(resources) {}
    std::string Execute() override;

private:
    const Storage::Resources& resources_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure
