// The kept program binaries; see program_cache.h. A file is "HMPB", the driver's 32-bit binary
// format, a 64-bit checksum of the binary, then the binary itself, all in the machine's order
// (the file never leaves the machine that wrote it).
#include "platform/render/program_cache.h"

#include "platform/render/gl.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/render/appearance_key.h"
#include "platform/render/gl_util.h"
#include "platform/storage/files.h"

namespace platform::gl {

namespace {

constexpr char kMagic[4] = {'H', 'M', 'P', 'B'};
constexpr std::size_t kHeaderSize = sizeof kMagic + sizeof(std::uint32_t) + sizeof(std::uint64_t);
const char* kFolder = "Shader Cache";

std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
    KeyHasher hash;
    hash.Bytes(data, size);
    return hash.value();
}

std::string DriverString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Whether the current context can give out and take back program binaries. Asked once a
// context: the answer cannot change while it lives.
bool DriverKeepsBinaries() {
#ifdef __EMSCRIPTEN__
    return false;  // WebGL has no program binaries
#else
    static unsigned askedIn = 0;
    static bool keeps = false;
    if (askedIn != ContextGeneration()) {
        askedIn = ContextGeneration();
        GLint formats = 0;
        if (HasExtension("GL_ARB_get_program_binary")) glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        keeps = formats > 0;
    }
    return keeps;
#endif
}

}  // namespace

std::string KeptProgramFile(const char* vertexBody, const char* fragmentBody) {
    if (!HasContext() || !DriverKeepsBinaries()) return "";
    KeyHasher key;
    key.Text(ShaderPreamble());
    key.Text(vertexBody);
    key.Text(fragmentBody);
    key.Text(DriverString(GL_VENDOR));
    key.Text(DriverString(GL_RENDERER));
    key.Text(DriverString(GL_VERSION));
    char name[24];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key.value()));
    return std::string(kFolder) + "/" + name;
}

unsigned LoadKeptProgram(const std::string& file) {
#ifdef __EMSCRIPTEN__
    (void)file;
    return 0;
#else
    if (file.empty()) return 0;
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file);
    if (!bytes || bytes->size() <= kHeaderSize || std::memcmp(bytes->data(), kMagic, sizeof kMagic) != 0) return 0;
    std::uint32_t format = 0;
    std::uint64_t checksum = 0;
    std::memcpy(&format, bytes->data() + sizeof kMagic, sizeof format);
    std::memcpy(&checksum, bytes->data() + sizeof kMagic + sizeof format, sizeof checksum);
    const std::uint8_t* binary = bytes->data() + kHeaderSize;
    std::size_t size = bytes->size() - kHeaderSize;
    if (Checksum(binary, size) != checksum) return 0;
    GLuint program = glCreateProgram();
    glProgramBinary(program, format, binary, static_cast<GLsizei>(size));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    // A format the driver no longer takes is an error, not a failed link; neither is the
    // caller's fault, so neither is left pending for its checks.
    while (glGetError() != GL_NO_ERROR) {
    }
    glDeleteProgram(program);
    return 0;
#endif
}

void AllowProgramBinary(unsigned program) {
#ifndef __EMSCRIPTEN__
    if (DriverKeepsBinaries()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#else
    (void)program;
#endif
}

bool KeepProgram(const std::string& file, unsigned program) {
#ifdef __EMSCRIPTEN__
    (void)file;
    (void)program;
    return false;
#else
    if (file.empty()) return false;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return false;
    std::vector<std::uint8_t> bytes(kHeaderSize + static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + kHeaderSize);
    if (written <= 0) return false;
    bytes.resize(kHeaderSize + static_cast<std::size_t>(written));
    std::uint32_t format32 = format;
    std::uint64_t checksum = Checksum(bytes.data() + kHeaderSize, static_cast<std::size_t>(written));
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    std::memcpy(bytes.data() + sizeof kMagic, &format32, sizeof format32);
    std::memcpy(bytes.data() + sizeof kMagic + sizeof format32, &checksum, sizeof checksum);
    return WriteFile(file, bytes);
#endif
}

}  // namespace platform::gl
