#pragma once

#include <set>
#include <string>

#include "Ads/Library/Domain/AdProperties.h"

// What the native libraries ask the game for, at times of their own and possibly from threads of their own.
namespace Korvane::Zupo::Scripts::Domain {

class AdUserIdSupplier {
public:
    virtual ~AdUserIdSupplier() = default;
    virtual std::string Execute() = 0;
};

class AdDeviceIdentifierSupplier {
public:
    virtual ~AdDeviceIdentifierSupplier() = default;
    virtual std::string Execute() = 0;
};

class AdHostSupplier {
public:
    virtual ~AdHostSupplier() = default;
    virtual std::string Execute() = 0;
};

class AdTagsSupplier {
public:
    virtual ~AdTagsSupplier() = default;
    virtual std::set<std::string> Execute() = 0;
};

class AdTrackingPropertiesSupplier {
public:
    virtual ~AdTrackingPropertiesSupplier() = default;
    virtual AdProperties Execute() = 0;
};

}  // namespace Korvane::Zupo::Scripts::Domain
