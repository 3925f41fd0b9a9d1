/*
 * Builds the condition text of one field: name, operator, then the value quoted as its type needs.
 */
#include "cribalo/clsCampoFiltrado.h"

#include "cribalo/Valores.h"

namespace cribalo {
namespace {

QString TextoOperador(OperadorEnum op) {
    switch (op) {
    case opMayor: return QStringLiteral(">");
    case opMenor: return QStringLiteral("<");
    case opIgual: return QStringLiteral("=");
    case opMayoroIgual: return QStringLiteral(">=");
    case opMenoroIgual: return QStringLiteral("<=");
    case opDiferente: return QStringLiteral("<>");
    case opPatron: return QStringLiteral("like");
    }
    return QString();
}

}  // namespace

QString clsCampoFiltrado::Criterio() {
    QString texto = nombre_ + u' ' + TextoOperador(operador_);
    // The number replaces the stored value, so Valor changes after this call.
    if (tipo_ == tBool) valor_ = QVariant::fromValue(EnteroDeValor(valor_));
    QString valor = TextoDeValor(valor_);
    switch (tipo_) {
    // Doubled quotes keep the text inside its literal: d'or becomes 'd''or'.
    case tCadena: return texto + u'\'' + valor.replace(u'\'', QStringLiteral("''")) + u'\'';
    case tFecha: return texto + u'#' + valor + u'#';
    default: return texto + valor;
    }
}

}  // namespace cribalo
