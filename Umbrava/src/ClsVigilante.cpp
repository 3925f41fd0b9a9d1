/*
 * Admits a user into a company, applies the profile's denials to the menu, and probes, opens and
 * creates the databases behind that. Login runs in a fixed order: the company is obtained first,
 * because the key is then looked up through the thread's company connection, and the user is
 * loaded last. Most database errors are shown as a message and turned into a result code, a null
 * pointer or false, so callers have to test what they get back.
 */
#include "umbrava/ClsVigilante.h"

#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Derechos.h"
#include "umbrava/Esquema.h"
#include "umbrava/MenuApp.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Mensajes.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava {

using utilvex::ErrorLdv;
using utilvex::bd::Conexion;
using utilvex::bd::Recordset;
namespace errores = utilvex::errores;

namespace {

// An error report of the guard: the number in signed decimal, ": " and the description.
void InformaError(const ErrorLdv& e) {
    utilvex::MuestraMensaje(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion());
}

// queBase only completes the error text; the slot alone decides which connection is used.
Conexion& ConexionAbierta(std::unique_ptr<Conexion>& cnn, const QString& queBase) {
    if (!EstaAbierta(cnn))
        throw ErrorLdv(errores::kConexionCerrada,
                       QStringLiteral("No hay conexión abierta a la base de datos %1").arg(queBase));
    return *cnn;
}

// True when no other entry of the same menu is visible: a menu keeps at least one.
bool EsUltimaVisible(const MenuApp& menu, int indice, int total) {
    // Siblings are entries with the same parent, and one that is merely disabled still counts as
    // visible.
    const int padre = menu.Padre(indice);
    for (int j = 0; j < total; ++j)
        if (j != indice && menu.Padre(j) == padre && menu.Visible(j)) return false;
    return true;
}

}  // namespace

ClsVigilante::ClsVigilante() { AseguraInicioModAcceso(); }

// ---------------------------------------------------------------- login

EnumResulAcceso ClsVigilante::SolicitoAcceso(const QString& ClvUsu, std::int16_t ClvEmp,
                                             std::unique_ptr<ClsUsuario>& Usuario,
                                             std::unique_ptr<ClsEmpresa>& Empresa) {
    // Cleared first so that no earlier user survives a refused login. After CLAVEINVALIDA the
    // caller still receives the company, with a null user.
    Usuario.reset();
    Empresa = ObtenEmpresa(ClvEmp, Real, ClvUsu);
    if (!Empresa) return EMPRESAINVALIDA;
    if (!ExisteClvUsu(ClvUsu, ClvEmp)) return CLAVEINVALIDA;
    Usuario = ObtenUsuario(ClvUsu, ClvEmp);
    if (!Usuario) return CLAVEINVALIDA;
    // Reached only when both company and user are valid, so a failed attempt does not change the
    // last selected company.
    utilvex::BiblioFunc().SetClvUltEmpSel(Empresa->Clave());
    return ACCESOPERMITIDO;
}

std::unique_ptr<ClsEmpresa> ClsVigilante::ObtenEmpresa(std::int16_t ClvEmp, EnumModalCreaObjetos Modo,
                                                       const QString& ClvUsu) {
    auto empresa = std::make_unique<ClsEmpresa>();
    empresa->Crea(ClvEmp, Modo);
    // Without its register row the company has no database to test or create.
    if (empresa->FEstado() != CREADA) return nullptr;

    switch (ExisteBDEmp(empresa->NomBaseDatos())) {
    case NOERROR:
        // ConectaBD reports through the company's state, which is why the state is read again.
        empresa->ConectaBD();
        if (empresa->FEstado() == CONECTADA) return empresa;
        return nullptr;
    case NOEXISTEBD:
        // Only the administrator creates a company's database, at the first login.
        // With no administrator key set, nobody is the administrator.
        if (EsClaveAdmin(ClvUsu) && empresa->CreaBaseDatos()) return empresa;
        return nullptr;
    // An unknown answer must not be taken for a missing database, or the administrator's login
    // could try to create one that exists.
    default: return nullptr;
    }
}

