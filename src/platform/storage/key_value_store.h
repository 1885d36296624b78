// A persistent store of string values under string keys, kept in one SQLite table.
// Every Set and Delete is its own durable transaction (WAL journal, synchronous=FULL), so after a
// crash at any moment each key holds either its old value or its new one.
#pragma once

#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Opening never fails: a damaged database file is renamed to "<path>.broken-<time>" and a fresh
// one started; if no file can be used at all (locked, unwritable directory), the store lives in
// memory for this run. Both cases are reported on stderr. Keys and values are byte strings;
// empty strings and any bytes, including NUL, are kept exactly.
class KeyValueStore {
public:
    KeyValueStore();  // hollowmere.db in DataDir()
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool Has(const std::string& key) const;
    std::optional<std::string> Get(const std::string& key) const;
    std::string Get(const std::string& key, const std::string& fallback) const;
    // False (and a logged line) if the change could not be stored.
    bool Set(const std::string& key, const std::string& value);
    bool Delete(const std::string& key);

    const std::string& Path() const { return path_; }
    // False when the store fell back to memory and nothing will outlive the run.
    bool Persistent() const { return persistent_; }

private:
    enum class OpenResult { Ok, Damaged, Unusable };
    OpenResult OpenAt(const std::string& location);
    void Close();
    bool Run(sqlite3_stmt* statement, const char* verb, const std::string& key) const;
    bool Stored(bool changed) const;  // passes `changed` on, telling the data directory

    std::string path_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

// The game's store at DataDir()/hollowmere.db, opened on first use and kept while the data
// directory stays the same; a test that points $HOLLOWMERE_DATA_DIR elsewhere gets a store there.
KeyValueStore& Store();

}  // namespace platform
