// Saves that survive the machine: a forked child saves a level over and over through the
// game's own store writer and is killed with SIGKILL at random moments; every document read
// afterwards parses and is exactly one of the documents written, never a mix, and never one
// older than what the previous run left. A database file that cannot be read is moved aside
// and the game starts fresh, saying so in its log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "persistence/json_utils.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "persistence/stored_document.h"
#include "platform/scene/runtime.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/key_value_store.h"
#include "support/killed_writer.h"
#include "support/scratch_data_dir.h"

namespace hollowmere::testing {
namespace {

constexpr int kLevel = 7;
constexpr const char* kKey = "HollowmereBasic7";
constexpr int kKills = 200;

// Save number n: its size and contents change with n, so a torn write cannot pass for a whole one.
void FillState(SaveLevelVariables& save, int n) {
    save.Reset();
    save.SetSpot(n % 4);
    save.UpdateCombination("save", n);
    for (int i = 0; i < n % 9; ++i) save.UpdateProgress("flag " + std::to_string(i) + std::string(static_cast<size_t>(n % 50), '#'), i % 2 == 0);
}

std::string ExpectedText(int n) {
    platform::Runtime rt;
    SaveLevelVariables* save = rt.CreateObject("Save")->AddComponent<SaveLevelVariables>();
    FillState(*save, n);
    return JSONUtils::CompactText(save->Document({}));
}

// The child: saves n = first, first + 1, ... until it is killed.
void SaveForever(int readyFd, int first) {
    platform::Runtime rt;
    SaveLevelVariables* save = rt.CreateObject("Save")->AddComponent<SaveLevelVariables>();
    save->Prepare();
    GameManager::level = kLevel;
    bool told = false;
    for (int n = first;; ++n) {
        FillState(*save, n);
        save->Save(nullptr);
        if (!told) {
            char byte = 1;
            if (write(readyFd, &byte, 1) != 1) _exit(3);
            told = true;
        }
    }
}

// The save number a stored document holds, checking it is exactly that save's text.
int ReadSaveNumber(const std::string& dbPath) {
    platform::KeyValueStore reader(dbPath);
    std::optional<std::string> text = reader.Get(kKey);
    if (!text) return 0;
    std::optional<platform::Json> document = ParseObject(*text);
    EXPECT_TRUE(document.has_value()) << "not a JSON object: " << *text;
    if (!document) return -1;
    int n = (*document)["combination"]["save"].get<int>();
    EXPECT_EQ(*text, ExpectedText(n)) << "save " << n << " is not whole";
    return n;
}

TEST(SurvivingKills, EveryDocumentReadAfterASigkillIsAWholeSaveAndNoOlderThanBefore) {
    ScratchDataDir data;
    std::string dbPath = data.path() + "/hollowmere.db";
    std::mt19937 random(12);
    std::uniform_int_distribution<unsigned> pause(0, 4000);
    int last = 0;
    int moved = 0;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        int first = last + 1;
        RunWriterAndKillIt([first](int readyFd) { SaveForever(readyFd, first); }, pause(random));
        int now = ReadSaveNumber(dbPath);
        EXPECT_GE(now, first) << "kill " << kill << ": the save acknowledged before the kill is gone";
        if (now > last + 1) ++moved;
        last = now;
    }
    RecordProperty("kills", kKills);
    RecordProperty("saves", last);
    EXPECT_GT(moved, kKills / 4) << "the writer rarely got past its first save; the kills tell little";
    EXPECT_FALSE(std::filesystem::exists(dbPath + ".broken")) << "nothing was ever thought damaged";
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(UnreadableStore, IsMovedAsideAndTheGameStartsFreshWithALogLine) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> spoil;
    };
    const Case cases[] = {
        {"random bytes", [](const std::string& path) {
             std::string junk(8192, '\0');
             std::mt19937 random(5);
             for (char& c : junk) c = static_cast<char>(random());
             WriteBytes(path, junk);
         }},
        {"truncated", [](const std::string& path) {
             {
                 platform::KeyValueStore store(path);
                 for (int i = 0; i < 200; ++i) store.Set("filler" + std::to_string(i), std::string(500, 'x'));
                 store.Set("HollowmereMain", R"({"basicPackProgress":6})");
             }
             std::filesystem::remove(path + "-wal");
             std::filesystem::remove(path + "-shm");
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDataDir data;
        std::string path = data.path() + "/hollowmere.db";
        c.spoil(path);
        ::testing::internal::CaptureStderr();
        platform::Runtime rt;
        SaveMainVariables* main = rt.CreateObject("Main")->AddComponent<SaveMainVariables>();
        main->Prepare();
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(main->basicPackProgress, 0);
        EXPECT_NE(log.find("is damaged; it was moved to"), std::string::npos) << log;
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            if (entry.path().filename().string().rfind("hollowmere.db.broken-", 0) == 0) ++aside;
        EXPECT_GE(aside, 1) << "the damaged file is kept";
        main->CompleteLevel(2);
        EXPECT_TRUE(platform::Store().Persistent()) << "the fresh store keeps what is saved next";
        platform::KeyValueStore reader(path);
        EXPECT_NE(reader.Get("HollowmereMain", "").find("\"basicPackProgress\":2"), std::string::npos);
    }
}

}  // namespace
}  // namespace hollowmere::testing
