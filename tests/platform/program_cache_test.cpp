// Shader programs kept as driver binaries: a later start draws with the loaded program exactly
// as with the compiled one, and a damaged or foreign file is never used but replaced.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/window.h"
#include "platform/render/appearance_key.h"
#include "platform/render/gl.h"
#include "platform/render/gl_util.h"
#include "platform/render/program_cache.h"
#include "platform/scene/runtime.h"
#include "platform/storage/files.h"
#include "support/scratch_data_dir.h"

using namespace platform;

namespace {

constexpr int kSize = 32;

// One triangle covering the screen, shaded by position so that a wrong program shows.
const char* kVertex = R"(
out vec2 vWhere;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vWhere = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";
// With the tint used in Draw, red grows from left to right up to 0.8, green from bottom to top up
// to 0.6, and blue stays at 0.25.
const char* kFragment = R"(
in vec2 vWhere;
uniform vec3 uTint;
out vec4 fragColor;
void main() { fragColor = vec4(vWhere * uTint.xy, uTint.z, 1.0); }
)";

class ProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window comes first because the GL calls after it need its context. A skip or a fatal
        // failure in here keeps the test body from running.
        ASSERT_NE(Window::Open(kSize, kSize, "program cache test"), nullptr) << "no GL window";
        glGenVertexArrays(1, &vao_);
        file_ = gl::KeptProgramFile(kVertex, kFragment);
        if (file_.empty()) GTEST_SKIP() << "this driver gives out no program binaries";
    }
    void TearDown() override { glDeleteVertexArrays(1, &vao_); }

    // Sets the viewport, program, tint and vertex array itself, so two calls differ only by the
    // program given. The pixels come back bottom row first, 32 * 32 * 4 = 4096 bytes.
    std::vector<std::uint8_t> Draw(unsigned program) {
        glViewport(0, 0, kSize, kSize);
        glUseProgram(program);
        glUniform3f(glGetUniformLocation(program, "uTint"), 0.8f, 0.6f, 0.25f);
        glBindVertexArray(vao_);
        // No vertex buffer is read: the shader turns vertex numbers 0, 1 and 2 into the corners
        // (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole screen square.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        std::vector<std::uint8_t> pixels(kSize * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Declared ahead of the runtime, so it is built before it and destroyed after it.
    hollowmere::testing::ScratchDataDir data;
    Runtime rt;
    unsigned vao_ = 0;
    std::string file_;
};

TEST_F(ProgramCacheTest, CompiledProgramIsKeptAndTheLoadedOneDrawsTheSame) {
    // Shows that the file found further down was written by the compile and was not there already.
    EXPECT_FALSE(FileExists(file_));
    unsigned compiled = gl::CompileProgram(kVertex, kFragment);
    ASSERT_NE(compiled, 0u);
    ASSERT_TRUE(FileExists(file_)) << file_;
    unsigned loaded = gl::LoadKeptProgram(file_);
    ASSERT_NE(loaded, 0u);
    EXPECT_NE(loaded, compiled);
    std::vector<std::uint8_t> expected = Draw(compiled);
    EXPECT_EQ(Draw(loaded), expected);
    // Compares the red of the top-right pixel, about 201, with that of the bottom-left one, about
    // 3. Two blank pictures would also be equal, so the comparison above needs this one.
    EXPECT_NE(expected[4 * (kSize * kSize - 1)], expected[0]) << "the picture is shaded";
    EXPECT_TRUE(gl::CheckErrors("drawing with kept programs"));
    glDeleteProgram(compiled);
    glDeleteProgram(loaded);
}

TEST_F(ProgramCacheTest, FileIsNamedAfterBothBodies) {
    EXPECT_EQ(gl::KeptProgramFile(kVertex, kFragment), file_);
    EXPECT_NE(gl::KeptProgramFile(kVertex, "out vec4 c; void main() { c = vec4(1.0); }"), file_);
    EXPECT_NE(gl::KeptProgramFile("void main() { gl_Position = vec4(0.0); }", kFragment), file_);
}

// Each damage is refused by the loader; compiling then replaces the file with a good one.
TEST_F(ProgramCacheTest, DamagedFileIsNotLoadedAndCompilingReplacesIt) {
    unsigned first = gl::CompileProgram(kVertex, kFragment);
    ASSERT_NE(first, 0u);
    std::vector<std::uint8_t> expected = Draw(first);
    glDeleteProgram(first);
    const std::vector<std::uint8_t> good = *ReadFile(file_);
    // The header takes 16 bytes: the magic from 0, the format at 4 and a 64-bit checksum at 8. The
    // damages below index by that layout, and the driver's binary starts at 16.
    ASSERT_GT(good.size(), 16u);

    struct Damage {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> apply;
    };
    const Damage damages[] = {
        {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
        {"header only", [](std::vector<std::uint8_t>& b) { b.resize(16); }},
        {"cut short", [](std::vector<std::uint8_t>& b) { b.resize(b.size() / 2); }},
        {"another magic", [](std::vector<std::uint8_t>& b) { b[0] = 'X'; }},
        {"a byte of the binary changed", [](std::vector<std::uint8_t>& b) { b[b.size() / 2] ^= 0x5a; }},
        {"another binary format", [](std::vector<std::uint8_t>& b) { b[4] ^= 0x01; }},
        {"checksum matching a foreign binary",
         [&good](std::vector<std::uint8_t>& b) {
             // Well-formed for our checks, nonsense to the driver.
             std::vector<std::uint8_t> nonsense(64, 0xab);
             // The good header stays, format included, and the checksum is worked out again for
             // the new bytes. The file's own checks then pass, so the refusal has to come from the
             // driver.
             b.assign(good.begin(), good.begin() + 16);
             b.insert(b.end(), nonsense.begin(), nonsense.end());
             platform::KeyHasher hash;
             hash.Bytes(nonsense.data(), nonsense.size());
             std::uint64_t sum = hash.value();
             std::memcpy(b.data() + 8, &sum, sizeof sum);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A fresh copy each round, so that damages do not add up.
        std::vector<std::uint8_t> bytes = good;
        damage.apply(bytes);
        ASSERT_TRUE(WriteFile(file_, bytes));
        EXPECT_EQ(gl::LoadKeptProgram(file_), 0u);
        EXPECT_TRUE(gl::CheckErrors("refusing a damaged program"));
        unsigned again = gl::CompileProgram(kVertex, kFragment);
        ASSERT_NE(again, 0u);
        EXPECT_EQ(Draw(again), expected);
        glDeleteProgram(again);
        // The same path was refused a moment ago, so a load that works now proves that the compile
        // rewrote the file.
        unsigned reloaded = gl::LoadKeptProgram(file_);
        EXPECT_NE(reloaded, 0u) << "the damaged file was replaced";
        glDeleteProgram(reloaded);
    }
}

TEST_F(ProgramCacheTest, MissingFileLoadsNothing) {
    EXPECT_EQ(gl::LoadKeptProgram(file_), 0u);
    EXPECT_EQ(gl::LoadKeptProgram(""), 0u);
}

}  // namespace
