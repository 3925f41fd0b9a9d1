#pragma once
// Regional settings of Spanish (Mexico), fixed on every machine, so that texts
// stored in files and table names are the same on every workstation.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace base::regional {

// "ene" ... "dic" (lower case, no dot, "sep"); mes 1..12.
QString MesAbreviado(int mes);
// "enero" ... "diciembre".
QString MesCompleto(int mes);
// "domingo" ... "sábado"; Qt's dayOfWeek numbering (1 = lunes ... 7 = domingo).
QString DiaSemana(int diaQt);

// Short date "dd/MM/yyyy", zero-padded: 01/02/2002.
QString FechaCorta(const QDate& fecha);
// Long date: "jueves, 31 de enero de 2002".
QString FechaLarga(const QDate& fecha);
QString HoraLarga(const QTime& hora);  // "HH:mm:ss"
QString HoraCorta(const QTime& hora);  // "HH:mm"
// Short date followed by the long time, or the date alone when the time is midnight.
QString FechaHora(const QDateTime& momento);

// The regional settings' date conversion of a text: day/month/year with one or two
// digits for day and month and two or four for the year ("1/2/02", "01/02/2002"),
// optionally followed by a time "H:mm[:ss]"; also ISO "yyyy-MM-dd[ HH:mm[:ss]]".
// Blanks around it are ignored. std::nullopt when the text is no valid date.
std::optional<QDateTime> LeeFechaHora(const QString& texto);
std::optional<QDate> LeeFecha(const QString& texto);

}  // namespace base::regional
