# The browser build's side of the CMake project (WebAssembly and WebGL 2 through Emscripten).
# The libraries come from the prefix tools/web/build-deps.sh fills; every one is linked by its
# path, because Emscripten quietly swaps a `-lSDL2_mixer` for its own port.

set(HM_WEB_PREFIX "" CACHE PATH "Prefix filled by tools/web/build-deps.sh")
set(HM_WEB_GENERATED "" CACHE PATH "The desktop build's generated sounds and pictures")
set(HM_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the game's fonts come from")
if(NOT EXISTS "${HM_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HM_WEB_PREFIX (${HM_WEB_PREFIX}) holds no libraries: run tools/web/build-deps.sh first")
endif()

# Where the page's preloaded package puts things in the browser's file system.
set(HM_ASSETS_DIR "/assets")
set(HM_GENERATED_DIR "/generated")
set(HM_FONT_DIR "/fonts")

# CMake knows no whole-archive linking for Emscripten; its linker takes the GNU flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The game catches exceptions (bad scene files, number parsing), so they are real here too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Routines hand control from one coroutine to the next (symmetric transfer), which clang
# builds from WebAssembly tail calls; every browser with WebGL 2 from 2024 on runs them.
# Only those: clang 14 also turns ordinary calls that pass a struct by value into tail calls
# that read the copy after the caller's frame is gone (a collider's centre came out as
# garbage), so sibling-call optimisation stays off.
add_compile_options(-mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

target_include_directories(hm_deps SYSTEM INTERFACE
  "${HM_WEB_PREFIX}/include" "${HM_WEB_PREFIX}/include/SDL2" "${HM_WEB_PREFIX}/include/bullet"
  "${HM_WEB_PREFIX}/headers" "${HM_WEB_PREFIX}/headers/stb")
set(TINYGLTF_INCLUDE_DIR "${HM_WEB_PREFIX}/headers")
foreach(lib SDL2_mixer SDL2_ttf freetype SDL2 BulletDynamics BulletCollision LinearMath sqlite3)
  target_link_libraries(hm_deps INTERFACE "${HM_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()

# The files the game reads, in the packages the page fetches (tools/web/pack.mjs): the shell
# with the first room, and one package for each later level.
find_program(HM_NODE node REQUIRED)
file(GLOB_RECURSE HM_WEB_PACKED_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*" "${HM_WEB_GENERATED}/*")
set(HM_WEB_MOUNTS "${CMAKE_SOURCE_DIR}/assets@/assets" "${HM_WEB_GENERATED}@/generated"
  "${HM_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf" "${HM_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# The desktop build's packed model textures stay out: block formats WebGL on phones lacks; the
# page reads the JPEG and PNG files.
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packages.json"
  COMMAND "${HM_NODE}" "${CMAKE_SOURCE_DIR}/tools/web/pack.mjs" "${CMAKE_BINARY_DIR}" --exclude .ktx ${HM_WEB_MOUNTS}
  DEPENDS ${HM_WEB_PACKED_FILES} "${CMAKE_SOURCE_DIR}/tools/web/pack.mjs"
  COMMENT "Packing the game's files for the page" VERBATIM)
add_custom_target(hm_web_packages ALL DEPENDS "${CMAKE_BINARY_DIR}/packages.json")

# Turns TARGET into the page's script: TARGET.js and TARGET.wasm, with index.html and the
# package loader beside them.
function(hm_web_page target)
  set(page "${CMAKE_SOURCE_DIR}/tools/web/page")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL's own audio and timer code calls these; a file keeps their '$' away from make.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library_funcs.json"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','addRunDependency','removeRunDependency']"
    "SHELL:--pre-js ${page}/pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}/pre.js")
  add_dependencies(${target} hm_web_packages)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "${page}/index.html" "${page}/packages.js" "$<TARGET_FILE_DIR:${target}>/")
endfunction()
