// Files under the data directory: where that directory is, confinement to it, exact and atomic
// whole-file writes, listing by pattern, recursive removal and creation times.
#include "platform/storage/data_dir.h"
#include "platform/storage/files.h"
#include "support/killed_writer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using namespace std::string_literals;

// Keeps one environment variable as it was before the test.
class SavedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the tests pass
    // string literals. The value is copied, because a later setenv may invalidate what getenv
    // returned.
    explicit SavedEnv(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) old_ = value;
    }
    ~SavedEnv() {
        // An empty old value is set again as empty, while a variable that was not set is removed;
        // the two are kept apart by the optional.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A scratch root with the data directory inside it, so escapes have somewhere to land.
class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/hm-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // The data directory is only named here, not created; the functions under test have to
        // make it.
        data_ = root_ + "/data";
        setenv("HOLLOWMERE_DATA_DIR", data_.c_str(), 1);
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the test starts.
        std::ofstream(root_ + "/outside.txt") << "keep me";
    }
    void TearDown() override {
        // The overload taking an error code reports failures there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    std::string Outside() const {
        std::ifstream in(root_ + "/outside.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // As a member it is built before SetUp changes the variable and destroyed after TearDown, so
    // the old value comes back last.
    SavedEnv savedDataDir_{"HOLLOWMERE_DATA_DIR"};
    std::string root_;
    std::string data_;
};

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST_F(FilesTest, DataDirFollowsTheEnvironmentAndIsCreated) {
    // These two are not covered by the fixture, so they are saved here and restored however the
    // test ends.
    SavedEnv xdg("XDG_DATA_HOME"), home("HOME");
    struct Case {
        const char* dataDir;
        const char* xdgHome;
        const char* home;
        std::string expected;
    };
    // The explicit directory wins and is used as it stands; next comes the XDG directory with
    // /hollowmere added, then HOME with /.local/share/hollowmere. An empty value counts as unset,
    // and a trailing slash does not end up doubled.
    const Case cases[] = {
        {"/explicit", "/xdg", "/home", "/explicit"},
        {nullptr, "/xdg", "/home", "/xdg/hollowmere"},
        {"", "/xdg/", "/home", "/xdg/hollowmere"},
        {nullptr, nullptr, "/home", "/home/.local/share/hollowmere"},
        {nullptr, "", "/home/", "/home/.local/share/hollowmere"},
    };
    // Null unsets the variable and "" sets it to empty. Other values get the scratch root in
    // front, so the directories created stay inside it.
    auto put = [](const char* name, const char* value, const std::string& base) {
        if (value) setenv(name, (*value ? base + value : ""s).c_str(), 1);
        else unsetenv(name);
    };
    for (const Case& c : cases) {
        put("HOLLOWMERE_DATA_DIR", c.dataDir, root_);
        put("XDG_DATA_HOME", c.xdgHome, root_);
        put("HOME", c.home, root_);
        // The cases share one process, so the environment has to be read again on each call, not
        // remembered from the first.
        std::string dir = platform::DataDir();
        EXPECT_EQ(dir, root_ + c.expected);
        EXPECT_TRUE(fs::is_directory(dir)) << dir;
    }
}

TEST_F(FilesTest, RefusesPathsThatLeaveTheDataDir) {
    // Any ".." component is refused, even in "a/.." or "a/b/..", which would not leave the data
    // directory. The s suffix keeps the nul byte and what follows it; a plain C string would stop
    // at "with".
    const std::string refused[] = {
        "/etc/passwd", root_ + "/outside.txt", "..", "../outside.txt", "a/../../outside.txt",
        "a/..", "sub/../x", "./../outside.txt", "a/b/..", "with\0nul"s,
    };
    // Each operation takes the path itself, so each is checked for its own refusal, not just
    // DataPath.
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(platform::DataPath(path), std::nullopt);
        EXPECT_FALSE(platform::WriteFile(path, AsBytes("overwritten")));
        EXPECT_EQ(platform::ReadFile(path), std::nullopt);
        EXPECT_FALSE(platform::FileExists(path));
        EXPECT_FALSE(platform::DeleteFile(path));
        EXPECT_FALSE(platform::MakeDir(path + "/new"));
        EXPECT_FALSE(platform::RemoveDir(path));
        EXPECT_TRUE(platform::ListFiles(path).empty());
        EXPECT_EQ(platform::FileCreationTime(path), std::nullopt);
    }
    // Several refused paths point at this file and were tried with both a write and a delete, so
    // its text and its existence are both checked.
    EXPECT_EQ(Outside(), "keep me");
    EXPECT_TRUE(fs::exists(root_ + "/outside.txt"));
}

