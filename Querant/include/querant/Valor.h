#pragma once
// One answer of the interface: Empty, an amount of money, a text, a whole number
// or a Boolean. Money keeps the stored amount x 10,000, so its decimal text is
// exact; texts come as stored (char columns padded to their width).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace utilvex::bd {
class Campo;
}

namespace querant {

enum class TipoValor : std::int32_t { Vacio = 0, Dinero = 1, Texto = 2, Entero = 3, Booleano = 4 };

class Valor {
public:
    Valor() = default;  // Empty
    static Valor Dinero(std::int64_t escalado);
    static Valor Texto(const QString& texto);
    static Valor Entero(std::int64_t numero);
    static Valor Booleano(bool valor);
    // The value of a field of the current row: a MONEY column as money, texts,
    // integers and bits as such, NULL as Empty.
    static Valor DeCampo(const utilvex::bd::Campo& campo);

    TipoValor Tipo() const { return tipo_; }
    bool EsVacio() const { return tipo_ == TipoValor::Vacio; }
    // Money as a double; a whole number as itself; a Boolean as -1 or 0; 0 otherwise.
    double Numero() const;
    // Money: the amount x 10,000; a whole number as itself; a Boolean as -1 or 0; 0 otherwise.
    std::int64_t Escalado() const { return numero_; }
    // The text: money with a point and four decimals ("-12.5000"), whole numbers in
    // decimal, Booleans "-1" and "0", Empty "".
    QString ComoTexto() const;
    // The same text in UTF-8, numbers written without passing through a QString.
    QByteArray TextoUtf8() const;

    bool operator==(const Valor&) const = default;

private:
    TipoValor tipo_ = TipoValor::Vacio;
    std::int64_t numero_ = 0;
    QString texto_;
};

// Rows of cells: the answer of MatCta (no rows: the empty array).
using MatrizValores = std::vector<std::vector<Valor>>;

}  // namespace querant
