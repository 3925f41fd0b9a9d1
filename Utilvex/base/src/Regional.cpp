/*
 * Turns dates and times into Spanish text and reads text back into them. The writers build on the
 * name tables or on zero-padded numbers and give an empty string for an invalid date. Reading goes
 * through one parser that accepts day/month/year or ISO order and answers nullopt when either the
 * shape or the calendar value is wrong.
 */
#include "base/Regional.h"

#include <QRegularExpression>

namespace base::regional {
namespace {

const char16_t* const kAbrev[12] = {u"ene", u"feb", u"mar", u"abr", u"may", u"jun",
                                    u"jul", u"ago", u"sep", u"oct", u"nov", u"dic"};
const char16_t* const kCompleto[12] = {u"enero", u"febrero", u"marzo",      u"abril",   u"mayo",      u"junio",
                                       u"julio", u"agosto",  u"septiembre", u"octubre", u"noviembre", u"diciembre"};
// Monday comes first because QDate::dayOfWeek counts from 1 for Monday to 7 for Sunday.
const char16_t* const kDias[7] = {u"lunes", u"martes", u"miércoles", u"jueves", u"viernes", u"sábado", u"domingo"};

// An empty hour means the text held no time and counts as midnight; an hour out of range, such as
// 24:00, gives nullopt.
std::optional<QTime> LeeHora(const QString& h, const QString& m, const QString& s) {
    if (h.isEmpty()) return QTime(0, 0);
    const QTime t(h.toInt(), m.toInt(), s.isEmpty() ? 0 : s.toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

}  // namespace

QString MesAbreviado(int mes) { return mes >= 1 && mes <= 12 ? QString::fromUtf16(kAbrev[mes - 1]) : QString(); }

QString MesCompleto(int mes) { return mes >= 1 && mes <= 12 ? QString::fromUtf16(kCompleto[mes - 1]) : QString(); }

QString DiaSemana(int diaQt) { return diaQt >= 1 && diaQt <= 7 ? QString::fromUtf16(kDias[diaQt - 1]) : QString(); }

QString FechaCorta(const QDate& fecha) {
    if (!fecha.isValid()) return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(fecha.month(), 2, 10, QLatin1Char('0'))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QString FechaLarga(const QDate& fecha) {
    if (!fecha.isValid()) return QString();
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(DiaSemana(fecha.dayOfWeek()))
        .arg(fecha.day())
        .arg(MesCompleto(fecha.month()))
        .arg(fecha.year());
}

QString HoraLarga(const QTime& hora) { return hora.toString(QStringLiteral("HH:mm:ss")); }

QString HoraCorta(const QTime& hora) { return hora.toString(QStringLiteral("HH:mm")); }

QString FechaHora(const QDateTime& momento) {
    if (!momento.isValid()) return QString();
    // Midnight is written as the date alone, which LeeFechaHora reads back as midnight.
    if (momento.time() == QTime(0, 0)) return FechaCorta(momento.date());
    return FechaCorta(momento.date()) + u' ' + HoraLarga(momento.time());
}

std::optional<QDateTime> LeeFechaHora(const QString& texto) {
    static const QRegularExpression dmy(
        QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    // A fraction of a second is accepted here but not captured, so it is dropped.
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?(?:\.\d+)?)?\s*$)"));
    int d = 0, m = 0, y = 0;
    QString hh, mm, ss;
    if (const auto r = dmy.match(texto); r.hasMatch()) {
        d = r.captured(1).toInt();
        m = r.captured(2).toInt();
        y = r.captured(3).toInt();
        // Two-digit years pivot at 30: "29" becomes 2029 and "30" becomes 1930.
        if (r.captured(3).size() == 2) y += (y < 30) ? 2000 : 1900;
        hh = r.captured(4), mm = r.captured(5), ss = r.captured(6);
    } else if (const auto r2 = iso.match(texto); r2.hasMatch()) {
        y = r2.captured(1).toInt();
        m = r2.captured(2).toInt();
        d = r2.captured(3).toInt();
        hh = r2.captured(4), mm = r2.captured(5), ss = r2.captured(6);
    } else {
        return std::nullopt;
    }
    // The patterns only check digit counts; QDate refuses impossible days such as 31/02/2024.
    const QDate fecha(y, m, d);
    if (!fecha.isValid()) return std::nullopt;
    const auto hora = LeeHora(hh, mm, ss);
    if (!hora) return std::nullopt;
    return QDateTime(fecha, *hora);
}

// The time is checked before being discarded, so "01/03/2024 25:00" gives nullopt.
std::optional<QDate> LeeFecha(const QString& texto) {
    const auto m = LeeFechaHora(texto);
    if (!m) return std::nullopt;
    return m->date();
}

}  // namespace base::regional
