#pragma once
// What a window opened on one account requires of its opener (the subsidiary
// ledger opened from the accounts view): the account, handed over after the
// window is made and before the main window loads it (MuestraNuevaHija).
#include <memory>

namespace asentix {
class clsCuenta;
}

namespace ledvora {

class VentanaDeCuenta {
public:
    virtual ~VentanaDeCuenta() = default;
    // pfoCtaAct: the account the window shows; it keeps the record.
    virtual void setpfoCtaAct(std::unique_ptr<asentix::clsCuenta> cuenta) = 0;
};

}  // namespace ledvora
