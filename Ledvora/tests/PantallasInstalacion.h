#pragma once
// The fixture of the account and journal-entry screens' tests: the test
// installation (mask 4-3-2, April of kAnio the first open month, posting on line),
// a login on one of its months with the chart-of-accounts or the journal-entry list
// view opened through the main window, readers of the views' grids and of the
// company tables, and the entries it stores beforehand.
#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <memory>

#include "ArnesPantallas.h"
#include "asentix/clsCnsCabPol.h"
#include "asentix/clsCnsCtas.h"
#include "cribalo/clsCamposFiltrado.h"
#include "cuentas_polizas/FrmCnsCuentas.h"
#include "cuentas_polizas/FrmCnsPolizas.h"
#include "shell/FrmMainTovalix.h"
#include "shell/RejillaQt.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {

inline constexpr int kAbril = 4;

class PantallasInstalacion : public PruebaPantallas {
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

    // Logs in (as the administrator or the key given) on month `mes` and opens the accounts view.
    ledvora::FrmCnsCuentas* AbreCuentas(int mes = kAbril, const QString& clave = kClaveAdmin) {
        return AbreVista<ledvora::FrmCnsCuentas>("FrmCnsCuentas", mes, clave);
    }
    // The same with the journal-entry list view, the messages so far forgotten.
    ledvora::FrmCnsPolizas* AbrePolizas(int mes = kAbril, const QString& clave = kClaveAdmin) {
        auto* v = AbreVista<ledvora::FrmCnsPolizas>("FrmCnsPolizas", mes, clave);
        guion.Limpia();
        return v;
    }

    // ---- The accounts view.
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
        return rs->Campos(columna).Valor();
    }
    // The departments of an account's rows in month `mes`'s account-by-department table.
    QList<int> DeptosCuenta(const QString& cuenta, int mes = kAbril) {
        auto rs = inst->Cnn().Consulta(QStringLiteral("SELECT Depto FROM %1 WHERE NumCta = ? ORDER BY Depto")
                                           .arg(InstalacionPrueba::Tabla(utilvex::DPT_DAT, mes)),
                                       {ClaveCuenta(cuenta)});
        QList<int> deptos;
        for (; !rs->EOF_(); rs->MoveNext()) deptos << rs->Campos(QStringLiteral("Depto")).Valor().toInt();
        return deptos;
    }

    // ---- The journal-entry list view.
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

private:
    template <class Vista>
    Vista* AbreVista(const char* nombre, int mes, const QString& clave) {
        ledvora::FrmMainTovalix* principal = EntraEnInstalacion(guion, mes, clave);
        EXPECT_NE(principal, nullptr);
        if (!principal) return nullptr;
        auto* vista = qobject_cast<Vista*>(principal->MuestraHija(QString::fromLatin1(nombre)));
        EXPECT_NE(vista, nullptr);
        return vista;
    }
};

}  // namespace pruebas
