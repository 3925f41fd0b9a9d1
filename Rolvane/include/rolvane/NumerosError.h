#pragma once
// The error numbers of the catalogs and their texts, raised through their Error
// events; the three catalogs share them, and 3005 has one text per catalog.
// Database failures carry the provider's own number and text instead.
#include <QString>

namespace rolvane::errores {

constexpr long kConexion = 3000;  // cannot arise: a catalog always has its connection
constexpr long kLista = 3001;     // cannot arise: a list exists only once it is open
constexpr long kEmpresa = 3002;
constexpr long kPeriodo = 3003;  // the types catalog only
constexpr long kRejilla = 3004;
constexpr long kSinDescripcion = 3005;  // departments and currencies
constexpr long kSinClave = 3006;        // the types catalog only
constexpr long kTipoNoExiste = 3007;    // the types catalog only: a change to a type deleted meanwhile

inline const QString kTextoConexion = QStringLiteral("El objeto conexión de la consulta es inválido");
inline const QString kTextoLista = QStringLiteral("El objeto resordset de la consulta es invalido");
inline const QString kTextoEmpresa = QStringLiteral("El objeto empresa actual utilizado por la consulta es invalido");
inline const QString kTextoPeriodo = QStringLiteral("El objeto periodo actual utilizado por la consulta es invalido");
inline const QString kTextoRejilla = QStringLiteral("El usuario no enlazo su grid al recordset de la consulta");
inline const QString kTextoSinDescMoneda = QStringLiteral("Error, proporcione una descripción para la moneda");
inline const QString kTextoSinDescDepto = QStringLiteral("Error, proporcione una descripción del departamento");
inline const QString kTextoSinClave = QStringLiteral("Error, proporcione una clave");
inline const QString kTextoTipoNoExiste = QStringLiteral("El tipo de póliza ya no existe, no puede ser modificado");

// A key or description of blanks only is empty: the database compares trailing blanks as absent.
inline bool EnBlanco(const QString& texto) {
    for (const QChar c : texto)
        if (c != u' ') return false;
    return true;
}

}  // namespace rolvane::errores
