// stb's PNG reader and writer for the browser build, which has no Debian libstb to link
// against; the desktop build takes the same code from libstb.
#ifdef __EMSCRIPTEN__
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>
#endif
