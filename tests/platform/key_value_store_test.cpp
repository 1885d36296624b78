// KeyValueStore: persistence, exact round trips of awkward strings, recovery from damaged files,
// and that a writer killed at a random moment leaves every key with a complete value.
#include "platform/storage/data_dir.h"
#include "platform/storage/key_value_store.h"
#include "support/killed_writer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::KeyValueStore;
using namespace std::string_literals;

// Exercises KeyValueStore against real files in a fresh temporary directory for each test,
// reopening stores to prove that data reached the disk. Helpers read and write raw bytes, so a
// healthy database can be spoiled in several ways and the store's recovery compared byte for byte.
// The last test runs a writer in a child process, has it killed, and checks the survivors. It
// relies on values that carry their own key, generation and checksum, and on a counter shared
// between the two processes.
class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hm-kv-XXXXXX";
        // mkdtemp writes the final name over the X's, which is why pattern is a writable array and
        // not a pointer to a literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // Has to be set before a store is made without a path, since the default location is
        // expected under this directory.
        setenv("HOLLOWMERE_DATA_DIR", root_.c_str(), 1);
        dbPath_ = root_ + "/test.db";
    }
    void TearDown() override {
        unsetenv("HOLLOWMERE_DATA_DIR");
        // With an error code, remove_all reports trouble without throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Returns full paths of entries whose file name begins with the prefix, in no particular
    // order. The prefix "test.db" also catches names such as "test.db-journal" and
    // "test.db.broken-...".
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(root_)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) found.push_back(entry.path().string());
        }
        return found;
    }

    std::string root_;
    std::string dbPath_;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(KeyValueStoreTest, ValuesSurviveReopening) {
    {
        KeyValueStore store(dbPath_);
        ASSERT_TRUE(store.Persistent());
        EXPECT_TRUE(store.Set("volume", "0.8"));
        EXPECT_TRUE(store.Set("room", "cellar"));
        EXPECT_TRUE(store.Set("room", "attic"));
        EXPECT_TRUE(store.Set("doomed", "x"));
        EXPECT_TRUE(store.Delete("doomed"));
    }
    // The first store was closed by the end of its block, so these answers can only come from the
    // file.
    KeyValueStore reopened(dbPath_);
    EXPECT_EQ(reopened.Get("volume"), "0.8");
    EXPECT_EQ(reopened.Get("room"), "attic");
    EXPECT_FALSE(reopened.Has("doomed"));
}

TEST_F(KeyValueStoreTest, HasGetSetDeleteSemantics) {
    KeyValueStore store(dbPath_);
    EXPECT_FALSE(store.Has("missing"));
    EXPECT_EQ(store.Get("missing"), std::nullopt);
    // Two forms of Get: without a fallback an absent key gives nullopt, with one it gives the
    // fallback. A stored empty string counts as present in both.
    EXPECT_EQ(store.Get("missing", "fallback"), "fallback");
    EXPECT_TRUE(store.Delete("missing")) << "deleting an absent key is not an error";

    ASSERT_TRUE(store.Set("empty", ""));
    EXPECT_TRUE(store.Has("empty")) << "an empty value is still a value";
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_EQ(store.Get("empty", "fallback"), "");

    ASSERT_TRUE(store.Set("k", "one"));
    ASSERT_TRUE(store.Set("k", "two"));
    EXPECT_EQ(store.Get("k"), "two");
    EXPECT_EQ(store.Get("K"), std::nullopt) << "keys are case sensitive";
    ASSERT_TRUE(store.Delete("k"));
    EXPECT_FALSE(store.Has("k"));
    EXPECT_EQ(store.Get("empty"), "") << "deleting one key leaves the others";
}

