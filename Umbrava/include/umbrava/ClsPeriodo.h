#pragma once
// The period value: a start date, an end date, the period keys of both and the
// flag of the adjustment period of a fiscal year (1 to 31 December, key YYYY13).
//
// A period key is year x 100 + month (March 2002 is 200203); the adjustment period
// of a year has the key year x 100 + 13. The period text is the month name of the
// regional settings followed by the year ("marzo2002", abbreviated "mar2002"), or
// "Ajt" followed by the year for the adjustment period; the abbreviated text ends
// every per-period table name.
#include <QDate>
#include <QString>
#include <cstdint>

namespace umbrava {

class ClsPeriodo {
public:
    // Today's period: start and end are today's date (from the system clock), both keys
    // the key of today's month, not the adjustment period.
    ClsPeriodo();

    // ---- Creators (each replaces all five fields)
    // The adjustment period of Anio: keys Anio x 100 + 13, 1 to 31 December.
    // Raises ErrorLdv (kValorInvalido) for a year outside 1 to 9999; nothing changes then.
    void CreaPerAjt(std::int32_t Anio);
    // From key to key: the keys are kept as given, the dates are day 1 of each key's month
    // (the end is the first day of the end month, not its last day). Raises ErrorLdv
    // (kArgumentoInvalido) for a key that is not six digits with a month 01 to 12.
    void CreaConClvPer(std::int32_t ClvPer, std::int32_t ClvPerFin);
    // Between two dates, stored unchanged (an end before the start is kept as is).
    void CreaConFIniyFFin(const QDate& FechaInicial, const QDate& FechaFinal);
    // Duracion calendar months from FechaInicial: the end is the start plus Duracion months,
    // minus one day.
    void CreaConFIniyDur(const QDate& FechaInicial, std::int32_t Duracion);

    // ---- Texts
    // A date in one of the standard forms of the regional settings: 0 general date,
    // 1 long date, 2 short date, 3 long time, 4 short time. Raises ErrorLdv
    // (kArgumentoInvalido) for any other form.
    QString ObtenFechIniTxt(std::int16_t Formato) const;
    QString ObtenFechFinTxt(std::int16_t Formato) const;
    // Period text of the start ("Ajt2002", "marzo2002", abbreviated "mar2002").
    QString ObtenIniPerTxt(bool Abreviar = false) const;
    // Period text of the end.
    QString ObtenFinPerTxt(bool Abreviar = false) const;

    // ---- Shifts (the adjustment period never moves)
    // Moves the start Intervalo months later (earlier when negative) and keeps the duration
    // in months; the end is the new start plus that duration, minus one day.
    void Aplazar(std::int32_t Intervalo);
    // The mirror of Aplazar: Intervalo months earlier.
    void Adelantar(std::int32_t Intervalo);

    // ---- Tests and figures
    // The fiscal year of the start; ClvMesIni gets its January key, ClvMesFin its December
    // key, or the adjustment key for the adjustment period.
    std::int32_t EjedelPer(std::int32_t& ClvMesIni, std::int32_t& ClvMesFin) const;
    // Month boundaries between start and end, plus one.
    std::int32_t Duracion() const;
    // True when the fifth and sixth characters of the key's decimal text are "13".
    // Raises ErrorLdv (kConversion) for a key of fewer than five characters.
    static bool EsClvDePerAjt(std::int32_t ClvPer);

    // ---- Properties
    QDate FechaInicial() const { return fechaInicial_; }
    // Ignored while this is the adjustment period; otherwise ClvIniPer follows the date.
    void setFechaInicial(const QDate& v);
    QDate FechaFinal() const { return fechaFinal_; }
    // Ignored while this is the adjustment period; otherwise ClvFinPer follows the date.
    void setFechaFinal(const QDate& v);
    std::int32_t ClvIniPer() const { return clvIniPer_; }
    std::int32_t ClvFinPer() const { return clvFinPer_; }
    bool EsPerAjt() const { return esPerAjt_; }
    // True on a normal period makes it the adjustment period of its start's year; False on the
    // adjustment period keeps 1 to 31 December and turns the keys into YYYY12; the same value
    // again changes nothing.
    void setEsPerAjt(bool v);
    // The year of the adjustment period, -1 for any other period.
    std::int32_t AnioPerAjt() const;

private:
    void Desplaza(std::int64_t meses);

    bool esPerAjt_ = false;
    std::int32_t clvIniPer_ = 0;
    std::int32_t clvFinPer_ = 0;
    QDate fechaInicial_;
    QDate fechaFinal_;
};

}  // namespace umbrava
