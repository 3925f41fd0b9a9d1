#!/usr/bin/env bash
# Builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
asegura_paquetes
if [ ! -f "$RAIZ/Ledvora/CMakeLists.txt" ]; then
    echo "La ventana principal de Ledvora todavía no existe: no hay programa que ejecutar."
    exit 0
fi
compila --target ledvora
exec "$BUILD/Ledvora/ledvora" "$@"
