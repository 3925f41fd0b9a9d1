/*
 * Converts variant values to the text used in the filter file and in clauses, and back to 16-bit
 * integers. TextoDeValor and EnteroDeValor fit together: a boolean saved as "True" or "False" is
 * read again as -1 or 0. SinControles prepares typed texts for saving.
 */
#include "cribalo/Valores.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

#include "base/ErrorLdv.h"
#include "base/Regional.h"
#include "cribalo/NumerosError.h"

namespace cribalo {
namespace {

[[noreturn]] void NoEsNumero(const QVariant& valor) {
    throw base::ErrorLdv(
        errores::kTipoNoCoincide,
        QStringLiteral("No coinciden los tipos: el valor \"%1\" no es lógico ni numérico").arg(TextoDeValor(valor)));
}

// Rounds first and checks the range afterwards. In the default rounding mode halves go to the even
// number: 2.5 gives 2 and 3.5 gives 4, while 32767.5 becomes 32768 and overflows. Infinities and
// NaN are refused too; valor serves the message.
std::int16_t Entero16(double d, const QVariant& valor) {
    const double r = std::nearbyint(d);
    if (!std::isfinite(r) || r < -32768 || r > 32767)
        throw base::ErrorLdv(
            errores::kDesbordamiento,
            QStringLiteral("Desbordamiento: el valor %1 no cabe en un entero de 16 bits").arg(TextoDeValor(valor)));
    return static_cast<std::int16_t>(r);
}

}  // namespace

QString TextoDeValor(const QVariant& valor) {
    // No value and a null value both give an empty text, before the type is looked at.
    if (!valor.isValid() || valor.isNull()) return QString();
    switch (valor.typeId()) {
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char: return QString::number(valor.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar: return QString::number(valor.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Fixed notation with the fewest digits that read back as the same number.
        return QString::number(valor.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QDate: return base::regional::FechaCorta(valor.toDate());
    case QMetaType::QDateTime: return base::regional::FechaHora(valor.toDateTime());
    case QMetaType::QTime: return base::regional::HoraLarga(valor.toTime());
    default: return valor.toString();
    }
}

std::int16_t EnteroDeValor(const QVariant& valor) {
    switch (valor.typeId()) {
    // True is -1, not 1, in the boolean branch and in the text branch alike.
    case QMetaType::Bool: return valor.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float: return Entero16(valor.toDouble(), valor);
    case QMetaType::QString: {
        const QString t = valor.toString().trimmed();
        // The two texts a boolean is written as, so a reloaded boolean filter works.
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return -1;
        if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return 0;
        static const QRegularExpression numero(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
        if (!numero.match(t).hasMatch()) NoEsNumero(valor);
        return Entero16(t.toDouble(), valor);
    }
    default: NoEsNumero(valor);
    }
}

// Each control character becomes one blank, so the length stays the same and a legend with a line
// break ends up on a single line.
QString SinControles(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c.category() == QChar::Other_Control) c = u' ';
    return r;
}

}  // namespace cribalo
