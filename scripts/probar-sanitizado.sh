#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers (in a
# build folder of its own) and runs every test: an out-of-bounds access, a use
# after free, a leak or undefined behaviour stops the test that meets it.
export LEDVORA_BUILD="${LEDVORA_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-sanitizado}"
export LEDVORA_SANITIZE=ON
# The benchmarks are not run here; the sanitizers would only slow them down.
export LEDVORA_CMAKE_ARGS="${LEDVORA_CMAKE_ARGS:-} -DLEDVORA_BENCH=OFF"
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
asegura_paquetes
compila
prepara_runtime

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$RAIZ/scripts/lsan.supp:print_suppressions=0"
# A test may load the libraries into an outside program (the Python example of
# the C interface): the sanitizers' runtime must come first there too. Only the
# tests run with it, not the build.
export LD_PRELOAD="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libubsan.so)${LD_PRELOAD:+ $LD_PRELOAD}"
cd "$BUILD"
ctest --output-on-failure -j "$TAREAS" --timeout 900
