/*
 * Looks up the e-mail and installation id that another app left on the device, and checks that
 * only Android does so. The factory gives credentials that call a scripted Java plugin on Android
 * and empty ones elsewhere. Each test scripts the plugin, loads through the credentials and
 * inspects the Java call record, which the fixture clears before and after. The editor's in-memory
 * storage is covered separately at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Authentication/Platform/SharedAccount/AndroidSharedCredentials.h"
#include "Authentication/Platform/SharedAccount/EditorSharedStorage.h"
#include "Authentication/Platform/SharedAccount/EmptySharedCredentials.h"
#include "Authentication/Platform/SharedAccount/SharedCredentialsFactory.h"
#include "Foundation/Utilities/Configuration.h"
#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/SharedAccountPlugin.h"

namespace Korvane::Credentials {
namespace {

using Generic::BuildPlatform;
using Native::Android::JavaCall;
using Native::Android::JavaVm;
using Native::Android::ScriptedText;
using Native::Android::SharedAccountPlugin;
namespace Configuration = Tallorin::Configuration;

class SharedAccountTest : public ::testing::Test {
protected:
    void SetUp() override { JavaVm::Device().Reset(); }
    void TearDown() override { JavaVm::Device().Reset(); }
    // The plugin is looked up at each use, so no reference to it is kept across a reset of the
    // Java side.
    static SharedAccountPlugin& Plugin() { return *SharedAccountPlugin::Device(); }
};

TEST_F(SharedAccountTest, AndroidReadsWhatAnotherAppLeftThroughTheMakersLibrary) {
    Plugin().SetMail(ScriptedText::Text("ana@example.com"));
    Plugin().Store(AndroidSharedCredentials::InstallationIdKey, "other-app-installation");
    // The service and group names are arbitrary here: the expected Java calls below carry neither
    // of them.
    auto credentials = SharedCredentialsFactory::Create("any service", "any group", BuildPlatform::Android);
    EXPECT_EQ(credentials->LoadEmail(), Maybe<std::string>("ana@example.com"));
    EXPECT_EQ(credentials->LoadInstallationId(), Maybe<std::string>("other-app-installation"));
    const auto activity = JavaVm::Device().CurrentActivity();
    const auto calls = JavaVm::Device().Calls();
    // Each of the two loads makes a static call and then releases the class, which gives four
    // entries.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], (JavaCall{JavaCall::Kind::Static, SharedAccountPlugin::ClassName, "getMail", 0, {activity}}));
    EXPECT_EQ(calls[1].CallKind, JavaCall::Kind::ReleaseClass);
    // The key is spelled out rather than taken from InstallationIdKey. Values left under this name
    // are found only while it stays the same, so a changed constant fails here.
    EXPECT_EQ(calls[2], (JavaCall{JavaCall::Kind::Static,
                                  SharedAccountPlugin::ClassName,
                                  "load",
                                  0,
                                  {activity, std::string("zefyrinola_installation_id_key")}}));
    EXPECT_EQ(calls[3].CallKind, JavaCall::Kind::ReleaseClass);
}

TEST_F(SharedAccountTest, NullsAreAbsentEmptyTextsPassAndFailuresRaise) {
    AndroidSharedCredentials credentials;
    // Nothing has been scripted yet, so the plugin answers null to both loads.
    EXPECT_TRUE(credentials.LoadEmail().IsAbsent());
    EXPECT_TRUE(credentials.LoadInstallationId().IsAbsent());
    Plugin().SetMail(ScriptedText::Text(""));
    // An empty text is a real answer and must not be turned into absent.
    EXPECT_EQ(credentials.LoadEmail(), Maybe<std::string>(""));
    Plugin().SetMail(ScriptedText::Failure("no account manager"));
    // A failure has to reach the caller, who could otherwise take it for an account that does not
    // exist.
    EXPECT_THROW(credentials.LoadEmail(), Native::Android::JavaException);
    Plugin().Fail("load", "storage unavailable");
    EXPECT_THROW(credentials.LoadInstallationId(), Native::Android::JavaException);
}

TEST_F(SharedAccountTest, OffAndroidThereIsNoSharedAccountAndNothingIsAsked) {
    for (auto platform : {BuildPlatform::Editor, BuildPlatform::IPhonePlayer}) {
        auto credentials =
            SharedCredentialsFactory::Create(Configuration::IOSServiceName, Configuration::IOSAccessGroup, platform);
        // The cast gives null for any other type, so the assertion below also guards the calls
        // made through the pointer.
        auto empty = std::dynamic_pointer_cast<EmptySharedCredentials>(credentials);
        ASSERT_NE(empty, nullptr);
        // The flag is read before and after the loads, which shows that the loads set it and
        // creation does not.
        EXPECT_FALSE(empty->LoadWasCalled());
        EXPECT_TRUE(empty->LoadEmail().IsAbsent());
        EXPECT_TRUE(empty->LoadInstallationId().IsAbsent());
        EXPECT_TRUE(empty->LoadWasCalled());
    }
    EXPECT_TRUE(JavaVm::Device().Calls().empty());
}

TEST_F(SharedAccountTest, TheEditorsSharedStorageKeepsItsTextsForTheRun) {
    Storage::EditorSharedStorage storage;
    EXPECT_TRUE(storage.Load("k").IsAbsent());
    storage.Save("k", "v");
    EXPECT_EQ(storage.Load("k"), Maybe<std::string>("v"));
    // A fresh object does not see "k", so the texts belong to the instance and are not shared.
    EXPECT_TRUE(Storage::EditorSharedStorage().Load("k").IsAbsent());
}

}  // namespace
}  // namespace Korvane::Credentials
