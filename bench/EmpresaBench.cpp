/*
 * Builds the benchmark company with the layer's own schema functions and derives the table names
 * and account keys by which its rows are reached. CreaEmpresa fills every table in one transaction
 * and then publishes the database; Empresa gives the matching record in memory, and AbreBare opens
 * the same file without the layer. Mostrada and Cadena compute by formula the accounts that
 * CreaEmpresa's loops insert, so a change of numbering has to be made in both.
 */
#include "EmpresaBench.h"

#include <QDir>

#include "base/Carpetas.h"
#include "umbrava/Esquema.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/clsBiblioFunc.h"

namespace bench {

namespace {

// Pads the digits on the right with zeros to 20 places and appends the level: "1300005" at level 2
// becomes 1300005, thirteen zeros and a 2, 21 characters in all.
QString Clave(const QString& digitos, int nivel) {
    return digitos.leftJustified(20, QLatin1Char('0')) + QString::number(nivel);
}

}  // namespace

// The end is the day before the same day of the next month, so it fits months of any length: k = 1
// gives April 1 to April 30.
umbrava::ClsPeriodo Periodo(int k) {
    const QDate inicio = QDate(2026, 3, 1).addMonths(k);
    umbrava::ClsPeriodo p;
    p.CreaConFIniyFFin(inicio, inicio.addMonths(1).addDays(-1));
    return p;
}

QString Tabla(std::int32_t id, int k) {
    return umbrava::esquema::CitaIdentificador(
        utilvex::BiblioFunc().ArmaNomTabla(id, kEmp, Periodo(k).ObtenIniPerTxt(true)));
}

// The digits of i choose the three groups: 347 gives 1000 + 300, 4 + 1 and 7 + 1, that is
// 1300-005-08.
QString Mostrada(int i) {
    return QStringLiteral("%1-%2-%3")
        .arg(1000 + 100 * (i / 100))
        .arg((i / 10) % 10 + 1, 3, 10, QLatin1Char('0'))
        .arg(i % 10 + 1, 2, 10, QLatin1Char('0'));
}

// Without hyphens the groups take 4, 3 and 2 digits, so the parent is the first 7 and the ancestor
// the first 4: for 347, 130000508, 1300005 and 1300.
std::array<QByteArray, 3> Cadena(int i) {
    QString sin = Mostrada(i);
    sin.remove(u'-');
    return {Clave(sin, 3).toUtf8(), Clave(sin.left(7), 2).toUtf8(), Clave(sin.left(4), 1).toUtf8()};
}

void CreaEmpresa(const QString& nombre, int meses, const QString& servidor) {
    utilvex::bd::CreacionBD nueva(servidor, nombre);
    utilvex::bd::Conexion& c = nueva.Cnn();
    namespace e = umbrava::esquema;
    c.IniciaTrans();
    e::CreaTablaPer(c, kEmp);
    e::CreaTablaMon(c, kEmp);
    e::CreaTablaDpt(c, kEmp);
    e::InsertaMonedaNacional(c, kEmp);
    e::InsertaDeptoNinguno(c, kEmp);
    // No number is given here, yet the department rows below are inserted with Depto 1, so this
    // must stay the first department added after the initial one.
    c.Ejecuta(QStringLiteral("INSERT INTO ") + e::NombreCitado(utilvex::DEP_DAT, kEmp) +
              QStringLiteral(" (Descripcion) VALUES ('Ventas')"));
    e::CreaTablaTpz(c, kEmp, Periodo().ObtenIniPerTxt(true));
    e::InsertaTiposPolizaIniciales(c, kEmp, Periodo().ObtenIniPerTxt(true));
    for (int k = 0; k < meses; ++k) {
        const umbrava::ClsPeriodo p = Periodo(k);
        const QString per = p.ObtenIniPerTxt(true);
        e::CreaTablaCta(c, kEmp, per);
        e::CreaTablaCdp(c, kEmp, per);
        e::CreaTablaCpz(c, kEmp, per);
        e::CreaTablaDpz(c, kEmp, per);
        c.Ejecuta(QStringLiteral("INSERT INTO ") + e::NombreCitado(utilvex::PER_DAT, kEmp) +
                      QStringLiteral(" (IDPer, Abierto, FecIni, FecFin) VALUES (?, 1, ?, ?)"),
                  {p.ClvIniPer(), p.FechaInicial(), p.FechaFinal()});
        const QString cta = QStringLiteral("INSERT INTO ") + Tabla(utilvex::CTA_DAT, k) +
                            QStringLiteral(" (NumCta, Descripcion, Afectable, Deptal) VALUES (?, ?, ?, ?)");
        const QString cdp = QStringLiteral("INSERT INTO ") + Tabla(utilvex::DPT_DAT, k) +
                            QStringLiteral(" (NumCta, Depto, Afectable) VALUES (?, 1, 1)");
        // Parents go in before their children. a = 3, b = 5, d = 8 yields the digits 130000508,
        // the account Mostrada(347) shows; only the details are Afectable and Deptal.
        for (int a = 0; a < 10; ++a) {
            const QString n1 = QString::number(1000 + 100 * a);
            c.Ejecuta(cta, {Clave(n1, 1), QStringLiteral("Cuenta %1").arg(n1), false, false});
            for (int b = 1; b <= 10; ++b) {
                const QString n2 = n1 + QStringLiteral("%1").arg(b, 3, 10, QLatin1Char('0'));
                c.Ejecuta(cta, {Clave(n2, 2), QStringLiteral("Cuenta %1").arg(n2), false, false});
                for (int d = 1; d <= 10; ++d) {
                    const QString clave = Clave(n2 + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')), 3);
                    c.Ejecuta(cta, {clave, QStringLiteral("Detalle"), true, true});
                    c.Ejecuta(cdp, {clave});
                }
            }
        }
    }
    c.ConfirmaTrans();
    nueva.Publica();
}

umbrava::ClsEmpresa Empresa(const QString& nombre, const QString& servidor) {
    umbrava::ClsEmpresa emp;
    emp.Crea(kEmp, umbrava::VIRTUAL);
    emp.setServidor(servidor);
    emp.setNomBaseDatos(nombre);
    emp.setMascara(QStringLiteral("4-3-2-0-0-0-0-0-0"));
    emp.setSecuencial(true);
    emp.setFolioUnico(false);
    emp.setContabilizarEnLinea(false);
    return emp;
}

QByteArray Ruta(const QString& nombre) {
    return QDir(base::CarpetaDatos()).filePath(nombre + QStringLiteral(".sqlite")).toUtf8();
}

// The caller owns the handle and closes it with sqlite3_close.
sqlite3* AbreBare(const QString& nombre) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Ruta(nombre).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    // SQLite keeps collations per connection, and a statement that needs an unregistered one fails
    // to prepare. The lengths are passed on because the texts need not end in a null.
    sqlite3_create_collation_v2(
        db, utilvex::bd::kNombreColacion, SQLITE_UTF8, nullptr,
        [](void*, int na, const void* a, int nb, const void* b) {
            return utilvex::bd::ComparaUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
        },
        nullptr);
    // WAL mode stays in the file, but foreign keys and the mapping size (2 GiB) hold only for this
    // connection and must be set on each new one.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA mmap_size=2147483648", nullptr, nullptr,
                 nullptr);
    return db;
}

}  // namespace bench
