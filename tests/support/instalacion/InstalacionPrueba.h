#pragma once
// The test installation: a whole installation built straight into the test's data
// folder, with the real table layouts (umbrava/Esquema.h), for the tests and the
// benchmarks of the accounts, the journal entries, the period processes, the
// catalogs and the outside callers. It needs no GoogleTest: a failure throws
// utilvex::ErrorLdv, which fails the test that built it.
//
//     pruebas::InstalacionPrueba inst;                 // everything below, in about 50 ms
//     umbrava::ClsEmpresa emp = inst.Empresa();
//     umbrava::ClsPeriodo abr = inst.Periodo(4);       // April: the first open month
//     clsCnsCtas cns;  cns.Inicializa(&emp, &abr);     // connects to the company database
//     pruebas::PolizaPrueba pol;                       // "Dr" 1 of the date's month
//     pol.fecha = QDate(pruebas::kAnio, 4, 5);
//     pol.partidas = {{"1000-001-01", 0, 100.0, 0.0}, {"4000-001-01", 1, 0.0, 100.0}};
//     inst.Contabiliza(pol);
//
// What it builds (the names in the constants below):
//   - the register (global database, Empresasm) with company kEmpresa (1): name
//     "Empresa de Prueba", server kServidor, database kBaseDatos, mask 4-3-2
//     (three levels), departments, foreign currency, the adjustment period and
//     posting on line switched on; numbering (Secuencial, FolioUnico) as the
//     register's defaults. The installation's administrator key is kClaveAdmin.
//   - the company database: the users table with the administrator, the currencies
//     (1 "Pesos Mexicanos", 2 "Dólares" at 11.50, 3 "Euros" at 13.25), the
//     departments (0 "Ningún departamento", 1 "Ventas", 2 "Administración",
//     3 "Producción"), the ranges and price-index tables, the journal types of the
//     year kAnio ("Dr", "In", "Eg", every counter 0), and the periods table with
//     the twelve months of kAnio and its adjustment period (kAnio13). Months 1 to
//     kMesesCerrados are closed, the rest open; every row but the last has
//     SigPerCre set; TabCtaMod is clear until an entry is stored.
//   - in every period (the thirteen): the accounts, account-by-department, entry
//     header and entry line tables, with the chart CatalogoPrueba() (three levels,
//     a departmental account with rows for departments 1 and 2, a foreign-currency
//     account in currency 2), every balance 0, Estatus 1.
//
// Contabiliza stores a posted entry as posting does, without the query objects:
// the header and lines in the entry's period, the year's type counter of that
// month set to the entry's number, the flags BandMov and ReqTrasSaldos of the
// account's row, of its ancestors' rows and, for a line with a department, of its
// account-by-department row, and TabCtaMod of each period reached. The periods
// reached are the entry's own period, whose movement columns (Debe, DebeComp,
// Haber, HaberComp) take the lines, and, posting on line, every later open period
// of its fiscal year, its adjustment period included, whose opening balances
// (SaldoIni, SaldoIniComp) take them. Each call is one transaction, or
// part of the caller's when one is open on Cnn(): a benchmark filling a large
// company wraps many calls in one utilvex::bd::TransaccionEnCurso on Cnn(). It
// checks nothing itself (a closed period, an entry that does not balance are
// stored as given); the database's keys and checks refuse the rest, and a refused
// entry leaves nothing behind.
//
// Extend it where a later test needs more (another company, opening balances,
// more accounts through AgregaCuenta); keep what is here as it is described, since
// other tests count on it.
#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"

namespace utilvex::bd {
class Conexion;
}