// A false result covers an unknown key as well as a failed lookup. A general failure is silent, a
// closed connection asks for the administrator, and other errors are shown with their number.
bool ClsVigilante::ExisteClvUsu(const QString& ClvUsu, std::int16_t ClvEmp) {
    if (!NormalizaClave(ClvUsu)) return false;  // an empty key never admits anyone
    try {
        Conexion& cnn = ConexionAbierta(CnnBDEmp(), QStringLiteral("de la empresa"));
        return BuscaUsuarioPorClave(cnn, ClvEmp, ClvUsu).has_value();
    } catch (const ErrorLdv& e) {
        if (e.Numero() == errores::kFallaGeneral) return false;
        if (e.Numero() == errores::kConexionCerrada) {
            utilvex::MuestraMensaje(QStringLiteral(
                "La base de datos para la empresa no existe y tiene que ser creada por el administrador"));
            return false;
        }
        InformaError(e);
        return false;
    }
}

std::unique_ptr<ClsUsuario> ClsVigilante::ObtenUsuario(const QString& ClvUsu, std::int16_t ClvEmp) {
    auto usuario = std::make_unique<ClsUsuario>();
    usuario->Crea(ClvUsu, ClvEmp);
    // Crea does not throw for an unknown user, so its state is the only sign of failure.
    if (usuario->Estado() == NOCREADA) return nullptr;
    return usuario;
}

// ---------------------------------------------------------------- menu rights

void ClsVigilante::ConfigMenuApp(MenuApp& VentanaPrincipal, ClsEmpresa& EmpAct, ClsUsuario& UsuAct) {
    const QString perfil = UsuAct.Perfil();
    if (perfil.isEmpty()) return;  // the empty profile holds every right
    const bool deshabilita = EmpAct.DesoElimOpc();

    int total = 0;
    try {
        // If the entries cannot be counted, the menu is left exactly as it was.
        total = VentanaPrincipal.NumElementos();
    } catch (...) {
        return;
    }
    // The pass depends on its own earlier steps. With two visible siblings both denied, the first
    // is hidden because the second still shows; the second then has no visible sibling and is
    // disabled instead.
    for (int i = 0; i < total; ++i) {
        try {
            const QString tag = VentanaPrincipal.Tag(i);
            // Entries without a tag are not subject to rights and stay as they are.
            if (tag.isEmpty() || !PerfilNiega(perfil, tag)) continue;
            if (deshabilita || EsUltimaVisible(VentanaPrincipal, i, total))
                VentanaPrincipal.setHabilitado(i, false);
            else
                VentanaPrincipal.setVisible(i, false);
        } catch (...) {
            // An entry that could not be set or read is denied, and the pass goes on.
            try {
                VentanaPrincipal.setHabilitado(i, false);
            } catch (...) {}
        }
    }
}

// ---------------------------------------------------------------- global database

EnumErrorVigil ClsVigilante::QueEmpresas(std::unique_ptr<Recordset>& rs) {
    rs.reset();
    try {
        Conexion& cnn = ConexionAbierta(CnnBDGlobal(), QStringLiteral("global"));
        const QString t = utilvex::BiblioFunc().ArmaNomTabla(utilvex::EMP_DAT, 0);
        // One arg call fills all four %1 markers with the same table name.
        rs = cnn.Consulta(QStringLiteral("SELECT %1.NumEmp, %1.NomEmp FROM %1 ORDER BY %1.NumEmp").arg(t));
        return NOERROR;
    } catch (const ErrorLdv& e) {
        rs.reset();
        // A general failure gives SINCONEXION without a message. A closed connection gives
        // OBJINVALIDO, also silently; other errors are shown first and give OBJINVALIDO too.
        if (e.Numero() == errores::kFallaGeneral) return SINCONEXION;
        if (e.Numero() != errores::kConexionCerrada) InformaError(e);
        return OBJINVALIDO;
    }
}

EnumErrorVigil ClsVigilante::ExisteBDGlobal() { return ExisteBDEmp(utilvex::BiblioFunc().BaseDatosEmp()); }

