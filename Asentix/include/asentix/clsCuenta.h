#pragma once
// One account of one period: its key, flags, balances, budget and departments,
// as the account query hands it out (ObtCtaAct) and takes it in its writes. The
// record keeps the amounts it is given and computes none; it never touches the
// database.
//
// Each property pairs with a column of the period's accounts table (Cta), named
// beside it. The defaults are the table's but for ReqTrasSaldos, False here.
#include <QString>
#include <cstdint>
#include <memory>

#include "asentix/clsDepartamentos.h"

namespace asentix {

class clsCuenta {
public:
    clsCuenta() = default;
    clsCuenta(const clsCuenta& otra);
    clsCuenta& operator=(const clsCuenta& otra);
    clsCuenta(clsCuenta&&) noexcept = default;
    clsCuenta& operator=(clsCuenta&&) noexcept = default;
    ~clsCuenta() = default;

    // NumCta: the stored 21-character key (20 digits of the levels, then the level).
    QString Numero() const { return numero_; }
    void setNumero(const QString& v) { numero_ = v; }
    QString Descripcion() const { return descripcion_; }  // Descripcion
    void setDescripcion(const QString& v) { descripcion_ = v; }
    bool Estatus() const { return estatus_; }  // Estatus; False: logically deleted
    void setEstatus(bool v) { estatus_ = v; }
    // Tipo: one letter of "APCREO" (Activo, Pasivo, Capital, Resultado, Estadistica,
    // Orden), upper case; any other value stores "A".
    QString Tipo() const { return tipo_; }
    void setTipo(const QString& v);
    // Naturaleza: "D" debtor or "A" creditor; any other value stores "A".
    QString Naturaleza() const { return naturaleza_; }
    void setNaturaleza(const QString& v);
    bool Detalle() const { return detalle_; }  // Afectable; False: accumulative
    void setDetalle(bool v) { detalle_ = v; }
    bool Departamental() const { return departamental_; }  // Deptal
    void setDepartamental(bool v) { departamental_ = v; }
    bool Movimientos() const { return movimientos_; }  // BandMov
    void setMovimientos(bool v) { movimientos_ = v; }
    bool ReqTrasSaldos() const { return reqTrasSaldos_; }  // ReqTrasSaldos
    void setReqTrasSaldos(bool v) { reqTrasSaldos_ = v; }
    bool AfePolAjuCam() const { return afePolAjuCam_; }  // AfePolAjuCam
    void setAfePolAjuCam(bool v) { afePolAjuCam_ = v; }
    double SaldoInicial() const { return saldoInicial_; }  // SaldoIni
    void setSaldoInicial(double v) { saldoInicial_ = v; }
    double SaldoFinal() const { return saldoFinal_; }  // SaldoFin
    void setSaldoFinal(double v) { saldoFinal_ = v; }
    double Cargos() const { return cargos_; }  // Debe
    void setCargos(double v) { cargos_ = v; }
    double Abonos() const { return abonos_; }  // Haber
    void setAbonos(double v) { abonos_ = v; }
    std::int16_t Moneda() const { return moneda_; }  // Moneda; 1 national currency
    void setMoneda(std::int16_t v) { moneda_ = v; }
    double SaldoInicialComplementario() const { return saldoIniComp_; }  // SaldoIniComp
    void setSaldoInicialComplementario(double v) { saldoIniComp_ = v; }
    double SaldoFinalComplementario() const { return saldoFinComp_; }  // SaldoFinComp
    void setSaldoFinalComplementario(double v) { saldoFinComp_ = v; }
    double CargosComplementarios() const { return cargosComp_; }  // DebeComp
    void setCargosComplementarios(double v) { cargosComp_ = v; }
    double AbonosComplementarios() const { return abonosComp_; }  // HaberComp
    void setAbonosComplementarios(double v) { abonosComp_ = v; }
    double SaldoIniEquiMN() const { return saldoIniEquiMN_; }  // SaldoIniEquiMN
    void setSaldoIniEquiMN(double v) { saldoIniEquiMN_ = v; }
    double SaldoFinEquiMN() const { return saldoFinEquiMN_; }  // SaldoFinEquiMN
    void setSaldoFinEquiMN(double v) { saldoFinEquiMN_ = v; }
    double CargosEquiMN() const { return cargosEquiMN_; }  // DebeEquiMN
    void setCargosEquiMN(double v) { cargosEquiMN_ = v; }
    double AbonosEquiMN() const { return abonosEquiMN_; }  // HaberEquiMN
    void setAbonosEquiMN(double v) { abonosEquiMN_ = v; }
    double PreAnual() const { return preAnual_; }  // PreAnual
    void setPreAnual(double v) { preAnual_ = v; }
    double PreMensual() const { return preMensual_; }  // PreMen
    void setPreMensual(double v) { preMensual_ = v; }
    double PreAcumulado() const { return preAcumulado_; }  // PreAcum
    void setPreAcumulado(double v) { preAcumulado_ = v; }

    // The account's departments: made empty on first use and kept for the record's
    // life (filled and emptied, never replaced).
    clsDepartamentos& Departamentos();
    const clsDepartamentos& Departamentos() const;

    // The level: 1 for an empty number, else the key's last character read as a
    // digit; a key that does not end in a digit throws ErrorLdv (kNivelInvalido).
    std::int16_t Nivel() const;
    // The key in its shown form ("1100-001-00") for the company's digits-per-level
    // text ("4-3-2-0-0-0-0-0-0").
    QString ObtCtaConFormato(const QString& DigxNiv) const;
    // An account of the company's last level must be a detail account.
    bool ValAfectacion(std::int16_t Niveles) const;
    // Type and nature agree: A debtor; P and C creditor; R, E and O either.
    bool ValClasificacion() const;

private:
    QString numero_;
    QString descripcion_;
    bool estatus_ = true;
    QString tipo_ = QStringLiteral("A");
    QString naturaleza_ = QStringLiteral("D");
    bool detalle_ = true;
    bool departamental_ = false;
    mutable std::unique_ptr<clsDepartamentos> departamentos_;
    bool movimientos_ = false;
    bool reqTrasSaldos_ = false;
    bool afePolAjuCam_ = false;
    double saldoInicial_ = 0;
    double cargos_ = 0;
    double abonos_ = 0;
    double saldoFinal_ = 0;
    std::int16_t moneda_ = 1;
    double saldoIniComp_ = 0;
    double cargosComp_ = 0;
    double abonosComp_ = 0;
    double saldoFinComp_ = 0;
    double saldoIniEquiMN_ = 0;
    double cargosEquiMN_ = 0;
    double abonosEquiMN_ = 0;
    double saldoFinEquiMN_ = 0;
    double preAnual_ = 0;
    double preMensual_ = 0;
    double preAcumulado_ = 0;
};

}  // namespace asentix
