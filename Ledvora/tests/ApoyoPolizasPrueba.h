#pragma once
// The journal-entry screens on the test installation (mask 4-3-2, April of kAnio
// the first open month): the fixture that logs in and opens the list view, and
// the entries it stores beforehand.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <memory>

#include "ArnesPantallas.h"
#include "asentix/clsCnsCabPol.h"
#include "cuentas_polizas/FrmCnsPolizas.h"
#include "shell/FrmMainTovalix.h"
#include "shell/RejillaQt.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {

inline constexpr int kAbril = 4;

class PruebaPolizas : public PruebaPantallas {
protected:
    void SetUp() override {
        PruebaPantallas::SetUp();
        inst = std::make_unique<InstalacionPrueba>();
    }
    void TearDown() override {
        PruebaPantallas::TearDown();
        inst.reset();
    }

    // A balanced entry of `mes` (day 5), one debit to Caja and one credit to Capital suscrito.
    void Guarda(const QString& tipo, int numero, int mes = kAbril, double importe = 100.0, int dia = 5) {
        PolizaPrueba p;
        p.tipo = tipo;
        p.numero = numero;
        p.fecha = QDate(kAnio, mes, dia);
        p.concepto = QStringLiteral("Póliza %1 %2").arg(tipo).arg(numero);
        p.partidas = {{QStringLiteral("1000-001-01"), 0, importe, 0.0},
                      {QStringLiteral("3000-001-01"), 0, 0.0, importe}};
        inst->Contabiliza(p);
    }
    void Ejecuta(const QString& sql, int mes = kAbril) {
        inst->Cnn().Ejecuta(sql.arg(InstalacionPrueba::Tabla(utilvex::CPZ_DAT, mes)));
    }

    // Logs in on month `mes` and opens the list view.
    ledvora::FrmCnsPolizas* Abre(int mes = kAbril, const QString& clave = kClaveAdmin) {
        ledvora::FrmMainTovalix* principal = EntraEnInstalacion(guion, mes, clave);
        EXPECT_NE(principal, nullptr);
        if (!principal) return nullptr;
        auto* v = qobject_cast<ledvora::FrmCnsPolizas*>(principal->MuestraHija(QStringLiteral("FrmCnsPolizas")));
        EXPECT_NE(v, nullptr);
        guion.Limpia();
        return v;
    }

    static ledvora::RejillaQt* Grid(ledvora::FrmCnsPolizas& v) {
        return v.findChild<ledvora::RejillaQt*>(QStringLiteral("dgCnsPolizas"));
    }
    static int Filas(ledvora::FrmCnsPolizas& v) { return Grid(v)->NumFilas(); }
    static QString Mostrado(ledvora::FrmCnsPolizas& v, int fila, int columna) {
        return Grid(v)->ValorMostrado(fila, columna).toString().trimmed();
    }
    static void Boton(ledvora::FrmCnsPolizas& v, const char* clave) {
        QAction* a = v.findChild<QAction*>(QString::fromLatin1(clave));
        ASSERT_NE(a, nullptr) << clave;
        a->trigger();
    }
    static QString Panel1() { return ledvora::VentanaPrincipal()->Panel(1)->text(); }

    std::unique_ptr<InstalacionPrueba> inst;
};

}  // namespace pruebas
