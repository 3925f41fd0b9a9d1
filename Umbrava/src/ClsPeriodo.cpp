#include "umbrava/ClsPeriodo.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>

#include "base/Regional.h"
#include "base/Reloj.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace umbrava {
namespace {

namespace err = utilvex::errores;

constexpr std::int32_t kMesAjuste = 13;
constexpr int kAnioMin = 1;
constexpr int kAnioMax = 9999;

// Key of the date's month: year x 100 + month.
std::int32_t ClvPerDeFecha(const QDate& fecha) {
    if (!fecha.isValid()) return 0;
    return std::int32_t(std::int64_t(fecha.year()) * 100 + fecha.month());
}

// Day 1 of the key's month: the month is the key's last two digits, the year its first four.
QDate FechaDeClvPer(std::int32_t clv) {
    const QString txt = QString::number(clv);
    const int mes = clv % 100;
    if (clv < 0 || txt.size() != 6 || mes < 1 || mes > 12) {
        throw utilvex::ErrorLdv(err::kArgumentoInvalido,
                                QStringLiteral("La clave de período %1 no es válida").arg(clv));
    }
    return QDate(clv / 100, mes, 1);
}

// The date plus a number of calendar months, keeping the day of the month or taking the last
// day of a shorter target month. A null date stays null; a result outside the years 1 to 9999
// is refused.
QDate SumaMeses(const QDate& fecha, std::int64_t meses) {
    if (!fecha.isValid()) return QDate();
    const std::int64_t total = std::int64_t(fecha.year()) * 12 + (fecha.month() - 1) + meses;
    std::int64_t anio = total / 12;
    std::int64_t mes0 = total % 12;
    if (mes0 < 0) {
        mes0 += 12;
        anio -= 1;
    }
    if (fecha.year() < kAnioMin || anio < kAnioMin || anio > kAnioMax) {
        throw utilvex::ErrorLdv(err::kValorInvalido, QStringLiteral("La fecha queda fuera del intervalo válido"));
    }
    const int mes = int(mes0) + 1;
    const QDate primero(int(anio), mes, 1);
    return QDate(int(anio), mes, std::min(fecha.day(), primero.daysInMonth()));
}

QString TextoFecha(const QDate& fecha, std::int16_t formato) {
    switch (formato) {
    case 0: return base::regional::FechaHora(QDateTime(fecha, QTime(0, 0)));
    case 1: return base::regional::FechaLarga(fecha);
    case 2: return base::regional::FechaCorta(fecha);
    case 3: return base::regional::HoraLarga(QTime(0, 0));
    case 4: return base::regional::HoraCorta(QTime(0, 0));
    default:
        throw utilvex::ErrorLdv(err::kArgumentoInvalido,
                                QStringLiteral("El formato de fecha %1 no es válido").arg(formato));
    }
}

QString TextoPeriodo(const QDate& fecha, bool esPerAjt, bool abreviar) {
    const QString anio = QString::number(fecha.year());
    if (esPerAjt) return QStringLiteral("Ajt") + anio;
    const int mes = fecha.month();
    return (abreviar ? base::regional::MesAbreviado(mes) : base::regional::MesCompleto(mes)) + anio;
}

// Calendar months between two dates (month boundaries crossed).
std::int32_t MesesEntre(const QDate& ini, const QDate& fin) {
    return std::int32_t((std::int64_t(fin.year()) - ini.year()) * 12 + (fin.month() - ini.month()));
}

}  // namespace

ClsPeriodo::ClsPeriodo() {
    const QDate hoy = base::Hoy();
    fechaInicial_ = hoy;
    fechaFinal_ = hoy;
    clvIniPer_ = clvFinPer_ = ClvPerDeFecha(hoy);
}

void ClsPeriodo::CreaPerAjt(std::int32_t Anio) {
    if (Anio < kAnioMin || Anio > kAnioMax) {
        throw utilvex::ErrorLdv(err::kValorInvalido,
                                QStringLiteral("El año %1 del período de ajuste no es válido").arg(Anio));
    }
    clvIniPer_ = clvFinPer_ = Anio * 100 + kMesAjuste;
    fechaInicial_ = QDate(Anio, 12, 1);
    fechaFinal_ = QDate(Anio, 12, 31);
    esPerAjt_ = true;
}

