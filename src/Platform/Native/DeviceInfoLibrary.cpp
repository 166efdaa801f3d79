/*
 * Plays the device-information library from a script that maps a getter's name to a text or a
 * failure. Answer and Fail write the script, and Object::Call reads it through a pointer to the
 * library, so objects made earlier see later changes and stay usable after Reset.
 */
#include "Platform/Native/DeviceInfoLibrary.h"

#include <algorithm>
#include <utility>

#include "Platform/Native/Recording.h"

namespace Korvane::Native {

DeviceInfoLibrary& DeviceInfoLibrary::Device() {
    static DeviceInfoLibrary device;
    return device;
}

DeviceInfoLibrary::Object DeviceInfoLibrary::NewObject() {
    ++objectsMade_;
    return Object(*this);
}

std::string DeviceInfoLibrary::Object::Call(std::string_view getter) const {
    auto& library = *library_;
    // Recorded before the name is checked, so a call to an unknown getter appears in the record
    // too.
    if (Recording::IsOn()) library.calls_.emplace_back(getter);
    // This check comes before the script lookup, so an answer scripted for a name outside Getters
    // is never given.
    if (std::find(std::begin(Getters), std::end(Getters), getter) == std::end(Getters)) {
        throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + std::string(getter) + " in " +
                                   std::string(ClassName));
    }
    const auto found = library.script_.find(getter);
    if (found == library.script_.end()) return {};
    if (found->second.fails) throw AndroidJavaException(found->second.text);
    return found->second.text;
}

void DeviceInfoLibrary::Answer(std::string_view getter, std::string text) {
    // Answer and Fail share one entry for each getter, so the later of the two wins.
    script_.insert_or_assign(std::string(getter), Script{std::move(text), false});
}

void DeviceInfoLibrary::Fail(std::string_view getter, std::string message) {
    script_.insert_or_assign(std::string(getter), Script{std::move(message), true});
}

void DeviceInfoLibrary::Reset() {
    script_.clear();
    calls_.clear();
    objectsMade_ = 0;
}

}  // namespace Korvane::Native
