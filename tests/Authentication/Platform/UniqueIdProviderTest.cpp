#include "Authentication/Platform/UniqueId/UniqueIdProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>

#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/UniqueIdPlugin.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/TempDirectory.h"

namespace Korvane::Utils::UniqueId {
namespace {

using Generic::BuildPlatform;
using Native::Android::JavaCall;
using Native::Android::JavaVm;
using Native::Android::ScriptedText;
using Native::Android::UniqueIdPlugin;

bool IsGeneratedId(const std::string& id) {
    return std::regex_match(id, std::regex("[0-9a-f]{32}"));
}

class UniqueIdProviderTest : public ::testing::Test {
protected:
    void SetUp() override { JavaVm::Device().Reset(); }
    void TearDown() override { JavaVm::Device().Reset(); }

    std::shared_ptr<Testing::InMemorySecureStorage> storage = std::make_shared<Testing::InMemorySecureStorage>();
};

TEST_F(UniqueIdProviderTest, AnAndroidIdIsUsedUnlessItIsNullOrTheSharedIdOfOldDevices) {
    struct Case {
        const char* name;
        ScriptedText answer;
        bool generated;
    };
    const Case cases[] = {
        {"a device id", ScriptedText::Text("a1b2c3d4e5f60718"), false},
        {"null", ScriptedText::Null(), true},
        {"the shared id", ScriptedText::Text("9774d56d682e549c"), true},
        {"NULL as text", ScriptedText::Text("NULL"), true},
        {"Null as text", ScriptedText::Text("Null"), true},
        {"null as text", ScriptedText::Text("null"), true},
        {"the shared id in capitals", ScriptedText::Text("9774D56D682E549C"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JavaVm::Device().Reset();
        storage->values.clear();
        UniqueIdPlugin::Device()->Answer(c.answer);
        UniqueIdProvider provider(storage, BuildPlatform::Android);
        const std::string first = provider.Get();
        const std::string second = provider.Get();
        EXPECT_EQ(first, second);
        EXPECT_EQ(IsGeneratedId(first), c.generated) << first;
        // A generated id is stored once; a device id is never written.
        EXPECT_EQ(storage->values.count(UniqueIdProvider::InstallationIdKey), c.generated ? 1u : 0u);
        if (c.generated) {
            EXPECT_EQ(storage->values.at(UniqueIdProvider::InstallationIdKey), first);
        }
    }
}

TEST_F(UniqueIdProviderTest, AFailingDeviceLibraryRaisesItsErrorAfterReleasingTheClass) {
    UniqueIdPlugin::Device()->Answer(ScriptedText::Failure("no such library"));
    UniqueIdProvider provider(storage, BuildPlatform::Android);
    EXPECT_THROW(provider.Get(), Native::Android::JavaException);
    const auto calls = JavaVm::Device().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (JavaCall{JavaCall::Kind::Static, UniqueIdPlugin::ClassName, "getAndroidId", 0, {}}));
    EXPECT_EQ(calls[1], (JavaCall{JavaCall::Kind::ReleaseClass, UniqueIdPlugin::ClassName, "", 0, {}}));
    EXPECT_TRUE(storage->values.empty());
}

TEST_F(UniqueIdProviderTest, AnEmptyStoredIdCountsAsNone) {
    UniqueIdPlugin::Device()->Answer(ScriptedText::Null());
    for (auto platform : {BuildPlatform::Android, BuildPlatform::Editor}) {
        SCOPED_TRACE(static_cast<int>(platform));
        storage->values[UniqueIdProvider::InstallationIdKey] = "";
        const std::string id = UniqueIdProvider(storage, platform).Get();
        EXPECT_TRUE(IsGeneratedId(id)) << id;
        EXPECT_EQ(storage->values.at(UniqueIdProvider::InstallationIdKey), id);
    }
}

// On the desktop there is no device id: the generated one is kept in the data directory's secure store.
TEST_F(UniqueIdProviderTest, TheDesktopsIdIsGeneratedOnceAndStaysTheSameAcrossRestarts) {
    Testing::TempDirectory data;
    const std::string first =
        UniqueIdProvider(std::make_shared<Platform::Security::FileSecureStorage>(data.Path()), BuildPlatform::Editor)
            .Get();
    EXPECT_TRUE(IsGeneratedId(first)) << first;
    const std::string afterRestart =
        UniqueIdProvider(std::make_shared<Platform::Security::FileSecureStorage>(data.Path()), BuildPlatform::Editor)
            .Get();
    EXPECT_EQ(afterRestart, first);
    EXPECT_TRUE(JavaVm::Device().Calls().empty());
}

TEST_F(UniqueIdProviderTest, NewIdsAreRandomVersionFourGuidsWithoutDashes) {
    std::set<std::string> ids;
    for (int i = 0; i < 200; ++i) {
        const std::string id = UniqueIdProvider::NewId();
        ASSERT_TRUE(IsGeneratedId(id)) << id;
        EXPECT_EQ(id[12], '4');
        EXPECT_NE(std::string("89ab").find(id[16]), std::string::npos) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200u);
}

}  // namespace
}  // namespace Korvane::Utils::UniqueId