void ClsPeriodo::CreaConClvPer(std::int32_t ClvPer, std::int32_t ClvPerFin) {
    const QDate ini = FechaDeClvPer(ClvPer);
    const QDate fin = FechaDeClvPer(ClvPerFin);
    clvIniPer_ = ClvPer;
    clvFinPer_ = ClvPerFin;
    fechaInicial_ = ini;
    fechaFinal_ = fin;
    esPerAjt_ = false;
}

void ClsPeriodo::CreaConFIniyFFin(const QDate& FechaInicial, const QDate& FechaFinal) {
    fechaInicial_ = FechaInicial;
    fechaFinal_ = FechaFinal;
    clvIniPer_ = ClvPerDeFecha(FechaInicial);
    clvFinPer_ = ClvPerDeFecha(FechaFinal);
    esPerAjt_ = false;
}

void ClsPeriodo::CreaConFIniyDur(const QDate& FechaInicial, std::int32_t Duracion) {
    const QDate fin = SumaMeses(FechaInicial, Duracion).addDays(-1);
    CreaConFIniyFFin(FechaInicial, fin);
}

QString ClsPeriodo::ObtenFechIniTxt(std::int16_t Formato) const { return TextoFecha(fechaInicial_, Formato); }

QString ClsPeriodo::ObtenFechFinTxt(std::int16_t Formato) const { return TextoFecha(fechaFinal_, Formato); }

QString ClsPeriodo::ObtenIniPerTxt(bool Abreviar) const { return TextoPeriodo(fechaInicial_, esPerAjt_, Abreviar); }

QString ClsPeriodo::ObtenFinPerTxt(bool Abreviar) const { return TextoPeriodo(fechaFinal_, esPerAjt_, Abreviar); }

void ClsPeriodo::Desplaza(std::int64_t meses) {
    if (esPerAjt_) return;
    const std::int32_t duracion = Duracion();
    const QDate ini = SumaMeses(fechaInicial_, meses);
    const QDate fin = SumaMeses(ini, duracion).addDays(-1);
    fechaInicial_ = ini;
    fechaFinal_ = fin;
    clvIniPer_ = ClvPerDeFecha(ini);
    clvFinPer_ = ClvPerDeFecha(fin);
}

void ClsPeriodo::Aplazar(std::int32_t Intervalo) { Desplaza(Intervalo); }

void ClsPeriodo::Adelantar(std::int32_t Intervalo) { Desplaza(-std::int64_t(Intervalo)); }

std::int32_t ClsPeriodo::EjedelPer(std::int32_t& ClvMesIni, std::int32_t& ClvMesFin) const {
    const std::int32_t anio = fechaInicial_.year();
    ClvMesIni = std::int32_t(std::int64_t(anio) * 100 + 1);
    ClvMesFin = esPerAjt_ ? clvFinPer_ : std::int32_t(std::int64_t(anio) * 100 + 12);
    return anio;
}

std::int32_t ClsPeriodo::Duracion() const { return MesesEntre(fechaInicial_, fechaFinal_) + 1; }

bool ClsPeriodo::EsClvDePerAjt(std::int32_t ClvPer) {
    const QString txt = QString::number(ClvPer);
    if (txt.size() < 5) {
        throw utilvex::ErrorLdv(err::kConversion, QStringLiteral("La clave de período %1 no es válida").arg(ClvPer));
    }
    // Only the first character can be a sign, so the fifth and sixth are digits.
    return txt.mid(4, 2).toInt() == kMesAjuste;
}

void ClsPeriodo::setFechaInicial(const QDate& v) {
    if (esPerAjt_) return;
    fechaInicial_ = v;
    clvIniPer_ = ClvPerDeFecha(v);
}

void ClsPeriodo::setFechaFinal(const QDate& v) {
    if (esPerAjt_) return;
    fechaFinal_ = v;
    clvFinPer_ = ClvPerDeFecha(v);
}

void ClsPeriodo::setEsPerAjt(bool v) {
    if (v && !esPerAjt_) {
        CreaPerAjt(fechaInicial_.year());
    } else if (!v && esPerAjt_) {
        clvIniPer_ = ClvPerDeFecha(fechaInicial_);
        clvFinPer_ = ClvPerDeFecha(fechaFinal_);
        esPerAjt_ = false;
    }
}

std::int32_t ClsPeriodo::AnioPerAjt() const { return esPerAjt_ ? fechaFinal_.year() : -1; }

}  // namespace umbrava
