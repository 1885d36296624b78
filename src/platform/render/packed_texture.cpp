// KTX 1.1 files of block-compressed textures; see packed_texture.h. Little-endian only, one
// face, no array layers, no key/value data: what the build writes.
#include "platform/render/packed_texture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

// Writes and reads textures as KTX bytes: identifier, 13 header words, then each level as a byte
// count followed by its blocks. EncodeKtx trusts the texture it is given, while DecodeKtx checks
// the header and each level's size before copying. Both rely on PutWord and WordAt for byte order,
// and DecodeKtx on PackedLevelBytes and FullMipCount for the sizes and level count to expect.
constexpr std::array<std::uint8_t, 12> kIdentifier = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kEndianness = 0x04030201;
constexpr std::uint32_t kGlRgb = 0x1907, kGlRed = 0x1903;
constexpr std::size_t kHeaderWords = 13;
constexpr int kLargestSide = 16384;

// Shifts put the low byte first whatever the host's byte order, so kEndianness goes out as 01 02
// 03 04.
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Does no bounds check: the caller makes sure four bytes remain from `at`.
std::uint32_t WordAt(const std::vector<std::uint8_t>& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | in[at + static_cast<std::size_t>(i)];
    return v;
}

}  // namespace

int PackedTexture::FullMipCount(int width, int height) {
    int count = 1;
    // Follows the longer side, halving and rounding down: 5 x 3 goes 5, 2, 1 and so has 3 levels.
    for (int side = std::max(width, height); side > 1; side /= 2) ++count;
    return count;
}

std::size_t PackedLevelBytes(int width, int height) {
    // Rounds each side up to whole blocks: 5 x 3 takes 2 x 1 blocks, 16 bytes. Even a 1 x 1 level
    // takes a full 8.
    return static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4) * 8;
}

std::vector<std::uint8_t> EncodeKtx(const PackedTexture& texture) {
    std::vector<std::uint8_t> out(kIdentifier.begin(), kIdentifier.end());
    auto format = static_cast<std::uint32_t>(texture.format);
    PutWord(out, kEndianness);
    PutWord(out, 0);  // glType: compressed
    PutWord(out, 1);  // glTypeSize
    PutWord(out, 0);  // glFormat: compressed
    PutWord(out, format);
    PutWord(out, texture.format == PackedFormat::Grey ? kGlRed : kGlRgb);
    PutWord(out, static_cast<std::uint32_t>(texture.width()));
    PutWord(out, static_cast<std::uint32_t>(texture.height()));
    PutWord(out, 0);  // depth
    PutWord(out, 0);  // array elements
    PutWord(out, 1);  // faces
    PutWord(out, static_cast<std::uint32_t>(texture.levels.size()));
    PutWord(out, 0);  // key/value bytes
    for (const PackedLevel& level : texture.levels) {
        PutWord(out, static_cast<std::uint32_t>(level.blocks.size()));
        out.insert(out.end(), level.blocks.begin(), level.blocks.end());
    }
    return out;
}

std::optional<PackedTexture> DecodeKtx(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = kIdentifier.size();
    // The length test comes first, so neither the comparison nor the header loop reads past the
    // end. The smallest header is 12 + 13 * 4 = 64 bytes.
    if (bytes.size() < at + kHeaderWords * 4 || !std::equal(kIdentifier.begin(), kIdentifier.end(), bytes.begin()))
        return std::nullopt;
    std::array<std::uint32_t, kHeaderWords> h{};
    for (std::uint32_t& word : h) {
        word = WordAt(bytes, at);
        at += 4;
    }
    // The names follow the order in which EncodeKtx writes the words; a change to one needs the
    // same change to the other.
    enum { Endian, Type, TypeSize, Format, Internal, Base, Width, Height, Depth, Elements, Faces, Levels, KeyValue };
    if (h[Endian] != kEndianness || h[Type] != 0 || h[Format] != 0 || h[Depth] != 0 || h[Elements] != 0 ||
        h[Faces] != 1 || h[KeyValue] != 0)
        return std::nullopt;
    PackedTexture texture;
    if (h[Internal] == static_cast<std::uint32_t>(PackedFormat::ColourSrgb)) texture.format = PackedFormat::ColourSrgb;
    else if (h[Internal] == static_cast<std::uint32_t>(PackedFormat::Grey)) texture.format = PackedFormat::Grey;
    else return std::nullopt;
    // Checked while still unsigned, so the casts to int below cannot go negative and the size
    // arithmetic cannot overflow.
    if (h[Width] < 1 || h[Height] < 1 || h[Width] > kLargestSide || h[Height] > kLargestSide) return std::nullopt;
    int width = static_cast<int>(h[Width]), height = static_cast<int>(h[Height]);
    if (h[Levels] < 1 || static_cast<int>(h[Levels]) > PackedTexture::FullMipCount(width, height)) return std::nullopt;
    for (std::uint32_t i = 0; i < h[Levels]; ++i) {
        // `at` never passes the end, so this unsigned subtraction cannot wrap. The size test below
        // also compares with what remains rather than adding to `at`.
        if (bytes.size() - at < 4) return std::nullopt;
        std::size_t size = WordAt(bytes, at);
        at += 4;
        // The stored size must equal the computed one. An 8 x 4 texture with all its levels
        // expects 16, 8, 8 and 8 bytes for 8 x 4, 4 x 2, 2 x 1 and 1 x 1.
        if (size != PackedLevelBytes(width, height) || bytes.size() - at < size) return std::nullopt;
        PackedLevel level;
        level.width = width;
        level.height = height;
        level.blocks.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + size));
        texture.levels.push_back(std::move(level));
        at += size;  // block sizes are multiples of 8, so no padding follows
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    // Bytes left after the last level make the whole file invalid.
    if (at != bytes.size()) return std::nullopt;
    return texture;
}

}  // namespace platform
