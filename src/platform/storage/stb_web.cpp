// stb's image reader and PNG writer for the browser build, which has no Debian libstb to link
// against; the desktop build takes the same code from libstb.
#ifdef __EMSCRIPTEN__
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#endif
