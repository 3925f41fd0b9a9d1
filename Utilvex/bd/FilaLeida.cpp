/*
 * Reads the cells of a fetched row as integer, day or text, converting by the type each value
 * actually holds. Other types give zero, an invalid date or a null string, not an error.
 */
#include "utilvex/bd/FilaLeida.h"

#include <QByteArray>

#include "ValoresInternos.h"

namespace utilvex::bd {

std::int64_t FilaLeida::Entero(int i) const {
    const Valor& v = valores_[i];
    switch (v.tipo) {
    case Tipo::Entero: return v.entero;
    case Tipo::Real: return static_cast<std::int64_t>(v.real);
    // The bytes are wrapped without copying; text that is not wholly an integer, such as "12.5",
    // gives 0.
    case Tipo::Texto: return QByteArray::fromRawData(v.bytes, static_cast<qsizetype>(v.largo)).trimmed().toLongLong();
    default: return 0;
    }
}

QDate FilaLeida::Dia(int i) const {
    const Valor& v = valores_[i];
    if (v.tipo != Tipo::Texto) return QDate();
    return TextoUtf8ADia(v.bytes, v.largo).value_or(QDate());
}

QString FilaLeida::Texto(int i) const {
    const Valor& v = valores_[i];
    switch (v.tipo) {
    case Tipo::Entero: return QString::number(v.entero);
    case Tipo::Real: return QString::number(v.real);
    case Tipo::Texto: return QString::fromUtf8(v.bytes, static_cast<qsizetype>(v.largo));
    default: return QString();
    }
}

}  // namespace utilvex::bd
