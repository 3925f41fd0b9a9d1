#pragma once
// A grid column's data format made of a function: the screens give each column
// that shows a value differently from how it is stored one of these.
#include <functional>
#include <utility>

#include "utilvex/FormatoDatos.h"

namespace ledvora {

class FormatoColumna : public utilvex::FormatoDatos {
public:
    using Funcion = std::function<void(QVariant&)>;

    explicit FormatoColumna(Funcion funcion) : funcion_(std::move(funcion)) {}
    void Formatea(QVariant& Valor) override { funcion_(Valor); }

private:
    Funcion funcion_;
};

}  // namespace ledvora
