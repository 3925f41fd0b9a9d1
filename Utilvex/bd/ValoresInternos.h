#pragma once
// Conversions of the layer that are not part of its interface.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace utilvex::bd {

// |valor| rounded half away from zero to `decimales` places from its shortest
// decimal text, times 10^decimales. False when it does not fit in 64 bits or is
// not finite.
bool EscalaDecimal(double valor, int decimales, std::int64_t& escalado);

// The 19 characters "YYYY-MM-DD HH:MM:00" of a smalldatetime into `salida`
// (no terminator). False when the date is invalid or out of the type's range.
constexpr int kLargoFecha = 19;
bool FechaEnTexto(const QDate& fecha, int hora, int minuto, char* salida);
bool MomentoEnTexto(const QDateTime& momento, char* salida);  // rounded to the minute
// The description of a date out of that range.
QString FechaFueraDeIntervalo(const QString& fechaMostrada);

}  // namespace utilvex::bd
