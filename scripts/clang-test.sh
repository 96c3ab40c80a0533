#!/usr/bin/env bash
# The test suite built with clang (Debug, AddressSanitizer and UBSan,
# warnings as errors) in its own folder, build-clang: the project builds and
# passes with both compilers.
# JOBS sets how many jobs build and test at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug -DVEXO_SANITIZE=ON -DVEXO_WERROR=ON >/dev/null
cmake --build build-clang -j"${JOBS:-$(nproc)}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
cd build-clang
ctest --output-on-failure -j"${JOBS:-$(nproc)}" "$@"
