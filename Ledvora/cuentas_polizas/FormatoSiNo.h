#pragma once
// The data format of a Boolean grid column: "Si" for true, "No" for false.
#include "utilvex/FormatoDatos.h"

namespace ledvora {

class FormatoSiNo : public utilvex::FormatoDatos {
public:
    void Formatea(QVariant& Valor) override;
};

}  // namespace ledvora
