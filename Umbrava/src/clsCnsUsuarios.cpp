#include "umbrava/clsCnsUsuarios.h"

#include <QFile>
#include <QStringList>

#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Derechos.h"
#include "umbrava/EscrituraLista.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava {

using utilvex::ErrorLdv;
using utilvex::bd::Conexion;
using utilvex::bd::Recordset;

namespace {

const QString kTextoSinLista = QStringLiteral("La lista de usuarios no está abierta");
const QString kTextoClaveExiste = QStringLiteral("Existe un usuario con esta clave");
const QString kTextoUltimoUsuario =
    QStringLiteral("No se puede eliminar al único usuario de la empresa: sin él nadie podría volver a entrar a ella");
const QString kTextoUsuarioNoExiste = QStringLiteral("El usuario ya no existe en la empresa, no puede ser modificado");
const QString kTextoSinAdministrador =
    QStringLiteral("La empresa debe conservar al menos un usuario que pueda administrar a los usuarios");
const QString kTextoFotoIlegible = QStringLiteral("No se pudo leer el archivo de la fotografía: %1");
const QString kTextoFotoGrande = QStringLiteral("El archivo de la fotografía excede el máximo de 32,767 bytes: %1");

// The profile opens the users' list (its menu item, under its menu) and adds or changes users.
bool PuedeAdministrarUsuarios(const QString& Perfil) {
    const auto tiene = [&](const char* id) { return !PerfilNiega(Perfil, QString::fromLatin1(id)); };
    return tiene("010000") && tiene("010200") && (tiene("10100020100") || tiene("10100020200"));
}

// Inside the write: some user left in the table can still administer the users.
void ExigeAdministrador(Conexion& cnn, const QString& tabla) {
    const auto rs = cnn.Consulta(QStringLiteral("SELECT Perfil FROM %1").arg(tabla));
    for (; !rs->EOF_(); rs->MoveNext())
        if (PuedeAdministrarUsuarios(rs->Valor(QStringLiteral("Perfil")).toString())) return;
    throw RechazoEscritura{clsCnsUsuarios::kErrSinAdministrador, kTextoSinAdministrador};
}

}  // namespace

// The slow key checks run before the write lock; a failure here is left to the
// pass inside the transaction, which meets it again and reports it.
void clsCnsUsuarios::VerificaAntes(const QString& clave, VerificacionesClave& hechas) {
    try {
        BuscaUsuarioPorClave(*cnn_, empresa_->Clave(), clave, &hechas);
    } catch (const ErrorLdv&) {
        cnn_->LimpiaErrores();
    }
}

clsCnsUsuarios::clsCnsUsuarios(clsCnsUsuariosEventos* eventos) : ConsultaLista(eventos) { AseguraInicioModAcceso(); }

clsCnsUsuarios::~clsCnsUsuarios() = default;

QString clsCnsUsuarios::Tabla() const {
    return utilvex::BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, empresa_->Clave());
}

bool clsCnsUsuarios::Inicializa(ClsEmpresa* Empresa) {
    PasosInicializa pasos;
    pasos.sinEmpresa = {kErrEmpresa, kTextoEmpresaConsulta};
    pasos.abre = {[this] { return ConectaEmpresa(); }, [this] { return AbreConsulta(); }};
    pasos.controles = [this] { Ev().InitCtls(*lista_); };
    pasos.faltaRejilla = [this] { return grid_ == nullptr; };
    pasos.sinRejilla = {kErrRejilla, kTextoRejillaConsulta};
    return Inicia(pasos, Empresa);
}

bool clsCnsUsuarios::AbreConsulta() {
    return AbreLista(
        lista_, QStringLiteral("SELECT ClvAcceso, Nombre, Perfil, Fotografia FROM %1 ORDER BY ClvAcceso").arg(Tabla()));
}

ClsUsuario clsCnsUsuarios::ObtUsuAct() {
    // The record takes the company's number: without the company the list counts as not open.
    return LeeFilaActual(empresa_ ? lista_.get() : nullptr, kTextoSinLista, [this](Recordset& fila) {
        ClsUsuario usu;
        usu.CreaUsuVirtual(fila.Valor(QStringLiteral("ClvAcceso")).toString(),
                           fila.Valor(QStringLiteral("Nombre")).toString(),
                           fila.Valor(QStringLiteral("Perfil")).toString(), empresa_->Clave());
        return usu;
    });
}

void clsCnsUsuarios::Despliega() { DespliegaLista(grid_, lista_.get()); }

void clsCnsUsuarios::Refresca() { RefrescaLista(lista_.get(), grid_, kTextoSinLista); }

// The writes need the company (its users table); without one they are refused.
bool clsCnsUsuarios::TieneEmpresa() {
    if (empresa_) return true;
    Ev().Error(kErrEmpresa, kTextoEmpresaConsulta);
    return false;
}

// The bytes of the picture file into `foto`; no file name, or an empty file,
// leaves `foto` empty (no picture). A file that cannot be read or is too long is
// refused with an Error: false.
bool clsCnsUsuarios::LeeFoto(const QString& archivo, QVariant& foto) {
    foto = QVariant();
    if (archivo.isEmpty()) return true;
    utilvex::EventosConsulta& ev = Ev();
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        ev.Error(kErrFotoIlegible, kTextoFotoIlegible.arg(archivo));
        return false;
    }
    // One byte past the limit tells a file that is too long, whatever its kind.
    const QByteArray bytes = f.read(kMaxBytesFoto + 1);
    if (f.error() != QFileDevice::NoError) {
        ev.Error(kErrFotoIlegible, kTextoFotoIlegible.arg(archivo));
        return false;
    }
    if (bytes.size() > kMaxBytesFoto) {
        ev.Error(kErrFotoGrande, kTextoFotoGrande.arg(archivo));
        return false;
    }
    if (!bytes.isEmpty()) foto = bytes;
    return true;
}

