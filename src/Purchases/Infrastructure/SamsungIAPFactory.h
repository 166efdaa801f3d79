#pragma once

#include <memory>

#include "Platform/Native/SamsungIap.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::Platform::Purchases::Infrastructure {

// Makes the second store's plug-in: an engine object of that name carrying the plug-in's component, in the
// operation mode of the settings.
class SamsungIAPFactory {
public:
    static constexpr const char* GameObjectName = "SamsungIAP";
    static constexpr const char* SettingsPath = "Settings/Purchases";

    // In the mode of the shipped settings.
    static std::shared_ptr<Native::Samsung::SamsungIAP> CreateInstance();
    static std::shared_ptr<Native::Samsung::SamsungIAP> CreateInstance(Native::Samsung::OperationMode mode);
    // Production, unless the record "Settings/Purchases" asks for the store's test mode ("samsungTestMode": true).
    static Native::Samsung::OperationMode OperationModeOf(const Storage::Resources& resources);
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
