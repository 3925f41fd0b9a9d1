#pragma once
// One currency: its number (1 the national currency), name, registration date
// and exchange rate (national units per unit). Plain values, no checks.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace rolvane {

class clsMoneda {
public:
    // Number 0, no name, registered now, rate 1.
    clsMoneda();

    std::int16_t Moneda() const { return moneda_; }
    void setMoneda(std::int16_t v) { moneda_ = v; }
    QString Descripcion() const { return descripcion_; }
    void setDescripcion(const QString& v) { descripcion_ = v; }
    QDateTime FechaAlta() const { return fechaAlta_; }
    void setFechaAlta(const QDateTime& v) { fechaAlta_ = v; }
    double TipoDeCambio() const { return tipoDeCambio_; }
    void setTipoDeCambio(double v) { tipoDeCambio_ = v; }

private:
    std::int16_t moneda_ = 0;
    QString descripcion_;
    QDateTime fechaAlta_;
    double tipoDeCambio_ = 1.0;
};

}  // namespace rolvane
