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
# On the server, one test at a time (one server for every test program): every test of
# the test programs but these, which are about SQLite's own files:
#   IndicesFaltantes.ElIndiceAgregadoTieneLaColacionDeLaCuentaEnSQLite: the collation SQLite keeps in an index.
FUERA_DE_POSTGRESQL="^IndicesFaltantes\\.ElIndiceAgregadoTieneLaColacionDeLaCuentaEnSQLite$"
ctest --output-on-failure -j 1 --timeout 600 -L '_tests$' -E "$FUERA_DE_POSTGRESQL"