TEST_F(FilesTest, AcceptsNamesThatOnlyLookLikeEscapes) {
    for (const std::string path : {"..hidden", "a..b", "./x", "dir/...", "sub//y"}) {
        SCOPED_TRACE(path);
        // The path is joined as given, without tidying: "./x" and "sub//y" keep their form. Three
        // dots are an ordinary name.
        EXPECT_EQ(platform::DataPath(path), data_ + "/" + path);
        EXPECT_TRUE(platform::WriteFile(path, AsBytes(path)));
        EXPECT_EQ(platform::ReadFile(path), AsBytes(path));
    }
    // An empty path means the data directory itself, which RemoveDir and DeleteFile refuse to
    // remove.
    EXPECT_EQ(platform::DataPath(""), data_);
}

TEST_F(FilesTest, WriteThenReadGivesBackTheExactBytes) {
    Bytes everyByte;
    for (int i = 0; i < 256; ++i) everyByte.push_back(static_cast<std::uint8_t>(i));
    Bytes big(300000);
    // Neighbouring bytes differ by 31 modulo 256 (7, 38, 69, ...), so a shift of a few bytes would
    // show.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 31 + 7);

    ASSERT_TRUE(platform::WriteFile("photos/2026/every.bin", everyByte)) << "parents are created";
    EXPECT_EQ(platform::ReadFile("photos/2026/every.bin"), everyByte);
    ASSERT_TRUE(platform::WriteFile("big.bin", big));
    EXPECT_EQ(platform::ReadFile("big.bin"), big);
    ASSERT_TRUE(platform::WriteFile("big.bin", AsBytes("short")));
    EXPECT_EQ(platform::ReadFile("big.bin"), AsBytes("short")) << "no tail of the old content";
    ASSERT_TRUE(platform::WriteFile("empty.bin", {}));
    // An empty file reads as an empty vector, which is different from the nullopt of a missing
    // one.
    EXPECT_EQ(platform::ReadFile("empty.bin"), Bytes{});
    EXPECT_TRUE(platform::FileExists("empty.bin"));

    EXPECT_EQ(platform::ReadFile("missing.bin"), std::nullopt);
    EXPECT_FALSE(platform::FileExists("missing.bin"));
    EXPECT_FALSE(platform::FileExists("photos")) << "a directory is not a file";
    EXPECT_EQ(platform::ReadFile("photos"), std::nullopt);
    EXPECT_FALSE(platform::WriteFile("photos", AsBytes("x"))) << "a directory is not replaced";
    EXPECT_TRUE(fs::is_directory(data_ + "/photos"));
}

TEST_F(FilesTest, WritingLeavesNoTemporaryFilesBehind) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(platform::WriteFile("save/slot.json", AsBytes(std::to_string(i))));
    EXPECT_EQ(platform::ListFiles("save", "*"), std::vector<std::string>{"slot.json"});
    std::vector<std::string> everything;
    // ListFiles leaves out hidden names, so the tree is walked directly to catch a leftover of any
    // name.
    for (const auto& entry : fs::recursive_directory_iterator(data_))
        everything.push_back(entry.path().filename().string());
    EXPECT_EQ(everything.size(), 2u) << "only save/ and save/slot.json";
}

// Runs in the child: rewrites the file with generation after generation of one repeated byte,
// until killed; says so on the pipe after the first complete write.
[[noreturn]] void RewriteUntilKilled(int readyFd) {
    for (int generation = 0;; ++generation) {
        // Each generation is 1 MiB of a single letter, 'a' to 'z' and round again, so a file
        // mixing two successive writes would hold two different letters.
        Bytes content(1 << 20, static_cast<std::uint8_t>('a' + generation % 26));
        // _exit ends the child at once, without running the exit handlers it inherited from the
        // test process.
        if (!platform::WriteFile("save/world.bin", content)) _exit(3);
        if (generation == 0 && write(readyFd, "!", 1) != 1) _exit(4);
    }
}

TEST_F(FilesTest, WriterKilledMidWriteLeavesAWholeFile) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A fatal failure inside the helper only returns from the helper; the macro makes it end
        // this test too. The pause argument grows with each round: 2000, 6999, 11998.
        ASSERT_NO_FATAL_FAILURE(hollowmere::testing::RunWriterAndKillIt(RewriteUntilKilled, 2000 + round * 4999));

        std::optional<Bytes> content = platform::ReadFile("save/world.bin");
        ASSERT_TRUE(content);
        // The size is checked before front() is called below, which needs a non-empty vector.
        ASSERT_EQ(content->size(), 1u << 20);
        EXPECT_EQ(std::count(content->begin(), content->end(), content->front()),
                  static_cast<std::ptrdiff_t>(content->size()))
            << "two writes mixed";
        EXPECT_EQ(platform::ListFiles("save"), std::vector<std::string>{"world.bin"})
            << "an unfinished write shows no half file";
    }
}

