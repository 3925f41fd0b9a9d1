/*
 * Holds the guard, user, company, period and main window of the run in one static struct and
 * drives the start. Main makes the global database ready, asks for a missing administrator key,
 * runs the login and only then builds the main window; a failure or a cancelled dialog on the way
 * returns false before any window exists. The accessors hand out references or pointers into that
 * struct, and ReiniciaModTovaLib empties it.
 */
#include "shell/ModTovaLib.h"

#include <QApplication>
#include <QMdiArea>

#include "shell/FrmClaveAdmin.h"
#include "shell/FrmDialAcceso.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/ClsVigilante.h"

namespace ledvora {
namespace {

// Members are destroyed in reverse order, so the main window goes first and the guard last.
struct EstadoCorrida {
    std::unique_ptr<umbrava::ClsVigilante> vigilante;
    std::unique_ptr<umbrava::ClsUsuario> usuario;
    std::unique_ptr<umbrava::ClsEmpresa> empresa;
    std::unique_ptr<umbrava::ClsPeriodo> periodo;
    std::unique_ptr<FrmMainTovalix> principal;
};

EstadoCorrida& Estado() {
    static EstadoCorrida estado;
    return estado;
}

}  // namespace

// Created on first use, so a call after ReiniciaModTovaLib makes a new guard.
umbrava::ClsVigilante& Vigilante() {
    auto& v = Estado().vigilante;
    if (!v) v = std::make_unique<umbrava::ClsVigilante>();
    return *v;
}

std::unique_ptr<umbrava::ClsUsuario>& UsuarioActual() { return Estado().usuario; }

std::unique_ptr<umbrava::ClsEmpresa>& EmpresaActual() { return Estado().empresa; }

umbrava::ClsPeriodo& PeriodoActual() {
    auto& p = Estado().periodo;
    if (!p) p = std::make_unique<umbrava::ClsPeriodo>();
    return *p;
}

FrmMainTovalix* VentanaPrincipal() { return Estado().principal.get(); }

bool TengoDerechoActual(const QString& IdOpc) {
    const auto& usuario = Estado().usuario;
    return usuario && usuario->TengoDerecho(IdOpc);
}

bool Main() {
    // The first object of the access component runs its start routine.
    umbrava::ClsVigilante& vigilante = Vigilante();

    // Creation is tried only when the existence test does not answer NOERROR; the message appears
    // only if that fails too.
    if (vigilante.ExisteBDGlobal() != umbrava::NOERROR && !vigilante.CreaBDGlobal()) {
        MsgBox(QStringLiteral("Error al intentar crear la base de datos global"));
        return false;
    }
    if (!vigilante.AbreBDGlobal()) {
        MsgBox(QStringLiteral("Error al intentar conectarse a la base de datos global"));
        return false;
    }

    // An installation without an administrator key asks for it once.
    if (!umbrava::ExisteClaveAdmin()) {
        FrmClaveAdmin clave;
        if (CorreModal(clave) != QDialog::Accepted) return false;
    }

    {
        FrmDialAcceso acceso;
        if (CorreModal(acceso) != QDialog::Accepted) return false;
    }

    auto& principal = Estado().principal;
    // Stored before Inicia runs, so VentanaPrincipal already answers this window to code called
    // from there.
    principal = std::make_unique<FrmMainTovalix>();
    principal->Inicia();
    principal->showMaximized();
    principal->raise();
    principal->activateWindow();
    return true;
}

void ReiniciaModTovaLib() {
    EstadoCorrida& e = Estado();
    if (e.principal) {
        // The child windows release their query objects before the run state goes.
        e.principal->AreaMdi()->closeAllSubWindows();
        e.principal.reset();
    }
    e.usuario.reset();
    e.empresa.reset();
    // A reference obtained earlier from PeriodoActual dangles from here on, which is why the
    // windows are closed first.
    e.periodo.reset();
    e.vigilante.reset();
}

}  // namespace ledvora