bool ClsVigilante::CreaBDGlobal() {
    utilvex::clsBiblioFunc& bf = utilvex::BiblioFunc();
    // Staged: the file appears under its name only once the register and its first
    // row are committed, and never in place of an existing database.
    std::unique_ptr<utilvex::bd::CreacionBD> creacion;
    try {
        creacion = std::make_unique<utilvex::bd::CreacionBD>(bf.NomSrv(), bf.BaseDatosEmp());
        Conexion& cnn = creacion->Cnn();
        {
            // The inner block ends the transaction object's life before Publica runs, so
            // publishing never happens with it still open.
            utilvex::bd::TransaccionEnCurso trans(cnn);
            esquema::CreaTablaEmpresasm(cnn);
            esquema::InsertaEmpresaInicial(cnn);
            trans.Confirma();
        }
        creacion->Publica();
        return true;
    } catch (const ErrorLdv& e) {
        // The transaction, when one was begun, is rolled back by now.
        if (creacion) creacion->Descarta();
        if (!e.Descripcion().isEmpty()) utilvex::MuestraMensaje(e.Descripcion());
        return false;
    }
}

EnumErrorVigil ClsVigilante::ExisteBDEmp(const QString& NomBaseDatos) {
    utilvex::clsBiblioFunc& bf = utilvex::BiblioFunc();
    // Opening master serves as a test that the server answers; without it, a missing database
    // could not be told from an unreachable server.
    std::unique_ptr<Conexion> maestra = bf.AbreBaseDatos(QStringLiteral("master"), QStringLiteral("NT"), QString(),
                                                         QString(), QStringLiteral("SQLOLEDB"), bf.NomSrv());
    if (!maestra) return SINCONEXION;

    EnumErrorVigil resultado = SINCONEXION;
    try {
        resultado = utilvex::bd::ExisteBaseDatos(bf.NomSrv(), NomBaseDatos.trimmed()) ? NOERROR : NOEXISTEBD;
    } catch (const ErrorLdv& e) {
        // The catalog could not be asked: whether the database exists is unknown.
        if (e.Numero() != errores::kFallaGeneral) InformaError(e);
        resultado = SINCONEXION;
    }
    // Reached on success and after a caught ErrorLdv alike, so the probe connection is closed in
    // both cases.
    bf.CierraBaseDatos(maestra);
    return resultado;
}

bool ClsVigilante::AbreBDGlobal() {
    utilvex::clsBiblioFunc& bf = utilvex::BiblioFunc();
    // Replaces the thread's global connection, so references taken from the old one are no longer
    // valid. The result may be null, which EstaAbierta accepts.
    CnnBDGlobal() = bf.AbreBaseDatos(bf.BaseDatosEmp(), QStringLiteral("NT"), QString(), QString(),
                                     QStringLiteral("SQLOLEDB"), bf.NomSrv());
    return EstaAbierta(CnnBDGlobal());
}

QString ClsVigilante::ObtenServidores() {
    // Called only for its check: it throws when the global connection is closed, and the reference
    // is not used.
    ConexionAbierta(CnnBDGlobal(), QStringLiteral("global"));
    QString servidores;
    // Each name is preceded by a tab, so two servers A and B give "\tA\tB", and none gives an
    // empty string.
    for (const QString& nombre : utilvex::bd::Servidores()) servidores += u'\t' + nombre;
    return servidores;
}

// ---------------------------------------------------------------- current period

ClsPeriodo ClsVigilante::CreaPerActual() {
    ClsPeriodo periodo;
    QDate inicio, fin;
    bool ajuste = false;
    // When no parameters are obtained, the period is returned as its constructor left it. For an
    // adjustment period only the year of the start date is used.
    if (utilvex::BiblioFunc().ObtParPerAct(inicio, fin, ajuste)) {
        if (ajuste)
            periodo.CreaPerAjt(inicio.year());
        else
            periodo.CreaConFIniyFFin(inicio, fin);
    }
    return periodo;
}

}  // namespace umbrava
