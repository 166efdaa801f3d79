/*
 * Reads the operation mode from the settings record, then creates the engine object, adds the
 * plug-in component and sets the mode on it.
 */
#include "Purchases/Infrastructure/SamsungIAPFactory.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Host.h"

namespace Korvane::Platform::Purchases::Infrastructure {

using Native::Samsung::OperationMode;

OperationMode SamsungIAPFactory::OperationModeOf(const Storage::Resources& resources) {
    const auto record = resources.LoadRecord(SettingsPath);
    if (!record || !record->is_object()) return OperationMode::OPERATION_MODE_PRODUCTION;
    const auto testMode = record->find("samsungTestMode");
    // Only a JSON boolean true selects the test mode; a missing key, a number or the text "true"
    // gives production.
    const bool test = testMode != record->end() && testMode->is_boolean() && testMode->get<bool>();
    return test ? OperationMode::OPERATION_MODE_TEST : OperationMode::OPERATION_MODE_PRODUCTION;
}

std::shared_ptr<Native::Samsung::SamsungIAP> SamsungIAPFactory::CreateInstance() {
    return CreateInstance(OperationModeOf(Storage::FileResources(Storage::FileResources::DefaultRoot())));
}

std::shared_ptr<Native::Samsung::SamsungIAP> SamsungIAPFactory::CreateInstance(OperationMode mode) {
    auto object = Engine::Host::Current().CreateObject(GameObjectName);
    auto plugin = object->AddComponent<Native::Samsung::SamsungIAP>();
    // Set before the plug-in is handed out, so that the caller's first store request already runs
    // in this mode.
    plugin->SetOperationMode(mode);
    return plugin;
}

}  // namespace Korvane::Platform::Purchases::Infrastructure
