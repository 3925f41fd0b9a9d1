#pragma once
// An amount of money as the database stores it: a 64-bit integer holding the
// amount x 10,000, so sums and differences are exact. Every amount the capture,
// posting, ledger screens and outside callers compute travels as one.
//
//     const auto importe = Moneda::DeTexto(QStringLiteral("1150.005"));  // 11500050
//     importe->ACentavos().Texto(QStringLiteral("$#,##0.00"));           // "$1,150.00"
//     Moneda::DeEscalado(1000000).Complemento(Moneda::DeEscalado(115000));  // 100 at 11.5: 1050
//
// A value outside money's range (-922,337,203,685,477.5808 to
// 922,337,203,685,477.5807), infinity or NaN is no amount: the factories answer
// nothing for it, as the layer refuses it (utilvex::errores::kValorInvalido).
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace utilvex {

class Moneda {
public:
    constexpr Moneda() = default;
    static constexpr Moneda DeEscalado(std::int64_t escalado) { return Moneda(escalado); }
    // A double as the layer binds it: rounded half away from zero to 4 decimals from
    // its shortest decimal text (2.675 is 2.6750).
    static std::optional<Moneda> DeDoble(double valor);
    // A double rounded to whole cents on its shortest decimal text, an exact half going
    // to the even cent (10.125 -> 10.12, 10.135 -> 10.14, -0.005 -> 0): the cents rule of
    // the balance test and of every amount the screens show or a line takes.
    static std::optional<Moneda> CentavosDe(double valor);
    // A typed amount: a number in the C locale ("1150.25", "-3", blanks around),
    // as DeDoble; nothing for any other text.
    static std::optional<Moneda> DeTexto(const QString& texto);

    constexpr std::int64_t Escalado() const { return escalado_; }
    double Doble() const;
    // The cents rule on the stored value (101250 -> 101200, 101350 -> 101400).
    Moneda ACentavos() const;
    // The foreign-currency complement of this amount at `tipoCambio`: amount x
    // (rate - 1), exactly as the line table's generated columns compute it
    // (CargoMovComp, AbonoMovComp, in Umbrava's schema: a change there is a change
    // here; the posting tests tie the two, line by line).
    Moneda Complemento(Moneda tipoCambio) const;
    // The text of the value with a display mask of the function library (MascCanMon),
    // from the scaled value, never from a binary double.
    QString Texto(const QString& mascara) const;
    // The text of a double as the screens show an amount: the cents rule (CentavosDe),
    // then the mask; a value money cannot hold is written with the mask as it is.
    static QString TextoCentavos(double valor, const QString& mascara);
    // The shortest decimal text of a double as money holds it, up to four decimals
    // ("2.675", "1150.005", "-3"); a value money cannot hold as its own shortest text.
    static QString TextoDecimal(double valor);

    constexpr Moneda operator+(Moneda otra) const { return Moneda(escalado_ + otra.escalado_); }
    constexpr Moneda operator-(Moneda otra) const { return Moneda(escalado_ - otra.escalado_); }
    constexpr Moneda operator-() const { return Moneda(-escalado_); }
    Moneda& operator+=(Moneda otra) {
        escalado_ += otra.escalado_;
        return *this;
    }
    constexpr auto operator<=>(const Moneda&) const = default;

private:
    constexpr explicit Moneda(std::int64_t escalado) : escalado_(escalado) {}
    std::int64_t escalado_ = 0;
};

}  // namespace utilvex
