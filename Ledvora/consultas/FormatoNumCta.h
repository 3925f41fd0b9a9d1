#pragma once
// The data format of a grid's account column: the stored 21-character key is
// shown in its dashed form (FormatNumCta from the table, with the company's
// digits per level). A key that does not format is shown as stored.
#include "utilvex/FormatoDatos.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

class FormatoNumCta : public utilvex::FormatoDatos {
public:
    // The digits per level, from the company's mask.
    void setMascara(const QString& mascaraEmpresa);
    void Formatea(QVariant& Valor) override;

private:
    utilvex::DigitosNivel digitos_{};
};

}  // namespace ledvora
