#pragma once
// The fixture of the account screens' tests: the test installation (mask 4-3-2,
// April of kAnio open, posting on line), a login on one of its months and the
// chart-of-accounts view opened through the main window, with readers of the
// grid's texts and of the company tables.
#include <QAbstractItemModel>
#include <QStringList>
#include <QTest>
#include <memory>

#include "ArnesPantallas.h"
#include "asentix/clsCnsCtas.h"
#include "cribalo/clsCamposFiltrado.h"
#include "cuentas_polizas/FrmCnsCuentas.h"
#include "shell/FrmMainTovalix.h"
#include "shell/RejillaQt.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {

inline constexpr int kAbril = 4;

class VistaCuentas : public PruebaPantallas {
protected:
    void SetUp() override {
        PruebaPantallas::SetUp();
        inst = std::make_unique<InstalacionPrueba>();
    }
    void TearDown() override {
        PruebaPantallas::TearDown();
        inst.reset();
    }

    // Starts a case of a table afresh: a new installation with the adjustment period on or off.
    void ReiniciaDeNuevo(bool perAjuste) {
        ReiniciaTodo();
        inst.reset();
        VaciaCarpetas();
        inst = std::make_unique<InstalacionPrueba>();
        FijaSwitchEmpresa(*inst, QStringLiteral("PerAjuste"), perAjuste);
        guion.Limpia();
    }

    // Logs in (as the administrator or the key given) on month `mes` and opens the view.
    ledvora::FrmCnsCuentas* Abre(int mes = kAbril, const QString& clave = kClaveAdmin) {
        ledvora::FrmMainTovalix* principal = EntraEnInstalacion(guion, mes, clave);
        EXPECT_NE(principal, nullptr);
        if (!principal) return nullptr;
        auto* vista = qobject_cast<ledvora::FrmCnsCuentas*>(principal->MuestraHija(QStringLiteral("FrmCnsCuentas")));
        EXPECT_NE(vista, nullptr);
        return vista;
    }

    static QString Celda(ledvora::FrmCnsCuentas& v, int fila, int columna) {
        QAbstractItemModel* m = v.dgCnsCuentas()->model();
        return m->data(m->index(fila, columna)).toString();
    }
    static QStringList Claves(ledvora::FrmCnsCuentas& v) {
        QStringList claves;
        for (int f = 0; f < v.dgCnsCuentas()->NumFilas(); ++f) claves << Celda(v, f, 0);
        return claves;
    }
    static int Fila(ledvora::FrmCnsCuentas& v, const QString& cuenta) {
        return static_cast<int>(Claves(v).indexOf(cuenta));
    }
    // Puts the view's cursor on an account in shown form.
    static void VeA(ledvora::FrmCnsCuentas& v, const QString& cuenta) {
        const int fila = Fila(v, cuenta);
        ASSERT_GE(fila, 0) << cuenta.toStdString();
        v.dgCnsCuentas()->setFilaActual(fila);
    }
    // Makes the catalog shown empty through a filter that keeps no account.
    static void VaciaCatalogo(ledvora::FrmCnsCuentas& v) {
        v.pfoCnsCtas->CamposDeFiltrado()[QVariant(1)].setValor(QString(21, u'9'));
        v.pfoCnsCtas->Filtrar();
        ASSERT_EQ(v.dgCnsCuentas()->NumFilas(), 0);
    }

    // A column of an account's row in month `mes`'s accounts table (invalid when there is no row).
    QVariant ValorCuenta(const QString& cuenta, const QString& columna, int mes = kAbril) {
        auto rs = inst->Cnn().Consulta(QStringLiteral("SELECT %1 FROM %2 WHERE NumCta = ?")
                                           .arg(columna, InstalacionPrueba::Tabla(utilvex::CTA_DAT, mes)),
                                       {ClaveCuenta(cuenta)});
        if (rs->EOF_()) return {};
        return rs->Campos(0).Valor();
    }
    // The departments of an account's rows in month `mes`'s account-by-department table.
    QList<int> DeptosCuenta(const QString& cuenta, int mes = kAbril) {
        auto rs = inst->Cnn().Consulta(QStringLiteral("SELECT Depto FROM %1 WHERE NumCta = ? ORDER BY Depto")
                                           .arg(InstalacionPrueba::Tabla(utilvex::DPT_DAT, mes)),
                                       {ClaveCuenta(cuenta)});
        QList<int> deptos;
        for (; !rs->EOF_(); rs->MoveNext()) deptos << rs->Campos(0).Valor().toInt();
        return deptos;
    }

    std::unique_ptr<InstalacionPrueba> inst;
};

}  // namespace pruebas