namespace pruebas {

inline constexpr std::int16_t kEmpresa = 1;
inline constexpr int kAnio = 2004;
inline constexpr int kMesAjuste = 13;     // the adjustment period's "month"
inline constexpr int kMesesCerrados = 3;  // January to March closed
// The server of the test installation: the PostgreSQL test server when the tests
// have one (LEDVORA_PG_SERVICIO names its service), else the SQLite files.
inline QString ServidorPrueba() {
    const QString servicio = qEnvironmentVariable("LEDVORA_PG_SERVICIO");
    return servicio.isEmpty() ? QStringLiteral("local") : QStringLiteral("pg:") + servicio;
}
inline const QString kServidor = ServidorPrueba();
inline const QString kBaseDatos = QStringLiteral("EmpPrueba");
inline const QString kMascara = QStringLiteral("4-3-2-0-0-0-0-0-0");
inline const QString kClaveAdmin = QStringLiteral("QZ7XK9");

// One account of the chart, in its shown form ("1000-001-01").
struct CuentaPrueba {
    CuentaPrueba(QString numero_, QString descripcion_, QString tipo_ = QStringLiteral("A"),
                 QString naturaleza_ = QStringLiteral("D"), bool detalle_ = true, bool departamental_ = false,
                 int moneda_ = 1)
        : numero(std::move(numero_)),
          descripcion(std::move(descripcion_)),
          tipo(std::move(tipo_)),
          naturaleza(std::move(naturaleza_)),
          detalle(detalle_),
          departamental(departamental_),
          moneda(moneda_) {}
    QString numero;
    QString descripcion;
    QString tipo;        // one of "APCREO"
    QString naturaleza;  // "D" or "A"
    bool detalle;        // Afectable: takes postings
    bool departamental;  // rows in the account-by-department table
    int moneda;
};

// The chart of every period, parents before their children:
//   1000 Activo / 1000-001 Circulante / 1000-001-01 Caja,
//     1000-001-02 Bancos en dólares (currency 2), 1000-001-03 Clientes (departmental)
//   2000 Pasivo / 2000-001 Corto plazo / 2000-001-01 Proveedores
//   3000 Capital / 3000-001 Capital social / 3000-001-01 Capital suscrito
//   4000 Resultados acreedores / 4000-001 Ingresos / 4000-001-01 Ventas (departmental)
//   5000 Resultados deudores / 5000-001 Gastos / 5000-001-01 Gastos generales
const std::vector<CuentaPrueba>& CatalogoPrueba();
// The departments of every departmental account of the chart.
inline const std::vector<int> kDeptosDeCuenta = {1, 2};

// One line of an entry; the complements are the amounts times (rate - 1), rounded
// to money, as the capture screen fills them.
struct PartidaPrueba {
    PartidaPrueba(QString cuenta_, int depto_, double cargo_, double abono_, double tipoCambio_ = 1.0,
                  QString concepto_ = QString(), QString referencia_ = QString())
        : cuenta(std::move(cuenta_)),
          depto(depto_),
          cargo(cargo_),
          abono(abono_),
          tipoCambio(tipoCambio_),
          concepto(std::move(concepto_)),
          referencia(std::move(referencia_)) {}
    QString cuenta;  // shown form
    int depto;
    double cargo;
    double abono;
    double tipoCambio;
    QString concepto;
    QString referencia;
};

struct PolizaPrueba {
    QString tipo = QStringLiteral("Dr");
    int numero = 1;
    QDate fecha;  // its month (or, with `mes` 13, December) is the entry's period
    QString concepto;
    std::vector<PartidaPrueba> partidas;
    int mes = 0;  // the entry's period: 0 takes the month of `fecha`; 13 the adjustment period
    QString usuario = QStringLiteral("Administrador");
};

// The stored 21-character key of an account in shown form, with the mask 4-3-2.
QString ClaveCuenta(const QString& numero);

class InstalacionPrueba {
public:
    // Builds the installation described above in the test's data folder (which must
    // not hold it yet); the settings file receives the administrator key.
    InstalacionPrueba();
    ~InstalacionPrueba();
    InstalacionPrueba(const InstalacionPrueba&) = delete;
    InstalacionPrueba& operator=(const InstalacionPrueba&) = delete;

    // The company as the register holds it, as a record of its own (VIRTUAL).
    umbrava::ClsEmpresa Empresa() const;
    // The period of month `mes` of kAnio (1 to 12), or its adjustment period (13).
    static umbrava::ClsPeriodo Periodo(int mes);
    // A company table's name (umbrava's ArmaNomTabla) for month `mes` (0: none).
    static QString Tabla(std::int32_t id, int mes = 0);
    // The same name quoted for a statement.
    static QString TablaCitada(std::int32_t id, int mes = 0);

    // The builder's own connection to the company database.
    utilvex::bd::Conexion& Cnn();
    // Opens the access component's two connection slots (CnnBDGlobal, CnnBDEmp) on
    // the register and the company database, as a login leaves them.
    void ConectaComponente();

    // Stores a posted entry (see above); throws when the database refuses it.
    void Contabiliza(const PolizaPrueba& poliza);
    // Adds an account to the chart of every period (its parent must exist).
    void AgregaCuenta(const CuentaPrueba& cuenta);

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// ---- Pieces of the installation, for the tests that build less than all of it.

// The component as a fresh process has it: both connection slots empty, the shared
// values and the access state reset.
void ReiniciaComponente();
// A connection of its own to database `nombre` of `servidor`.
std::unique_ptr<utilvex::bd::Conexion> AbreBase(const QString& nombre, const QString& servidor = kServidor);
// The first field of a query's first row (null when it gives no row).
QVariant Valor(utilvex::bd::Conexion& cnn, const QString& sql, const QVariantList& params = {});
// Whether the connection's database is whole as its engine checks it (on a server
// a killed workstation cannot tear a database: there it always is).
bool BaseIntegra(utilvex::bd::Conexion& cnn);
// Every table and every row of every table in the order written, as text (on
// SQLite every object of sqlite_master, so an index or trigger counts too).
QStringList VolcadoBase(utilvex::bd::Conexion& cnn);

// The global database with the register holding company 1 (its defaults).
void CreaRegistro(const QString& servidor = kServidor);
// Adds a company to the register (NomCEmp the name's first 20 characters; an empty
// server leaves the register's default); answers its number.
std::int16_t AgregaEmpresaAlRegistro(const QString& nombre, const QString& nomBaseDatos,
                                     const QString& servidor = QString());
// A company database with its users table (the administrator, key `claveAdmin`)
// and its empty periods table.
void CreaBaseEmpresa(const QString& nombre, std::int16_t empresa = kEmpresa, const QString& claveAdmin = kClaveAdmin,
                     const QString& servidor = kServidor);
// Makes the connection's database refuse every `suceso` on table `tabla` ("INSERT",
// "DELETE", "UPDATE OF FecIni") as a trigger of its own does, in its server's words.
void RehusaEnTabla(utilvex::bd::Conexion& cnn, const QString& tabla, const QString& suceso);
// Takes that refusal away again.
void QuitaRehusaEnTabla(utilvex::bd::Conexion& cnn, const QString& tabla);

}  // namespace pruebas
