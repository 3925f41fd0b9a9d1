/*
 * Builds a small but whole accounting installation for tests: the register of companies, one
 * company's database with twelve months and an adjustment period, and a fixed catalogue of
 * accounts. New databases are filled inside a transaction, confirmed, and then published; only
 * afterwards are they opened by name. The constructor runs these steps in order and keeps one
 * connection and the quoted table names, which AgregaCuenta and Contabiliza then use to write rows
 * with plain SQL. The remaining functions are pieces that tests can also use alone, for dumping a
 * database or making writes to a table fail. Several work on both SQLite and PostgreSQL and choose
 * their SQL by the connection's data source.
 */
#include "InstalacionPrueba.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <optional>

#include "umbrava/ClavesAcceso.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Moneda.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {

namespace esq = umbrava::esquema;
using utilvex::BiblioFunc;
using utilvex::bd::Conexion;
using utilvex::bd::DobleAMoneda;
using utilvex::bd::MonedaADoble;
using utilvex::bd::TransaccionEnCurso;

namespace {

// Shares its name with utilvex::Moneda, which Complemento brings in with a using of its own;
// inside that function the name means the library's type.
struct Moneda {
    const char* nombre;
    double tipoCambio;
};
// The order matters: the rows are inserted without a number, after the national currency, and the
// catalogue refers to the first of them as currency 2.
const Moneda kMonedasExtranjeras[] = {{"Dólares", 11.50}, {"Euros", 13.25}};
// Inserted in this order after the "none" department and without numbers, so moving a name changes
// which department the numbers in kDeptosDeCuenta stand for.
const char* const kDeptos[] = {"Ventas", "Administración", "Producción"};

QString Cita(const QString& tabla) { return esq::CitaIdentificador(tabla); }

// The amount's complement in money units, as posting and the line table compute it.
double Complemento(double importe, double tipoCambio) {
    using utilvex::Moneda;
    // Amount and rate are both turned into scaled money before the calculation, and only the
    // result goes back to a double. Doing the sum in doubles could round differently from the
    // figures it is compared with.
    return Moneda::DeEscalado(utilvex::bd::DobleAMoneda(importe))
        .Complemento(Moneda::DeEscalado(utilvex::bd::DobleAMoneda(tipoCambio)))
        .Doble();
}

}  // namespace

// The catalogue is built on the first call and the same vector is returned from then on, so
// references to it stay valid for the whole run. Parents stand before their children, and each
// detail account is at the third level, in step with the company's three levels.
const std::vector<CuentaPrueba>& CatalogoPrueba() {
    static const std::vector<CuentaPrueba> catalogo = [] {
        // A has two uses: as a type it marks the 1000 branch, as a nature it marks the 2000, 3000
        // and 4000 branches. D is used only as a nature.
        const QString A = QStringLiteral("A"), D = QStringLiteral("D");
        std::vector<CuentaPrueba> c;
        // Numbers are plain ASCII, but descriptions carry accents and must be read as UTF-8.
        const auto Acum = [&](const char* n, const char* d, const QString& t, const QString& nat) {
            c.emplace_back(QString::fromLatin1(n), QString::fromUtf8(d), t, nat, false);
        };
        // Unless told otherwise, a detail account has no departments and is in currency 1, the
        // national one.
        const auto Det = [&](const char* n, const char* d, const QString& t, const QString& nat, bool deptal = false,
                             int moneda = 1) {
            c.emplace_back(QString::fromLatin1(n), QString::fromUtf8(d), t, nat, true, deptal, moneda);
        };
        Acum("1000", "Activo", A, D);
        Acum("1000-001", "Circulante", A, D);
        Det("1000-001-01", "Caja", A, D);
        Det("1000-001-02", "Bancos en dólares", A, D, false, 2);
        Det("1000-001-03", "Clientes", A, D, true);
        Acum("2000", "Pasivo", QStringLiteral("P"), A);
        Acum("2000-001", "Corto plazo", QStringLiteral("P"), A);
        Det("2000-001-01", "Proveedores", QStringLiteral("P"), A);
        Acum("3000", "Capital", QStringLiteral("C"), A);
        Acum("3000-001", "Capital social", QStringLiteral("C"), A);
        Det("3000-001-01", "Capital suscrito", QStringLiteral("C"), A);
        Acum("4000", "Resultados acreedores", QStringLiteral("R"), A);
        Acum("4000-001", "Ingresos", QStringLiteral("R"), A);
        Det("4000-001-01", "Ventas", QStringLiteral("R"), A, true);
        Acum("5000", "Resultados deudores", QStringLiteral("R"), D);
        Acum("5000-001", "Gastos", QStringLiteral("R"), D);
        Det("5000-001-01", "Gastos generales", QStringLiteral("R"), D, true);
        return c;
    }();
    return catalogo;
}

