/*
 * Holds one database cell as a typed value and turns it into a number or a text. Money, integers
 * and Booleans share one integer member, money in ten-thousandths, and the type tag decides how
 * that integer is read back. DeCampo chooses the tag from the field it is given.
 */
#include "querant/Valor.h"

#include "utilvex/Moneda.h"
#include "utilvex/bd/Campo.h"
#include "utilvex/bd/Valores.h"

namespace querant {

Valor Valor::Dinero(std::int64_t escalado) {
    Valor v;
    v.tipo_ = TipoValor::Dinero;
    v.numero_ = escalado;
    return v;
}

Valor Valor::Texto(const QString& texto) {
    Valor v;
    v.tipo_ = TipoValor::Texto;
    v.texto_ = texto;
    return v;
}

Valor Valor::Entero(std::int64_t numero) {
    Valor v;
    v.tipo_ = TipoValor::Entero;
    v.numero_ = numero;
    return v;
}

Valor Valor::Booleano(bool valor) {
    Valor v;
    v.tipo_ = TipoValor::Booleano;
    v.numero_ = valor ? -1 : 0;
    return v;
}

Valor Valor::DeCampo(const utilvex::bd::Campo& campo) {
    if (campo.EsNulo()) return Valor();
    // Money is recognised by its declared type before the variant is looked at, so it arrives as
    // its scaled integer.
    if (campo.TipoDeclarado() == QLatin1String("MONEY")) return Dinero(campo.MonedaEscalada());
    const QVariant v = campo.Valor();
    switch (v.typeId()) {
    case QMetaType::Bool: return Booleano(v.toBool());
    case QMetaType::LongLong:
    case QMetaType::Int: return Entero(v.toLongLong());
    default: return Texto(v.toString());
    }
}

double Valor::Numero() const {
    switch (tipo_) {
    case TipoValor::Dinero: return utilvex::Moneda::DeEscalado(numero_).Doble();
    case TipoValor::Entero:
    case TipoValor::Booleano: return static_cast<double>(numero_);
    default: return 0.0;
    }
}

namespace {

// Money from the stored integer, never through a binary double: "-12.5000".
std::size_t TextoDinero(std::int64_t escalado, char* buf) {
    const bool negativo = escalado < 0;
    // Subtracting in unsigned arithmetic keeps the lowest 64-bit value defined, where a signed
    // negation would overflow.
    std::uint64_t magnitud =
        negativo ? std::uint64_t(0) - static_cast<std::uint64_t>(escalado) : static_cast<std::uint64_t>(escalado);
    char inverso[24];
    std::size_t n = 0;
    // Digits come out lowest first: -125000 leaves 0005, the point and 21, which the copy below
    // turns into -12.5000. The do-while writes at least one whole digit, so 5 becomes 0.0005.
    for (int i = 0; i < 4; ++i, magnitud /= 10) inverso[n++] = static_cast<char>('0' + magnitud % 10);
    inverso[n++] = '.';
    do {
        inverso[n++] = static_cast<char>('0' + magnitud % 10);
        magnitud /= 10;
    } while (magnitud > 0);
    std::size_t k = 0;
    if (negativo) buf[k++] = '-';
    while (n > 0) buf[k++] = inverso[--n];
    return k;
}

}  // namespace

QString Valor::ComoTexto() const {
    if (tipo_ == TipoValor::Texto) return texto_;
    return QString::fromLatin1(TextoUtf8());
}

QByteArray Valor::TextoUtf8() const {
    switch (tipo_) {
    case TipoValor::Dinero: {
        char buf[32];
        return QByteArray(buf, static_cast<qsizetype>(TextoDinero(numero_, buf)));
    }
    case TipoValor::Texto: return texto_.toUtf8();
    case TipoValor::Entero:
    case TipoValor::Booleano: return QByteArray::number(static_cast<qlonglong>(numero_));
    default: return QByteArray();
    }
}

}  // namespace querant
