#include "utilvex/Moneda.h"

#include <QLocale>

#include "ValoresInternos.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/bd/Valores.h"

namespace utilvex {

std::optional<Moneda> Moneda::DeDoble(double valor) {
    std::int64_t escalado = 0;
    if (!bd::EscalaDecimal(valor, 4, escalado)) return std::nullopt;
    return Moneda(escalado);
}

std::optional<Moneda> Moneda::CentavosDe(double valor) {
    const auto centavos = bd::Centavos(valor);
    if (!centavos) return std::nullopt;
    return Moneda(*centavos * 100);
}

std::optional<Moneda> Moneda::DeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return DeDoble(v);
}

double Moneda::Doble() const { return bd::MonedaADoble(escalado_); }

Moneda Moneda::ACentavos() const { return Moneda(bd::CentavosEscalado(escalado_)); }

Moneda Moneda::Complemento(Moneda tipoCambio) const {
    // The generated column: CAST(round(Importe * (TipoCambio - 10000) / 10000.0) AS BIGINT);
    // SQLite multiplies the integers, divides as a double and rounds that double
    // half away from zero through a 64-bit integer. An integer product that would
    // overflow is taken as a double product, as SQLite does.
    const std::int64_t tasa = tipoCambio.escalado_ - 10000;
    std::int64_t producto = 0;
    const double p = __builtin_mul_overflow(escalado_, tasa, &producto)
                         ? static_cast<double>(escalado_) * static_cast<double>(tasa)
                         : static_cast<double>(producto);
    const double r = p / 10000.0;
    return Moneda(r >= 0 ? static_cast<std::int64_t>(r + 0.5) : -static_cast<std::int64_t>(-r + 0.5));
}

QString Moneda::Texto(const QString& mascara) const { return FormateaNumero(escalado_, mascara); }

QString Moneda::TextoDecimal(double valor) { return bd::RedondeaDecimal(valor, 4); }

QString Moneda::TextoCentavos(double valor, const QString& mascara) {
    const auto centavos = CentavosDe(valor);
    return centavos ? centavos->Texto(mascara) : FormateaNumero(valor, mascara);
}

}  // namespace utilvex
