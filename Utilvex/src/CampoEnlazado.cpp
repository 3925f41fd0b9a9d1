/*
 * Reads one column at the current row of a bound recordset; with no readable row the value is an
 * invalid QVariant.
 */
#include "utilvex/CampoEnlazado.h"

#include "utilvex/bd/Recordset.h"

namespace utilvex {

void CampoEnlazado::setFuenteDatos(bd::Recordset* rs) {
    fuente_ = rs;
    DatosCambiados();
}

QVariant CampoEnlazado::Valor() const {
    if (!fuente_ || campo_.isEmpty() || !fuente_->EstaAbierto() || fuente_->BOF() || fuente_->EOF_()) return {};
    return fuente_->Valor(campo_);
}

}  // namespace utilvex
