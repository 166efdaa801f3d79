/*
 * Serves preferences from memory and writes the changes to an SQLite file on Save. Open loads the
 * whole table into values_; the getters read only that, while setters and deletions alter it and
 * note the key in changed_ or set clearedAll_. Save turns these notes into one transaction. An
 * unreadable file is moved aside for a new one, and when no file can be used db_ stays null: the
 * store then works in memory and Save returns false.
 */
#include "Platform/Storage/SqlitePreferences.h"

#include <sqlite3.h>

#include <iostream>
#include <system_error>

namespace Korvane::Storage {
namespace {

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    // Statements have to be gone before Close, as sqlite3_close refuses a connection that still
    // has one. Finalizing null does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* Get() const { return statement_; }
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(statement_); }
    void Reset() {
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string LastMessage(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool IsUnreadable(int code) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first free name beside the file under which an unreadable file is kept.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".unreadable";
    // A rename replaces an existing target on POSIX systems, so a taken name would cost an earlier
    // kept file. With ".unreadable" and ".unreadable-2" present the result ends in
    // ".unreadable-3".
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += ".unreadable-" + std::to_string(n);
    }
    return aside;
}

}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& directory, ErrorReport report) {
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(directory / FileName, std::move(report)));
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        store->Report("The preferences folder " + directory.string() + " cannot be created (" + error.message() +
                      "); settings of this run will not be saved.");
        return store;
    }
    store->OpenFile();
    return store;
}

SqlitePreferences::SqlitePreferences(std::filesystem::path path, ErrorReport report)
    : path_(std::move(path)), report_(std::move(report)) {}

SqlitePreferences::~SqlitePreferences() {
    // Saving needs the connection, so it comes before Close. The result is dropped here; a failure
    // shows only through Report.
    Save();
    Close();
}

void SqlitePreferences::OpenFile() {
    std::string problem;
    int code = SQLITE_OK;
    if (TryLoad(problem, code)) return;
    // Closing comes before the reports because Report fills openError_ only while db_ is null, and
    // before the rename so that the file is no longer held open.
    Close();
    // Only a damaged file is moved. One that is locked or lacks permission may hold good data, so
    // it stays in place.
    if (!IsUnreadable(code)) {
        Report("The preferences file " + path_.string() + " cannot be opened (" + problem +
               "); it is left as it is and settings of this run will not be saved.");
        return;
    }
    std::error_code error;
    const auto aside = AsideName(path_);
    std::filesystem::rename(path_, aside, error);
    if (error) {
        Report("The preferences file " + path_.string() + " cannot be read (" + problem +
               ") nor moved aside; it is left as it is and settings of this run will not be saved.");
        return;
    }
    // SQLite finds these side files by the database's name. Left behind, an old journal could be
    // applied to the new file; moved along, they stay with the data they belong to.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path extra = path_;
        extra += suffix;
        std::filesystem::path extraAside = aside;
        extraAside += suffix;
        std::filesystem::rename(extra, extraAside, error);  // usually absent
    }
    // db_ is still null here, so this error can be kept in openError_ even when the second try
    // succeeds.
    Report("The preferences file " + path_.string() + " cannot be read (" + problem + "); it was kept as " +
           aside.string() + " and the game starts from default settings.");
    std::string again;
    if (!TryLoad(again, code)) {
        Close();
        Report("A new preferences file " + path_.string() + " cannot be made (" + again +
               "); settings of this run will not be saved.");
    }
}

// On false, code and problem hold the cause, values_ is unchanged, and db_ may still hold a handle
// that the caller has to close.
bool SqlitePreferences::TryLoad(std::string& problem, int& code) {
    code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        problem = LastMessage(db_);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Opening does not yet read the file, so one that is no database is first noticed by these
    // statements.
    const bool ready = Exec(db_, "PRAGMA synchronous=FULL") &&
                       Exec(db_,
                            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) "
                            "WITHOUT ROWID");
    if (!ready) {
        code = sqlite3_extended_errcode(db_);
        problem = LastMessage(db_);
        return false;
    }
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Ok() || check.Step() != SQLITE_ROW ||
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0))) != "ok") {
            // A check that ran but found faults comes with no error code, so SQLITE_CORRUPT is set
            // by hand to make IsUnreadable accept it.
            code = check.Ok() ? SQLITE_CORRUPT : sqlite3_extended_errcode(db_);
            problem = check.Ok() ? "the integrity check failed" : LastMessage(db_);
            return false;
        }
    }
    Statement select(db_, "SELECT key, value FROM preferences");
    if (!select.Ok()) {
        code = sqlite3_extended_errcode(db_);
        problem = LastMessage(db_);
        return false;
    }
    // Rows are gathered here and moved to values_ only after the last one, so a read that fails
    // midway leaves no half-loaded settings.
    InMemoryPreferences loaded;
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        // The value column has no declared type, so SQLite converts nothing and the storage class
        // tells the kind: a float 2.0 comes back as SQLITE_FLOAT, not as an integer.
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER:
                loaded.Put(std::move(key), static_cast<std::int32_t>(sqlite3_column_int64(row, 1)));
                break;
            case SQLITE_FLOAT:
                loaded.Put(std::move(key), static_cast<float>(sqlite3_column_double(row, 1)));
                break;
            case SQLITE_TEXT:
                loaded.Put(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                                                       static_cast<std::size_t>(sqlite3_column_bytes(row, 1))));
                break;
            default:
                break;  // never written by this store
        }
    }
    if (rc != SQLITE_DONE) {
        code = sqlite3_extended_errcode(db_);
        problem = LastMessage(db_);
        return false;
    }
    values_ = std::move(loaded);
    return true;
}

