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
# The database tests, the posting workstations (killed ones included), the killed
# period processes, the readers beside a writer and the schema's column rules, on the server. One server for
# every test program: its tests run one at a time.
EN_POSTGRESQL="PostgreSQL|ProcesosPolizas|PruebasMuerte|ConcurrenciaQuerant|OchoProcesos"
EN_POSTGRESQL+="|Esquema.ColumnasCalculadasExactas|Esquema.LaBaseRehusa|Esquema.CdpCalculaComoCta"
ctest --output-on-failure -j 1 --timeout 600 -R "$EN_POSTGRESQL"
