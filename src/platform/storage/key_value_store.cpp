// The SQLite side of KeyValueStore. Only "file is not a database" and "database is corrupt" count
// as damage worth moving the file aside; a busy or unreadable file is left alone and the store
// runs from memory, so a healthy save is never thrown away because of a passing lock.
#include "platform/storage/key_value_store.h"

#include "platform/storage/data_dir.h"
#include "platform/app/services.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID";
constexpr const char* kGetSql = "SELECT value FROM kv WHERE key = ?1";
constexpr const char* kSetSql =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM kv WHERE key = ?1";
constexpr int kBusyTimeoutMs = 3000;

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string AsideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".broken-" + stamp;
    std::string name = base;
    for (int n = 2; Exists(name) || Exists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Moves the database and its journal files out of the way; returns where the database went.
std::string MoveAside(const std::string& path) {
    std::string aside = AsideName(path);
    std::rename(path.c_str(), aside.c_str());
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string companion = path + suffix;
        if (Exists(companion)) std::rename(companion.c_str(), (aside + suffix).c_str());
    }
    return aside;
}

// SQLITE_OK if PRAGMA quick_check says "ok", SQLITE_CORRUPT if it finds damage, or the error that
// kept it from running (a lock, say), which says nothing about the file.
int QuickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        bool ok = text && std::string(reinterpret_cast<const char*>(text)) == "ok";
        code = ok ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    return code;
}

// SQLITE_OK if there is no kv table yet or it has the columns this store makes, SQLITE_CORRUPT if
// it has any other shape (an older layout, another program's table), or the error that kept the
// look from running.
int ShapeCheck(sqlite3* db) {
    sqlite3_stmt* info = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('kv') ORDER BY cid", -1, &info,
                                  nullptr);
    if (code != SQLITE_OK) return code;
    std::vector<std::string> columns;
    while ((code = sqlite3_step(info)) == SQLITE_ROW) {
        std::string column;
        for (int i = 0; i < 3; ++i) {
            const unsigned char* text = sqlite3_column_text(info, i);
            column += (i ? " " : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        columns.push_back(column);
    }
    sqlite3_finalize(info);
    if (code != SQLITE_DONE) return code;
    bool ours = columns.empty() || columns == std::vector<std::string>{"key TEXT 1", "value BLOB 0"};
    return ours ? SQLITE_OK : SQLITE_CORRUPT;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

KeyValueStore::KeyValueStore() : KeyValueStore(DataDir() + "/hollowmere.db") {}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    OpenResult result = OpenAt(path_);
    if (result == OpenResult::Damaged && IsRegularFile(path_)) {
        std::string aside = MoveAside(path_);
        Log("the saved data in " + path_ + " is damaged; it was moved to " + aside +
            " and a fresh store started");
        result = OpenAt(path_);
    }
    persistent_ = result == OpenResult::Ok;
    if (!persistent_) {
        Log("cannot use " + path_ + "; settings and progress will not be kept after this run");
        OpenAt(":memory:");
    }
}

KeyValueStore::~KeyValueStore() { Close(); }

KeyValueStore::OpenResult KeyValueStore::OpenAt(const std::string& location) {
    Close();
    int code = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failed = [&](int failure, std::string reason = {}) {
        if (reason.empty()) reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(failure);
        Log("opening " + location + ": " + reason);
        Close();
        return IsDamage(failure) ? OpenResult::Damaged : OpenResult::Unusable;
    };
    if (code != SQLITE_OK) return failed(code);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Looked at before anything is written, so a file kept aside is kept as it was found.
    code = ShapeCheck(db_);
    if (code == SQLITE_CORRUPT) return failed(code, "its kv table has another shape");
    if (code != SQLITE_OK) return failed(code);
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema}) {
        code = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failed(code);
    }
    code = QuickCheck(db_);
    if (code == SQLITE_CORRUPT) return failed(code, "the integrity check failed");
    if (code != SQLITE_OK) return failed(code);

    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kGetSql, &get_}, {kSetSql, &set_}, {kDeleteSql, &delete_}};
    for (const auto& [sql, statement] : statements) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) return failed(code);
    }
    return OpenResult::Ok;
}

void KeyValueStore::Close() {
    for (sqlite3_stmt** statement : {&get_, &set_, &delete_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Steps a statement that returns no rows, then readies it for the next call.
bool KeyValueStore::Run(sqlite3_stmt* statement, const char* verb, const std::string& key) const {
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done) Log(std::string(verb) + " \"" + key + "\": " + sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool KeyValueStore::Stored(bool changed) const {
    if (changed && persistent_) DataChanged();
    return changed;
}

bool KeyValueStore::Has(const std::string& key) const { return Get(key).has_value(); }

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    if (!get_) return std::nullopt;
    BindKey(get_, key);
    std::optional<std::string> value;
    int code = sqlite3_step(get_);
    if (code == SQLITE_ROW) {
        const void* bytes = sqlite3_column_blob(get_, 0);
        int size = sqlite3_column_bytes(get_, 0);
        value.emplace(bytes ? static_cast<const char*>(bytes) : "", static_cast<std::size_t>(size));
    } else if (code != SQLITE_DONE) {
        Log("reading \"" + key + "\": " + sqlite3_errmsg(db_));
    }
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return value;
}

std::string KeyValueStore::Get(const std::string& key, const std::string& fallback) const {
    std::optional<std::string> value = Get(key);
    return value ? *value : fallback;
}

// A single statement outside BEGIN ... COMMIT is committed as its own transaction.
bool KeyValueStore::Set(const std::string& key, const std::string& value) {
    if (!set_) return false;
    BindKey(set_, key);
    sqlite3_bind_blob(set_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return Stored(Run(set_, "storing", key));
}

bool KeyValueStore::Delete(const std::string& key) {
    if (!delete_) return false;
    BindKey(delete_, key);
    return Stored(Run(delete_, "deleting", key));
}

KeyValueStore& Store() {
    static std::unique_ptr<KeyValueStore> store;
    std::string path = DataDir() + "/hollowmere.db";
    if (!store || store->Path() != path) {
        store.reset();
        store = std::make_unique<KeyValueStore>(path);
    }
    return *store;
}

}  // namespace platform
