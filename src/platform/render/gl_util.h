// Small OpenGL helpers shared by everything that draws: shader programs and error checks.
// Shaders are written once, in the subset GL 3.3 core and GLES 3.0 share; the version line
// (and a precision line for GLES) is prepended here and nowhere else.
#pragma once

#include <cstddef>
#include <string>

namespace platform::gl {

// The lines put in front of every shader body ("#version 330 core" on desktop).
const char* ShaderPreamble();

// Compiles and links a program from two bodies without version lines. Attribute locations
// are taken from `layout(location = n)` in the vertex body. Returns 0 (and logs the
// compiler's message) if either stage or the link fails. A program linked once is kept as the
// driver's binary and loaded from it on later starts (program_cache.h).
unsigned CompileProgram(const char* vertexBody, const char* fragmentBody);

// Whether the current context offers the extension ("GL_EXT_texture_filter_anisotropic").
// Browsers' WebGL extensions are switched on when the context is made and listed the same way.
bool HasExtension(const char* name);

// Enables vertex attribute `location` of the bound vertex array as `width` floats lying at
// byte `offset` of each `stride`-byte vertex in the bound array buffer.
void FloatAttribute(unsigned location, int width, int stride, std::size_t offset);

// Writes `count` elements of `elementSize` bytes at the start of the array buffer bound now.
// The buffer keeps its storage from call to call and only grows (to twice its room, or to
// what is asked if more): `capacity` is its room in elements, kept by the caller, 0 at first.
void UploadToGrowingBuffer(std::size_t& capacity, const void* data, std::size_t count, std::size_t elementSize);

// Logs and clears pending GL errors, naming `where`; true if there were none.
bool CheckErrors(const char* where);

// Whether a GL context is current on this thread, and a number that changes every time a
// context is made or lost. GL names made under another generation are already gone.
bool HasContext();
unsigned ContextGeneration();
// The window calls these when it makes or destroys its context.
void NoteContextCreated();
void NoteContextDestroyed();

}  // namespace platform::gl

// Checks GL errors after a call in debug builds; compiles to nothing otherwise.
#ifndef NDEBUG
#define HM_GL_CHECK(where) ::platform::gl::CheckErrors(where)
#else
#define HM_GL_CHECK(where) ((void)0)
#endif
