/*
 * Formats account keys with digits_, which setMascara fills from the company's mask and so has to
 * run first; null values stay untouched.
 */
#include "consultas/FormatoNumCta.h"

namespace ledvora {

void FormatoNumCta::setMascara(const QString& mascaraEmpresa) {
    utilvex::BiblioFunc().DigitosxNivel(digitos_, mascaraEmpresa);
}

void FormatoNumCta::Formatea(QVariant& Valor) {
    if (Valor.isNull() || !Valor.isValid()) return;
    QString conFormato, sinFormato;
    if (utilvex::BiblioFunc().FormatNumCta(conFormato, sinFormato, digitos_, Valor.toString(), utilvex::OrgTabla))
        Valor = conFormato;
}

}  // namespace ledvora
