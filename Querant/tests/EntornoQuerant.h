#pragma once
// The Querant tests' installation: a register with company 1 (mask 4-3-2), its
// database with January 2026 and the 2026 adjustment period, a few accounts, and a
// settings file naming company 1 and January. Every test starts as a fresh outside
// process would: no connection open and no start run in the thread.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include "EntornoPruebas.h"
#include "querant/ModVarGlb.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/Mensajes.h"
#include "utilvex/bd/Conexion.h"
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

class EntornoQuerant : public ::testing::Test {
protected:
    static constexpr std::int16_t kEmpresa = 1;

    void SetUp() override {
        ReiniciaHilo();
        pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=local\n"));
        ASSERT_TRUE(umbrava::FijaClaveAdmin(QStringLiteral("ADM01")));
        {
            umbrava::ClsVigilante vigilante;
            ASSERT_TRUE(vigilante.CreaBDGlobal());
            ASSERT_TRUE(vigilante.AbreBDGlobal());
        }
        umbrava::ClsEmpresa empresa;
        empresa.Crea(kEmpresa, umbrava::Real);
        ASSERT_EQ(empresa.FEstado(), umbrava::CREADA);
        nomBaseDatos = empresa.NomBaseDatos();
        ASSERT_TRUE(empresa.CreaBaseDatos());
        umbrava::ClsPeriodo enero;
        enero.CreaConFIniyFFin(QDate(2026, 1, 1), QDate(2026, 1, 31));
        ASSERT_TRUE(empresa.CreaTodTab(enero));
        auto& cnn = *umbrava::CnnBDEmp();
        umbrava::esquema::CreaTablaCta(cnn, kEmpresa, QStringLiteral("Ajt2026"));
        // A second currency for the accounts in dollars.
        cnn.Ejecuta(QStringLiteral("INSERT INTO Mon001 (Nombre, TipoCambio) VALUES (?, ?)"),
                    {QStringLiteral("Dólar"), 18.5});
        // key, description, currency, initial balance, debits, credits
        struct Fila {
            const char* clave;
            const char* descripcion;
            int moneda;
            double ini, debe, haber;
        };
        const Fila enero26[] = {
            {"100000000000000000001", "Activo", 1, 1500.25, 300, 100.5},
            {"100000100000000000002", "Caja", 1, 1000.25, 300, 0},
            {"100000200000000000002", "Bancos en dólares", 2, 500, 0, 100.5},
            {"200000000000000000001", "Pasivo", 1, -1500.25, 100.5, 300},
        };
        for (const Fila& f : enero26) InsertaCuenta(QStringLiteral("ene2026"), f.clave, f.descripcion, f.moneda, f.ini, f.debe, f.haber);
        InsertaCuenta(QStringLiteral("Ajt2026"), "100000000000000000001", "Activo ajuste", 1, 7, 1, 2);
        umbrava::CnnBDEmp().reset();
        umbrava::CnnBDGlobal().reset();
        EscribeAcceso(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("01/01/2026"),
                      QStringLiteral("31/01/2026"));
        ReiniciaHilo();
    }

    void TearDown() override { ReiniciaHilo(); }

public:

    static void InsertaCuenta(const QString& per, const char* clave, const char* descripcion, int moneda,
                              double ini, double debe, double haber) {
        umbrava::CnnBDEmp()->Ejecuta(
            QStringLiteral("INSERT INTO Cta001%1 (NumCta, Tipo, Naturaleza, Descripcion, SaldoIni, Debe, Haber, "
                           "PreAnual, Moneda) VALUES (?, 'A', 'D', ?, ?, ?, ?, ?, ?)")
                .arg(per),
            {QString::fromLatin1(clave), QString::fromUtf8(descripcion), ini, debe, haber, 1200.0, moneda});
    }

    // One more account of January, written by a connection of the test's own.
    void InsertaCuentaAhora(const char* clave, const char* descripcion) {
        umbrava::CnnBDEmp() = std::make_unique<utilvex::bd::Conexion>();
        umbrava::CnnBDEmp()->Abrir(QStringLiteral("SQLOLEDB"), QStringLiteral("local"), nomBaseDatos);
        InsertaCuenta(QStringLiteral("ene2026"), clave, descripcion, 1, 0, 0, 0);
        umbrava::CnnBDEmp().reset();
    }

    // The ACCESO section as the program leaves it (an empty text leaves a key out).
    void EscribeAcceso(const QString& ultEmpSel, const QString& perAjt, const QString& fecIni,
                       const QString& fecFin) {
        QString ini = QStringLiteral("[ACCESO]\nServidor=local\n");
        if (!ultEmpSel.isEmpty()) ini += QStringLiteral("UltEmpSel=") + ultEmpSel + u'\n';
        if (!perAjt.isEmpty()) ini += QStringLiteral("PerAjt=") + perAjt + u'\n';
        if (!fecIni.isEmpty()) ini += QStringLiteral("FecIniPer=") + fecIni + u'\n';
        if (!fecFin.isEmpty()) ini += QStringLiteral("FecFinPer=") + fecFin + u'\n';
        const QString previo = pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini"));
        const qsizetype inst = previo.indexOf(QLatin1String("[INSTALACION]"));
        if (inst >= 0) ini += previo.mid(inst);
        pruebas::EscribeIni(ini);
    }

    QString nomBaseDatos;
};

}  // namespace pruebas_querant
