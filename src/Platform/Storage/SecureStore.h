#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Korvane::Storage {

// The secure store's file could not be made, opened, read or written.
class SecureStoreError final : public Korvane::Error {
public:
    explicit SecureStoreError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "SecureStoreError"; }
};

// Secrets in one SQLite table in a file that only the user may read or write (mode 0600, as its write-ahead log;
// a folder the store makes gets 0700). Every write is committed before it returns and nothing is cached, so
// stores opened on one folder see each other's writes at once. The write-ahead log makes a read cheaper than a
// rollback journal does (no journal to look for, locks in shared memory): every authenticated request reads here. An
// empty text is a value, told apart from a missing key. Main thread.
class SecureStore {
public:
    static constexpr const char* FileName = "secure.db";

    // Opens the store in the folder, making both when needed; SecureStoreError when that fails, or when the
    // file's place holds a link or anything else that is not a plain file.
    explicit SecureStore(const std::filesystem::path& directory);
    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    // Absent when nothing is stored under the key. Each throws SecureStoreError when the file fails.
    Maybe<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);

    const std::filesystem::path& FilePath() const { return path_; }

private:
    [[noreturn]] void Fail(const std::string& what) const;
    void Close();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    // Prepared once; each use resets it.
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace Korvane::Storage