// Turns a number as typed, such as "1000-001-01", into the key stored in the tables, under the
// mask kMascara. A number that does not fit throws, so a mistyped account in a test stops there
// instead of matching no row later on.
QString ClaveCuenta(const QString& numero) {
    utilvex::DigitosNivel digitos{};
    BiblioFunc().DigitosxNivel(digitos, kMascara);
    QString conFormato, clave;
    if (!BiblioFunc().FormatNumCta(conFormato, clave, digitos, numero, utilvex::OrgCaptura))
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("Número de cuenta inválido: ") + numero);
    return clave;
}

// ---- Pieces

void ReiniciaComponente() {
    // The connections are let go before the shared values are reset, so that none opened under the
    // old settings is left in the slots.
    umbrava::CnnBDEmp().reset();
    umbrava::CnnBDGlobal().reset();
    utilvex::ReiniciaValoresCompartidos();
    umbrava::ReiniciaModAcceso();
}

// Each call opens a separate connection that the caller owns. What one connection writes in a
// transaction has to be confirmed before another can read it.
std::unique_ptr<Conexion> AbreBase(const QString& nombre, const QString& servidor) {
    auto cnn = std::make_unique<Conexion>();
    cnn->Abrir(QStringLiteral("SQLOLEDB"), servidor, nombre);
    return cnn;
}

// Only the first column of the first row is read. With no row the answer is an invalid QVariant,
// which turns into 0 or an empty text when converted.
QVariant Valor(Conexion& cnn, const QString& sql, const QVariantList& params) {
    auto rs = cnn.Consulta(sql, params);
    // The statement's one column, whatever its name.
    return rs->EOF_() ? QVariant() : rs->Campos(0).Valor();
}

namespace {
bool EnServidorPg(Conexion& cnn) {
    return cnn.Propiedad(QStringLiteral("Data Source")).toString().trimmed().startsWith(QLatin1String("pg:"));
}
}  // namespace

