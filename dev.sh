#!/usr/bin/env bash
# The one entry point: ./dev.sh run | test [--asan|--tsan] [ctest args] | bench | levelcheck [N...] | format [--check]
#   | bless (rewrites the determinism hashes after a change meant to alter play)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libbox2d-dev libsdl2-dev libsdl2-ttf-dev
  libsdl2-mixer-dev nlohmann-json3-dev libstb-dev libcurl4-openssl-dev libgtest-dev googletest
  libbenchmark-dev fonts-dejavu-core clang-format)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "dev.sh: installing ${missing[*]}"
  local cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  else
    echo "dev.sh: missing packages; run: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# RAGFLING_JOBS caps the build and test jobs (default: every core).
parallel_jobs() { echo "${RAGFLING_JOBS:-$(nproc)}"; }

# build DIR [cmake options...]; BUILD_TARGETS="a b" builds only those targets.
build() {
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  fi
  local targets=()
  for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
  cmake --build "$dir" -j "$(parallel_jobs)" "${targets[@]}"
}

# The C++ files under version control (every C++ file below the tree when it is not a git checkout).
cpp_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
  else
    find app bench engine game tests tools \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}

cmd=${1:-run}; shift || true
install_missing
case "$cmd" in
  run)
    build build
    exec ./build/app/ragfling "$@"
    ;;
  test)
    dir=build; opts=()
    if [ "${1:-}" = "--asan" ]; then dir=build-asan; opts=(-DRAGFLING_ASAN=ON); shift
    elif [ "${1:-}" = "--tsan" ]; then dir=build-tsan; opts=(-DRAGFLING_TSAN=ON); shift
    fi
    build "$dir" "${opts[@]}"
    cd "$dir" && exec ctest --output-on-failure -j "$(parallel_jobs)" "$@"
    ;;
  bench)
    build build
    exec ./build/bench/ragfling_bench "$@"
    ;;
  levelcheck)
    build build
    exec ./build/tools/levelcheck/levelcheck "$@"
    ;;
  bless)
    build build
    RAGFLING_BLESS=1 ./build/tests/game_tests --gtest_filter='DeterminismHash.*'
    git --no-pager diff --stat -- tests/game/Level/DeterminismHashes.txt 2>/dev/null || true
    ;;
  format)
    # With --check nothing changes: the files that differ from .clang-format are named and the status is 1.
    if [ "${1:-}" = "--check" ]; then
      unformatted=$(cpp_files | xargs -0 clang-format --dry-run 2>&1 | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
      if [ -n "$unformatted" ]; then
        echo "dev.sh: these files differ from .clang-format (run ./dev.sh format):" >&2
        echo "$unformatted" >&2
        exit 1
      fi
      echo "dev.sh: every C++ file is formatted"
    else
      cpp_files | xargs -0 clang-format -i
    fi
    ;;
  *)
    echo "usage: ./dev.sh run [game flags] | test [--asan|--tsan] [ctest flags] | bench | levelcheck [N...] | format [--check] | bless" >&2
    exit 2
    ;;
esac