TEST_F(KeyValueStoreTest, KeepsAwkwardKeysAndValuesExactly) {
    // The s suffix on the string with the NUL keeps all three bytes; a plain literal would stop at
    // the NUL and become "a", which is also in the list.
    const std::vector<std::string> awkward = {
        "",
        "it's",
        "\"double\" and 'single'",
        "x'); DROP TABLE kv; --",
        "?1 ?2 :name @at $dollar %s",
        "ünïcödé ✓ 鍵 🔑",
        "a\0b"s,
        "a",
        "line\nbreak\ttab",
        "\xff\xfe not utf-8",
        std::string(100000, 'z'),
    };
    {
        KeyValueStore store(dbPath_);
        for (std::size_t i = 0; i < awkward.size(); ++i) {
            // Each string serves once as a key and once as a value, so both paths into the
            // database are covered.
            ASSERT_TRUE(store.Set(awkward[i], "value of " + awkward[i])) << i;
            ASSERT_TRUE(store.Set("key " + std::to_string(i), awkward[i])) << i;
        }
    }
    KeyValueStore store(dbPath_);
    for (std::size_t i = 0; i < awkward.size(); ++i) {
        EXPECT_EQ(store.Get(awkward[i]), "value of " + awkward[i]) << "key #" << i;
        EXPECT_EQ(store.Get("key " + std::to_string(i)), awkward[i]) << "value #" << i;
    }
    EXPECT_NE(store.Get("a\0b"s), store.Get("a")) << "a NUL byte must not cut a key short";
    EXPECT_TRUE(store.Delete("x'); DROP TABLE kv; --"));
    EXPECT_FALSE(store.Has("x'); DROP TABLE kv; --"));
    EXPECT_EQ(store.Get("it's"), "value of it's");
}

TEST_F(KeyValueStoreTest, DefaultStoreLivesInTheDataDir) {
    {
        KeyValueStore store;
        EXPECT_EQ(store.Path(), platform::DataDir() + "/hollowmere.db");
        ASSERT_TRUE(store.Set("where", "here"));
    }
    EXPECT_TRUE(fs::is_regular_file(root_ + "/hollowmere.db"));
    EXPECT_EQ(KeyValueStore(root_ + "/hollowmere.db").Get("where"), "here");
}

// A real database of several pages, for the damage cases to spoil.
std::string MakeHealthyDatabaseBytes(const std::string& path) {
    {
        KeyValueStore store(path);
        // 200 values of 100 bytes are 20000 bytes before any overhead, enough to leave data beyond
        // byte 4096, where the scribbling starts.
        for (int i = 0; i < 200; ++i) store.Set("key" + std::to_string(i), std::string(100, 'v'));
    }
    // Read only after the store has closed, so no open connection still holds changes back from
    // the file.
    return ReadBytes(path);
}

// A sound database whose kv table is not the store's: another program's, or an old layout.
std::string OtherShapedDatabase(std::string) {
    char pattern[] = "/tmp/hm-kv-shape-XXXXXX";
    // mkstemp leaves an empty file, which SQLite accepts as a new database; the descriptor is not
    // needed, as SQLite opens the file by its path.
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    sqlite3* db = nullptr;
    sqlite3_open(pattern, &db);
    sqlite3_exec(db, "CREATE TABLE kv (id INTEGER PRIMARY KEY, payload TEXT); INSERT INTO kv VALUES (1, 'x')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = ReadBytes(pattern);
    std::remove(pattern);
    return bytes;
}

// One way to ruin a database. spoil is a plain function pointer, so only lambdas without captures
// fit, and it gets its own copy of the bytes to edit.
struct Damage {
    const char* name;
    std::string (*spoil)(std::string healthy);
};

// The cases fail at different depths: some are no database from the first byte, one is a valid
// database with the wrong columns. The halfway cut adds 13 bytes so that the file does not end on
// a page boundary.
const Damage kDamages[] = {
    {"text instead of a database", [](std::string) { return "this is not a database at all\n"s; }},
    {"header overwritten", [](std::string bytes) {
         // SQLite's file header is exactly the first 100 bytes.
         std::fill(bytes.begin(), bytes.begin() + 100, '\x5a');
         return bytes;
     }},
    {"pages scribbled over", [](std::string bytes) {
         // Leaves the first 4096 bytes intact, so the header still looks right and the damage lies
         // further in.
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\xa5';
         return bytes;
     }},
    {"cut off halfway", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2 + 13); }},
    {"a table of another shape", OtherShapedDatabase},
};

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        std::string spoilt = damage.spoil(MakeHealthyDatabaseBytes(dbPath_));
        // Clears the healthy database and any companion files SQLite left beside it, so that the
        // spoilt bytes are all the store finds.
        for (const std::string& old : FilesStartingWith("test.db")) fs::remove(old);
        WriteBytes(dbPath_, spoilt);

        testing::internal::CaptureStderr();
        {
            KeyValueStore store(dbPath_);
            EXPECT_TRUE(store.Persistent());
            // key1 was in the healthy data, so its absence shows a new store and not a partly
            // rescued one.
            EXPECT_FALSE(store.Has("key1"));
            EXPECT_TRUE(store.Set("after", "recovery"));
        }
        std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find("[hollowmere] "), std::string::npos) << messages;
        EXPECT_NE(messages.find("damaged"), std::string::npos) << messages;

        EXPECT_EQ(KeyValueStore(dbPath_).Get("after"), "recovery");
        std::vector<std::string> aside = FilesStartingWith("test.db.broken-");
        ASSERT_EQ(aside.size(), 1u) << "the broken file is kept for inspection";
        EXPECT_EQ(ReadBytes(aside[0]), spoilt);
        // Removed so that the next kind of damage again finds exactly one file set aside.
        fs::remove(aside[0]);
    }
}