// On SQLite a sound file answers with the single row "ok", while damage gives other text in the
// first row. On the server nothing is run and the answer is true.
bool BaseIntegra(Conexion& cnn) {
    if (EnServidorPg(cnn)) return true;
    return Valor(cnn, QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
}

// Writes a database out as lines of text, definitions first and then rows, so that two dumps can
// be compared to see whether an operation changed something. The order is fixed by sorting tables
// by name and rows by rowid; without that, equal databases could give different lists.
QStringList VolcadoBase(Conexion& cnn) {
    const bool pg = EnServidorPg(cnn);
    QStringList lineas;
    QStringList tablas;
    if (pg) {
        // The server's definitions change only whole, with their transaction.
        tablas = cnn.TablasDeUsuario();
        tablas.sort();
        for (const QString& t : tablas) lineas << QStringLiteral("table|") + t;
    } else {
        // The filter leaves out SQLite's own objects. Indexes and triggers are listed with their
        // SQL text, but only tables go into `tablas` to have their rows read.
        auto maestro = cnn.Consulta(
            QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' "
                           "ORDER BY type, name"));
        for (maestro->MoveFirst(); !maestro->EOF_(); maestro->MoveNext()) {
            QStringList campos;
            for (const char* c : {"type", "name", "tbl_name", "sql"})
                campos << maestro->Valor(QLatin1String(c)).toString();
            lineas << campos.join(u'|');
            if (campos[0] == QLatin1String("table")) tablas << campos[1];
        }
    }
    // Columns are named one by one instead of using an asterisk. On the server this leaves out the
    // rowid column, which only serves for ordering. On SQLite, hidden value 1 marks the hidden
    // columns of virtual tables, while generated columns, marked 2 or 3, are kept.
    const QString sqlColumnas =
        pg ? QStringLiteral(
                 "SELECT CAST(column_name AS text) AS name FROM information_schema.columns "
                 "WHERE table_schema = current_schema() AND table_name = lower(?) "
                 "AND column_name <> 'rowid' ORDER BY ordinal_position")
           : QStringLiteral("SELECT name FROM pragma_table_xinfo(?) WHERE hidden <> 1 ORDER BY cid");
    for (const QString& t : tablas) {
        QStringList columnas;
        auto info = cnn.Consulta(sqlColumnas, {t});
        for (info->MoveFirst(); !info->EOF_(); info->MoveNext())
            columnas << u'"' + info->Valor(QStringLiteral("name")).toString() + u'"';
        auto rs = cnn.Consulta(
            QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columnas.join(QStringLiteral(", ")), t));
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            QStringList campos{t};
            // The names were stored quoted for the SELECT, so the first and last characters are
            // cut off to look up the field: "NumCta" with its quotes has 8 characters and gives
            // the 6 of the name.
            for (const QString& c : columnas) campos << rs->Valor(c.mid(1, c.size() - 2)).toString();
            lineas << campos.join(u'|');
        }
    }
    return lineas;
}

void CreaRegistro(const QString& servidor) {
    utilvex::bd::CreacionBD creacion(servidor, BiblioFunc().BaseDatosEmp());
    {
        // The inner block ends the transaction object before Publica is called on the same
        // creation object.
        TransaccionEnCurso trans(creacion.Cnn());
        esq::CreaTablaEmpresasm(creacion.Cnn());
        esq::InsertaEmpresaInicial(creacion.Cnn());
        trans.Confirma();
    }
    creacion.Publica();
}

// Adds a company row and answers its number. With an empty `servidor` the register on kServidor is
// used and the Servidor column is left out of the INSERT, so the table's own default applies.
std::int16_t AgregaEmpresaAlRegistro(const QString& nombre, const QString& nomBaseDatos, const QString& servidor) {
    auto cnn = AbreBase(BiblioFunc().BaseDatosEmp(), servidor.isEmpty() ? kServidor : servidor);
    TransaccionEnCurso trans(*cnn);
    QString columnas = QStringLiteral("NomEmp, NomCEmp, NomBaseDatos");
    // The short name is the first 20 characters of the name; a shorter name is used whole.
    QVariantList valores{nombre, nombre.left(20), nomBaseDatos};
    if (!servidor.isEmpty()) {
        columnas += QStringLiteral(", Servidor");
        valores << servidor;
    }
    // The fourth placeholder is added under the same condition as the fourth column and value, so
    // the three counts must change together.
    cnn->Ejecuta(QStringLiteral("INSERT INTO Empresasm (%1) VALUES (?, ?, ?%2)")
                     .arg(columnas, servidor.isEmpty() ? QString() : QStringLiteral(", ?")),
                 valores);
    // Read inside the same transaction as the INSERT, so the new row is already counted. It relies
    // on numbers growing: the highest is taken as the one just given.
    auto rs = cnn->Consulta(QStringLiteral("SELECT MAX(NumEmp) AS NumEmp FROM Empresasm"));
    const auto numero = static_cast<std::int16_t>(rs->Valor(QStringLiteral("NumEmp")).toInt());
    trans.Confirma();
    return numero;
}

