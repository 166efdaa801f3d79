/*
 * Saves, reads and deletes secrets through each platform's store: a file store on the desktop, the
 * keystore plugin on Android and the keychain on iOS, plus a store over preferences. The factory
 * picks the store by platform and SecureStorage wraps it. The native sides are process-wide
 * doubles that keep values, record calls and can be told to fail, so the fixture resets them
 * around each test. The rule checked throughout is that an empty secret, a missing one and a
 * failed read stay distinct, with the preference store as the one exception.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Authentication/Platform/Security/AndroidSecureStorage.h"
#include "Authentication/Platform/Security/DefaultStorage.h"
#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "Authentication/Platform/Security/IOSSecureStorage.h"
#include "Authentication/Platform/Security/SecureStorage.h"
#include "Authentication/Platform/Security/SecureStorageFactory.h"
#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/Keychain.h"
#include "Platform/Native/SecureStoragePlugin.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/SecureStore.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempDirectory.h"

namespace Korvane::Platform::Security {
namespace {

using Generic::BuildPlatform;
using Native::Android::JavaCall;
using Native::Android::JavaVm;
using Native::Android::SecureStoragePlugin;
using Native::Ios::Keychain;

class SecureStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaVm::Device().Reset();
        Keychain::Device().Reset();
    }
    // The same reset serves both ends, so no stored value, recorded call or scripted failure
    // passes to another test.
    void TearDown() override { SetUp(); }

    // The directory must be declared before the variable: members are initialised in order, and
    // the variable takes its value from the directory's path.
    Testing::TempDirectory data;
    Testing::ScopedEnv xdg{"XDG_DATA_HOME", data.Path().c_str()};
};

// Every store keeps a saved empty text as the empty text; only a key that holds nothing is absent.
TEST_F(SecureStorageTest, EveryPlatformsStoreKeepsAnEmptySecretApartFromAMissingOne) {
    for (auto platform : {BuildPlatform::Editor, BuildPlatform::Android, BuildPlatform::IPhonePlayer}) {
        SCOPED_TRACE(static_cast<int>(platform));
        SecureStorage storage(SecureStorageFactory::Get(platform));
        storage.Set("prod.user.refreshToken", "");
        storage.Set("prod.user.session", "qz_session=abc");
        // Here the value is present but empty. The jwtToken key below was never set, so it must be
        // absent instead.
        EXPECT_EQ(storage.Get("prod.user.refreshToken"), Maybe<std::string>(""));
        EXPECT_EQ(storage.Get("prod.user.session"), Maybe<std::string>("qz_session=abc"));
        EXPECT_TRUE(storage.Get("prod.user.jwtToken").IsAbsent());
        storage.Delete("prod.user.session");
        EXPECT_TRUE(storage.Get("prod.user.session").IsAbsent());
    }
}

TEST_F(SecureStorageTest, TheDesktopKeepsItsSecretsInTheDataDirectorysSecureStore) {
    auto storage = SecureStorageFactory::Get(BuildPlatform::Editor);
    ASSERT_NE(std::dynamic_pointer_cast<FileSecureStorage>(storage), nullptr);
    storage->Set("InstallationId", "0123");
    // A second store opened on the expected folder finds the value, which shows both where it was
    // written and that it is on disk.
    Storage::SecureStore file(data.Path() / "tallorin");
    EXPECT_EQ(file.Get("InstallationId"), Maybe<std::string>("0123"));
    // The desktop must touch neither native side.
    EXPECT_TRUE(JavaVm::Device().Calls().empty());
    EXPECT_TRUE(Keychain::Device().Calls().empty());
}

TEST_F(SecureStorageTest, TheDesktopStoreFailsTheCallWhenItsFolderCannotBeMadeAndTriesAgainAtTheNext) {
    // A plain file takes the parent's place, so the folder below it cannot be created. The inner
    // braces close the stream before the storage is used.
    const auto blocked = data.Path() / "blocked";
    { std::ofstream(blocked) << "a file where the folder should be"; }
    FileSecureStorage storage(blocked / "tallorin");
    // Constructing the storage did not throw; the folder is first needed by this call.
    EXPECT_THROW(storage.Get("k"), Storage::SecureStoreError);
    // With the file gone the same object recovers, so the earlier failure was not remembered.
    std::filesystem::remove(blocked);
    storage.Set("k", "v");
    EXPECT_EQ(storage.Get("k"), Maybe<std::string>("v"));
}

TEST_F(SecureStorageTest, AndroidAsksTheKeystoreLibraryThroughOneObjectMadeWithTheActivity) {
    AndroidSecureStorage storage;
    storage.Set("a", "1");
    EXPECT_EQ(storage.Get("a"), Maybe<std::string>("1"));
    storage.Delete("a");
    const auto calls = JavaVm::Device().Calls();
    // One object creation plus set, get and delete makes four calls.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].CallKind, JavaCall::Kind::New);
    EXPECT_EQ(calls[0].ClassName, SecureStoragePlugin::ClassName);
    EXPECT_EQ(calls[0].Arguments, std::vector<Native::Android::JavaValue>{JavaVm::Device().CurrentActivity()});
    // The three later calls carry the id of the object made first, so no second one was created.
    for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i].ObjectId, calls[0].ObjectId);
    EXPECT_EQ(calls[1].Method, "set");
    EXPECT_EQ(calls[2].Method, "get");
    EXPECT_EQ(calls[3].Method, "delete");
    EXPECT_TRUE(SecureStoragePlugin::Device()->Stored().empty());
}

TEST_F(SecureStorageTest, AFailingPlatformCallRaisesItsErrorInsteadOfAnsweringAbsent) {
    SecureStoragePlugin::Device()->Fail("get", "keystore locked");
    AndroidSecureStorage android;
    // Answering absent here would make a locked keystore look like a user with no secret.
    EXPECT_THROW(android.Get("a"), Native::Android::JavaException);
    Keychain::Device().Fail("GetValue", "no keychain");
    IOSSecureStorage ios;
    EXPECT_THROW(ios.Get("a"), Native::Ios::KeychainException);
    // A single recorded call shows that the failed read was not tried again.
    EXPECT_EQ(Keychain::Device().Calls(), (std::vector<Keychain::Call>{{"GetValue", "a", {}}}));
}

TEST_F(SecureStorageTest, ThePreferenceStoreAnswersTheEmptyTextForAMissingKey) {
    DefaultStorage storage(std::make_shared<Storage::InMemoryPreferences>());
    // Through this store a caller cannot tell a missing key from a saved empty text.
    EXPECT_EQ(storage.Get("missing"), Maybe<std::string>(""));
    storage.Set("k", "v");
    EXPECT_EQ(storage.Get("k"), Maybe<std::string>("v"));
}

}  // namespace
}  // namespace Korvane::Platform::Security
