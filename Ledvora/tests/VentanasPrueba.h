/*
 * Replaces the real forms with small ones whose calls end up as text lines in one shared list,
 * which tests compare and clear. RegistroPrueba puts factories for them into RegistroVentanas
 * under the real form names, so the main window opens them by its normal path. Each VentanaPrueba
 * then logs the detail and ledger requests it receives, and its own destruction. The registry
 * object must exist before a form is opened by name.
 */
#pragma once
// Stand-ins for the list windows and dialogs that come with later screens: they
// keep the child-window contract and write down what the main window asks of them.
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVBoxLayout>
#include <memory>

#include "shell/FrmHija.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/Conexiones.h"
#include "utilvex/bd/Recordset.h"

namespace pruebas {

// What the stand-ins were asked: "CsDetalle <form> <bookmark> <mode>", "CsAuxiliar <form>",
// "Cierra <form>".
inline QStringList& Llamadas() {
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header sees the same log.
    static QStringList llamadas;
    return llamadas;
}

class VentanaPrueba : public ledvora::FrmHija {
public:
    // A window named `nombre` with Tag `tag`; with a grid name, a grid over the
    // companies of the register; `cargaBien` is what its load answers.
    VentanaPrueba(const QString& nombre, const QString& tag, const QString& rejilla, bool cargaBien)
        : cargaBien_(cargaBien) {
        setObjectName(nombre);
        setWindowTitle(nombre);
        setTag(tag);
        auto* capas = new QVBoxLayout(this);
        caja = new QLineEdit(this);
        caja->setObjectName(QStringLiteral("txtPrueba"));
        capas->addWidget(caja);
        if (!rejilla.isEmpty()) {
            grid = new ledvora::RejillaQt(this);
            grid->setObjectName(rejilla);
            grid->setColumnas({{QStringLiteral("Clave"), QStringLiteral("NumEmp"), 50, QString(), true}});
            capas->addWidget(grid);
        }
    }
    ~VentanaPrueba() override {
        // The recordset member is destroyed before the base class deletes the child widgets, so
        // the grid outlives it and must let go of it first.
        if (grid) grid->setFuenteDatos(nullptr);
        Llamadas() << QStringLiteral("Cierra ") + objectName();
    }
    void Carga() override {
        if (grid && umbrava::CnnBDGlobal()) {
            rs = umbrava::CnnBDGlobal()->Consulta(QStringLiteral("SELECT NumEmp FROM Empresasm ORDER BY NumEmp"));
            // The grid gets a plain pointer; the window keeps ownership through `rs`.
            grid->setFuenteDatos(rs.get());
        }
        // Set even when there is no grid or connection, so the outcome depends only on the
        // constructor's argument.
        TodoEstaBien = cargaBien_;
    }
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override {
        // The first arg() fills %1 and %2 together and the second fills %3, giving for example
        // "CsDetalle FrmEmpresas 1 3".
        Llamadas() << QStringLiteral("CsDetalle %1 %2 %3").arg(objectName(), RegAct.toString()).arg(Opcion);
    }
    void CsAuxiliar() override { Llamadas() << QStringLiteral("CsAuxiliar ") + objectName(); }

    // Stays null when the window is built without a grid name, so check it before use.
    ledvora::RejillaQt* grid = nullptr;
    QLineEdit* caja = nullptr;

private:
    bool cargaBien_;
    std::unique_ptr<utilvex::bd::Recordset> rs;
};

// Registers the stand-ins for the test's lifetime and puts back what was there.
class RegistroPrueba {
public:
    RegistroPrueba() {
        Llamadas().clear();
        Hija(QStringLiteral("FrmEmpresas"), QStringLiteral("10000"), QStringLiteral("dgEmpresas"));
        Hija(QStringLiteral("FrmCnsUsuarios"), QStringLiteral("10100"), QStringLiteral("dgUsuarios"));
        Hija(QStringLiteral("FrmCnsCuentas"), QStringLiteral("10200"), QStringLiteral("dgCnsCuentas"));
        Hija(QStringLiteral("FrmCnsPolizas"), QStringLiteral("10300"), QStringLiteral("dgCnsPolizas"));
        // This and the next two are deliberate odd cases: no Tag, a Tag that is not a number, and
        // a load that fails.
        Hija(QStringLiteral("FrmCnsMonedas"), QString(), QString());
        Hija(QStringLiteral("FrmCnsDeptos"), QStringLiteral("10600x"), QStringLiteral("dgDeptos"));
        Hija(QStringLiteral("FrmCnsBalComp"), QString(), QString(), false);
        Hija(QStringLiteral("FrmCnsAuxiliares"), QStringLiteral("10400"), QStringLiteral("dgCnsAux"));
        Dialogo(QStringLiteral("FrmCambPer"));
        Dialogo(QStringLiteral("FrmParamCnsAux"));
        Dialogo(QStringLiteral("FrmCnsPeriodos"));
    }
    ~RegistroPrueba() {
        for (const auto& [nombre, f] : hijas_) {
            // An empty saved factory means the name had none before, so it is removed instead of
            // registered empty.
            if (f)
                ledvora::RegistroVentanas::RegistraHija(nombre, f);
            else
                ledvora::RegistroVentanas::QuitaHija(nombre);
        }
        for (const auto& [nombre, f] : dialogos_) {
            if (f)
                ledvora::RegistroVentanas::RegistraDialogo(nombre, f);
            else
                ledvora::RegistroVentanas::QuitaDialogo(nombre);
        }
    }

private:
    void Hija(const QString& nombre, const QString& tag, const QString& rejilla, bool cargaBien = true) {
        hijas_.append({nombre, ledvora::RegistroVentanas::Hija(nombre)});
        ledvora::RegistroVentanas::RegistraHija(nombre,
                                                [=] { return new VentanaPrueba(nombre, tag, rejilla, cargaBien); });
    }
    void Dialogo(const QString& nombre) {
        dialogos_.append({nombre, ledvora::RegistroVentanas::Dialogo(nombre)});
        ledvora::RegistroVentanas::RegistraDialogo(nombre, [] { return new QDialog; });
    }
    QList<QPair<QString, ledvora::RegistroVentanas::FabricaHija>> hijas_;
    QList<QPair<QString, ledvora::RegistroVentanas::FabricaDialogo>> dialogos_;
};

}  // namespace pruebas
