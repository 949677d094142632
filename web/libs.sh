#!/usr/bin/env bash
# Builds the libraries the game links for WebAssembly, once, from Debian's own source packages, into a
# cache outside the build tree that later builds reuse:
#   web/libs.sh PREFIX_FILE   writes the install prefix (a folder with include/, lib/, lib/cmake/) to PREFIX_FILE
# RAGFLING_WEB_CACHE names the cache (default ~/.cache/ragfling-web). Nothing comes from outside apt:
# emscripten's "ports" would download from the internet, so every library is built here with emcmake.
set -euo pipefail

cache=${RAGFLING_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ragfling-web}
jobs=${RAGFLING_JOBS:-$(nproc)}
emver=$(emcc -dumpversion 2>/dev/null || echo unknown)
root="$cache/emscripten-$emver"
prefix="$root/prefix"
mkdir -p "$root/src" "$root/build" "$prefix"

# A deb-src entry beside each configured deb source, so that apt-get source finds Debian's sources.
add_deb_src() {
  local out=/etc/apt/sources.list.d/ragfling-deb-src.sources
  [ -n "$(apt-cache showsrc zlib 2>/dev/null | sed -n '/^Package:/p')" ] && return 0
  local text="" f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$out" ] || continue
    text+=$(awk 'BEGIN{RS="";ORS="\n\n"} /Types:[ a-z-]*deb/ && !/deb-src/ {sub(/Types:[^\n]*/,"Types: deb-src"); print}' "$f")
    text+=$'\n\n'
  done
  if [ -f /etc/apt/sources.list ]; then
    local lines
    lines=$(sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list)
    [ -n "$lines" ] && printf '%s\n' "$lines" > /etc/apt/sources.list.d/ragfling-deb-src.list
  fi
  [ -n "${text//[$'\n']/}" ] && printf '%s' "$text" > "$out"
  echo "web: added deb-src entries beside the configured apt sources"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

# source PACKAGE: the unpacked Debian source folder of PACKAGE (fetched once with apt-get source).
source_of() {
  local pkg=$1 dir
  dir=$(find "$root/src/$pkg" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n1)
  if [ -z "$dir" ]; then
    mkdir -p "$root/src/$pkg"
    (cd "$root/src/$pkg" && apt-get source -qq "$pkg" >/dev/null 2>&1 || apt-get source "$pkg")
    dir=$(find "$root/src/$pkg" -mindepth 1 -maxdepth 1 -type d | head -n1)
  fi
  echo "$dir"
}

# cmake_lib NAME PACKAGE [cmake options...]: configures, builds and installs one library into the prefix.
cmake_lib() {
  local name=$1 pkg=$2; shift 2
  [ -f "$root/build/$name.done" ] && return 0
  local src
  src=$(source_of "$pkg")
  echo "web: building $name for WebAssembly from Debian's $(basename "$src")"
  rm -rf "$root/build/$name"
  emcmake cmake -S "$src" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$root/build/$name.log" 2>&1 || { tail -n 30 "$root/build/$name.log"; exit 1; }
  cmake --build "$root/build/$name" -j "$jobs" >>"$root/build/$name.log" 2>&1 || { tail -n 30 "$root/build/$name.log"; exit 1; }
  cmake --install "$root/build/$name" >>"$root/build/$name.log" 2>&1 || { tail -n 30 "$root/build/$name.log"; exit 1; }
  touch "$root/build/$name.done"
}

# zlib's own build wants a Windows resource that Debian's source leaves out: its C files are compiled directly.
zlib_lib() {
  [ -f "$root/build/zlib.done" ] && return 0
  local src
  src=$(source_of zlib)
  echo "web: building zlib for WebAssembly from Debian's $(basename "$src")"
  rm -rf "$root/build/zlib" && mkdir -p "$root/build/zlib" "$prefix/lib" "$prefix/include"
  [ -f "$src/zconf.h" ] || cp "$src/zconf.h.included" "$src/zconf.h"
  local c objs=()
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -c "$src/$c.c" -o "$root/build/zlib/$c.o"
    objs+=("$root/build/zlib/$c.o")
  done
  emar rcs "$prefix/lib/libz.a" "${objs[@]}"
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  touch "$root/build/zlib.done"
}

add_deb_src
zlib_lib
cmake_lib box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# freetype uses the zlib above, not a copy of its own (which would clash with it at the link).
cmake_lib freetype freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game hands the mixer raw samples only: no codec library is needed.
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON

echo "$prefix" > "$1"
