#pragma once
// The header of one journal entry: type, number and date (the entry's key),
// concept, audited flag, capturing user and capture date. Plain values, checked
// by nothing here.
//
// Dates are kept with their time of day, so that a date read from a stored row
// names that same row again. A fresh header has both dates at the zero date
// (30 December 1899); only Init and Clear put today's date into FecCap.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace asentix {

class clsCabPol {
public:
    // The date value 0: 30 December 1899 at midnight.
    static QDateTime FechaCero();

    clsCabPol();

    const QString& Tipo() const { return tipo_; }
    void setTipo(const QString& v) { tipo_ = v; }
    std::int32_t Numero() const { return numero_; }
    void setNumero(std::int32_t v) { numero_ = v; }
    const QDateTime& Fecha() const { return fecha_; }
    void setFecha(const QDateTime& v) { fecha_ = v; }
    const QString& Concepto() const { return concepto_; }
    void setConcepto(const QString& v) { concepto_ = v; }
    bool Auditada() const { return auditada_; }
    void setAuditada(bool v) { auditada_ = v; }
    const QString& NomUsuCap() const { return nomUsuCap_; }
    void setNomUsuCap(const QString& v) { nomUsuCap_ = v; }
    const QDateTime& FecCap() const { return fecCap_; }
    void setFecCap(const QDateTime& v) { fecCap_ = v; }

    // A new entry's header; FecCap becomes today (date only).
    void Init(const QString& TipoPol, std::int32_t NumPol, const QDateTime& FecPol, const QString& UsuCap,
              const QString& ConcepPol = QString(), bool BanAud = false);
    // Empty texts, number 0, Fecha the zero date, not audited, FecCap today.
    void Clear();

private:
    QString tipo_;
    std::int32_t numero_ = 0;
    QDateTime fecha_;
    QString concepto_;
    bool auditada_ = false;
    QString nomUsuCap_;
    QDateTime fecCap_;
};

}  // namespace asentix