// Makes a minimal company database: a users table holding the administrator, with the password
// stored as a hash, and an empty table of periods. Tests that need accounts or entries use
// InstalacionPrueba instead.
void CreaBaseEmpresa(const QString& nombre, std::int16_t empresa, const QString& claveAdmin, const QString& servidor) {
    utilvex::bd::CreacionBD creacion(servidor, nombre);
    {
        TransaccionEnCurso trans(creacion.Cnn());
        esq::CreaTablaUsu(creacion.Cnn(), empresa);
        esq::InsertaAdministrador(creacion.Cnn(), empresa, umbrava::HashDeClave(claveAdmin));
        esq::CreaTablaPer(creacion.Cnn(), empresa);
        trans.Confirma();
    }
    creacion.Publica();
}

// Puts a trigger on the table that makes the event in `suceso` (INSERT, UPDATE or DELETE) fail
// with 'rehusado', to see how a caller behaves when a write is refused halfway. It fires per row,
// so a statement that touches no row still succeeds. The trigger's name comes from the table
// alone: a second one on the same table fails until QuitaRehusaEnTabla removes the first.
void RehusaEnTabla(Conexion& cnn, const QString& tabla, const QString& suceso) {
    const QString disparador = QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 ")
                                   .arg(Cita(QStringLiteral("rehusa_") + tabla), suceso, Cita(tabla));
    if (!cnn.Propiedad(QStringLiteral("Data Source")).toString().trimmed().startsWith(QLatin1String("pg:"))) {
        // SQLite holds the refusal in the trigger's body. ABORT undoes the failing statement but
        // leaves the transaction open, whereas an exception on PostgreSQL leaves the transaction
        // unusable until it is rolled back, or back to a savepoint.
        cnn.Ejecuta(disparador + QStringLiteral("BEGIN SELECT RAISE(ABORT, 'rehusado'); END"));
        return;
    }
    // PostgreSQL triggers can only call a function. OR REPLACE lets several tables share this one,
    // and it stays in the database when a trigger is removed.
    cnn.Ejecuta(
        QStringLiteral("CREATE OR REPLACE FUNCTION ldv_rehusa() RETURNS trigger LANGUAGE plpgsql"
                       " AS $$BEGIN RAISE EXCEPTION 'rehusado'; END$$"));
    cnn.Ejecuta(disparador + QStringLiteral("FOR EACH ROW EXECUTE FUNCTION ldv_rehusa()"));
}

void QuitaRehusaEnTabla(Conexion& cnn, const QString& tabla) {
    QString sql = QStringLiteral("DROP TRIGGER ") + Cita(QStringLiteral("rehusa_") + tabla);
    // PostgreSQL needs the table in DROP TRIGGER because trigger names belong to their table
    // there; SQLite takes the name alone.
    if (EnServidorPg(cnn)) sql += QStringLiteral(" ON ") + Cita(tabla);
    cnn.Ejecuta(sql);
}

// ---- The whole installation

struct InstalacionPrueba::Datos {
    std::unique_ptr<Conexion> cnn;
    // Digits per level taken from kMascara; Contabiliza needs them to climb from an account to its
    // parent.
    utilvex::DigitosNivel digitos{};
    // Stored key of an account and of its ancestors, the account first.
    QHash<QString, QStringList> cadenas;
    // Contabiliza picks the later months from this list, so a month the constructor recorded as
    // closed receives no carried balance.
    QList<int> abiertos;  // months open, in key order (13 last)
    // Quoted names of the per-period tables, by month (index 1 to 13).
    std::array<QString, kMesAjuste + 1> cta, cdp, cpz, dpz;
    QString per, tpz;
};

