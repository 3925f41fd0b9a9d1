/*
 * Gives child windows do-nothing defaults for the two virtual Edit handlers.
 */
#include "shell/FrmHija.h"

namespace ledvora {

FrmHija::FrmHija(QWidget* padre) : QWidget(padre) {}

FrmHija::~FrmHija() = default;

void FrmHija::CsDetalle(const QVariant&, std::int16_t) {}

void FrmHija::CsAuxiliar() {}

}  // namespace ledvora
