#pragma once
#include "utilvex/CampoEnlazado.h"

namespace utilvex {

// A bound control for tests: it shows nothing and counts its bindings.
class CampoEnlazadoRegistro : public CampoEnlazado {
public:
    int VecesEnlazado() const { return enlaces_; }

protected:
    void DatosCambiados() override { ++enlaces_; }

private:
    int enlaces_ = 0;
};

}  // namespace utilvex
