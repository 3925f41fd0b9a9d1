#pragma once
// The conversions of a field's value: to the text that a criterion and the filter
// file hold, and to the 16-bit integer of a boolean field. Both follow base's
// fixed regional settings, never the machine's locale, so a saved filter reads
// back alike on every workstation.
#include <QString>
#include <QVariant>
#include <cstdint>

namespace cribalo {

// Integers in decimal; other numbers in plain decimal with "." (no grouping, no
// exponent); a date as dd/MM/yyyy, with " HH:mm:ss" when its time is not
// midnight; a boolean as "True" or "False"; text as it is; an empty or invalid
// value as "".
QString TextoDeValor(const QVariant& valor);

// A boolean as -1 (true) or 0 (false); a number rounded half to even; a text
// "True" or "False" (any case) as -1 or 0, or a number written with "." as that
// number. Anything else (an empty value, "T", a date) throws ErrorLdv
// (kTipoNoCoincide); a number outside -32768 to 32767 throws kDesbordamiento.
std::int16_t EnteroDeValor(const QVariant& valor);

// The text with each control character (line breaks and tabs included) turned
// into a blank: what a value may hold once written as one line of the filter file.
QString SinControles(const QString& texto);

}  // namespace cribalo
