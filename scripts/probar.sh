#!/usr/bin/env bash
# Builds everything and runs every test: on the SQLite files, then the tests that
# need a PostgreSQL server on a throwaway one the script starts and removes.
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
asegura_paquetes
compila
prepara_runtime
cd "$BUILD"
ctest --output-on-failure -j "$TAREAS" --timeout 600
inicia_servidor_pg
# One server for every test program: its tests run one at a time.
ctest --output-on-failure -j 1 --timeout 600 -R "PostgreSQL|ProcesosPolizas|ConcurrenciaQuerant|OchoProcesos"
