/*
 * Funciones especiales para las consultas de TOVALIX Ver. Beta2
 *
 * The C interface of the Querant library, for programs outside the system (C,
 * Python ctypes, a spreadsheet's macro language, scripts): figures of the accounts
 * of one company and one period, the company last chosen at login on this machine
 * and the current period, both as the main program left them in the settings file.
 *
 * Start. The first call of any function below in a thread runs the start routine
 * of that thread: it reads the settings file (its folder: $LEDVORA_DIR, else
 * $XDG_CONFIG_HOME/ledvora, else ~/.config/ledvora), the company's row of the
 * register and opens the company database (in $LEDVORA_DATOS, else
 * $XDG_DATA_HOME/ledvora, else ~/.local/share/ledvora), all of them read-only.
 * Its result (querant_estado) and what it made are kept for the life of the
 * thread and never refreshed: a change of company or period in the program is
 * seen by a new thread or process. Nothing is ever written or created (a reader
 * may leave SQLite's "-wal" and "-shm" files beside a database), nothing is shown
 * and nothing is written to standard error. No access key is asked: the figures
 * come from the user's own files, in folders only that user can read.
 *
 * Threads. Each thread has its own start, state and connection; several threads
 * may call at once. A handle is used and freed in the thread that made it.
 *
 * Handles. Every handle a function hands out belongs to the caller, who frees it
 * with the free function of its kind (querant_libera_*; NULL is accepted and does
 * nothing). A cell of a matrix (querant_matriz_celda) belongs to its matrix and is
 * never freed on its own. Reading functions accept a NULL handle.
 *
 * Texts in. UTF-8, NUL-terminated. A NULL text counts as "". A text that is not
 * valid UTF-8 is a text that is not valid: an account that is no account, an
 * option or a property name that is not one.
 *
 * Texts out. querant_valor_texto copies UTF-8 bytes into the caller's buffer of
 * `tam` bytes, truncated to fit (never inside a character) and NUL-terminated
 * whenever `tam` is above 0, and returns the bytes of the whole text without the
 * NUL: a NULL buffer with `tam` 0 asks for that size.
 *
 * Result codes. The query functions answer a code of QuerantError. After a code
 * other than 0 the out handle is NULL; after 0 it is always a handle (an Empty
 * value, or a matrix of 0 rows). A NULL out pointer answers 3 and runs nothing. A
 * failure inside a call ends as 3 with an empty result; no exception crosses this
 * interface.
 */
#ifndef QUERANT_QUERANT_H
#define QUERANT_QUERANT_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Result of the start routine (EnumEdoServerCOM). */
typedef enum QuerantEstado {
    QUERANT_edoSrvBien = 0,         /* start complete */
    QUERANT_edoSrvErrSinObjEmp = 1, /* the company was not made (no register, no such row) */
    QUERANT_edoSrvErrSinNumEmp = 2, /* no last company (UltEmpSel) in the settings file */
    QUERANT_edoSrvErrSinParPer = 3, /* no current period in the settings file */
    QUERANT_edoSrvErrSinObjCnn = 4  /* the company database could not be opened */
} QuerantEstado;

/* Result of a call (ErrFunEspCns). */
typedef enum QuerantError {
    QUERANT_NoErr = 0,             /* answer given */
    QUERANT_ErrSrvNoIniBien = 1,   /* the start did not end with QUERANT_edoSrvBien */
    QUERANT_ErrCtaInvalida = 2,    /* the account is not a valid account of the company's mask */
    QUERANT_ErrExecComando = 3,    /* the statement or the call failed (or a NULL out pointer, handle) */
    QUERANT_ErrResVacio = 4,       /* no such account (or no matching currency) */
    QUERANT_ErrParOpcInv = 5,      /* the figure code, an option or a property name is not served */
    QUERANT_ErrParNumCtaDoHInv = 6 /* a limit of the account range is not a valid account */
} QuerantError;

/* The figure codes (EnumPrefijos): the column of the period's accounts table. */
typedef enum QuerantPrefijo {
    QUERANT_T = 1,     /* Tipo */
    QUERANT_N = 2,     /* Naturaleza */
    QUERANT_D = 3,     /* Descripcion */
    QUERANT_SI = 4,    /* SaldoIni */
    QUERANT_SIC = 5,   /* SaldoIniComp */
    QUERANT_SIEP = 6,  /* SaldoIniEquiMN */
    QUERANT_C = 7,     /* Debe */
    QUERANT_CC = 8,    /* DebeComp */
    QUERANT_CEP = 9,   /* DebeEquiMN */
    QUERANT_A = 10,    /* Haber */
    QUERANT_AC = 11,   /* HaberComp */
    QUERANT_AEP = 12,  /* HaberEquiMN */
    QUERANT_SF = 13,   /* SaldoFin */
    QUERANT_SFC = 14,  /* SaldoFinComp */
    QUERANT_SFEP = 15, /* SaldoFinEquiMN */
    QUERANT_PA = 16,   /* PreAnual */
    QUERANT_PM = 17,   /* PreMen */
    QUERANT_PACM = 18, /* PreAcum */
    QUERANT_M = 19,    /* the name of the account's currency (querant_cta only) */
    QUERANT_DEP = 20   /* not served */
} QuerantPrefijo;

