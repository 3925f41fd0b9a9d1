/*
 * Holds a connection's settings, state and error list, and passes the database work to a provider
 * object created at opening. Properties are set first; Abrir reads them, checks them and creates
 * the provider. Operations that reach the provider check that the connection is open before they
 * forward the call. Errors raised through Falla are entered in the list before they are thrown, so
 * a caller can catch them or read them afterwards.
 */
#include "utilvex/bd/Conexion.h"

#include <QDir>
#include <QFileInfo>

#include "Archivos.h"
#include "Proveedor.h"
#include "ValoresInternos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/FilaLeida.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

using namespace utilvex::errores;

// Closing resets only abierta and catalogo; the provider, the name and the read-only flag keep
// their last values, so readers must test abierta first.
struct Conexion::Datos {
    QString proveedor;
    QMap<QString, QVariant> propiedades;  // canonical name -> value
    std::unique_ptr<bd::Proveedor> prov;  // of the open connection (or of a creation)
    bool abierta = false;
    bool catalogo = false;
    bool soloLectura = false;
    QString nombre;
    NivelAislamiento nivel = NivelAislamiento::LecturaConfirmada;
    QList<ErrorProveedor> errores;
    // Its number is never used: only its lifetime counts, as Vida hands out weak pointers that
    // expire when the connection is destroyed, not when it is closed.
    std::shared_ptr<int> vida = std::make_shared<int>(0);
};

// Tests for the provider and not for the open flag, so it also answers while an opening is under
// way. Without a provider the connection was never opened, and VerificaAbierta throws before the
// dereference.
Proveedor& AccesoProveedor::De(Conexion& cnn) {
    if (!cnn.d_->prov) cnn.VerificaAbierta();
    return *cnn.d_->prov;
}

namespace {

const QString& NombreCatalogo() {
    static const QString n = QStringLiteral("master");
    return n;
}

// The accepted property names, in their canonical spelling.
const QStringList& NombresPropiedades() {
    static const QStringList n = {
        QStringLiteral("Data Source"), QStringLiteral("Initial Catalog"), QStringLiteral("Integrated Security"),
        QStringLiteral("User ID"),     QStringLiteral("Password"),        QStringLiteral("Mode")};
    return n;
}

// Gives the one spelling used as key in the property map: " data source" becomes "Data Source". An
// unknown name gives an empty string, which the callers test for.
QString NombreCanonico(const QString& nombre) {
    const QString t = nombre.trimmed();
    for (const QString& n : NombresPropiedades()) {
        if (n.compare(t, Qt::CaseInsensitive) == 0) return n;
    }
    return QString();
}

}  // namespace

Conexion::Conexion() : d_(std::make_unique<Datos>()) {}

// An exception leaving a destructor would end the program, so a failure while closing is dropped
// here.
Conexion::~Conexion() {
    try {
        Cerrar();
    } catch (...) {}
}

void Conexion::setProveedor(const QString& proveedor) { d_->proveedor = proveedor; }
QString Conexion::Proveedor() const { return d_->proveedor; }

void Conexion::setPropiedad(const QString& nombre, const QVariant& valor) {
    const QString n = NombreCanonico(nombre);
    if (n.isEmpty()) {
        Falla(kArgumentoInvalido, QStringLiteral("La conexión no tiene la propiedad \"%1\"").arg(nombre));
    }
    d_->propiedades.insert(n, valor);
}

// The password can be set but not read back: asking for it gives the same invalid value as an
// unknown name. TienePropiedad still tells that it was set.
QVariant Conexion::Propiedad(const QString& nombre) const {
    const QString n = NombreCanonico(nombre);
    if (n.isEmpty() || n == QLatin1String("Password")) return QVariant();
    return d_->propiedades.value(n);
}

bool Conexion::TienePropiedad(const QString& nombre) const {
    const QString n = NombreCanonico(nombre);
    return !n.isEmpty() && d_->propiedades.contains(n);
}

// The arguments stay as the connection's settings, so a later Abrir() without arguments uses them
// again.
void Conexion::Abrir(const QString& proveedor, const QString& servidor, const QString& baseDatos) {
    setProveedor(proveedor);
    setPropiedad(QStringLiteral("Data Source"), servidor);
    setPropiedad(QStringLiteral("Initial Catalog"), baseDatos);
    Abrir();
}

