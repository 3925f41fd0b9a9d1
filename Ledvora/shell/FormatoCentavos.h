#pragma once
// The amounts of the account, journal-entry, ledger, trial-balance and catalog
// grids: a column's data format that shows a money value rounded to cents with
// an exact half going to the even cent (utilvex::bd::Centavos, the rounding of
// the balance test), then written with a display mask of the function library
// (MascCanMon). Formatting starts from that cent count, never from the binary
// double, so 10.125 shows "$10.12" and 10.135 "$10.14". A value that is not a
// number (an empty cell) is left as it is.
#include <QString>
#include <utility>

#include "utilvex/FormatoDatos.h"

namespace ledvora {

class FormatoCentavos : public utilvex::FormatoDatos {
public:
    explicit FormatoCentavos(QString mascara = QString()) : mascara_(std::move(mascara)) {}
    const QString& Mascara() const { return mascara_; }
    void setMascara(const QString& mascara) { mascara_ = mascara; }

    void Formatea(QVariant& Valor) override;
    // The text of one amount.
    static QString Texto(double valor, const QString& mascara);

private:
    QString mascara_;
};

}  // namespace ledvora
