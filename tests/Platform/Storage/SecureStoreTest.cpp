/*
 * Checks that a file-backed key-value store keeps its values across reopening, shares them between
 * open instances and guards its file. Each test works in its own temporary folder and opens stores
 * on it by path; a block scope closes a store where the test must look at what remains afterwards.
 * Failures to open are expected as SecureStoreError from the constructor, so no half-opened store
 * ever reaches the caller.
 */
#include "Platform/Storage/SecureStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Support/TempDirectory.h"

namespace Korvane::Storage {
namespace {

namespace fs = std::filesystem;

// Masks the mode down to the read, write and execute bits. Without the mask, a set-group-ID bit
// that a new folder takes over from its parent would break the exact comparisons below.
fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

TEST(SecureStoreTest, KeepsEmptyTextsApartFromMissingKeysAcrossReopening) {
    Testing::TempDirectory folder;
    {
        SecureStore store(folder.Path());
        store.Set("session", "qz_session=abc");
        store.Set("refresh", "");
        store.Set("gone", "x");
        store.Delete("gone");
        store.Set("session", "qz_session=def");
    }
    SecureStore reopened(folder.Path());
    EXPECT_EQ(reopened.Get("session"), Maybe<std::string>("qz_session=def"));
    // An empty value is present and differs from an absent one, so callers must test for absence
    // and not for emptiness.
    EXPECT_EQ(reopened.Get("refresh"), Maybe<std::string>(""));
    EXPECT_TRUE(reopened.Get("gone").IsAbsent());
    EXPECT_TRUE(reopened.Get("never").IsAbsent());
}

TEST(SecureStoreTest, TwoStoresOnOneFolderSeeEachOthersWritesAtOnce) {
    Testing::TempDirectory folder;
    SecureStore first(folder.Path());
    SecureStore second(folder.Path());
    first.Set("token", "t1");
    // The second store was opened before this write, so it may not answer from a copy taken when
    // it was opened.
    EXPECT_EQ(second.Get("token"), Maybe<std::string>("t1"));
    second.Delete("token");
    EXPECT_TRUE(first.Get("token").IsAbsent());
}

TEST(SecureStoreTest, OnlyTheUserMayReadTheFileItsJournalsAndAFolderItMakes) {
    Testing::TempDirectory parent;
    // Neither "data" nor "tallorin" exists yet, so the store has to create the whole path itself.
    const fs::path folder = parent.Path() / "data" / "tallorin";
    {
        SecureStore store(folder);
        store.Set("k", "v");
        // The write-ahead log and its index, while the store is open.
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path journal = folder / SecureStore::FileName;
            journal += suffix;
            ASSERT_TRUE(fs::exists(journal)) << journal;
            EXPECT_EQ(PermissionsOf(journal), fs::perms::owner_read | fs::perms::owner_write) << journal;
        }
    }
    EXPECT_EQ(PermissionsOf(folder / SecureStore::FileName), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(PermissionsOf(folder), fs::perms::owner_all);

    // A file left readable by others is narrowed when the store opens it.
    fs::permissions(folder / SecureStore::FileName, fs::perms::all, fs::perm_options::replace);
    SecureStore again(folder);
    EXPECT_EQ(PermissionsOf(folder / SecureStore::FileName), fs::perms::owner_read | fs::perms::owner_write);
    // Narrowing the permissions must leave the stored values as they were.
    EXPECT_EQ(again.Get("k"), Maybe<std::string>("v"));
}

TEST(SecureStoreTest, RefusesALinkOrAFolderInTheFilesPlace) {
    Testing::TempDirectory folder;
    const fs::path target = folder.Path() / "elsewhere.db";
    // The link points at an existing file, so the refusal is about the link itself and not about a
    // missing target.
    std::ofstream(target) << "";
    fs::create_symlink(target, folder.Path() / SecureStore::FileName);
    EXPECT_THROW(SecureStore{folder.Path()}, SecureStoreError);

    Testing::TempDirectory other;
    fs::create_directory(other.Path() / SecureStore::FileName);
    EXPECT_THROW(SecureStore{other.Path()}, SecureStoreError);
}

TEST(SecureStoreTest, AFileThatIsNoStoreFailsWithItsOwnError) {
    Testing::TempDirectory folder;
    // The temporary stream is destroyed at the end of this statement, which writes the bytes out
    // before the store opens the file.
    std::ofstream(folder.Path() / SecureStore::FileName) << std::string(4096, 'x');
    EXPECT_THROW(SecureStore{folder.Path()}, SecureStoreError);
}

}  // namespace
}  // namespace Korvane::Storage