InstalacionPrueba::InstalacionPrueba() : d_(std::make_unique<Datos>()) {
    BiblioFunc().DigitosxNivel(d_->digitos, kMascara);
    // Written before the databases exist; the same password is hashed for the company's
    // administrator further down.
    if (!umbrava::FijaClaveAdmin(kClaveAdmin))
        throw utilvex::ErrorLdv(utilvex::errores::kFallaGeneral,
                                QStringLiteral("No se pudo escribir la clave del administrador"));
    CreaRegistro();
    {
        auto reg = AbreBase(BiblioFunc().BaseDatosEmp());
        // Turns the row that CreaRegistro inserted into the test company. Empresa() repeats these
        // values on its record, so a change here, for instance in the number of levels, has to be
        // made there too.
        reg->Ejecuta(
            QStringLiteral("UPDATE Empresasm SET NomEmp = ?, NomCEmp = ?, Servidor = ?, NomBaseDatos = ?,"
                           " MascCta = ?, NumNiveles = 3, PerAjuste = 1, Deptos = 1, Multimoneda = 1,"
                           " ContabEnLinea = 1 WHERE NumEmp = ?"),
            {QStringLiteral("Empresa de Prueba"), QStringLiteral("Prueba"), kServidor, kBaseDatos, kMascara, kEmpresa});
    }

    utilvex::bd::CreacionBD creacion(kServidor, kBaseDatos);
    Conexion& cnn = creacion.Cnn();
    {
        TransaccionEnCurso trans(cnn);
        const std::int16_t e = kEmpresa;
        // The table of entry types is created once for the year and carries January's name, which
        // is why its quoted name is later taken with month 1.
        const QString enero = Periodo(1).ObtenIniPerTxt(true);
        esq::CreaTablaUsu(cnn, e);
        esq::InsertaAdministrador(cnn, e, umbrava::HashDeClave(kClaveAdmin));
        esq::CreaTablaPer(cnn, e);
        esq::CreaTablaMon(cnn, e);
        esq::InsertaMonedaNacional(cnn, e);
        for (const Moneda& m : kMonedasExtranjeras)
            cnn.Ejecuta(
                QStringLiteral("INSERT INTO %1 (Nombre, TipoCambio) VALUES (?, ?)").arg(Cita(Tabla(utilvex::MON_DAT))),
                {QString::fromUtf8(m.nombre), m.tipoCambio});
        esq::CreaTablaDpt(cnn, e);
        esq::InsertaDeptoNinguno(cnn, e);
        for (const char* depto : kDeptos)
            cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (Descripcion) VALUES (?)").arg(Cita(Tabla(utilvex::DEP_DAT))),
                        {QString::fromUtf8(depto)});
        esq::CreaTablaTpz(cnn, e, enero);
        esq::InsertaTiposPolizaIniciales(cnn, e, enero);
        esq::CreaTablaInp(cnn, e);
        // Months 1 to 12 and the adjustment period, 13, get their own account, department, entry
        // and line tables. The CreaTablaRan table is made only in the first round, under January's
        // name.
        for (int mes = 1; mes <= kMesAjuste; ++mes) {
            const umbrava::ClsPeriodo p = Periodo(mes);
            const QString per = p.ObtenIniPerTxt(true);
            esq::CreaTablaCta(cnn, e, per);
            if (mes == 1) esq::CreaTablaRan(cnn, e, per);
            esq::CreaTablaCdp(cnn, e, per);
            esq::CreaTablaCpz(cnn, e, per);
            esq::CreaTablaDpz(cnn, e, per);
            // The first kMesesCerrados months are closed. If that were 2, months 3 to 13 would be
            // open and `abiertos` would hold those eleven.
            const bool abierto = mes > kMesesCerrados;
            // SigPerCre is true for months 1 to 12, whose next period exists, and false for the
            // adjustment period, which is the last.
            cnn.Ejecuta(
                QStringLiteral("INSERT INTO %1 (IDPer, Abierto, FecIni, FecFin, SigPerCre) VALUES (?, ?, ?, ?, ?)")
                    .arg(Cita(Tabla(utilvex::PER_DAT))),
                {p.ClvIniPer(), abierto, p.FechaInicial(), p.FechaFinal(), mes < kMesAjuste});
            if (abierto) d_->abiertos << mes;
        }
        trans.Confirma();
    }
    creacion.Publica();
    for (int mes = 1; mes <= kMesAjuste; ++mes) {
        // Quoted names are worked out once here, since posting puts them into its statements for
        // each line and month.
        d_->cta[mes] = Cita(Tabla(utilvex::CTA_DAT, mes));
        d_->cdp[mes] = Cita(Tabla(utilvex::DPT_DAT, mes));
        d_->cpz[mes] = Cita(Tabla(utilvex::CPZ_DAT, mes));
        d_->dpz[mes] = Cita(Tabla(utilvex::DPZ_DAT, mes));
    }
    d_->per = Cita(Tabla(utilvex::PER_DAT));
    d_->tpz = Cita(Tabla(utilvex::TPZ_DAT, 1));
    // Opened by name only after Publica. The catalogue is written through this connection, the one
    // Cnn() hands out.
    d_->cnn = AbreBase(kBaseDatos);
    // One transaction spans the whole catalogue: AgregaCuenta finds it open and starts none of its
    // own.
    TransaccionEnCurso trans(*d_->cnn);
    for (const CuentaPrueba& c : CatalogoPrueba()) AgregaCuenta(c);
    trans.Confirma();
}

