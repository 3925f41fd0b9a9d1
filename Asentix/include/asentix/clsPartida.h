#pragma once
// One line of a journal entry. Sixteen plain values: the account in its shown
// form (levels separated by "-"), the shown-only descriptions, the department
// (0: none), reference, concept, exchange rate and the six amounts (debit and
// credit in the account's currency, their complements and their national-currency
// equivalents). Nothing is computed here: whoever fills the line supplies every
// amount. A line made directly has every text empty and every number 0, the
// exchange rate included; clsPartidas::Add gives 1.0 by default.
#include <QString>
#include <cstdint>

namespace asentix {

class clsPartida {
public:
    const QString& NumCtaAfec() const { return numCtaAfec_; }
    void setNumCtaAfec(const QString& v) { numCtaAfec_ = v; }
    const QString& DescCuenta() const { return descCuenta_; }
    void setDescCuenta(const QString& v) { descCuenta_ = v; }
    const QString& TipoCuenta() const { return tipoCuenta_; }
    void setTipoCuenta(const QString& v) { tipoCuenta_ = v; }
    const QString& Naturaleza() const { return naturaleza_; }
    void setNaturaleza(const QString& v) { naturaleza_ = v; }
    const QString& DescMoneda() const { return descMoneda_; }
    void setDescMoneda(const QString& v) { descMoneda_ = v; }
    const QString& DescDepto() const { return descDepto_; }
    void setDescDepto(const QString& v) { descDepto_ = v; }
    std::int16_t Departamento() const { return departamento_; }
    void setDepartamento(std::int16_t v) { departamento_ = v; }
    const QString& Referencia() const { return referencia_; }
    void setReferencia(const QString& v) { referencia_ = v; }
    const QString& Concepto() const { return concepto_; }
    void setConcepto(const QString& v) { concepto_ = v; }
    double TipoCambio() const { return tipoCambio_; }
    void setTipoCambio(double v) { tipoCambio_ = v; }
    double CargoMov() const { return cargoMov_; }
    void setCargoMov(double v) { cargoMov_ = v; }
    double AbonoMov() const { return abonoMov_; }
    void setAbonoMov(double v) { abonoMov_ = v; }
    double CargoMovComp() const { return cargoMovComp_; }
    void setCargoMovComp(double v) { cargoMovComp_ = v; }
    double AbonoMovComp() const { return abonoMovComp_; }
    void setAbonoMovComp(double v) { abonoMovComp_ = v; }
    double CargoMovEquiMN() const { return cargoMovEquiMN_; }
    void setCargoMovEquiMN(double v) { cargoMovEquiMN_ = v; }
    double AbonoMovEquiMN() const { return abonoMovEquiMN_; }
    void setAbonoMovEquiMN(double v) { abonoMovEquiMN_ = v; }

private:
    QString numCtaAfec_, descCuenta_, tipoCuenta_, naturaleza_, descMoneda_, descDepto_;
    std::int16_t departamento_ = 0;
    QString referencia_, concepto_;
    double tipoCambio_ = 0;
    double cargoMov_ = 0, abonoMov_ = 0, cargoMovComp_ = 0, abonoMovComp_ = 0;
    double cargoMovEquiMN_ = 0, abonoMovEquiMN_ = 0;
};

}  // namespace asentix
