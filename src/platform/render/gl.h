// The OpenGL API the platform draws with: libepoxy's loader for GL 3.3 core on the desktop,
// the GLES 3 headers (WebGL 2) in the browser. Drawing code uses only what both share.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>  // extension constants (anisotropic filtering)
#else
#include <epoxy/gl.h>
#endif