void SqlitePreferences::Report(const std::string& message) {
    auto error = std::make_exception_ptr(PreferencesFileError(message));
    // Keeps only the first error that arises without an open database; later ones and failed saves
    // just go to the report.
    if (!openError_ && !db_) openError_ = error;
    if (report_) {
        report_(error);
    } else {
        std::cerr << "Preferences: " << message << '\n';
    }
}

void SqlitePreferences::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    values_.SetString(key, value);
    // Only the key is noted. Save looks up the value that is current by then, so intermediate
    // values are never written.
    changed_.emplace(key);
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return values_.GetString(key, defaultValue);
}

void SqlitePreferences::SetInt(std::string_view key, std::int32_t value) {
    values_.SetInt(key, value);
    changed_.emplace(key);
}

std::int32_t SqlitePreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return values_.GetInt(key, defaultValue);
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    values_.SetFloat(key, value);
    changed_.emplace(key);
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const {
    return values_.GetFloat(key, defaultValue);
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    return values_.HasKey(key);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    values_.DeleteKey(key);
    // The key is noted although its value is gone: finding none, Save deletes the row.
    changed_.emplace(key);
}

void SqlitePreferences::DeleteAll() {
    values_.DeleteAll();
    // Emptying the table covers the earlier notes. Keys set after this are noted anew and written
    // after the table is emptied.
    changed_.clear();
    clearedAll_ = true;
}

bool SqlitePreferences::Save() {
    if (!db_) return false;
    if (changed_.empty() && !clearedAll_) return true;
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here, not
    // halfway through the changes.
    bool ok = Exec(db_, "BEGIN IMMEDIATE");
    // The clearing must precede the rows: after DeleteAll and SetInt("a", 1) the table is emptied,
    // then "a" is inserted. The other way round "a" would be lost.
    if (ok && clearedAll_) ok = Exec(db_, "DELETE FROM preferences");
    if (ok) {
        Statement upsert(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
        Statement remove(db_, "DELETE FROM preferences WHERE key = ?1");
        ok = upsert.Ok() && remove.Ok();
        for (auto it = changed_.begin(); ok && it != changed_.end(); ++it) {
            auto value = values_.Value(*it);
            Statement& statement = value ? upsert : remove;
            statement.BindText(1, *it);
            if (value) {
                std::visit(
                    [&](const auto& v) {
                        using T = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<T, std::string>) {
                            statement.BindText(2, v);
                        } else if constexpr (std::is_same_v<T, float>) {
                            // Widening a float to double is exact, so loading gives back the same
                            // float.
                            sqlite3_bind_double(statement.Get(), 2, static_cast<double>(v));
                        } else {
                            sqlite3_bind_int(statement.Get(), 2, v);
                        }
                    },
                    *value);
            }
            ok = statement.Step() == SQLITE_DONE;
            statement.Reset();
        }
    }
    if (ok) ok = Exec(db_, "COMMIT");
    if (!ok) {
        // Read before the rollback, which would replace the connection's message when it succeeds.
        const std::string message = LastMessage(db_);
        Exec(db_, "ROLLBACK");
        // Only the first of a row of failures is reported, so repeated saves do not repeat the
        // message; a successful commit arms it again.
        if (!saveFailing_) {
            Report("The preferences cannot be saved to " + path_.string() + " (" + message +
                   "); they are kept and saved again later.");
        }
        saveFailing_ = true;
        return false;
    }
    // The notes are dropped only after the commit, so a failed save leaves them all for the next
    // try.
    changed_.clear();
    clearedAll_ = false;
    saveFailing_ = false;
    return true;
}

}  // namespace Korvane::Storage
