#pragma once
// Conversions of the layer that are not part of its interface.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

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
// The system clock at the minute, the value of a column defaulting to now.
QByteArray AhoraEnTexto();
// TextoAFecha of a UTF-8 text (a fetched cell): the stored forms "YYYY-MM-DD",
// "YYYY-MM-DD HH:MM" and "YYYY-MM-DD HH:MM:SS" are read without building a
// QString; any other text goes through TextoAFecha.
std::optional<QDateTime> TextoUtf8AFecha(const char* texto, std::size_t largo);
// Its day, without the local time a QDateTime works out (a system call each).
std::optional<QDate> TextoUtf8ADia(const char* texto, std::size_t largo);
// The description of a date out of that range.
QString FechaFueraDeIntervalo(const QString& fechaMostrada);

}  // namespace utilvex::bd
