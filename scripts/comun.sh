# Shared by the run and test commands: installs what is missing and builds.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${LEDVORA_BUILD:-$RAIZ/build}"
# Parallel jobs: LEDVORA_JOBS, else the machine's cores but at most 8 (several builds may share it).
TAREAS="${LEDVORA_JOBS:-$(n=$(nproc); echo $(( n < 8 ? n : 8 )))}"
PAQUETES=(cmake g++ ninja-build pkg-config qt6-base-dev libsqlite3-dev libsodium-dev
          libgtest-dev libgmock-dev libbenchmark-dev qt6-translations-l10n python3)

asegura_paquetes() {
    local faltan=()
    for p in "${PAQUETES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
    done
    [ ${#faltan[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Instalando paquetes: ${faltan[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${faltan[@]}" || {
            apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "${faltan[@]}"; }
    else
        echo "Faltan paquetes de Debian. Instálelos con:"
        echo "  sudo apt-get install -y ${faltan[*]}"
        exit 1
    fi
}

compila() {
    cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DLEDVORA_WERROR="${LEDVORA_WERROR:-OFF}" \
          -DLEDVORA_SANITIZE="${LEDVORA_SANITIZE:-OFF}" ${LEDVORA_CMAKE_ARGS:-} >/dev/null
    cmake --build "$BUILD" -j "$TAREAS" "$@"
}
