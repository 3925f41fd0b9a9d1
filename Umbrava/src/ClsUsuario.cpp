/*
 * Represents one user of a company, read from that company's user table or filled in by hand as a
 * virtual user, and answers which options the profile denies. Crea turns a typed key into the
 * stored hash and then reads the row by that hash, so after a successful read the key held here is
 * the hash, not the typed text. Queries go through the thread's company connection, which must
 * already be open. Crea shows its database errors and leaves the outcome in the object's state,
 * while Existe lets them reach the caller.
 */
#include "umbrava/ClsUsuario.h"

#include "umbrava/ClavesAcceso.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Derechos.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Mensajes.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava {

using utilvex::ErrorLdv;
using utilvex::bd::Recordset;

struct ClsUsuario::Datos {
    QString clave;
    QString claveNueva;
    QString nombre;
    QString perfil;
    QString nomArchFoto;
    EnumEdoObjetos estado = INICIALIZADA;
    std::int16_t empresa = 0;
    EnumModalCreaObjetos modalidad = Real;
    std::unique_ptr<Recordset> rs;
    // A new record may read its row once; after Crea, CreaUsuVirtual or an assigned
    // recordset it is no longer fresh.
    bool fresco = true;
};

ClsUsuario::ClsUsuario() : d_(std::make_unique<Datos>()) { AseguraInicioModAcceso(); }
// Defaulted here, where Datos is complete, because unique_ptr needs the full type to delete it. A
// moved-from user holds a null d_ and may only be destroyed or assigned to.
ClsUsuario::~ClsUsuario() = default;
ClsUsuario::ClsUsuario(ClsUsuario&&) noexcept = default;
ClsUsuario& ClsUsuario::operator=(ClsUsuario&&) noexcept = default;

// The profile lists what is denied, separated by semicolons. With "12;40", option 40 is refused
// while 4 and 41 are allowed, since whole pieces are compared.
bool ClsUsuario::TengoDerecho(const QString& IdOpc) const { return !PerfilNiega(d_->perfil, IdOpc); }

void ClsUsuario::CreaUsuVirtual(const QString& ClvUsu, const QString& NomUsu, const QString& Perfil,
                                std::int16_t QueEmp) {
    d_->clave = ClvUsu;
    d_->nombre = NomUsu;
    d_->perfil = Perfil;
    d_->empresa = QueEmp;
    d_->rs.reset();
    // From here on Crea refuses this object; reading a stored user takes a new one.
    d_->fresco = false;
    d_->modalidad = VIRTUAL;
    d_->estado = CREADA;
}

namespace {

utilvex::bd::Conexion& ConexionEmpresa() {
    std::unique_ptr<utilvex::bd::Conexion>& cnn = CnnBDEmp();
    if (!EstaAbierta(cnn))
        throw ErrorLdv(utilvex::errores::kConexionCerrada,
                       QStringLiteral("No hay conexión abierta a la base de datos de la empresa"));
    return *cnn;
}

QString TablaUsuarios(std::int16_t empresa) {
    return utilvex::BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, empresa, QString());
}

}  // namespace

bool ClsUsuario::Existe() {
    utilvex::bd::Conexion& cnn = ConexionEmpresa();
    // A typed new key takes precedence over the stored one, and goes through the hash lookup
    // because the table holds no plain keys.
    if (!d_->claveNueva.isEmpty()) return BuscaUsuarioPorClave(cnn, d_->empresa, d_->claveNueva).has_value();

    // No typed key: the record stands for a stored user, whose identity is the stored hash.
    const QString clave = d_->clave.trimmed();
    if (clave.isEmpty()) return false;
    std::unique_ptr<Recordset> rs = cnn.Consulta(
        QStringLiteral("SELECT ClvAcceso FROM %1 WHERE ClvAcceso = ?").arg(TablaUsuarios(d_->empresa)), {clave});
    if (rs->EOF_()) return false;
    // Compared again as exact trimmed text, so a looser match by the database is not enough.
    return rs->Valor(QStringLiteral("ClvAcceso")).toString().trimmed() == clave;
}

void ClsUsuario::Crea(const QString& ClvUsu, std::int16_t QueEmp) {
    d_->empresa = QueEmp;
    d_->modalidad = Real;

    if (!d_->fresco) {
        const ErrorLdv e(utilvex::errores::kRegistroUsado,
                         QStringLiteral("El registro del usuario ya fue creado o no tiene recordset"));
        utilvex::MuestraMensaje(QString::number(e.Numero()) + u':' + e.Descripcion());
        // Only the state changes here: key, name and profile keep what the earlier use left in
        // them.
        d_->estado = NOCREADA;
        return;
    }
    // An empty or over-long key is nobody's key: nothing is read.
    if (!NormalizaClave(ClvUsu)) {
        d_->estado = NOCREADA;
        return;
    }

    // Cleared before the read, so even a failed read uses the object up. A key refused above
    // leaves it fresh for another try.
    d_->fresco = false;
    try {
        utilvex::bd::Conexion& cnn = ConexionEmpresa();
        const std::optional<QString> hash = BuscaUsuarioPorClave(cnn, QueEmp, ClvUsu);
        if (!hash) {
            d_->estado = NOCREADA;
            return;
        }
        // The recordset stays open after the fields are copied; the photograph is reached only
        // through it.
        d_->rs = cnn.Consulta(QStringLiteral("SELECT ClvAcceso, Nombre, Perfil, Fotografia FROM %1 WHERE ClvAcceso = ?")
                                  .arg(TablaUsuarios(QueEmp)),
                              {*hash});
        if (d_->rs->EOF_()) {  // the user was removed in between
            d_->estado = NOCREADA;
            return;
        }
        d_->clave = d_->rs->Valor(QStringLiteral("ClvAcceso")).toString().trimmed();
        d_->nombre = d_->rs->Valor(QStringLiteral("Nombre")).toString();
        d_->perfil = d_->rs->Valor(QStringLiteral("Perfil")).toString();
        d_->estado = CREADA;
    } catch (const ErrorLdv& e) {
        utilvex::MuestraMensaje(QString::number(e.Numero()) + u':' + e.Descripcion());
        d_->estado = NOCREADA;
    }
}

EnumEdoObjetos ClsUsuario::Estado() const { return d_->estado; }

QString ClsUsuario::Perfil() const { return d_->perfil; }
void ClsUsuario::setPerfil(const QString& v) { d_->perfil = v; }
QString ClsUsuario::Nombre() const { return d_->nombre; }
void ClsUsuario::setNombre(const QString& v) { d_->nombre = v; }
QString ClsUsuario::Clave() const { return d_->clave; }
void ClsUsuario::setClave(const QString& v) { d_->clave = v; }
QString ClsUsuario::ClaveNueva() const { return d_->claveNueva; }
void ClsUsuario::setClaveNueva(const QString& v) { d_->claveNueva = v; }
// The pointer is borrowed and dies when the recordset is replaced or reset.
Recordset* ClsUsuario::RsUsuarios() const { return d_->rs.get(); }
// Takes ownership but copies no field from the row, and even a null recordset ends the fresh
// state.
void ClsUsuario::setRsUsuarios(std::unique_ptr<Recordset> rs) {
    d_->rs = std::move(rs);
    d_->fresco = false;
}
QString ClsUsuario::NomArchFoto() const { return d_->nomArchFoto; }
void ClsUsuario::setNomArchFoto(const QString& v) { d_->nomArchFoto = v; }

}  // namespace umbrava