// An empty provider name is accepted, and otherwise only SQLOLEDB in any letter case. The checks
// on provider, state and name all come before a provider object is created.
void Conexion::Abrir() {
    const QString prov = d_->proveedor.trimmed();
    if (!prov.isEmpty() && prov.compare(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive) != 0) {
        Falla(kProveedorDesconocido,
              QStringLiteral("No se encontró el proveedor \"%1\". Es posible que no esté instalado correctamente.")
                  .arg(prov));
    }
    if (d_->abierta) Falla(kConexionAbierta, QStringLiteral("La conexión ya está abierta"));

    const QString servidor = d_->propiedades.value(QStringLiteral("Data Source")).toString().trimmed();
    const QString nombre = QuitaBlancos(d_->propiedades.value(QStringLiteral("Initial Catalog")).toString());
    const QVariant modo = d_->propiedades.value(QStringLiteral("Mode"));
    // "Read" in any letter case or "1" asks for read-only, and a numeric 1 passes too since the
    // value is compared as text. Without a Mode the result is false.
    const bool soloLectura =
        modo.isValid() && (modo.toString().trimmed().compare(QLatin1String("Read"), Qt::CaseInsensitive) == 0 ||
                           modo.toString().trimmed() == QLatin1String("1"));
    const QString enServidor = servidor.isEmpty() ? QString() : QStringLiteral(" del servidor \"%1\"").arg(servidor);

    // The catalog is known by its name alone, in any letter case: "MASTER" skips the name
    // validation and is stored as "master".
    const bool catalogo = nombre.compare(NombreCatalogo(), Qt::CaseInsensitive) == 0;
    if (!catalogo) {
        // ValidaNombreBD throws without entering the error in this connection's list. Raising it
        // again through Falla records it, under kFallaGeneral and with the first description at
        // its end.
        try {
            ValidaNombreBD(nombre);
        } catch (const ErrorLdv& e) {
            Falla(kFallaGeneral, QStringLiteral("No se puede abrir la base de datos \"%1\"%2: %3")
                                     .arg(nombre, enServidor, e.Descripcion()));
        }
    }
    // The state is set only after Abre returns: if it throws, the connection still reads as closed
    // and Abrir can be tried again with a new provider.
    d_->prov = CreaProveedor(*this, servidor);
    d_->prov->Abre(catalogo ? NombreCatalogo() : nombre, catalogo, soloLectura);
    d_->abierta = true;
    d_->catalogo = catalogo;
    d_->soloLectura = soloLectura;
    d_->nombre = catalogo ? NombreCatalogo() : nombre;
}

// Opens on a database still being created: the provider's AbreCreacion takes the place of Abre,
// and the connection is never the catalog. As in Abrir, the state changes only once the provider
// has succeeded.
void Conexion::AbreCreacion(const QString& nombre) {
    if (d_->abierta) Falla(kConexionAbierta, QStringLiteral("La conexión ya está abierta"));
    const QString servidor = d_->propiedades.value(QStringLiteral("Data Source")).toString().trimmed();
    d_->prov = CreaProveedor(*this, servidor);
    d_->prov->AbreCreacion(nombre);
    d_->abierta = true;
    d_->catalogo = false;
    d_->nombre = nombre;
}

// Closing twice, or closing what was never opened, does nothing; the destructor relies on this.
// The provider object itself stays until the next opening replaces it or the connection is
// destroyed.
void Conexion::Cerrar() {
    if (!d_->abierta) return;
    d_->prov->Cierra();
    d_->abierta = false;
    d_->catalogo = false;
}

EstadoConexion Conexion::Estado() const { return d_->abierta ? EstadoConexion::Abierta : EstadoConexion::Cerrada; }
bool Conexion::EstaAbierta() const { return d_->abierta; }
bool Conexion::EsCatalogo() const { return d_->abierta && d_->catalogo; }
bool Conexion::EsSoloLectura() const { return d_->abierta && d_->soloLectura; }
QString Conexion::BaseDatos() const { return d_->abierta ? d_->nombre : QString(); }
QString Conexion::RutaArchivo() const { return d_->abierta ? d_->prov->Ruta() : QString(); }
std::weak_ptr<void> Conexion::Vida() const { return d_->vida; }

// Besides reporting the error, this guards d_->prov, which is null until the first opening; call
// it before any use of the provider.
void Conexion::VerificaAbierta() {
    if (!d_->abierta) {
        Falla(kConexionCerrada, QStringLiteral("No se permite la operación si la conexión está cerrada"));
    }
}

// ---- Transactions

void Conexion::IniciaTrans() {
    // Transactions do not nest: a second start on the same connection is an error, not a deeper
    // level.
    VerificaAbierta();
    if (d_->prov->EnTransaccion()) {
        Falla(kTransaccion, QStringLiteral("Ya hay una transacción iniciada en la conexión"));
    }
    d_->prov->Inicia();
}

// A transaction already begun is still thrown as an error; the returned value is only the
// provider's answer to the attempt.
bool Conexion::IntentaTrans() {
    VerificaAbierta();
    if (d_->prov->EnTransaccion()) {
        Falla(kTransaccion, QStringLiteral("Ya hay una transacción iniciada en la conexión"));
    }
    return d_->prov->IntentaInicia();
}

// Whether a transaction is in progress is not tested here or in DeshaceTrans; the provider decides
// what happens without one.
void Conexion::ConfirmaTrans() {
    VerificaAbierta();
    d_->prov->Confirma();
}

void Conexion::DeshaceTrans() {
    VerificaAbierta();
    d_->prov->Deshace();
}

// The open test comes first because the provider may be null; a closed connection answers false.
bool Conexion::EnTransaccion() const { return d_->abierta && d_->prov->EnTransaccion(); }

void Conexion::setNivelAislamiento(NivelAislamiento nivel) { d_->nivel = nivel; }
NivelAislamiento Conexion::NivelDeAislamiento() const { return d_->nivel; }