// Defined here because Datos is complete only in this file, and the unique_ptr needs the full type
// to delete it.
InstalacionPrueba::~InstalacionPrueba() = default;

// Builds the company record by hand with the values the constructor wrote, and reads from the
// register only the three switches it left at their defaults. A new record is returned on each
// call, so a test may change its copy freely.
umbrava::ClsEmpresa InstalacionPrueba::Empresa() const {
    umbrava::ClsEmpresa e;
    e.Crea(kEmpresa, umbrava::VIRTUAL);
    e.setNombre(QStringLiteral("Empresa de Prueba"));
    e.setNombreCorto(QStringLiteral("Prueba"));
    e.setServidor(kServidor);
    e.setNomBaseDatos(kBaseDatos);
    e.setMascara(kMascara);
    e.setNiveles(3);
    e.setPerAjuste(true);
    e.setDepartamentos(true);
    e.setMonedaExtranjera(true);
    e.setContabilizarEnLinea(true);
    // The register's defaults for the rest of the switches.
    auto reg = AbreBase(BiblioFunc().BaseDatosEmp());
    auto rs = reg->Consulta(QStringLiteral("SELECT Secuencial, FolioUnico, Decimales FROM Empresasm WHERE NumEmp = ?"),
                            {kEmpresa});
    e.setSecuencial(rs->Campos(QStringLiteral("Secuencial")).Valor().toBool());
    e.setFolioUnico(rs->Campos(QStringLiteral("FolioUnico")).Valor().toBool());
    e.setDecimales(rs->Campos(QStringLiteral("Decimales")).Valor().toBool());
    return e;
}

// Month kMesAjuste gives the year's adjustment period, the others a calendar month. The last day
// is found by going one month ahead and one day back: in a leap year, 1 February goes to 1 March
// and then to 29 February.
umbrava::ClsPeriodo InstalacionPrueba::Periodo(int mes) {
    umbrava::ClsPeriodo p;
    if (mes == kMesAjuste) {
        p.CreaPerAjt(kAnio);
    } else {
        const QDate ini(kAnio, mes, 1);
        p.CreaConFIniyFFin(ini, ini.addMonths(1).addDays(-1));
    }
    return p;
}

