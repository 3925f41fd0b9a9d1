#pragma once
// Access keys: a user's key (identifier and password at once) is never stored,
// shown or logged in the clear. Every typed key goes through NormalizaClave;
// users tables and the settings file hold only salted hashes (argon2id).
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace utilvex::bd {
class Conexion;
}

namespace umbrava {

// Text of the refusal of a key that is empty or longer than six characters.
extern const QString kTextoLongitudClave;  // "La clave de acceso debe tener de uno a seis caracteres"
// Maximum length of a key, in characters.
constexpr int kMaxCaracteresClave = 6;

// The typed key trimmed and upper-cased; std::nullopt when it is then empty or
// longer than six characters.
std::optional<QString> NormalizaClave(const QString& tecleada);

// Salted hash of a key (normalised first) as libsodium's self-describing text
// (at most 127 characters). Throws utilvex::ErrorLdv with kTextoLongitudClave when
// the key is not valid, or when hashing fails.
QString HashDeClave(const QString& tecleada);

// True when the key (normalised first) matches the stored hash. A key that is not
// valid, or a stored text that is not such a hash, gives false.
bool VerificaClave(const QString& tecleada, const QString& hash);

// What verifying one typed key against stored hashes answered, by hash text. A
// hash text always gives the same answer, so a second pass verifies only the
// rows that are new or changed since the first.
using VerificacionesClave = QHash<QString, bool>;

// Verifies the typed key against every row of the company's users table over
// `cnn` (in key order); returns the stored hash (the row's ClvAcceso) of the user
// it matches, std::nullopt when none does or the key is not valid. With
// `hechas`, hashes already in it are not verified again and new answers are
// added: a writer verifies before its transaction and, under the write lock,
// verifies only what changed meanwhile (one check costs about 10 ms). Database
// errors reach the caller.
std::optional<QString> BuscaUsuarioPorClave(utilvex::bd::Conexion& cnn, std::int16_t empresa, const QString& tecleada,
                                            VerificacionesClave* hechas = nullptr);

// The administrator key of the installation: [INSTALACION] ClaveAdmin of the
// settings file, holding the hash only, read whole.
// The stored hash, or std::nullopt when the setting is missing or empty.
std::optional<QString> LeeHashClaveAdmin();
// True when the setting exists.
bool ExisteClaveAdmin();
// Hashes the key and writes the setting through the atomic settings write.
// Throws utilvex::ErrorLdv with kTextoLongitudClave for a key that is not valid;
// false when the file could not be written.
bool FijaClaveAdmin(const QString& tecleada);
// True when the typed key is the administrator key (false when none is set).
bool EsClaveAdmin(const QString& tecleada);

}  // namespace umbrava