/* The kind of a value. */
typedef enum QuerantTipo {
    QUERANT_VACIO = 0,   /* Empty */
    QUERANT_DINERO = 1,  /* an amount: a double, and exact as the amount x 10,000 */
    QUERANT_TEXTO = 2,   /* a text (fixed-width texts come padded with blanks, as stored) */
    QUERANT_ENTERO = 3,  /* a whole number */
    QUERANT_BOOLEANO = 4 /* -1 (true) or 0 (false) */
} QuerantTipo;

typedef struct QuerantValor QuerantValor;
typedef struct QuerantMatriz QuerantMatriz;
typedef struct QuerantEmpresa QuerantEmpresa;
typedef struct QuerantPeriodo QuerantPeriodo;

/* ---- The start ---------------------------------------------------------- */

/* The result of the calling thread's start (a QuerantEstado). */
int querant_estado(void);

/* The company the start made, as a new read-only handle, or NULL when it made
 * none (start result 1 or 2). Free it with querant_libera_empresa. */
QuerantEmpresa* querant_empresa(void);

/* A property of the company, by its exact name, as a new value in *valor:
 *   texts:    "Nombre", "NombreCorto", "NomCorto", "Direccion", "Ciudad", "Poblacion",
 *             "Estado", "RFC", "RegPat", "NumSegSoc", "Telefonos", "Email", "Servidor",
 *             "NomBaseDatos", "Directorio", "Mascara";
 *   numbers:  "Clave", "CodigoPostal", "Niveles", "FEstado";
 *   Booleans: "DesoElimOpc", "Decimales", "Secuencial", "FolioUnico",
 *             "ContabilizarEnLinea", "AltaAutoCETS", "PerAjuste", "AltaAutoCECP",
 *             "Departamentos", "MonedaExtranjera", "SugSigNumCta", "UtilCatRanCta",
 *             "ProponerTC".
 * Answers 0; 5 for a name that is none of these; 3 for a NULL company or a NULL
 * `valor` (nothing else happens then). */
int querant_empresa_propiedad(const QuerantEmpresa* empresa, const char* nombre, QuerantValor** valor);

void querant_libera_empresa(QuerantEmpresa* empresa);

/* The current period the start made, as a new read-only handle, or NULL when it
 * made none (start result 1, 2 or 3). Free it with querant_libera_periodo. */
QuerantPeriodo* querant_periodo(void);

/* A property of the period, as querant_empresa_propiedad does:
 *   "EsPerAjt" (Boolean: the year's adjustment period), "ClvIniPer" and "ClvFinPer"
 *   (numbers YYYYMM, YYYY13 for the adjustment period), "FechaInicial" and
 *   "FechaFinal" (texts "YYYY-MM-DD"). */
int querant_periodo_propiedad(const QuerantPeriodo* periodo, const char* nombre, QuerantValor** valor);

void querant_libera_periodo(QuerantPeriodo* periodo);

/* ---- The figures -------------------------------------------------------- */

/* One figure of one account, the account written as the user types it, levels
 * separated by "-" ("1000-001"). The code is a QuerantPrefijo. Checks, in order:
 * the start (1), the account (2), the code (5 for QUERANT_DEP or any value outside
 * 1 to 19; nothing is run), no such account in the period (4), a failure (3). On 0,
 * *valor is the figure: money for the amounts, a text for T, N, D and M. */
int querant_cta(const char* cuenta, int codigo, QuerantValor** valor);

/* Several figures of every account from `desde` to `hasta` (both included, as
 * typed), in key order, as a matrix: column 0 the stored 21-character key, column i
 * the figure of the i-th option. `opciones` are code names joined by ","
 * ("SI,SF"), split at every "," with nothing trimmed; each must be one of T to PACM
 * exactly (case and blanks count; M and DEP are refused; a repeated code repeats its
 * column). Checks, in order: the start (1), options empty or only blanks (5),
 * either limit (6), an option (5), a failure (3). No account in the range, or a
 * first limit above the second: 0 and a matrix of 0 rows. */
int querant_matcta(const char* desde, const char* hasta, const char* opciones, QuerantMatriz** matriz);

/* ---- Values ------------------------------------------------------------- */

/* The kind of a value (a QuerantTipo); QUERANT_VACIO for NULL. */
int querant_valor_tipo(const QuerantValor* valor);

/* Money as a double; a whole number as a double; a Boolean -1 or 0; else 0. */
double querant_valor_numero(const QuerantValor* valor);

/* Money as the amount x 10,000 (exact); a whole number itself; a Boolean -1 or 0;
 * else 0. */
long long querant_valor_entero(const QuerantValor* valor);

/* The value as text (see "Texts out" above): a text as it is; money with a point
 * and four decimals ("-1234.5000"); whole numbers in decimal; Booleans "-1" and
 * "0"; Empty "". */
size_t querant_valor_texto(const QuerantValor* valor, char* buffer, size_t tam);

void querant_libera_valor(QuerantValor* valor);

/* ---- Matrices ----------------------------------------------------------- */

/* Rows and columns of a matrix (0 and 0 for an empty one, and for NULL). */
size_t querant_matriz_filas(const QuerantMatriz* matriz);
size_t querant_matriz_columnas(const QuerantMatriz* matriz);

/* The cell of row `fila`, column `columna` (from 0), owned by the matrix and valid
 * until it is freed; NULL outside the matrix. */
const QuerantValor* querant_matriz_celda(const QuerantMatriz* matriz, size_t fila, size_t columna);

void querant_libera_matriz(QuerantMatriz* matriz);

#ifdef __cplusplus
}
#endif

#endif /* QUERANT_QUERANT_H */
