#!/usr/bin/env bash
# Builds every library the game links as a static WebAssembly library, from Debian's source
# packages of this release, into $1 (the prefix). Each library is built once: a prefix that
# already holds it (its stamp file) is kept, so a machine that keeps its cache builds nothing.
set -euo pipefail

prefix=$1
jobs=${ORCHARD_WEB_JOBS:-4}
work="$prefix/../work"
mkdir -p "$prefix" "$work"
prefix=$(cd "$prefix" && pwd)
work=$(cd "$work" && pwd)
# Debian's emscripten runs its JavaScript optimizer under Node, which finds acorn only there.
export NODE_PATH=/usr/share/nodejs

# Unpacks Debian's source package $1 under the work folder once; prints the folder.
unpack() {
  local package=$1
  local folder
  folder=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" -print -quit)
  if [[ -z "$folder" ]]; then
    (cd "$work" && apt-get source --download-only -q "$package" >&2 &&
      dpkg-source --no-check -x "$(ls -t "${package}"_*.dsc | head -1)" >&2)
    folder=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" -print -quit)
  fi
  echo "$folder"
}

built() { [[ -f "$prefix/.built-$1" ]]; }
mark() { touch "$prefix/.built-$1"; }

cmake_library() {
  local name=$1 source=$2
  shift 2
  emcmake cmake -S "$source" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$work/build-$name" -j "$jobs" >/dev/null
  cmake --install "$work/build-$name" >/dev/null
}

# Builds Debian's source package $3 with CMake as library $1 (shown as $2), unless built already.
cmake_step() {
  local name=$1 label=$2 package=$3
  shift 3
  built "$name" && return
  echo "web: building $label"
  cmake_library "$name" "$(unpack "$package")" "$@"
  mark "$name"
}

if ! built zlib; then
  echo "web: building zlib"
  # zlib's CMake build wants the win32/ folder Debian's tarball lacks; its configure works.
  source=$(unpack zlib)
  (cd "$source" && make distclean >/dev/null 2>&1 || true
   emconfigure ./configure --static --prefix="$prefix" >/dev/null && emmake make -j "$jobs" libz.a >/dev/null &&
   mkdir -p "$prefix/lib" "$prefix/include" && cp libz.a "$prefix/lib/" && cp zlib.h zconf.h "$prefix/include/")
  mark zlib
fi

cmake_step libpng "libpng" libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

cmake_step sdl2 "SDL2" libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

cmake_step sdl2-image "SDL2_image" libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_INSTALL=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

if ! built freetype; then
  echo "web: building FreeType"
  # Without HarfBuzz here: HarfBuzz is built on FreeType, and SDL_ttf links both.
  cmake_library freetype "$(unpack freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
  mark freetype
fi

cmake_step harfbuzz "HarfBuzz" harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF

cmake_step sdl2-ttf "SDL2_ttf" libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_INSTALL=ON

if ! built fribidi; then
  echo "web: building FriBidi"
  source=$(unpack fribidi)
  cat >"$work/emscripten.cross" <<CROSS
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
CROSS
  rm -rf "$work/build-fribidi"
  meson setup "$work/build-fribidi" "$source" --cross-file "$work/emscripten.cross" --prefix "$prefix" \
    --libdir lib --default-library static -Ddocs=false >/dev/null
  ninja -C "$work/build-fribidi" -j "$jobs" install >/dev/null
  mark fribidi
fi

cmake_step box2d "Box2D" box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

cmake_step nlohmann-json "nlohmann_json" nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON

if ! built sqlite; then
  echo "web: building SQLite"
  # Debian's source has no amalgamation: it is made natively (tclsh), then compiled for the web.
  source=$(unpack sqlite3)
  (cd "$work" && rm -rf build-sqlite && mkdir build-sqlite && cd build-sqlite &&
   "$source/configure" >/dev/null && make sqlite3.c sqlite3.h >/dev/null &&
   emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_ENABLE_FTS5=0 &&
   emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/")
  mark sqlite
fi
