#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Platform/Error.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/Preferences.h"

struct sqlite3;

namespace Korvane::Storage {

// The preferences file could not be opened, read or written.
class PreferencesFileError final : public Korvane::Error {
public:
    explicit PreferencesFileError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "PreferencesFileError"; }
};

// Preferences in one SQLite file. Values are read into memory when the store opens; changes stay in memory
// until Save() commits them in one transaction, so a process killed at any moment leaves the file as of the
// last completed Save. A file that cannot be read is reported once, kept aside under another name and
// replaced by a fresh store; a file that cannot be opened at all is left alone and this run keeps its
// preferences in memory only.
class SqlitePreferences final : public Preferences {
public:
    using ErrorReport = std::function<void(const std::exception_ptr&)>;

    static constexpr const char* FileName = "preferences.db";

    // Opens the store in the directory, creating both when needed; never throws. Problems go to `report`
    // (by default one line on standard error).
    static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& directory, ErrorReport report = {});

    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    const std::filesystem::path& FilePath() const { return path_; }
    // False when the file could not be opened and nothing of this run reaches the disk.
    bool IsPersistent() const { return db_ != nullptr; }
    // The problem met when opening, or null.
    const std::exception_ptr& OpenError() const { return openError_; }

private:
    SqlitePreferences(std::filesystem::path path, ErrorReport report);
    void OpenFile();
    bool TryLoad(std::string& problem, int& code);
    void Report(const std::string& message);
    void Close();

    std::filesystem::path path_;
    ErrorReport report_;
    sqlite3* db_ = nullptr;
    InMemoryPreferences values_;
    std::set<std::string, std::less<>> changed_;
    bool clearedAll_ = false;
    bool saveFailing_ = false;
    std::exception_ptr openError_;
};

}  // namespace Korvane::Storage
