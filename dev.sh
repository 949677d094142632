#!/usr/bin/env bash
# The one entry point: ./dev.sh run | test [--asan|--tsan] [ctest args] | bench | levelcheck [N...]
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libbox2d-dev libsdl2-dev libsdl2-ttf-dev
  libsdl2-mixer-dev nlohmann-json3-dev zlib1g-dev libstb-dev libcurl4-openssl-dev libgtest-dev googletest
  libbenchmark-dev fonts-dejavu-core)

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

# build DIR [cmake options...]
build() {
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$(nproc)"
}

jobs() { nproc; }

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
    cd "$dir" && exec ctest --output-on-failure -j "$(jobs)" "$@"
    ;;
  bench)
    build build
    exec ./build/bench/ragfling_bench "$@"
    ;;
  levelcheck)
    build build
    exec ./build/tools/levelcheck/levelcheck "$@"
    ;;
  *)
    echo "usage: ./dev.sh run [game flags] | test [--asan|--tsan] [ctest flags] | bench | levelcheck [N...]" >&2
    exit 2
    ;;
esac
