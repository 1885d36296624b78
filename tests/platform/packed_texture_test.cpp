// Packed textures: what the build writes reads back level for level, every model texture has
// a packed form of the kind its name calls for, and a file that is damaged or inconsistent is
// refused (the game then reads the JPEG or PNG instead).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/packed_texture.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Each level is filled with its own byte pattern, shifted by the level index, so levels that come
// back swapped or mixed up do not compare equal. The sides halve with integer division and stop at
// 1: 6x3 gives 6x3, 3x1, 1x1. The caller chooses the level count; nothing here stops the chain
// once it reaches 1x1.
PackedTexture Sample(PackedFormat format, int width, int height, int levels) {
    PackedTexture t;
    t.format = format;
    for (int i = 0; i < levels; ++i) {
        PackedLevel level;
        level.width = width;
        level.height = height;
        level.blocks.resize(PackedLevelBytes(width, height));
        for (size_t b = 0; b < level.blocks.size(); ++b) level.blocks[b] = static_cast<std::uint8_t>(b * 7 + i);
        t.levels.push_back(level);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    return t;
}

TEST(PackedTexture, ReadsBackEveryLevelItWasWrittenWith) {
    struct Case {
        PackedFormat format;
        int width, height, levels;
    };
    // 256x64 with 9 levels is the whole chain down to 1x1, which takes the longer side through
    // 256, 128, 64 and so on while the shorter one waits at 1. 6x3 has sides that are no multiple
    // of a block.
    for (Case c : {Case{PackedFormat::ColourSrgb, 256, 64, 9}, Case{PackedFormat::Grey, 512, 512, 1},
                   Case{PackedFormat::ColourSrgb, 6, 3, 3}}) {
        PackedTexture written = Sample(c.format, c.width, c.height, c.levels);
        std::optional<PackedTexture> read = DecodeKtx(EncodeKtx(written));
        ASSERT_TRUE(read) << c.width << "x" << c.height;
        EXPECT_EQ(read->format, c.format);
        ASSERT_EQ(read->levels.size(), written.levels.size());
        for (size_t i = 0; i < written.levels.size(); ++i) {
            EXPECT_EQ(read->levels[i].width, written.levels[i].width);
            EXPECT_EQ(read->levels[i].height, written.levels[i].height);
            EXPECT_EQ(read->levels[i].blocks, written.levels[i].blocks);
        }
    }
    EXPECT_EQ(PackedTexture::FullMipCount(256, 64), 9);
    EXPECT_EQ(PackedTexture::FullMipCount(1, 1), 1);
    // Blocks cover 4x4 pixels in 8 bytes and partly filled ones count whole, so 6x3 needs two
    // across and one down, 16 bytes.
    EXPECT_EQ(PackedLevelBytes(6, 3), 2u * 1u * 8u);
}

TEST(PackedTexture, RefusesFilesThatAreDamagedOrDoNotAddUp) {
    const std::vector<std::uint8_t> good = EncodeKtx(Sample(PackedFormat::ColourSrgb, 16, 16, 5));
    // Copies the good file and changes one byte, so each case made with it has a single reason to
    // be refused.
    auto with = [&](size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> b = good;
        b[at] = value;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 1), longer = good;
    longer.push_back(0);
    // The offsets skip the 12-byte KTX identifier and then count 4-byte fields. A 16x16 image has
    // five levels (16, 8, 4, 2, 1), so a count of 6 is one too many, and its first level takes 4 *
    // 4 * 8 = 128 bytes, so a stated size of 0x10 cannot match.
    std::vector<Case> cases = {
        {"empty", {}},
        {"not a KTX file", with(1, 'X')},
        {"another block format", with(12 + 4 * 4, 0x01)},
        {"more levels than the size has", with(12 + 11 * 4, 6)},
        {"a level of the wrong size", with(12 + 13 * 4, 0x10)},
        {"cut short", cut},
        {"bytes after the last level", longer},
        {"zero width", with(12 + 6 * 4, 0)},
    };
    for (const Case& c : cases) EXPECT_FALSE(DecodeKtx(c.bytes)) << c.what;
}

// The build packs every model texture: colour maps with all their mip levels, lightmaps as
// colour without mips, occlusion maps as one grey channel without mips.
TEST(PackedTexture, EveryModelTextureIsPackedAsItsNameCallsFor) {
    fs::path sources = fs::path(HM_ASSETS_DIR) / "Models" / "Textures";
    fs::path packed = fs::path(HM_GENERATED_DIR) / "Models" / "Textures";
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(sources)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".jpg" && ext != ".png") continue;
        std::string name = entry.path().stem().string();
        std::optional<std::vector<std::uint8_t>> bytes = ReadFileAt((packed / (name + ".ktx")).string());
        ASSERT_TRUE(bytes) << name << " has no packed form";
        std::optional<PackedTexture> t = DecodeKtx(*bytes);
        ASSERT_TRUE(t) << name;
        // The suffix has ten characters, space included. The length test runs first because the
        // subtraction is unsigned and would wrap on a shorter name.
        bool occlusion = name.size() > 10 && name.substr(name.size() - 10) == " Occlusion";
        bool light = name.size() > 6 && name.substr(name.size() - 6) == " Light";
        EXPECT_EQ(t->format, occlusion ? PackedFormat::Grey : PackedFormat::ColourSrgb) << name;
        int levels = occlusion || light ? 1 : PackedTexture::FullMipCount(t->width(), t->height());
        EXPECT_EQ(static_cast<int>(t->levels.size()), levels) << name;
        ++seen;
    }
    // Without this the test would pass on a folder where the loop found no texture at all.
    EXPECT_GT(seen, 10);
}

}  // namespace
}  // namespace platform
