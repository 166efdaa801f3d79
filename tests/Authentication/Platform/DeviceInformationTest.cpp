/*
 * Reads device facts such as locale, model, carrier and connection through the Android and default
 * implementations, the factory that picks between them, and the static DeviceInformation reads.
 * The Android side is answered by a scripted device library that records its calls and counts the
 * objects made. Tests script an answer or a failure first, then read, then compare the result with
 * that record. The library and the reachability probe are shared by the whole process, so the
 * fixture restores them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Authentication/Platform/DeviceInfo/AndroidDeviceInformation.h"
#include "Authentication/Platform/DeviceInfo/DefaultDeviceInformation.h"
#include "Authentication/Platform/DeviceInfo/DeviceInformation.h"
#include "Authentication/Platform/DeviceInfo/DeviceInformationFactory.h"
#include "Platform/Http/Facility.h"
#include "Platform/Native/DeviceInfoLibrary.h"

namespace Korvane::Platform::DeviceInfo {
namespace {

using Core::IDeviceInformation;
using Native::DeviceInfoLibrary;

class DeviceInformationTest : public ::testing::Test {
protected:
    void SetUp() override { library.Reset(); }
    // A probe or scripted answer left behind would change what later tests read, so both are
    // cleared here as well.
    void TearDown() override {
        library.Reset();
        Http::Facility::Default().SetReachability({});
    }
    DeviceInfoLibrary& library = DeviceInfoLibrary::Device();
};

// Pairs a Java method name with the interface getter expected to call it, so one loop can check
// every pairing.
struct Getter {
    const char* javaName;
    std::string (IDeviceInformation::*get)();
};
const Getter kGetters[] = {
    {"getLocale", &IDeviceInformation::GetLocale},
    {"getLanguage", &IDeviceInformation::GetLanguage},
    {"getRegionModifier", &IDeviceInformation::GetRegionModifier},
    {"getPlatform", &IDeviceInformation::GetPlatform},
    {"getOSVersion", &IDeviceInformation::GetOsVersion},
    {"getDeviceModel", &IDeviceInformation::GetDeviceModel},
    {"getConnectionType", &IDeviceInformation::GetConnectionType},
    {"getCarrier", &IDeviceInformation::GetCarrier},
};

TEST_F(DeviceInformationTest, TheAndroidInformationAsksTheDeviceLibraryOncePerGetter) {
    // Each answer contains its own method name, so a getter wired to the wrong Java method returns
    // a visibly wrong text.
    for (const auto& getter : kGetters) library.Answer(getter.javaName, std::string("answer of ") + getter.javaName);
    Core::Impl::AndroidDeviceInformation device;
    // The one library object is made by the constructor, before any getter runs.
    EXPECT_EQ(library.ObjectsMade(), 1);
    std::vector<std::string> asked;
    for (const auto& getter : kGetters) {
        SCOPED_TRACE(getter.javaName);
        EXPECT_EQ((device.*getter.get)(), std::string("answer of ") + getter.javaName);
        asked.push_back(getter.javaName);
    }
    // Equal lists mean one call per getter, in the order asked, with no extra calls.
    EXPECT_EQ(library.Calls(), asked);
}

TEST_F(DeviceInformationTest, AFailingCallOfTheLibraryRaisesToTheReader) {
    library.Fail("getCarrier", "java.lang.SecurityException: no phone permission");
    Core::Impl::AndroidDeviceInformation device;
    try {
        device.GetCarrier();
        // Reached only if GetCarrier returned instead of throwing.
        ADD_FAILURE() << "the carrier was read";
    } catch (const Native::AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.SecurityException: no phone permission");
    }
    EXPECT_EQ(device.GetLanguage(), "") << "an unscripted getter answers the empty text";
}

TEST_F(DeviceInformationTest, TheDefaultInformationTellsWhatTheHostKnows) {
    Core::Impl::DefaultDeviceInformation device;
    EXPECT_EQ(device.GetLocale(), "Unknown");
    EXPECT_EQ(device.GetLanguage(), "Unknown");
    EXPECT_EQ(device.GetRegionModifier(), "Unknown");
    EXPECT_EQ(device.GetCarrier(), "Unknown");
    EXPECT_EQ(device.GetPlatform(), Generic::PlatformName());
    // Only the start is compared, since the rest of the version text depends on the host.
    EXPECT_EQ(device.GetOsVersion().rfind("Linux", 0), 0u) << device.GetOsVersion();
    EXPECT_FALSE(device.GetDeviceModel().empty());
    // The same object answers differently after the probe changes, so the connection type is
    // worked out at each read.
    Http::Facility::Default().SetReachability([] { return true; });
    EXPECT_EQ(device.GetConnectionType(), "WiFi");
    Http::Facility::Default().SetReachability([] { return false; });
    EXPECT_EQ(device.GetConnectionType(), "None");
    EXPECT_EQ(library.ObjectsMade(), 0) << "no device library off Android";
}

TEST_F(DeviceInformationTest, TheFactoryGivesTheDeviceLibraryOnAndroidOnly) {
    using Generic::BuildPlatform;
    namespace Factory = Core::Factory::DeviceInformationFactory;
    // The scripted "es" would show up below if another platform consulted the library; those must
    // answer "Unknown" instead.
    library.Answer("getLanguage", "es");
    EXPECT_EQ(Factory::CreateDeviceInformation(BuildPlatform::Android)->GetLanguage(), "es");
    EXPECT_EQ(Factory::CreateDeviceInformation(BuildPlatform::IPhonePlayer)->GetLanguage(), "Unknown");
    EXPECT_EQ(Factory::CreateDeviceInformation(BuildPlatform::Editor)->GetLanguage(), "Unknown");
    // Without an argument the factory uses the platform of the build. Comparing two calls keeps
    // this check valid on any build.
    EXPECT_EQ(Factory::CreateDeviceInformation()->GetLanguage(),
              Factory::CreateDeviceInformation(Generic::kBuildPlatform)->GetLanguage());
}

TEST_F(DeviceInformationTest, EveryReadAsksANewDeviceInformation) {
    // The static reads take the build's own platform, so the scripted answers reach them only in
    // an Android build.
    if (Generic::kBuildPlatform != Generic::BuildPlatform::Android) GTEST_SKIP() << "the device library is Android's";
    library.Answer("getDeviceModel", "Pixel 7");
    EXPECT_EQ(DeviceInformation::DeviceModel(), "Pixel 7");
    library.Answer("getDeviceModel", "Pixel 8");
    EXPECT_EQ(DeviceInformation::DeviceModel(), "Pixel 8") << "nothing is kept between reads";
    // Two reads made two library objects, one for each.
    EXPECT_EQ(library.ObjectsMade(), 2);
    library.Fail("getLanguage", "boom");
    EXPECT_THROW(DeviceInformation::Language(), Native::AndroidJavaException);
    library.Answer("getLanguage", "fr");
    EXPECT_EQ(DeviceInformation::Language(), "fr") << "a failed read is asked again next time";
}

}  // namespace
}  // namespace Korvane::Platform::DeviceInfo
