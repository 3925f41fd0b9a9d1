#include "umbrava/ClavesAcceso.h"

#include <sodium.h>

#include <QByteArray>

#include "base/Perfil.h"
#include "umbrava/Esquema.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava {

const QString kTextoLongitudClave = QStringLiteral("La clave de acceso debe tener de uno a seis caracteres");

namespace {

// Limits of argon2id that keep one check near 10 ms on a desktop machine.
constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = 8u * 1024u * 1024u;

const QString kSeccionInstalacion = QStringLiteral("INSTALACION");
const QString kClaveAdmin = QStringLiteral("ClaveAdmin");

void IniciaSodium() {
    static const bool iniciado = sodium_init() >= 0;
    if (!iniciado)
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("No fue posible iniciar la biblioteca criptográfica"));
}

QString RutaIni() { return utilvex::BiblioFunc().RutaArchIni(); }

}  // namespace

std::optional<QString> NormalizaClave(const QString& tecleada) {
    const QString clave = tecleada.trimmed().toUpper();
    const auto caracteres = clave.toUcs4().size();
    if (caracteres < 1 || caracteres > kMaxCaracteresClave) return std::nullopt;
    return clave;
}

QString HashDeClave(const QString& tecleada) {
    const auto clave = NormalizaClave(tecleada);
    if (!clave) throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido, kTextoLongitudClave);
    IniciaSodium();
    const QByteArray bytes = clave->toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()), kOpsLimit,
                              kMemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("No fue posible cifrar la clave de acceso"));
    return QString::fromLatin1(hash);
}

bool VerificaClave(const QString& tecleada, const QString& hash) {
    const auto clave = NormalizaClave(tecleada);
    if (!clave) return false;
    const QByteArray guardado = hash.toLatin1();
    // A stored text that cannot be such a hash (too long, not ASCII) never matches.
    if (guardado.isEmpty() || guardado.size() >= static_cast<int>(crypto_pwhash_STRBYTES) ||
        QString::fromLatin1(guardado) != hash)
        return false;
    IniciaSodium();
    const QByteArray bytes = clave->toUtf8();
    return crypto_pwhash_str_verify(guardado.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

std::optional<QString> BuscaUsuarioPorClave(utilvex::bd::Conexion& cnn, std::int16_t empresa, const QString& tecleada,
                                            VerificacionesClave* hechas) {
    if (!NormalizaClave(tecleada)) return std::nullopt;
    const QString tabla = utilvex::BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, empresa);
    auto rs = cnn.Consulta(QStringLiteral("SELECT ClvAcceso FROM ") + esquema::CitaIdentificador(tabla) +
                           QStringLiteral(" ORDER BY ClvAcceso"));
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        const QString guardada = rs->Valor(QStringLiteral("ClvAcceso")).toString();
        bool coincide;
        if (hechas && hechas->contains(guardada)) {
            coincide = hechas->value(guardada);
        } else {
            coincide = VerificaClave(tecleada, guardada);
            if (hechas) hechas->insert(guardada, coincide);
        }
        if (coincide) return guardada;
    }
    return std::nullopt;
}

std::optional<QString> LeeHashClaveAdmin() {
    const auto valor = base::LeeValor(RutaIni(), kSeccionInstalacion, kClaveAdmin);
    if (!valor || valor->isEmpty()) return std::nullopt;
    return valor;
}

bool ExisteClaveAdmin() { return LeeHashClaveAdmin().has_value(); }

bool FijaClaveAdmin(const QString& tecleada) {
    const QString hash = HashDeClave(tecleada);
    return base::EscribeValor(RutaIni(), kSeccionInstalacion, kClaveAdmin, hash);
}

bool EsClaveAdmin(const QString& tecleada) {
    const auto hash = LeeHashClaveAdmin();
    return hash && VerificaClave(tecleada, *hash);
}

}  // namespace umbrava
