#pragma once
// The Querant tests' installation: the test installation (InstalacionPrueba.h) with
// a few entries posted in April and in the adjustment period, an opening balance and
// a budget, and a settings file that names company 1 and April as the program leaves
// them. Every test then starts as a fresh outside process would: no connection open
// and no start run in the thread.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "base/Perfil.h"
#include "querant/ModVarGlb.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_querant {

inline void ReiniciaHilo() {
    querant::ReiniciaModVarGlb();
    umbrava::CnnBDEmp().reset();
    umbrava::CnnBDGlobal().reset();
    utilvex::ReiniciaValoresCompartidos();
    umbrava::ReiniciaModAcceso();
}

// Every file under both test folders with a hash of its bytes (SQLite's "-wal" and
// "-shm" files aside).
inline QMap<QString, QByteArray> HuellaArchivos() {
    QMap<QString, QByteArray> huella;
    for (const QString& raiz : {pruebas::CarpetaConfig(), pruebas::CarpetaDatos()}) {
        QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            if (ruta.endsWith(QLatin1String("-wal")) || ruta.endsWith(QLatin1String("-shm"))) continue;
            QFile f(ruta);
            if (f.open(QIODevice::ReadOnly)) {
                huella.insert(ruta, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
            }
        }
    }
    return huella;
}

inline QString Ini() { return utilvex::BiblioFunc().RutaArchIni(); }

// The ACCESO section with only the keys given (a null text leaves its key out),
// through the settings writer.
inline void EscribeAcceso(const QString& ultEmpSel, const QString& perAjt, const QString& fecIni,
                          const QString& fecFin) {
    ASSERT_TRUE(base::BorraSeccion(Ini(), QStringLiteral("ACCESO")));
    base::ParesClaveValor pares{{QStringLiteral("Servidor"), pruebas::kServidor}};
    if (!ultEmpSel.isNull()) pares.append({QStringLiteral("UltEmpSel"), ultEmpSel});
    if (!perAjt.isNull()) pares.append({QStringLiteral("PerAjt"), perAjt});
    if (!fecIni.isNull()) pares.append({QStringLiteral("FecIniPer"), fecIni});
    if (!fecFin.isNull()) pares.append({QStringLiteral("FecFinPer"), fecFin});
    ASSERT_TRUE(base::EscribeValores(Ini(), QStringLiteral("ACCESO"), pares));
}

// The stored key of an account in shown form.
inline QString Clave(const char* cuenta) { return pruebas::ClaveCuenta(QString::fromLatin1(cuenta)); }

// The installation and its April entries:
//   Dr 1: Caja 1500.25 / Capital suscrito 1500.25
//   Dr 2: Bancos en dólares 100 at 11.50 (complement 1050) / Proveedores 1150
//   Dr 3: Gastos generales (Ventas) 200.50 / Caja 200.50
// and the adjustment period's Dr 1: Caja 7 / Capital suscrito 7. In April Caja
// and its ancestors open with 250, Capital suscrito and its ancestors with -250,
// and Caja's annual budget is 1200. Posting on line carries April's movements into
// May to December.
inline void ConstruyeInstalacion(pruebas::InstalacionPrueba& inst) {
    using pruebas::PartidaPrueba;
    using pruebas::PolizaPrueba;
    const int anio = pruebas::kAnio;
    inst.AgregaCuenta({QStringLiteral("2000-002"), QStringLiteral("Caja \"chica\", sucursal"), QStringLiteral("P"),
                       QStringLiteral("A"), false});
    PolizaPrueba p1;
    p1.fecha = QDate(anio, 4, 5);
    p1.partidas = {{QStringLiteral("1000-001-01"), 0, 1500.25, 0}, {QStringLiteral("3000-001-01"), 0, 0, 1500.25}};
    PolizaPrueba p2;
    p2.numero = 2;
    p2.fecha = QDate(anio, 4, 10);
    p2.partidas = {{QStringLiteral("1000-001-02"), 0, 100, 0, 11.5}, {QStringLiteral("2000-001-01"), 0, 0, 1150}};
    PolizaPrueba p3;
    p3.numero = 3;
    p3.fecha = QDate(anio, 4, 15);
    p3.partidas = {{QStringLiteral("5000-001-01"), 1, 200.5, 0}, {QStringLiteral("1000-001-01"), 0, 0, 200.5}};
    PolizaPrueba ajuste;
    ajuste.fecha = QDate(anio, 12, 31);
    ajuste.mes = pruebas::kMesAjuste;
    ajuste.partidas = {{QStringLiteral("1000-001-01"), 0, 7, 0}, {QStringLiteral("3000-001-01"), 0, 0, 7}};
    for (const PolizaPrueba& p : {p1, p2, p3, ajuste}) inst.Contabiliza(p);

    utilvex::bd::Conexion& cnn = inst.Cnn();
    utilvex::bd::TransaccionEnCurso trans(cnn);
    const QString abril = umbrava::esquema::CitaIdentificador(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, 4));
    for (const char* c : {"1000-001-01", "1000-001", "1000"})
        cnn.Ejecuta(QStringLiteral("UPDATE %1 SET SaldoIni = ? WHERE NumCta = ?").arg(abril), {250.0, Clave(c)});
    for (const char* c : {"3000-001-01", "3000-001", "3000"})
        cnn.Ejecuta(QStringLiteral("UPDATE %1 SET SaldoIni = ? WHERE NumCta = ?").arg(abril), {-250.0, Clave(c)});
    cnn.Ejecuta(QStringLiteral("UPDATE %1 SET PreAnual = ? WHERE NumCta = ?").arg(abril),
                {1200.0, Clave("1000-001-01")});
    trans.Confirma();
}

class EntornoQuerant : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaHilo();
        {
            pruebas::InstalacionPrueba inst;
            ConstruyeInstalacion(inst);
        }
        // As the program leaves the settings file after a login into company 1, in April.
        ASSERT_TRUE(
            base::EscribeValor(Ini(), QStringLiteral("ACCESO"), QStringLiteral("Servidor"), pruebas::kServidor));
        ASSERT_TRUE(utilvex::BiblioFunc().SetClvUltEmpSel(pruebas::kEmpresa));
        ASSERT_TRUE(
            utilvex::BiblioFunc().SetParPerAct(QDate(pruebas::kAnio, 4, 1), QDate(pruebas::kAnio, 4, 30), false));
        ReiniciaHilo();
    }

    void TearDown() override { ReiniciaHilo(); }
};

}  // namespace pruebas_querant
