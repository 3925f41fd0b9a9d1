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
# The suites that pass whole on the server, by component.
EN_POSTGRESQL+="|^(Perfil|Regional|Reloj|Ajustes|ConexionBD|ComandoBD|RecordsetBD|ValoresBD|ColacionBD|TransaccionBD"
EN_POSTGRESQL+="|CatalogoBD|CreacionBDPrueba|NomTabla|AbreBaseDatos|ObtenRutaBDGlobalTvx|Criterio|Orden|DefinicionTabla"
EN_POSTGRESQL+="|Escritura|Filtro|FormatoNumero|Moneda|Rejilla|EventosConsulta|CampoEnlazado|Suelo|TablaCeldas)\\."
EN_POSTGRESQL+="|^(ClavesAcceso|BuscaUsuario|CnsEmpresas|FrameConsulta|Derechos|CodigoPostal|Empresa|Instalacion"
EN_POSTGRESQL+="|ListaConsulta/[0-9]+|Menu|ModAcceso|Periodo|Usuario|UsuarioEnBase|Vigilante|Acceso)\\."
EN_POSTGRESQL+="|^(AdmFiltros|ArchivoFiltros|CamposFiltrado|Valores|VentanaFiltros)\\."
EN_POSTGRESQL+="|^(CnsAux|CnsBalComp|CnsCabPol|CnsCtas|MantenimientoCtas|RegistrosPoliza|Cuenta|Departamentos)\\."
EN_POSTGRESQL+="|^(CatalogoDeptos|MarcoCatalogo/[0-9]+|CatalogoMonedas|TipPol|CatalogoTipos)\\."
EN_POSTGRESQL+="|^(InterfazC|Hilo|Consultas|ValorQuerant)\\."
EN_POSTGRESQL+="|^PruebasCnsPeriodos\\."
EN_POSTGRESQL+="|^(CajaCuenta|CajaFechaTeclado|CambioPeriodo|Interaccion|Pestanias/[0-9]+|PestaniasQt|Usuarios"
EN_POSTGRESQL+="|VentanaPrincipal|Respuestas/PrimerPeriodoSinConfirmar|Formas/Cancela|TeclaOClic/AceptarConFoco"
EN_POSTGRESQL+="|Tabla/LibrosSecuencias)\\."
EN_POSTGRESQL+="|^(Balanza|CaptCuentas|Captura|CapturaCuentas|CapturaTeclado|Catalogos|Cuentas|FechaPoliza"
EN_POSTGRESQL+="|FiltroCuentas|ImagenesBarras|Pestanias|Polizas)\\."
EN_POSTGRESQL+="|^(Arranque|Empresas|Periodos|Libros|Tabla/LibrosFaltas)\\."
ctest --output-on-failure -j 1 --timeout 600 -R "$EN_POSTGRESQL"
