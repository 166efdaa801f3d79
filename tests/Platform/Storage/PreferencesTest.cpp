/*
 * Tests a key-value store in two forms, one in memory and one kept in an SQLite file. A
 * parameterised suite runs the same checks on both, and a second suite covers what only the file
 * can show: restarts, saving on close, sudden death and damaged files. A restart is played by
 * opening a second store on the same temporary folder, and a crash by forking a child that is
 * killed with SIGKILL. Errors met while opening or saving go to a callback, which either fails the
 * test or collects them for checking.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Support/TempDirectory.h"

namespace Korvane::Storage {
namespace {

using Testing::TempDirectory;

// Reads in binary mode so the bytes compare exactly. A missing file gives an empty string, which
// fails a comparison with real content.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held before. The folder must already exist, since opening a stream
// does not create it.
void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Runs `body` in a child process that is then killed without any clean-up (no destructor, no exit handler),
// as when the system ends the game at once.
void RunInKilledProcess(const std::function<void()>& body) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        body();
        raise(SIGKILL);
        // Reached only if the signal did not end the process. The parent then sees a normal exit
        // and fails the check on WIFSIGNALED.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // A crash inside the body also ends the child by a signal, so the signal itself is checked
    // too.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

// The same behaviour is expected of the in-memory store and of the durable one.
class PreferenceKindsTest : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<Preferences> Make() {
        // The parameter is false for the in-memory store and true for the SQLite one, where a
        // reported error fails the test.
        if (!GetParam()) return std::make_unique<InMemoryPreferences>();
        return SqlitePreferences::Open(dir_.Path(),
                                       [](const std::exception_ptr& e) { ADD_FAILURE() << ErrorMessage(e); });
    }
    TempDirectory dir_;
};

TEST_P(PreferenceKindsTest, AValueIsReadBackOnlyAsItsOwnKind) {
    auto prefs = Make();
    prefs->SetString("text", "hello");
    prefs->SetInt("int", -7);
    prefs->SetFloat("float", -80.0f);

    EXPECT_EQ(prefs->GetString("text"), "hello");
    EXPECT_EQ(prefs->GetInt("int"), -7);
    EXPECT_EQ(prefs->GetFloat("float"), -80.0f);

    // A value read as another kind is not converted: the integer -7 asked for as a float gives the
    // caller's 1.5, just as a missing key gives its default.
    EXPECT_EQ(prefs->GetInt("text", 5), 5);
    EXPECT_EQ(prefs->GetFloat("int", 1.5f), 1.5f);
    EXPECT_EQ(prefs->GetString("float", "none"), "none");
    EXPECT_EQ(prefs->GetString("missing", "none"), "none");
    EXPECT_EQ(prefs->GetInt("missing"), 0);
}

TEST_P(PreferenceKindsTest, ASecondWriteReplacesValueAndKind) {
    auto prefs = Make();
    prefs->SetInt("key", 1);
    prefs->SetString("key", "now text");
    EXPECT_EQ(prefs->GetInt("key", -1), -1);
    EXPECT_EQ(prefs->GetString("key"), "now text");
}

TEST_P(PreferenceKindsTest, DeleteKeyAndDeleteAllForgetValues) {
    auto prefs = Make();
    prefs->SetString("a", "1");
    prefs->SetString("b", "2");
    prefs->DeleteKey("a");
    // Deleting an unknown key is allowed and must not be reported as an error.
    prefs->DeleteKey("never there");
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_TRUE(prefs->HasKey("b"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("b"));
    prefs->SetString("c", "3");
    EXPECT_TRUE(prefs->HasKey("c"));
    EXPECT_TRUE(prefs->Save());
}

// The generator turns the parameter into a readable test name, ending in Sqlite or InMemory in
// place of an index.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceKindsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "InMemory"; });

class SqlitePreferencesTest : public ::testing::Test {
protected:
    // Each call makes a new store on the same folder, so a test can close one and open the next to
    // play a restart. Reports from all of them gather in the one list.
    std::unique_ptr<SqlitePreferences> Open() {
        return SqlitePreferences::Open(dir_.Path(), [this](const std::exception_ptr& e) { reports_.push_back(e); });
    }
    std::filesystem::path File() const { return dir_.Path() / SqlitePreferences::FileName; }

    TempDirectory dir_;
    std::vector<std::exception_ptr> reports_;
};

TEST_F(SqlitePreferencesTest, SavedValuesOfEveryKindSurviveARestart) {
    {
        auto prefs = Open();
        // The quotes, the semicolon and the SQL inside the value would break a statement built by
        // joining text, so it comes back whole only if it is stored purely as data.
        prefs->SetString("name", "Ñandú \"quoted\"; DROP TABLE preferences;");
        // The largest 32-bit signed integer, at the edge of what GetInt can return.
        prefs->SetInt("coins", 2147483647);
        prefs->SetFloat("SfxVolume", -4.0f);
        // 0.1 has no exact binary form, so the equality below holds only if the float passes
        // through the file without being rounded again.
        prefs->SetFloat("fraction", 0.1f);
        EXPECT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetString("name"), "Ñandú \"quoted\"; DROP TABLE preferences;");
    EXPECT_EQ(prefs->GetInt("coins"), 2147483647);
    EXPECT_EQ(prefs->GetFloat("SfxVolume"), -4.0f);
    EXPECT_EQ(prefs->GetFloat("fraction"), 0.1f);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(SqlitePreferencesTest, DeletionsReachTheFileWithSave) {
    {
        auto prefs = Open();
        prefs->SetString("keep", "k");
        prefs->SetString("drop", "d");
        prefs->SetString("old", "o");
        prefs->Save();
        prefs->DeleteAll();
        // Set after DeleteAll but before the save, so both changes are pending together. The save
        // must keep their order, or the deletion would take the new value with it.
        prefs->SetString("keep", "again");
        prefs->Save();
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetString("keep"), "again");
    EXPECT_FALSE(prefs->HasKey("drop"));
    EXPECT_FALSE(prefs->HasKey("old"));
}

TEST_F(SqlitePreferencesTest, AnOrderlyCloseSavesPendingChanges) {
    // The store is a temporary that is destroyed at the end of this statement, and closing it
    // writes the value. The next line can therefore already read 4 from the file.
    Open()->SetInt("pending", 4);
    EXPECT_EQ(Open()->GetInt("pending"), 4);
}

TEST_F(SqlitePreferencesTest, AProcessKilledBetweenSetAndSaveKeepsOnlyTheSavedValue) {
    RunInKilledProcess([this] {
        auto prefs = Open();
        prefs->SetFloat("MusicVolume", -80.0f);
        prefs->Save();
        prefs->SetFloat("SfxVolume", -80.0f);
        prefs->SetFloat("MusicVolume", 0.0f);
        // Without this the store would be destroyed when the body returns, before the signal is
        // raised, and that orderly close would save the pending changes.
        prefs.release();  // the kill gives it no chance to save
    });
    auto prefs = Open();
    // Reports made in the child stay in its own copy of the list, so this speaks only for
    // reopening the file in the parent.
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(prefs->IsPersistent());
    EXPECT_EQ(prefs->GetFloat("MusicVolume"), -80.0f);
    EXPECT_FALSE(prefs->HasKey("SfxVolume"));
}

TEST_F(SqlitePreferencesTest, AProcessKilledWhileSavingLeavesAReadableFile) {
    // The parent learns of each completed save through a pipe and kills the child as soon as it hears of
    // one, so the kill lands while the next save is under way.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            auto prefs = Open();
            for (int i = 1;; ++i) {
                // Gives the twenty counters the same number in each save, so a save that was only
                // partly written would show up as differing values.
                for (int k = 0; k < 20; ++k) prefs->SetInt("counter" + std::to_string(k), i);
                prefs->Save();
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // The parent must give up its own copy of the write end. Otherwise the read loop below
        // would never see the end of the pipe after the child has died.
        close(fds[1]);
        int saved = 0;
        // Blocks until the child has finished at least one save, so there is something to find in
        // the file.
        ASSERT_EQ(read(fds[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int last = saved;
        // Empties the pipe of numbers sent before the kill took effect, leaving the newest one in
        // last. The final read returns zero bytes and does not change it.
        while (read(fds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) {
        }
        close(fds[0]);

        auto prefs = Open();
        ASSERT_TRUE(reports_.empty()) << ErrorMessage(reports_.front());
        const int first = prefs->GetInt("counter0");
        EXPECT_GE(first, saved);
        // The child may die after a save is complete but before its number is sent. If 7 was the
        // last number heard, the file may hold 7 or 8.
        EXPECT_LE(first, last + 1);
        for (int k = 1; k < 20; ++k) EXPECT_EQ(prefs->GetInt("counter" + std::to_string(k)), first) << k;
    }
}

TEST_F(SqlitePreferencesTest, AnUnreadableFileIsReportedOnceAndKeptAside) {
    const std::string garbage = "this is no database, but it may be the player's only copy";
    WriteAll(File(), garbage);

    {
        auto prefs = Open();
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_TRUE(IsError<PreferencesFileError>(reports_[0]));
        // Two exception pointers are equal only if they refer to the same exception object, so the
        // store keeps the very error it reported.
        EXPECT_EQ(prefs->OpenError(), reports_[0]);
        EXPECT_FALSE(prefs->HasKey("anything"));
        EXPECT_EQ(prefs->GetFloat("SfxVolume", -4.0f), -4.0f);
        prefs->SetString("after", "fresh");
        EXPECT_TRUE(prefs->Save());
    }
    std::filesystem::path aside = File();
    // For a path, += appends to the name without adding a separator, so the result is a sibling of
    // the database file.
    aside += ".unreadable";
    EXPECT_EQ(ReadAll(aside), garbage);
    EXPECT_NE(ErrorMessage(reports_[0]).find(aside.string()), std::string::npos);

    // The damaged file has been moved away and a new one saved in its place, so opening once more
    // must report nothing.
    reports_.clear();
    auto prefs = Open();
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(prefs->GetString("after"), "fresh");
}

TEST_F(SqlitePreferencesTest, ASecondUnreadableFileDoesNotReplaceTheFirstOneKeptAside) {
    WriteAll(File(), "first");
    // Opening moves the bad file aside and the temporary store closes at once, which frees the
    // original name for the second bad file.
    Open();
    WriteAll(File(), "second");
    Open();
    std::filesystem::path first = File(), second = File();
    first += ".unreadable";
    second += ".unreadable-2";
    EXPECT_EQ(ReadAll(first), "first");
    EXPECT_EQ(ReadAll(second), "second");
}

TEST_F(SqlitePreferencesTest, AFolderThatCannotBeMadeLeavesTheStoreInMemory) {
    // An ordinary file stands where a parent folder is needed, so the folder cannot be created
    // whatever rights the test runs with.
    WriteAll(dir_.Path() / "plain-file", "x");
    auto prefs = SqlitePreferences::Open(dir_.Path() / "plain-file" / "sub",
                                         [this](const std::exception_ptr& e) { reports_.push_back(e); });
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(prefs->IsPersistent());
    prefs->SetInt("k", 1);
    EXPECT_EQ(prefs->GetInt("k"), 1);
    // Values are still held and read back in memory, but Save returns false because nothing
    // reaches the disk.
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(ReadAll(dir_.Path() / "plain-file"), "x");
}

}  // namespace
}  // namespace Korvane::Storage
