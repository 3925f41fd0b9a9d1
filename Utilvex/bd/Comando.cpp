/*
 * Keeps a statement text with its parameter values and hands both to the connection at each run.
 * Running does not clear the values, so a second run repeats them until they are replaced or
 * cleared. The connection is held by reference and must outlive the command.
 */
#include "utilvex/bd/Comando.h"

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex::bd {

Comando::Comando(Conexion& cnn, QString sql) : cnn_(cnn), sql_(std::move(sql)) {}

void Comando::AgregaParametro(const QVariant& valor) { parametros_.append(valor); }
void Comando::setParametros(const QVariantList& valores) { parametros_ = valores; }
void Comando::LimpiaParametros() { parametros_.clear(); }

long long Comando::Ejecuta() { return cnn_.Ejecuta(sql_, parametros_); }

std::unique_ptr<Recordset> Comando::AbreRecordset() { return cnn_.Consulta(sql_, parametros_); }

// Doubles each single quote and wraps the result in quotes: D'Or becomes 'D''Or', and an empty
// text becomes ''. Tabs and line breaks count as control characters and throw before anything is
// built.
QString CitaLiteral(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) {
            throw ErrorLdv(errores::kValorInvalido,
                           QStringLiteral("Un valor por omisión no puede contener caracteres de control"));
        }
    }
    QString t = texto;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

}  // namespace utilvex::bd
