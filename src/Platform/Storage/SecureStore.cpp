/*
 * Keeps texts by key in an SQLite table, through three statements that the constructor prepares
 * and the methods share. Construction makes the folder, then the file, then opens the database,
 * and throws when a step fails, so a finished object has an open connection. Each call wraps its
 * statement in a Use and turns an unexpected result code into a SecureStoreError through Fail. No
 * transaction is opened by hand, so each write commits by itself.
 */
#include "Platform/Storage/SecureStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Korvane::Storage {
namespace {

// One use of a prepared statement: its texts bound, stepped, and reset and cleared when the use ends.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        // A SELECT that stopped at a row keeps its read transaction open until it is reset.
        // Bindings survive a reset, so they are cleared separately.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(statement_); }
    std::string Text(int column) const {
        // The text is fetched before its length, because the byte count refers to the form that
        // column_text produced. The explicit length keeps null characters inside a value.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* statement_;
};

// The file exists as a plain file of the user's alone before SQLite opens it. A link in its place is refused
// rather than followed.
void PrepareFile(const std::filesystem::path& path) {
    // The mode counts only when the file is created; an existing file gets it from the fchmod
    // below.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        throw SecureStoreError("The secure store " + path.string() + " cannot be opened (" + std::strerror(errno) +
                               ").");
    }
    struct stat status {};
    // The checks use the descriptor, so they concern the file that was opened even if the path is
    // changed meanwhile.
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool narrowed = plain && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    if (!plain) throw SecureStoreError("The secure store " + path.string() + " is not a plain file.");
    if (!narrowed) throw SecureStoreError("The secure store " + path.string() + " cannot be made private.");
}

}  // namespace

SecureStore::SecureStore(const std::filesystem::path& directory) : path_(directory / FileName) {
    std::error_code error;
    // True only when a folder was made, so one that already existed keeps its permissions.
    if (std::filesystem::create_directories(directory, error)) {
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    if (error) {
        throw SecureStoreError("The secure store's folder " + directory.string() + " cannot be made (" +
                               error.message() + ").");
    }
    // This has to come first: the open below does not create the file, and SQLite gives the
    // write-ahead log the mode of the database file.
    PrepareFile(path_);
    // The chain stops at the first failure, so the connection's message still describes it. The
    // table must exist before the statements that name it can be prepared.
    const bool ready =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK &&
        sqlite3_busy_timeout(db_, 2000) == SQLITE_OK &&
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS secrets (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                     "WITHOUT ROWID",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db_, "SELECT value FROM secrets WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &select_,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO secrets (key, value) VALUES (?1, ?2)", -1,
                           SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db_, "DELETE FROM secrets WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_,
                           nullptr) == SQLITE_OK;
    if (!ready) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // The reason is copied first because its text belongs to the connection. The destructor
        // does not run when a constructor throws, so the handles are released here.
        Close();
        throw SecureStoreError("The secure store " + path_.string() + " cannot be opened (" + reason + ").");
    }
}

SecureStore::~SecureStore() {
    Close();
}

void SecureStore::Close() {
    // The statements go first, since sqlite3_close refuses a connection that still has some.
    // SQLite ignores null in these calls, so a partly built store can be closed as well.
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
    db_ = nullptr;
}

void SecureStore::Fail(const std::string& what) const {
    throw SecureStoreError("The secure store " + path_.string() + " " + what + " (" + sqlite3_errmsg(db_) + ").");
}

Maybe<std::string> SecureStore::Get(std::string_view key) const {
    Use select(select_);
    select.Bind(1, key);
    const int rc = select.Step();
    // The key is the primary key, so there is at most one row and one step is enough.
    if (rc == SQLITE_ROW) return select.Text(0);
    if (rc != SQLITE_DONE) Fail("cannot be read");
    return {};
}

void SecureStore::Set(std::string_view key, std::string_view value) {
    Use upsert(upsert_);
    upsert.Bind(1, key);
    upsert.Bind(2, value);
    if (upsert.Step() != SQLITE_DONE) Fail("cannot be written");
}

void SecureStore::Delete(std::string_view key) {
    Use remove(remove_);
    remove.Bind(1, key);
    // Deleting a key that is not there also ends with SQLITE_DONE and is no error.
    if (remove.Step() != SQLITE_DONE) Fail("cannot be written");
}

}  // namespace Korvane::Storage