// ---- Errors

const QList<ErrorProveedor>& Conexion::Errores() const { return d_->errores; }
void Conexion::LimpiaErrores() { d_->errores.clear(); }

// Entries pile up in order until LimpiaErrores; a later success does not remove them.
void Conexion::RegistraError(long numero, const QString& descripcion, const QString& detalle) {
    d_->errores.append(ErrorProveedor{numero, descripcion, detalle});
}

// The exception carries the number and the description; the detail is kept only in the list.
void Conexion::Falla(long numero, const QString& descripcion, const QString& detalle) {
    RegistraError(numero, descripcion, detalle);
    throw ErrorLdv(numero, descripcion);
}

// ---- Statements

long long Conexion::Ejecuta(const QString& sql, const QVariantList& parametros) {
    VerificaAbierta();
    // The span views the caller's list without copying the values, so it holds only for the length
    // of this call.
    return d_->prov->Ejecuta(sql, std::span<const QVariant>(parametros.constData(), parametros.size()));
}

long long Conexion::Ejecuta(const QString& sql, std::initializer_list<QVariant> parametros) {
    VerificaAbierta();
    return d_->prov->Ejecuta(sql, std::span<const QVariant>(parametros.begin(), parametros.size()));
}

std::optional<std::int64_t> Conexion::LeeEntero(const QString& sql, std::initializer_list<QVariant> parametros) {
    VerificaAbierta();
    return d_->prov->LeeEntero(sql, std::span<const QVariant>(parametros.begin(), parametros.size()));
}

void Conexion::LeeFilas(const QString& sql, std::initializer_list<QVariant> parametros,
                        std::initializer_list<const char*> columnas,
                        const std::function<void(const FilaLeida&)>& fila) {
    VerificaAbierta();
    // Exactly kMaxColumnas columns are accepted; one more is refused before the statement reaches
    // the provider.
    if (columnas.size() > static_cast<std::size_t>(FilaLeida::kMaxColumnas)) {
        Falla(kArgumentoInvalido,
              QStringLiteral("Una lectura de filas nombra a lo más %1 columnas").arg(FilaLeida::kMaxColumnas));
    }
    d_->prov->LeeFilas(*this, sql, std::span<const QVariant>(parametros.begin(), parametros.size()),
                       std::span<const char* const>(columnas.begin(), columnas.size()), fila);
}

std::unique_ptr<Recordset> Conexion::Consulta(const QString& sql, const QVariantList& parametros) {
    // The open state is not tested here. The catalog methods below test it themselves, since they
    // ask the provider for their query text before coming here.
    return std::make_unique<Recordset>(*this, sql, parametros);
}

// ---- Catalog

QStringList Conexion::TablasDeUsuario() {
    VerificaAbierta();
    auto rs = Consulta(d_->prov->SqlTablas());
    QStringList nombres;
    // Rows are read by number, so the recordset's current row plays no part. The table's name must
    // be the first column of the provider's query.
    for (int i = 0; i < rs->RecordCount(); ++i) nombres << rs->ValorCrudo(i, 0).toString();
    return nombres;
}

std::unique_ptr<Recordset> Conexion::ConsultaTablasDeUsuario() {
    VerificaAbierta();
    return Consulta(d_->prov->SqlTablas());
}

bool Conexion::ExisteTabla(const QString& nombre) {
    VerificaAbierta();
    // The name travels as a parameter, so a quote inside it cannot alter the statement. How it is
    // matched depends on the provider's query.
    auto rs = Consulta(d_->prov->SqlExisteTabla(), {nombre});
    return rs->RecordCount() > 0;
}

bool Conexion::ExisteIndice(const QString& nombre) {
    VerificaAbierta();
    auto rs = Consulta(d_->prov->SqlExisteIndice(), {nombre});
    return rs->RecordCount() > 0;
}

bool Conexion::ExisteBaseDatos(const QString& nombre) {
    VerificaAbierta();
    try {
        // The bd:: prefix is needed: without it the name would find this method instead of the
        // free function.
        return bd::ExisteBaseDatos(d_->propiedades.value(QStringLiteral("Data Source")).toString(), nombre);
    } catch (const ErrorLdv& e) {
        // The free function knows nothing of this connection's list, so its error is raised again
        // with the same number and description to be recorded. RutaBaseDatos and Servidores do the
        // same.
        Falla(e.Numero(), e.Descripcion());
    }
}

QString Conexion::RutaBaseDatos(const QString& nombre) {
    VerificaAbierta();
    try {
        return bd::RutaBaseDatos(d_->propiedades.value(QStringLiteral("Data Source")).toString(), nombre);
    } catch (const ErrorLdv& e) {
        Falla(e.Numero(), e.Descripcion());
    }
}

QStringList Conexion::Servidores() {
    VerificaAbierta();
    try {
        // Needs an open connection, yet the list does not depend on its Data Source, which is not
        // passed on.
        return bd::Servidores();
    } catch (const ErrorLdv& e) {
        Falla(e.Numero(), e.Descripcion());
    }
}

}  // namespace utilvex::bd
