#include "umbrava/ModAcceso.h"

#include "utilvex/clsBiblioFunc.h"

namespace umbrava {
namespace {
// Set before the routine runs, so a class constructed inside it does not start it again.
thread_local bool t_iniciado = false;
}  // namespace

void AseguraInicioModAcceso() {
    if (t_iniciado) return;
    t_iniciado = true;
    try {
        MainModAcceso();
    } catch (...) {
        t_iniciado = false;  // the next object of the component tries again
        throw;
    }
}

void ReiniciaModAcceso() { t_iniciado = false; }

void MainModAcceso() {
    utilvex::clsBiblioFunc& bf = utilvex::BiblioFunc();
    bf.setNomSrv(bf.NombreServidor());
    bf.setRutaBDGlobal(bf.ObtenRutaBDGlobalTvx(bf.BaseDatosEmp()));

    if (bf.RutaBDGlobal().isEmpty()) {
        // The global database is still to be created: its file goes where master's is,
        // and the first company is made of the settings file's defaults.
        bf.setRutaBDGlobal(bf.ObtenRutaBDGlobalTvx(QStringLiteral("master")));
        bf.setNomEmpxDefecto(bf.NomEmpxDef());
        bf.setNomCEmpxDefecto(bf.NomCEmpxDef());
        bf.setDireccionxDefecto(bf.DireccionxDef());
        bf.setCiudadxDefecto(bf.CiudadxDef());
        bf.setPoblacionxDefecto(bf.PoblacionxDef());
        bf.setEstadoxDefecto(bf.EstadoxDef());
        bf.setCodPostxDefecto(bf.CodPostxDef());
        bf.setRegFedConxDefecto(bf.RegFedConxDef());
        bf.setRegPatxDefecto(bf.RegPatronalxDef());
        bf.setNumSegSocxDefecto(bf.NumSegSocxDef());
        bf.setTelefonosxDefecto(bf.TelefonosxDef());
        bf.setEmailxDefecto(bf.EmailxDef());
        bf.setNomBaseDatosxDefecto(bf.NomBaseDatosxDef());
        return;
    }

    // The register exists: its column defaults are fixed already; these only mark
    // that nothing is to be taken from the settings file any more.
    const QString nada = QStringLiteral("?");
    bf.setNomEmpxDefecto(QStringLiteral("Empresa Invalida S.A. de C.V."));
    bf.setNomCEmpxDefecto(QStringLiteral("EmpInv"));
    bf.setDireccionxDefecto(nada);
    bf.setCiudadxDefecto(nada);
    bf.setPoblacionxDefecto(nada);
    bf.setEstadoxDefecto(nada);
    bf.setCodPostxDefecto(0);
    bf.setRegFedConxDefecto(nada);
    bf.setRegPatxDefecto(nada);
    bf.setNumSegSocxDefecto(nada);
    bf.setTelefonosxDefecto(nada);
    bf.setEmailxDefecto(nada);
    bf.setNomBaseDatosxDefecto(QStringLiteral("EmpInv"));
}

}  // namespace umbrava
