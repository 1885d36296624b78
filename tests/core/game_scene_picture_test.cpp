// The game scene's picture does not depend on how its meshes and textures reach the screen:
// Rooms 1 and 2 drawn with their still meshes merged per material match the same frames drawn
// mesh by mesh, and Room 1 drawn with the build's packed textures matches it drawn from the
// JPEG and PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "support/walkthrough.h"

using namespace hollowmere;
using namespace platform;

namespace {

constexpr int kWidth = 640, kHeight = 360;

struct Difference {
    int pixels = 0;    // with any channel off by more than the tolerance
    int largest = 0;   // the largest channel difference anywhere
};

Difference Compare(const Image& a, const Image& b, int tolerance) {
    Difference d;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        d.largest = std::max(d.largest, most);
        if (most > tolerance) ++d.pixels;
    }
    return d;
}

// The room's first view drawn with its still meshes batched, then one by one.
void ExpectTheSameWithAndWithoutStaticBatching(int level) {
    hollowmere::testing::Walkthrough game(level, kWidth, kHeight, false);
    ASSERT_NE(Window::Open(kWidth, kHeight, "game scene picture"), nullptr);
    game.Step(30);
    Renderer& renderer = Renderer::Get();
    Image batched = renderer.ReadScreen();
    int batchedCalls = renderer.stats().drawCalls;

    renderer.SetStaticBatching(false);
    game.Step();
    Image plain = renderer.ReadScreen();
    int plainCalls = renderer.stats().drawCalls;
    renderer.SetStaticBatching(true);

    ASSERT_TRUE(batched.Valid());
    ASSERT_EQ(batched.rgba.size(), plain.rgba.size());
    EXPECT_LT(batchedCalls, plainCalls) << "the still room is batched";
    Difference d = Compare(batched, plain, 8);
    // Positions moved into world space on the CPU may shift an edge pixel, nothing more.
    EXPECT_LE(d.pixels, kWidth * kHeight / 1000) << "largest channel difference " << d.largest;
}

}  // namespace

TEST(GameScenePicture, RoomOneLooksTheSameWithAndWithoutStaticBatching) { ExpectTheSameWithAndWithoutStaticBatching(1); }

// The engine room: a batched model room with hundreds of labels, lamps and plates besides.
TEST(GameScenePicture, RoomTwoLooksTheSameWithAndWithoutStaticBatching) { ExpectTheSameWithAndWithoutStaticBatching(2); }

// Model textures packed by the build (block-compressed, mips made ahead) draw the room as its
// JPEG and PNG files do, in a fraction of the texture memory.
TEST(GameScenePicture, RoomOneLooksTheSameWithPackedAndDecodedTextures) {
    hollowmere::testing::Walkthrough game(1, kWidth, kHeight, false);
    ASSERT_NE(Window::Open(kWidth, kHeight, "game scene picture"), nullptr);
    Renderer& renderer = Renderer::Get();
    renderer.SetPackedTextures(true);
    game.Step(30);
    Image packed = renderer.ReadScreen();
    std::size_t packedBytes = renderer.modelTextureBytes();

    renderer.SetPackedTextures(false);
    game.Step();
    Image decoded = renderer.ReadScreen();
    std::size_t decodedBytes = renderer.modelTextureBytes();
    renderer.SetPackedTextures(true);

    ASSERT_TRUE(packed.Valid());
    ASSERT_EQ(packed.rgba.size(), decoded.rgba.size());
    EXPECT_LT(packedBytes * 4, decodedBytes) << "the packed maps were used";
    // Block compression moves a channel by a few levels here and there, as the reference
    // frames allow: a small mean, hardly a pixel far off.
    double total = 0;
    for (size_t i = 0; i < packed.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) total += std::abs(int(packed.rgba[i + c]) - int(decoded.rgba[i + c]));
    double mean = total / static_cast<double>(kWidth * kHeight * 3);
    Difference d = Compare(packed, decoded, 32);
    EXPECT_LT(mean, 3.0);
    EXPECT_LE(d.pixels, kWidth * kHeight / 100) << "largest channel difference " << d.largest << ", mean " << mean;
}