// Month 0 names a table the company has only once, such as currencies or periods; from 1 on, the
// period's text becomes part of the name.
QString InstalacionPrueba::Tabla(std::int32_t id, int mes) {
    return BiblioFunc().ArmaNomTabla(id, kEmpresa, mes > 0 ? Periodo(mes).ObtenIniPerTxt(true) : QString());
}

QString InstalacionPrueba::TablaCitada(std::int32_t id, int mes) { return Cita(Tabla(id, mes)); }

Conexion& InstalacionPrueba::Cnn() { return *d_->cnn; }

// Opens two connections besides the one behind Cnn(). Rows written through Cnn() in a transaction
// still open are therefore not visible to the component until it is confirmed.
void InstalacionPrueba::ConectaComponente() {
    umbrava::CnnBDGlobal() = AbreBase(BiblioFunc().BaseDatosEmp());
    umbrava::CnnBDEmp() = AbreBase(kBaseDatos);
}

// Adds the account to the tables of the 13 periods, closed ones included, so that it exists
// wherever a balance may be carried. A departmental account, such as 1000-001-03, also gets one
// row for each department in kDeptosDeCuenta in each period.
void InstalacionPrueba::AgregaCuenta(const CuentaPrueba& c) {
    Conexion& cnn = *d_->cnn;
    const QString clave = ClaveCuenta(c.numero);
    // A transaction is opened and confirmed here only when the caller has none; otherwise the rows
    // belong to the caller's, which decides whether they stay.
    const bool propia = !cnn.EnTransaccion();
    std::optional<TransaccionEnCurso> trans;
    if (propia) trans.emplace(cnn);
    for (int mes = 1; mes <= kMesAjuste; ++mes) {
        cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (NumCta, Tipo, Naturaleza, Descripcion, Afectable, Deptal, Moneda)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?)")
                        .arg(d_->cta[mes]),
                    {clave, c.tipo, c.naturaleza, c.descripcion, c.detalle, c.departamental, c.moneda});
        if (c.departamental)
            for (int depto : kDeptosDeCuenta)
                cnn.Ejecuta(
                    QStringLiteral("INSERT INTO %1 (NumCta, Depto, Afectable) VALUES (?, ?, ?)").arg(d_->cdp[mes]),
                    {clave, depto, c.detalle});
    }
    if (trans) trans->Confirma();
}