TEST_F(KeyValueStoreTest, UnusableLocationFallsBackToMemory) {
    fs::create_directory(root_ + "/a-directory");
    WriteBytes(root_ + "/a-file", "x");
    // Neither path can be a database file: one is a directory, the other has a regular file where
    // a directory is needed.
    const std::string locations[] = {root_ + "/a-directory", root_ + "/a-file/inside.db"};
    for (const std::string& location : locations) {
        SCOPED_TRACE(location);
        testing::internal::CaptureStderr();
        KeyValueStore store(location);
        std::string messages = testing::internal::GetCapturedStderr();
        // The store says that it will not persist, yet Set and Get must go on working for its
        // lifetime.
        EXPECT_FALSE(store.Persistent());
        EXPECT_NE(messages.find("[hollowmere] "), std::string::npos);
        EXPECT_TRUE(store.Set("still", "works"));
        EXPECT_EQ(store.Get("still"), "works");
    }
    EXPECT_TRUE(fs::is_directory(root_ + "/a-directory")) << "something that is not a file is left alone";
    EXPECT_EQ(ReadBytes(root_ + "/a-file"), "x");
}

// --- A writer killed mid-stream -------------------------------------------------------------

constexpr int kCrashKeys = 64;

std::uint32_t Checksum(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps modulo 2^32, which is well defined. Reading bytes as unsigned char
    // keeps those above 127 from being sign-extended.
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string KeyName(int key) { return "slot" + std::to_string(key); }

// Builds the one valid value for a key and generation. Key 3 in generation 7 gives "slot3:7:",
// eight hex digits, then 3 * 37 = 111 '#' characters. Lengths differ by key and stay below 500
// because of the modulo: key 14 gets 518 % 500 = 18.
std::string Stamp(int key, long generation) {
    std::string body = KeyName(key) + ":" + std::to_string(generation);
    char sum[16];
    std::snprintf(sum, sizeof sum, ":%08x", Checksum(body));
    return body + sum + std::string(key * 37 % 500, '#');
}

// The generation a value carries, or -1 if it is not a complete value for that key.
long GenerationIn(const std::string& value, int key) {
    // The colon belongs to the prefix, so a value for slot10 is not taken for one of slot1.
    std::string prefix = KeyName(key) + ":";
    if (value.rfind(prefix, 0) != 0) return -1;
    long generation = std::strtol(value.c_str() + prefix.size(), nullptr, 10);
    // Rebuilding the whole value and comparing also covers the padding, which the checksum leaves
    // out; a value cut within the '#' run gives -1.
    return value == Stamp(key, generation) ? generation : -1;
}

// Writes are numbered 1, 2, 3, ... in the order the writer makes them: generation by generation,
// key by key.
long WriteNumber(long generation, int key) { return (generation - 1) * kCrashKeys + key + 1; }

// Runs in the child: rewrites every key, generation after generation, until killed. After each Set
// returns, the write's number goes to `acknowledged` (memory shared with the parent); once a whole
// generation is stored it says so on the pipe.
[[noreturn]] void WriteGenerationsUntilKilled(const std::string& path, long first, int readyFd,
                                              std::atomic<long>* acknowledged) {
    // Opened in the child itself, because an SQLite connection must not be carried across a fork.
    KeyValueStore store(path);
    for (long generation = first;; ++generation) {
        for (int key = 0; key < kCrashKeys; ++key) {
            // _exit ends the child without running the test process's exit handlers or
            // destructors; the status tells a failed Set (3) from a failed pipe write (4).
            if (!store.Set(KeyName(key), Stamp(key, generation))) _exit(3);
            // Must follow Set. Published earlier, the number could claim a write that a kill then
            // prevented.
            acknowledged->store(WriteNumber(generation, key));
        }
        // Sent once, when each key holds a value of at least generation `first`; the parent's
        // checks for vanished and outdated keys depend on that point having been reached.
        if (generation == first && write(readyFd, "!", 1) != 1) _exit(4);
    }
}

TEST_F(KeyValueStoreTest, WriterKilledAtAnyMomentLeavesEveryKeyWhole) {
    // An atomic built on a lock could keep that lock in one process's private memory and would not
    // work between two.
    static_assert(std::atomic<long>::is_always_lock_free);
    // Shared anonymous memory stays common to both processes after a fork; ordinary memory would
    // be copied, and the parent would never see the child's numbers.
    void* shared = mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* acknowledged = new (shared) std::atomic<long>(0);

    long nextGeneration = 1;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A fatal failure inside the helper only returns from the helper; this wrapper stops the
        // test as well. The last argument grows each round, 3000, 10919, 18838, 26757, to vary the
        // moment of the kill.
        ASSERT_NO_FATAL_FAILURE(hollowmere::testing::RunWriterAndKillIt(
            [&](int readyFd) { WriteGenerationsUntilKilled(dbPath_, nextGeneration, readyFd, acknowledged); },
            3000 + round * 7919));
        long lastAcknowledged = acknowledged->load();

        // Lives only until the end of the round, so no connection is open in the parent when the
        // next writer starts.
        KeyValueStore store(dbPath_);
        ASSERT_TRUE(store.Persistent());
        std::vector<long> generations;
        for (int key = 0; key < kCrashKeys; ++key) {
            std::optional<std::string> value = store.Get(KeyName(key));
            ASSERT_TRUE(value) << KeyName(key) << " vanished";
            long generation = GenerationIn(*value, key);
            // Catches damage too: an incomplete value gives -1, and nextGeneration is at least 1.
            ASSERT_GE(generation, nextGeneration) << KeyName(key) << " holds " << *value;
            generations.push_back(generation);
        }
        // Keys are written in order, so what survives is generation g up to some key and g-1 after.
        for (int key = 1; key < kCrashKeys; ++key)
            ASSERT_LE(generations[key], generations[key - 1]) << KeyName(key);
        ASSERT_LE(generations.front() - generations.back(), 1);
        int newest = 0;
        while (newest < kCrashKeys && generations[newest] == generations.front()) ++newest;
        // newest counts the leading keys that reached the top generation. If slots 0 and 1 hold
        // generation 5 and the rest 4, the last write is (5 - 1) * 64 + 1 + 1 = 258.
        long lastStored = WriteNumber(generations.front(), newest - 1);
        // Every acknowledged write is kept; at most the one in flight when the kill came is extra.
        EXPECT_GE(lastStored, lastAcknowledged);
        // The kill can fall after Set has stored a value but before its number is published, which
        // leaves exactly one extra.
        EXPECT_LE(lastStored, lastAcknowledged + 1);
        // Starting above all survivors lets the next round tell its own values from leftovers, and
        // keeps write numbers rising.
        nextGeneration = generations.front() + 1;
    }
    munmap(shared, sizeof(std::atomic<long>));
}

}  // namespace
