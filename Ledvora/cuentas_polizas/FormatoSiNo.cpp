/*
 * Replaces the value in place with its word; an invalid or null value stays as it is.
 */
#include "cuentas_polizas/FormatoSiNo.h"

#include <QString>

namespace ledvora {

void FormatoSiNo::Formatea(QVariant& Valor) {
    if (!Valor.isValid() || Valor.isNull()) return;
    Valor = Valor.toBool() ? QStringLiteral("Si") : QStringLiteral("No");
}

}  // namespace ledvora
