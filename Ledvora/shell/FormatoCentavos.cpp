/*
 * Replaces a numeric value with its masked text, in place; Texto formats from whole cents when
 * Centavos yields them and from the double otherwise.
 */
#include "shell/FormatoCentavos.h"

#include "utilvex/FormatoNumero.h"
#include "utilvex/bd/Valores.h"

namespace ledvora {

QString FormatoCentavos::Texto(double valor, const QString& mascara) {
    // Cents times 100 is the layer's scaled money value (amount x 10,000).
    const auto centavos = utilvex::bd::Centavos(valor);
    return centavos ? utilvex::FormateaNumero(*centavos * 100, mascara) : utilvex::FormateaNumero(valor, mascara);
}

void FormatoCentavos::Formatea(QVariant& Valor) {
    if (!Valor.isValid() || Valor.isNull()) return;
    bool numero = false;
    const double v = Valor.toDouble(&numero);
    if (!numero || Valor.typeId() == QMetaType::QString) return;
    Valor = Texto(v, mascara_);
}

}  // namespace ledvora
