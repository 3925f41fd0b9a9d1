#!/usr/bin/env bash
# Builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
asegura_paquetes
compila
cd "$BUILD"
ctest --output-on-failure -j "$TAREAS" --timeout 600
