#!/usr/bin/env bash
# Builds the browser build's libraries once, from Debian's own source packages, into a
# prefix that later builds reuse: SDL2, freetype, SDL2_ttf, SDL2_mixer (its built-in WAV and
# OGG decoders only), Bullet and SQLite's amalgamation. Emscripten's ports would download
# their sources, which cannot work offline, so none of them is used.
#
#   tools/web/build-deps.sh PREFIX [JOBS]
#
# Each library leaves PREFIX/stamps/NAME holding its source version and a checksum of the
# shell functions that build it; a library whose stamp matches is skipped, so a second run
# costs nothing and a changed recipe rebuilds only its own library.
# GLM, nlohmann-json and stb are header-only and copied from Debian's -dev packages.
set -euo pipefail

prefix=${1:?usage: build-deps.sh PREFIX [JOBS]}
jobs=${2:-2}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
src="$prefix/src"
work="$prefix/work"
stamps="$prefix/stamps"
mkdir -p "$src" "$work" "$stamps" "$prefix/include" "$prefix/lib"

say() { echo "web deps: $*"; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

command -v emcmake >/dev/null || { echo "web deps: emscripten is missing (make web-deps installs it)" >&2; exit 1; }

# `apt-get source` needs deb-src lines for the archive the machine already uses. Debian 12
# describes its archive in debian.sources; a copy with Types: deb-src is added beside it.
ensure_deb_src() {
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
    local from=/etc/apt/sources.list.d/debian.sources
    if [ -f "$from" ]; then
        sed 's/^Types: deb$/Types: deb-src/' "$from" | as_root tee /etc/apt/sources.list.d/hollowmere-deb-src.sources >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee /etc/apt/sources.list.d/hollowmere-deb-src.list >/dev/null
    else
        echo "web deps: no apt source list to copy deb-src lines from" >&2
        exit 1
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

# Unpacks Debian's source package NAME (with Debian's patches) under $src; prints its folder.
unpack() {
    local name=$1
    local dir
    dir=$(find "$src" -maxdepth 1 -type d -name "$name-[0-9]*" | head -1)
    if [ -z "$dir" ]; then
        ensure_deb_src
        (cd "$src" && apt-get source -qq "$name" >/dev/null 2>&1) || {
            ensure_deb_src
            (cd "$src" && apt-get source -qq "$name" >/dev/null)
        }
        dir=$(find "$src" -maxdepth 1 -type d -name "$name-[0-9]*" | head -1)
    fi
    [ -n "$dir" ] || { echo "web deps: no source folder for $name" >&2; exit 1; }
    echo "$dir"
}

recipe_sum() { declare -f "${FUNCNAME[2]}" cmake_lib | sha256sum | cut -c1-16; }

fresh() {  # true when NAME must be (re)built; called from its build_ function
    local name=$1 version=$2
    [ "$(cat "$stamps/$name" 2>/dev/null)" != "$version $(recipe_sum)" ]
}

done_with() { echo "$2 $(recipe_sum)" >"$stamps/$1"; }

# Configures, builds and installs a CMake project for the browser.
cmake_lib() {
    local name=$1 dir=$2
    shift 2
    local log="$work/$name.log"
    rm -rf "$work/$name"
    {
        emcmake cmake -S "$dir" -B "$work/$name" -G "Unix Makefiles" -Wno-dev \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
            -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" &&
            cmake --build "$work/$name" -j"$jobs" && cmake --install "$work/$name"
    } >"$log" 2>&1 || { tail -40 "$log" >&2; echo "web deps: $name failed, see $log" >&2; exit 1; }
}

build_sdl2() {
    local dir; dir=$(unpack libsdl2)
    fresh sdl2 "${dir##*/}" || return 0
    say "SDL2 from ${dir##*/}"
    cmake_lib sdl2 "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
    done_with sdl2 "${dir##*/}"
}

build_freetype() {
    local dir; dir=$(unpack freetype)
    fresh freetype "${dir##*/}" || return 0
    say "freetype from ${dir##*/}"
    cmake_lib freetype "$dir" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    done_with freetype "${dir##*/}"
}

build_sdl2_ttf() {
    local dir; dir=$(unpack libsdl2-ttf)
    fresh sdl2_ttf "${dir##*/}" || return 0
    say "SDL2_ttf from ${dir##*/}"
    cmake_lib sdl2_ttf "$dir" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    done_with sdl2_ttf "${dir##*/}"
}

build_sdl2_mixer() {
    local dir; dir=$(unpack libsdl2-mixer)
    fresh sdl2_mixer "${dir##*/}" || return 0
    say "SDL2_mixer from ${dir##*/}"
    cmake_lib sdl2_mixer "$dir" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
    done_with sdl2_mixer "${dir##*/}"
}

build_bullet() {
    local dir; dir=$(unpack bullet)
    fresh bullet "${dir##*/}" || return 0
    say "Bullet from ${dir##*/}"
    cmake_lib bullet "$dir" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
    done_with bullet "${dir##*/}"
}

# SQLite's source tree makes its amalgamation with tclsh, natively; only the one C file is
# then compiled for the browser. No WAL (it needs shared memory the browser's files lack),
# one thread, no extensions.
build_sqlite() {
    local dir; dir=$(unpack sqlite3)
    fresh sqlite "${dir##*/}" || return 0
    say "SQLite from ${dir##*/}"
    rm -rf "$work/sqlite" && mkdir -p "$work/sqlite"
    (cd "$work/sqlite" && "$dir/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1)
    emcc -O2 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o" \
        -DSQLITE_OMIT_WAL -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
    rm -f "$prefix/lib/libsqlite3.a"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
    cp "$work/sqlite/sqlite3.h" "$prefix/include/"
    done_with sqlite "${dir##*/}"
}

# Header-only libraries come from Debian's -dev packages (the desktop build's own), copied
# into the prefix: the browser compiler must not see the rest of /usr/include.
copy_headers() {
    local version
    version=$(dpkg-query -W -f='${Version} ' libglm-dev nlohmann-json3-dev libstb-dev 2>/dev/null || true)
    fresh headers "$version" || return 0
    say "headers of GLM, nlohmann-json and stb"
    rm -rf "$prefix/headers" && mkdir -p "$prefix/headers"
    local dir
    for dir in glm nlohmann stb; do
        [ -d "/usr/include/$dir" ] || { echo "web deps: /usr/include/$dir is missing (make deps installs it)" >&2; exit 1; }
        cp -r "/usr/include/$dir" "$prefix/headers/"
    done
    [ -f /usr/include/tiny_gltf.h ] && cp /usr/include/tiny_gltf.h "$prefix/headers/"
    done_with headers "$version"
}

# Sources are unpacked one after another (apt must not run twice at once); the libraries
# are then built side by side, since most of a build is CMake's one-at-a-time configure checks.
# SDL2_ttf and SDL2_mixer need SDL2 (and freetype) installed first.
side_by_side() {
    local pids=() step
    for step in "$@"; do
        "$step" &
        pids+=($!)
    done
    local pid failed=0
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    [ "$failed" -eq 0 ] || { echo "web deps: a library failed to build (see above)" >&2; exit 1; }
}

copy_headers
for name in libsdl2 freetype libsdl2-ttf libsdl2-mixer bullet sqlite3; do unpack "$name" >/dev/null; done
side_by_side build_sdl2 build_freetype build_bullet build_sqlite
side_by_side build_sdl2_ttf build_sdl2_mixer
say "ready in $prefix"
