// Shader compilation and GL bookkeeping; see gl_util.h.
// The preamble is chosen at compile time: browsers get GLES 3.0 with explicit precision.
#include "platform/render/gl_util.h"

#include "platform/render/gl.h"

#include <algorithm>
#include <vector>

#include "platform/app/services.h"
#include "platform/render/program_cache.h"

namespace platform::gl {

namespace {

// Counts creations and losses together: the first context is 1, its loss makes 2 and the next
// context is 3, so a number remembered from an earlier context does not match a later one.
unsigned gGeneration = 0;
bool gAlive = false;

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's reported length includes the closing zero. At least one zero byte is allocated, so an
    // empty log still reads as an empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint CompileStage(GLenum stage, const char* body) {
    GLuint shader = glCreateShader(stage);
    // GL joins the two strings in this order. The preamble has to lead, because a #version line
    // must come before anything else in a shader.
    const char* parts[] = {ShaderPreamble(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "invalid enum";
        case GL_INVALID_VALUE: return "invalid value";
        case GL_INVALID_OPERATION: return "invalid operation";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "invalid framebuffer operation";
        case GL_OUT_OF_MEMORY: return "out of memory";
        default: return "unknown error";
    }
}

}  // namespace

bool HasExtension(const char* name) {
    GLint count = 0;
    // A core profile has no single extension string to search, so the names are fetched one by one
    // and compared whole; a name that is only a prefix of another does not match.
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const GLubyte* each = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (each && std::string(reinterpret_cast<const char*>(each)) == name) return true;
    }
    return false;
}

const char* ShaderPreamble() {
#ifdef __EMSCRIPTEN__
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
    return "#version 330 core\n";
#endif
}

unsigned CompileProgram(const char* vertexBody, const char* fragmentBody) {
    // An empty name turns keeping off: the steps below that prepare and store a binary are then
    // skipped. When loading gives 0, the program is built from source instead.
    std::string kept = KeptProgramFile(vertexBody, fragmentBody);
    if (GLuint program = LoadKeptProgram(kept)) return program;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexBody);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentBody);
    // Both stages are compiled before either is tested, so one run logs the errors of both.
    // Whichever stage did succeed is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Must come before the link, since GL takes a program's parameters for binary retrieval into
    // account when it links.
    if (!kept.empty()) AllowProgramBinary(program);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log("shader link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return 0;
    }
    // Failing to store the binary costs only the log line; the linked program is still returned.
    if (!kept.empty() && !KeepProgram(kept, program)) Log("could not keep the shader program in " + kept);
    return program;
}

void FloatAttribute(unsigned location, int width, int stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void UploadToGrowingBuffer(std::size_t& capacity, const void* data, std::size_t count, std::size_t elementSize) {
    if (count > capacity) {
        // With room for 100, asking for 120 allocates 200, while asking for 500 allocates 500. New
        // storage drops the old contents, which is fine because the write below starts again at
        // element 0.
        capacity = std::max(count, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * elementSize), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * elementSize), data);
}

bool CheckErrors(const char* where) {
    if (!gAlive) return true;
    bool clean = true;
    // glGetError hands out one recorded error at a time, so it is called until none is left;
    // otherwise old errors would be blamed on a later caller.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        Log(std::string("GL ") + ErrorName(e) + " at " + where);
        clean = false;
    }
    return clean;
}

bool HasContext() { return gAlive; }
// Living contexts count from 1, so the 0 given without a context matches none of them.
unsigned ContextGeneration() { return gAlive ? gGeneration : 0; }

void NoteContextCreated() {
    ++gGeneration;
    gAlive = true;
}

void NoteContextDestroyed() {
    gAlive = false;
    ++gGeneration;
}

}  // namespace platform::gl
