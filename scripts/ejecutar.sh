#!/usr/bin/env bash
# Builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
# Without a display Qt would end in an abort, in English: say it first, in Spanish.
case "${QT_QPA_PLATFORM:-}" in
    "" | xcb* | wayland*)
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "No hay una pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas) y Ledvora la necesita para mostrar sus ventanas." >&2
            echo "Ejecútelo dentro de una sesión gráfica o, sin ella, en una pantalla virtual (paquete xvfb):" >&2
            echo "  xvfb-run -a bash scripts/ejecutar.sh" >&2
            exit 1
        fi
        ;;
esac
asegura_paquetes
if [ ! -f "$RAIZ/Ledvora/CMakeLists.txt" ]; then
    echo "La ventana principal de Ledvora todavía no existe: no hay programa que ejecutar."
    exit 0
fi
compila --target ledvora
exec "$BUILD/Ledvora/ledvora" "$@"