TEST_F(FilesTest, ListFilesMatchesThePatternSortedByName) {
    // The names cover letter case, a hidden file, and one that merely contains ".png". The
    // directory added next matches "*.png" but must not be listed.
    for (const char* name : {"b.png", "a.png", "B.png", "c.txt", ".hidden.png", "a.png.bak"})
        ASSERT_TRUE(platform::WriteFile("shots/"s + name, AsBytes(name)));
    ASSERT_TRUE(platform::MakeDir("shots/folder.png"));

    // The order is by byte value, so the capital B (66) comes before a (97).
    EXPECT_EQ(platform::ListFiles("shots", "*.png"), (std::vector<std::string>{"B.png", "a.png", "b.png"}));
    // Matching respects case, so "[ab].*" passes over B.png.
    EXPECT_EQ(platform::ListFiles("shots", "[ab].*"), (std::vector<std::string>{"a.png", "a.png.bak", "b.png"}));
    // A hidden name is found only when the pattern itself starts with the dot.
    EXPECT_EQ(platform::ListFiles("shots", ".*"), std::vector<std::string>{".hidden.png"});
    // Six files were written; .hidden.png drops out and leaves five.
    EXPECT_EQ(platform::ListFiles("shots").size(), 5u) << "directories and hidden files are left out";
    EXPECT_TRUE(platform::ListFiles("shots", "*.jpg").empty());
    EXPECT_TRUE(platform::ListFiles("no-such-dir", "*").empty());
    EXPECT_TRUE(platform::ListFiles("shots/a.png", "*").empty()) << "a file is not a directory";
}

TEST_F(FilesTest, MakeAndRemoveDirectories) {
    EXPECT_TRUE(platform::MakeDir("a/b/c"));
    EXPECT_TRUE(platform::MakeDir("a/b/c")) << "existing is fine";
    EXPECT_TRUE(fs::is_directory(data_ + "/a/b/c"));
    ASSERT_TRUE(platform::WriteFile("a/b/c/deep.txt", AsBytes("deep")));
    ASSERT_TRUE(platform::WriteFile("a/top.txt", AsBytes("top")));
    ASSERT_TRUE(platform::WriteFile("keep.txt", AsBytes("keep")));

    // The directory still holds files and subdirectories, so the removal has to be recursive.
    EXPECT_TRUE(platform::RemoveDir("a"));
    EXPECT_FALSE(fs::exists(data_ + "/a"));
    EXPECT_TRUE(platform::RemoveDir("a")) << "already gone counts as done";
    EXPECT_FALSE(platform::RemoveDir("keep.txt")) << "a file is not removed as a directory";
    EXPECT_FALSE(platform::RemoveDir("")) << "the data directory itself stays";
    EXPECT_EQ(platform::ReadFile("keep.txt"), AsBytes("keep"));
    // keep.txt is a file, so no directory can be made beneath it.
    EXPECT_FALSE(platform::MakeDir("keep.txt/sub"));
}

TEST_F(FilesTest, DeleteFileRemovesOnlyFiles) {
    ASSERT_TRUE(platform::WriteFile("note.txt", AsBytes("x")));
    ASSERT_TRUE(platform::MakeDir("folder"));
    EXPECT_TRUE(platform::DeleteFile("note.txt"));
    EXPECT_FALSE(platform::FileExists("note.txt"));
    EXPECT_TRUE(platform::DeleteFile("note.txt")) << "already gone counts as done";
    EXPECT_FALSE(platform::DeleteFile("folder"));
    EXPECT_TRUE(fs::is_directory(data_ + "/folder"));
    // The empty path is the data directory, which is refused like any other directory.
    EXPECT_FALSE(platform::DeleteFile(""));
}

TEST_F(FilesTest, CreationTimeIsWhenTheFileWasWritten) {
    double before = static_cast<double>(std::time(nullptr));
    ASSERT_TRUE(platform::WriteFile("photo.png", AsBytes("pixels")));
    double after = static_cast<double>(std::time(nullptr));
    std::optional<double> created = platform::FileCreationTime("photo.png");
    ASSERT_TRUE(created);
    // std::time counts whole seconds, so a file made at 10.9 can see an "after" of 10; the two
    // seconds of slack cover this.
    EXPECT_GE(*created, before - 2.0);
    EXPECT_LE(*created, after + 2.0);
    EXPECT_EQ(platform::FileCreationTime("missing.png"), std::nullopt);
}

TEST_F(FilesTest, AbsoluteFormsReadAndWriteAnywhere) {
    // This path lies beside the data directory, not in it, and its parent directories do not exist
    // yet.
    std::string path = root_ + "/assets/x/y.bin";
    ASSERT_TRUE(platform::WriteFileAt(path, AsBytes("abs")));
    EXPECT_EQ(platform::ReadFileAt(path), AsBytes("abs"));
    EXPECT_EQ(platform::ReadFileAt(root_ + "/nothing"), std::nullopt);
    // outside.txt is a regular file, so the parent directory for the child cannot be created and
    // the write fails.
    EXPECT_FALSE(platform::WriteFileAt(root_ + "/outside.txt/child", AsBytes("x")));
}

}  // namespace
