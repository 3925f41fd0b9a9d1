# Shared by the run and test commands: installs what is missing and builds.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${LEDVORA_BUILD:-$RAIZ/build}"
# Parallel jobs: LEDVORA_JOBS, else the machine's cores but at most 8 (several builds may share it).
TAREAS="${LEDVORA_JOBS:-$(n=$(nproc); echo $(( n < 8 ? n : 8 )))}"
PAQUETES=(cmake g++ ninja-build pkg-config qt6-base-dev libsqlite3-dev libsodium-dev
          libgtest-dev libgmock-dev libbenchmark-dev qt6-translations-l10n python3
          libpq-dev postgresql-15)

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

# A throwaway PostgreSQL 15 server for the tests: its data and a 0700 socket folder
# in a temporary folder, no TCP, trust on that private socket for a role named as
# the user the tests run as, and a service file naming it (LEDVORA_PG_SERVICIO).
# The server refuses to run as root: there it runs as "nobody". It is stopped and
# removed on exit, whatever the outcome.
PG_BIN="${LEDVORA_PG_BIN:-/usr/lib/postgresql/15/bin}"
inicia_servidor_pg() {
    PG_TEMP="$(mktemp -d "${TMPDIR:-/tmp}/ledvora-pg.XXXXXX")"
    chmod 0755 "$PG_TEMP"
    mkdir -m 0700 "$PG_TEMP/socket" "$PG_TEMP/datos"
    local como=() usuario
    usuario="$(id -un)"
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody "$PG_TEMP/socket" "$PG_TEMP/datos"
        como=(runuser -u nobody --)
    fi
    trap al_salir EXIT
    "${como[@]}" "$PG_BIN/initdb" -D "$PG_TEMP/datos" -U "$usuario" --auth=trust --encoding=UTF8 \
        --locale=C.UTF-8 >"$PG_TEMP/initdb.log" 2>&1 || { cat "$PG_TEMP/initdb.log"; return 1; }
    "${como[@]}" "$PG_BIN/pg_ctl" -D "$PG_TEMP/datos" -l "$PG_TEMP/datos/servidor.log" -w -s \
        -o "-c listen_addresses='' -k $PG_TEMP/socket -c fsync=off -c max_connections=200" start \
        || { cat "$PG_TEMP/datos/servidor.log"; return 1; }
    PG_COMO=("${como[@]}")
    printf '[ledvora-pruebas]\nhost=%s\nuser=%s\n' "$PG_TEMP/socket" "$usuario" >"$PG_TEMP/servicios.conf"
    export PGSERVICEFILE="$PG_TEMP/servicios.conf"
    export LEDVORA_PG_SERVICIO=ledvora-pruebas
}
detiene_servidor_pg() {
    [ -n "${PG_TEMP:-}" ] || return 0
    "${PG_COMO[@]}" "$PG_BIN/pg_ctl" -D "$PG_TEMP/datos" -m immediate -s stop >/dev/null 2>&1 || true
    rm -rf "$PG_TEMP"
    PG_TEMP=
}
# Qt wants a private runtime folder; the tests get a fresh one (0700), removed at the end.
prepara_runtime() {
    XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/ledvora-runtime.XXXXXX")"
    chmod 0700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    RUNTIME_TEMP="$XDG_RUNTIME_DIR"
    trap al_salir EXIT
}
# What the runs leave behind goes on exit, whatever the outcome.
al_salir() {
    detiene_servidor_pg
    [ -z "${RUNTIME_TEMP:-}" ] || rm -rf "$RUNTIME_TEMP"
}