// Posts an entry straight into the tables: the type's counter, the header, the lines, and the
// balances they move in this period and the later open ones. Accounts must already exist, because
// the balance updates only change rows that are there. It does not compare total debits with total
// credits.
void InstalacionPrueba::Contabiliza(const PolizaPrueba& poliza) {
    Conexion& cnn = *d_->cnn;
    // An entry for the adjustment period has to give its month as 13, since no date yields that
    // number. With 0 the month comes from the date.
    const int mes = poliza.mes ? poliza.mes : poliza.fecha.month();
    // The periods reached: the entry's own and, on line, the later open ones of its
    // year, its adjustment period included.
    QList<int> alcance{mes};
    // Posting in May with the later months open reaches 5 to 13. The entry's own month is in the
    // list even when it is closed.
    for (int m : d_->abiertos)
        if (m > mes) alcance << m;

    std::optional<TransaccionEnCurso> trans;
    if (!cnn.EnTransaccion()) trans.emplace(cnn);
    // The counter takes this number as it stands, not the highest so far, so post a type's entries
    // in rising order if the counter is to show the last one.
    cnn.Ejecuta(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TipoPol = ?").arg(d_->tpz, esq::ColumnaUltNumPol(mes)),
                {poliza.numero, poliza.tipo});
    cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (TipoPol, NumPol, FechaPol, Concepto, BandAudi, NomUsuCap, FechaCapt)"
                               " VALUES (?, ?, ?, ?, 0, ?, ?)")
                    .arg(d_->cpz[mes]),
                {poliza.tipo, poliza.numero, poliza.fecha, poliza.concepto, poliza.usuario, poliza.fecha});
    const QString linea = QStringLiteral(
                              "INSERT INTO %1 (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, ConcepMov, Referencia,"
                              " TipoCambio, CargoMov, AbonoMov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(d_->dpz[mes]);
    // The parameters are debit, its complement, credit and its complement, followed by the key;
    // `importes` must keep that order. The text ends in its WHERE clause so that a department
    // condition can be appended.
    const QString movimiento = QStringLiteral(
        "UPDATE %1 SET Debe = Debe + ?, DebeComp = DebeComp + ?, Haber = Haber + ?,"
        " HaberComp = HaberComp + ?, BandMov = 1, ReqTrasSaldos = 1 WHERE NumCta = ?");
    // A later period takes the line in its opening balances.
    const QString arrastre = QStringLiteral(
        "UPDATE %1 SET SaldoIni = SaldoIni + ?, SaldoIniComp = SaldoIniComp + ?, BandMov = 1, ReqTrasSaldos = 1"
        " WHERE NumCta = ?");
    for (const PartidaPrueba& p : poliza.partidas) {
        // Chains are kept by account number after the first use, so later lines on the same
        // account skip the climb.
        QStringList& cadena = d_->cadenas[p.cuenta];
        if (cadena.isEmpty()) {
            QString k = ClaveCuenta(p.cuenta);
            // For 1000-001-01 this collects three keys: its own, that of 1000-001 and that of
            // 1000. The account itself comes first, and front() relies on that below.
            while (!k.isEmpty() && k.back() >= u'1') {
                cadena << k;
                k = BiblioFunc().NumCtaPapa(d_->digitos, k);
            }
        }
        cnn.Ejecuta(linea, {poliza.tipo, poliza.numero, poliza.fecha, cadena.front(), p.depto, p.concepto, p.referencia,
                            p.tipoCambio, p.cargo, p.abono});
        const QVariant cargoComp = Complemento(p.cargo, p.tipoCambio), abonoComp = Complemento(p.abono, p.tipoCambio);
        const QVariantList importes{p.cargo, cargoComp, p.abono, abonoComp};
        // Debit minus credit, whatever the account's nature: a debit of 100 carries 100 forward, a
        // credit of 30 carries -30. The subtraction is done on scaled integers to keep it exact.
        const QVariantList netos{MonedaADoble(DobleAMoneda(p.cargo) - DobleAMoneda(p.abono)),
                                 MonedaADoble(DobleAMoneda(cargoComp.toDouble()) - DobleAMoneda(abonoComp.toDouble()))};
        for (int m : alcance) {
            const QString& texto = m == mes ? movimiento : arrastre;
            const QVariantList& cifras = m == mes ? importes : netos;
            // The department's balance moves only on the line's own account, not on its ancestors.
            // An account without a row for that department is left as it is, with no error.
            if (p.depto > 0)
                cnn.Ejecuta(texto.arg(d_->cdp[m]) + QStringLiteral(" AND Depto = ?"),
                            cifras + QVariantList{cadena.front(), p.depto});
            const QString cuentas = texto.arg(d_->cta[m]);
            // A debit of 100 in May on 1000-001-01 adds 100 to Debe of the three accounts of the
            // chain in May, and 100 to their SaldoIni in each later open period.
            for (const QString& k : cadena) cnn.Ejecuta(cuentas, cifras + QVariantList{k});
        }
    }
    // Marks the periods whose account tables changed. The key is year times 100 plus month, so in
    // 2004 May is 200405 and the adjustment period 200413.
    for (int m : alcance)
        cnn.Ejecuta(QStringLiteral("UPDATE %1 SET TabCtaMod = 1 WHERE IDPer = ?").arg(d_->per), {kAnio * 100 + m});
    if (trans) trans->Confirma();
}

}  // namespace pruebas
