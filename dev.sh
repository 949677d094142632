#!/usr/bin/env bash
# The one entry point: ./dev.sh run | test [--asan|--tsan] [ctest args] | bench | package | levelcheck [N...]
#   | fuzz [TARGET] [SECONDS] | fuzz --smoke [SECONDS] | format [--check]
#   | web [--serve [PORT] | --bench [RUNS]] (the browser build in build-web/)
#   | bless (rewrites the determinism hashes after a change meant to alter play)
#   | regen [--check] (runs every content generator, in order; tools/content/regen.py)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libbox2d-dev libsdl2-dev libsdl2-ttf-dev
  libsdl2-mixer-dev nlohmann-json3-dev zlib1g-dev libstb-dev libcurl4-openssl-dev libgtest-dev googletest
  libbenchmark-dev fonts-dejavu-core clang-format)

# install_missing [PACKAGE...]: the given packages, or the build's.
install_missing() {
  local wanted=("$@") missing=()
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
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

FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)
# Every fuzz/targets/NameFuzz.cpp is the target "name" (as fuzz/CMakeLists.txt names it fuzz_name).
FUZZ_TARGETS=()
for f in fuzz/targets/*Fuzz.cpp; do
  name=$(basename "$f" Fuzz.cpp)
  FUZZ_TARGETS+=("${name,,}")
done

# fuzz [TARGET] [SECONDS]: builds the libFuzzer targets with clang (installed here, not for the other
# commands) and runs one target, or each in turn, for SECONDS each (default 60). New crash inputs land in
# fuzz/crashes/TARGET/ and the normal tests replay them from there; the corpus grows in build-fuzz/.
# fuzz --smoke [SECONDS]: every target built and run for SECONDS (default 5): the CI's check that each
# still builds and starts.
fuzz() {
  local only=${1:-} seconds=${2:-60} smoke=""
  if [ "$only" = "--smoke" ]; then only=""; seconds=${2:-5}; smoke=1; fi
  install_missing "${FUZZ_PACKAGES[@]}"
  if [ ! -f build-fuzz/CMakeCache.txt ]; then
    CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAGFLING_FUZZ=ON >/dev/null
  fi
  local targets=("${FUZZ_TARGETS[@]}")
  [ -n "$only" ] && targets=("$only")
  local jobs
  jobs=$(parallel_jobs)
  cmake --build build-fuzz -j "$(( jobs < 8 ? jobs : 8 ))" --target "${targets[@]/#/fuzz_}"
  for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$t" "fuzz/crashes/$t"
    local dict=fuzz/json.dict
    [ -f "fuzz/$t.dict" ] && dict="fuzz/$t.dict"
    echo "dev.sh: fuzzing $t for $seconds s"
    local run=(env ASAN_OPTIONS=detect_leaks=0 "./build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10
      -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 -dict="$dict"
      -artifact_prefix="fuzz/crashes/$t/" "build-fuzz/corpus/$t" "fuzz/corpus/$t")
    if [ -n "$smoke" ]; then
      # The smoke run's log names every input it found; only a failing one is shown.
      "${run[@]}" >"build-fuzz/smoke-$t.log" 2>&1 || { tail -n 60 "build-fuzz/smoke-$t.log" >&2; return 1; }
      grep -m1 "^Done" "build-fuzz/smoke-$t.log" || true
    else
      "${run[@]}"
    fi
  done
}

WEB_PACKAGES=(emscripten dpkg-dev python3)
WEB_TEST_PACKAGES=(chromium python3-websocket)

# web [--serve [PORT]]: builds the browser version into build-web/ with Debian's emscripten, its libraries
# compiled once from Debian's source packages into a cache (web/libs.sh); --serve then serves it locally,
# --bench measures it in a headless Chromium.
web() {
  install_missing "${WEB_PACKAGES[@]}"
  # Debian's emcc needs Debian's JavaScript modules, which a newer node first on PATH does not look in.
  export NODE_PATH=/usr/share/nodejs
  local prefix_file prefix
  prefix_file=$(mktemp)
  web/libs.sh "$prefix_file"
  prefix=$(cat "$prefix_file") && rm -f "$prefix_file"
  if [ ! -f build-web/CMakeCache.txt ]; then
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAGFLING_WEB_PREFIX="$prefix" >/dev/null
  fi
  cmake --build build-web -j "$(parallel_jobs)"
  echo "web: the page is in build-web/ (index.html, game.js, game.wasm, game.data)"
  if [ "${1:-}" = "--serve" ]; then
    exec python3 web/serve.py build-web "${2:-0}"
  elif [ "${1:-}" = "--bench" ]; then
    install_missing "${WEB_TEST_PACKAGES[@]}"
    BUILD_TARGETS=web_fling_script build build
    exec /usr/bin/python3 tests/web/bench_page.py "$PWD/build-web" "$PWD/build/tests/web/web_fling_script" \
      "$PWD/assets" "${2:-3}"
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
    # With a browser build present it is brought up to date and its tests run too, in a headless Chromium.
    if [ -f build-web/CMakeCache.txt ]; then
      install_missing "${WEB_TEST_PACKAGES[@]}"
      NODE_PATH=/usr/share/nodejs cmake --build build-web -j "$(parallel_jobs)"
    fi
    cd "$dir" && exec ctest --output-on-failure -j "$(parallel_jobs)" "$@"
    ;;
  bench)
    build build
    exec ./build/bench/ragfling_bench "$@"
    ;;
  package)
    build build
    (cd build && cpack -G DEB >/dev/null)
    ls build/ragfling_*.deb
    ;;
  regen)
    BUILD_TARGETS="gensounds shopart ragfling" build build
    exec python3 -m tools.content.regen --build build "$@"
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
  fuzz)
    fuzz "$@"
    ;;
  web)
    web "$@"
    ;;
  *)
    echo "usage: ./dev.sh run [game flags] | test [--asan|--tsan] [ctest flags] | bench | package | levelcheck [N...] | fuzz [TARGET] [SECONDS] | format [--check] | bless | regen [--check] | web [--serve [PORT] | --bench [RUNS]]" >&2
    exit 2
    ;;
esac
