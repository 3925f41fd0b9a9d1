#pragma once
// The account capture dialog ("Captura de cuentas"), modal, over the accounts
// view's query object: the view sets the capture mode (pfintOpcion), the account
// to show or the proposal of a new one (pfoCtaAct) and, to modify, the account's
// departments before the change (pfoDeptosOrig), then runs it.
#include <QDialog>
#include <cstdint>
#include <memory>

#include "asentix/clsCuenta.h"
#include "asentix/clsDepartamentos.h"

namespace ledvora {

class FrmCnsCuentas;

class FrmCaptCuentas : public QDialog {
    Q_OBJECT

public:
    FrmCaptCuentas(FrmCnsCuentas& vista, QWidget* padre = nullptr);
    ~FrmCaptCuentas() override;

    std::int16_t pfintOpcion = 1;
    std::unique_ptr<asentix::clsCuenta> pfoCtaAct;
    // The department sets, made on first use.
    asentix::clsDepartamentos& pfoDeptosOrig();
    asentix::clsDepartamentos& pfoDeptosAIns();
    asentix::clsDepartamentos& pfoDeptosAElim();

private:
    FrmCnsCuentas& vista_;
    std::unique_ptr<asentix::clsDepartamentos> deptosOrig_;
    std::unique_ptr<asentix::clsDepartamentos> deptosAIns_;
    std::unique_ptr<asentix::clsDepartamentos> deptosAElim_;
};

}  // namespace ledvora