bool clsCnsUsuarios::Agregar(ClsUsuario& QueUsu) {
    if (!TieneEmpresa()) return false;
    utilvex::EventosConsulta& ev = Ev();
    const std::optional<QString> clave = NormalizaClave(QueUsu.ClaveNueva());
    if (!clave) {
        ev.Error(kErrLongitudClave, kTextoLongitudClave);
        return false;
    }
    QVariant foto;
    if (!LeeFoto(QueUsu.NomArchFoto(), foto)) return false;
    QString hash;
    try {
        hash = HashDeClave(*clave);
    } catch (const ErrorLdv& e) {
        ev.Error(e.Numero(), e.Descripcion());
        return false;
    }
    VerificacionesClave hechas;
    VerificaAntes(*clave, hechas);
    const bool hecho = EscribeEnTransaccion(eventos_, *cnn_, [&] {
        // Under the write lock: a user added or changed from another connection
        // meanwhile is verified now; the others were verified before.
        if (BuscaUsuarioPorClave(*cnn_, empresa_->Clave(), *clave, &hechas))
            throw RechazoEscritura{kErrClaveExiste, kTextoClaveExiste};
        cnn_->Ejecuta(
            QStringLiteral("INSERT INTO %1 (ClvAcceso, Nombre, Perfil, Fotografia) VALUES (?, ?, ?, ?)").arg(Tabla()),
            {hash, QueUsu.Nombre(), QueUsu.Perfil(), foto});
    });
    if (hecho) {
        QueUsu.setClave(hash);
        QueUsu.setClaveNueva(QString());
    }
    return hecho;
}

bool clsCnsUsuarios::Modificar(ClsUsuario& QueUsu, const QString& ClvUsu) {
    if (!TieneEmpresa()) return false;
    utilvex::EventosConsulta& ev = Ev();
    // Stored keys are hashes, which hold no blanks: a key read padded still names its row.
    const QString actual = ClvUsu.trimmed();
    std::optional<QString> clave;
    QString hash;
    if (!QueUsu.ClaveNueva().isEmpty()) {
        clave = NormalizaClave(QueUsu.ClaveNueva());
        if (!clave) {
            ev.Error(kErrLongitudClave, kTextoLongitudClave);
            return false;
        }
        try {
            hash = HashDeClave(*clave);
        } catch (const ErrorLdv& e) {
            ev.Error(e.Numero(), e.Descripcion());
            return false;
        }
    }
    QVariant foto;
    if (!LeeFoto(QueUsu.NomArchFoto(), foto)) return false;

    QStringList asignaciones = {QStringLiteral("Nombre = ?"), QStringLiteral("Perfil = ?")};
    QVariantList valores = {QueUsu.Nombre(), QueUsu.Perfil()};
    if (clave) {
        asignaciones << QStringLiteral("ClvAcceso = ?");
        valores << hash;
    }
    if (foto.isValid()) {
        asignaciones << QStringLiteral("Fotografia = ?");
        valores << foto;
    }
    valores << actual;
    VerificacionesClave hechas;
    if (clave) VerificaAntes(*clave, hechas);
    const bool hecho = EscribeEnTransaccion(eventos_, *cnn_, [&] {
        if (clave) {
            const std::optional<QString> duenio = BuscaUsuarioPorClave(*cnn_, empresa_->Clave(), *clave, &hechas);
            if (duenio && *duenio != actual) throw RechazoEscritura{kErrClaveExiste, kTextoClaveExiste};
        }
        const long long cambiadas = cnn_->Ejecuta(QStringLiteral("UPDATE %1 SET %2 WHERE ClvAcceso = ?")
                                                      .arg(Tabla(), asignaciones.join(QStringLiteral(", "))),
                                                  valores);
        // Deleted from another workstation meanwhile: nothing was saved.
        if (cambiadas == 0) throw RechazoEscritura{kErrUsuarioNoExiste, kTextoUsuarioNoExiste};
        ExigeAdministrador(*cnn_, Tabla());
    });
    if (hecho && clave) {
        QueUsu.setClave(hash);
        QueUsu.setClaveNueva(QString());
    }
    return hecho;
}

bool clsCnsUsuarios::Eliminar(const QString& ClvUsu) {
    if (!TieneEmpresa()) return false;
    const QString actual = ClvUsu.trimmed();
    return EscribeEnTransaccion(eventos_, *cnn_, [&] {
        const long long borradas =
            cnn_->Ejecuta(QStringLiteral("DELETE FROM %1 WHERE ClvAcceso = ?").arg(Tabla()), {actual});
        // A company with no user row can never be opened again: no key would match.
        if (borradas > 0 && cnn_->Consulta(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(Tabla()))->EOF_())
            throw RechazoEscritura{kErrUltimoUsuario, kTextoUltimoUsuario};
        if (borradas > 0) ExigeAdministrador(*cnn_, Tabla());
    });
}

}  // namespace umbrava
