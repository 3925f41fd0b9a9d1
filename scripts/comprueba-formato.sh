#!/usr/bin/env bash
# Fails when a C++ source is not in the house format (.clang-format, applied by clang-format 14) or a
# Designer form is not indented one element per line with one space. The check is pinned to
# clang-format 14: another version formats some constructs differently and would fail untouched files.
# With --aplica it rewrites the files in place instead of failing.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$RAIZ"

aplica=0
[ "${1:-}" = "--aplica" ] && aplica=1

if [ "$(id -u)" -eq 0 ]; then
    for p in clang-format-14 libxml2-utils; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            DEBIAN_FRONTEND=noninteractive apt-get install -y "$p" >/dev/null
    done
fi

FORMATO="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$FORMATO" ] || ! "$FORMATO" --version | grep -q 'version 14\.'; then
    echo "Se necesita clang-format 14 (paquete clang-format-14); no se comprueba con otra versión." >&2
    exit 2
fi
command -v xmllint >/dev/null || { echo "Se necesita xmllint (paquete libxml2-utils)." >&2; exit 2; }

malos=()
while IFS= read -r -d '' f; do
    if [ $aplica -eq 1 ]; then
        "$FORMATO" -i "$f"
    elif ! "$FORMATO" --dry-run -Werror "$f" >/dev/null 2>&1; then
        malos+=("$f")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')

tmp="$(mktemp)"
trap 'rm -f "$tmp"' EXIT
while IFS= read -r -d '' f; do
    XMLLINT_INDENT=' ' xmllint --format "$f" >"$tmp"
    if ! cmp -s "$tmp" "$f"; then
        if [ $aplica -eq 1 ]; then cat "$tmp" >"$f"; else malos+=("$f"); fi
    fi
done < <(git ls-files -z -- '*.ui')

if [ ${#malos[@]} -gt 0 ]; then
    echo "Archivos sin el formato de la casa (bash scripts/comprueba-formato.sh --aplica los corrige):" >&2
    printf '  %s\n' "${malos[@]}" >&2
    exit 1
fi
