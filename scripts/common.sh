# Shared set-up for ./scripts/run and ./scripts/test: installs what is
# missing, builds both targets and lays out the sample installation.
# Folders: build/win (fernwise.exe, restart.exe, fwdriver.exe), build/native
# (core, unit tests, fwdata, the ctest of unit and end-to-end cases),
# build/fuzz (clang fuzz targets), build/install (the installation),
# build/wineprefix (the Wine prefix of ./scripts/run).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# FERNWISE_BUILD_ROOT puts every build folder elsewhere (default build/).
BUILD="${FERNWISE_BUILD_ROOT:-$ROOT/build}"
NATIVE="$BUILD/native"
WINB="$BUILD/win"
FUZZB="$BUILD/fuzz"
INSTALL="$BUILD/install"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

APT_PACKAGES=(cmake make g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64 wine wine64 xvfb xdotool imagemagick fonts-liberation2 python3
  espeak-ng ffmpeg unrtf libsqlite3-dev)

install_missing() {
  local missing=()
  for p in "${APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}

build_win() {
  cmake -S "$ROOT" -B "$WINB" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$WINB" -j "$JOBS"
}

build_native() {
  cmake -S "$ROOT" -B "$NATIVE" -DCMAKE_BUILD_TYPE=Debug \
    -DFERNWISE_WIN_BUILD="$WINB" -DFERNWISE_INSTALL="$INSTALL" >/dev/null
  cmake --build "$NATIVE" -j "$JOBS"
}

# The fuzz targets need clang's libFuzzer: a build of their own, of them only.
fuzz_targets() {
  local f
  for f in "$ROOT"/fuzz/*_fuzz.cpp; do
    if [ -e "$f" ]; then basename "$f" .cpp; fi
  done
  return 0
}

build_fuzz() {
  local targets
  targets="$(fuzz_targets)"
  [ -n "$targets" ] || return 0
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZB" -DCMAKE_BUILD_TYPE=Debug \
    -DFERNWISE_FUZZ=ON -DFERNWISE_BENCH=OFF >/dev/null
  # shellcheck disable=SC2086  # one target per word
  cmake --build "$FUZZB" -j "$JOBS" --target $targets
}

# Runs each fuzz target over its seed corpus for a bounded time.
run_fuzz() {
  [ -n "$(fuzz_targets)" ] || return 0
  (cd "$FUZZB" && ctest --output-on-failure -j "$JOBS" -R '^fuzz\.')
}

# The installation: program folder with the executables and the six folders.
lay_out_install() {
  FWDATA="$NATIVE/fwdata" "$ROOT/scripts/make-install" "$INSTALL" "$WINB"
}

setup_all() {
  install_missing
  build_win
  build_native
  lay_out_install
}
