#include "querant/Valor.h"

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
    case TipoValor::Dinero: return utilvex::bd::MonedaADoble(numero_);
    case TipoValor::Entero:
    case TipoValor::Booleano: return static_cast<double>(numero_);
    default: return 0.0;
    }
}

QString Valor::ComoTexto() const {
    switch (tipo_) {
    case TipoValor::Dinero: {
        // From the stored integer, never through a binary double.
        const bool negativo = numero_ < 0;
        const std::uint64_t magnitud =
            negativo ? std::uint64_t(0) - static_cast<std::uint64_t>(numero_) : static_cast<std::uint64_t>(numero_);
        return (negativo ? QStringLiteral("-") : QString()) + QString::number(magnitud / 10000) + u'.' +
               QStringLiteral("%1").arg(magnitud % 10000, 4, 10, QLatin1Char('0'));
    }
    case TipoValor::Texto: return texto_;
    case TipoValor::Entero:
    case TipoValor::Booleano: return QString::number(numero_);
    default: return QString();
    }
}

}  // namespace querant
