#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Error.h"

namespace Korvane::Native {

// A call into an Android library that failed on the Java side, raised to the caller as the bridge raises it.
class AndroidJavaException final : public Korvane::Error {
public:
    explicit AndroidJavaException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "AndroidJavaException"; }
};

// The maker's Android device-information library as the engine's Android bridge reaches it: objects of its one
// class, each made with the current activity, whose eight getters take no argument and answer a text. Each
// getter answers or fails as scripted (unscripted: the empty text); every object made and every call is recorded.
class DeviceInfoLibrary {
public:
    static constexpr std::string_view ClassName = "com.korvane.platform.deviceinfo.DeviceInfo";
    // The getters' Java names.
    static constexpr std::string_view Getters[] = {"getLocale",    "getLanguage",    "getRegionModifier", "getPlatform",
                                                   "getOSVersion", "getDeviceModel", "getConnectionType", "getCarrier"};

    // One object of the library's class.
    class Object {
    public:
        // AndroidJavaException when the getter is scripted to fail.
        std::string Call(std::string_view getter) const;

    private:
        friend class DeviceInfoLibrary;
        explicit Object(DeviceInfoLibrary& library) : library_(&library) {}
        DeviceInfoLibrary* library_;
    };

    // The library on this device.
    static DeviceInfoLibrary& Device();

    // A new object of the class, made with the current activity.
    Object NewObject();

    void Answer(std::string_view getter, std::string text);
    void Fail(std::string_view getter, std::string message);
    // Forgets the script and the records.
    void Reset();

    int ObjectsMade() const { return objectsMade_; }
    // The getters called, in order.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    struct Script {
        std::string text;
        bool fails = false;
    };
    std::map<std::string, Script, std::less<>> script_;
    std::vector<std::string> calls_;
    int objectsMade_ = 0;
};

}  // namespace Korvane::Native
