#include "cuentas_polizas/FrmCaptCuentas.h"

#include "cuentas_polizas/FrmCnsCuentas.h"

namespace ledvora {
namespace {

asentix::clsDepartamentos& Hecho(std::unique_ptr<asentix::clsDepartamentos>& p) {
    if (!p) p = std::make_unique<asentix::clsDepartamentos>();
    return *p;
}

}  // namespace

FrmCaptCuentas::FrmCaptCuentas(FrmCnsCuentas& vista, QWidget* padre) : QDialog(padre), vista_(vista) {
    setObjectName(QStringLiteral("FrmCaptCuentas"));
    setWindowTitle(QStringLiteral("Captura de cuentas"));
}

FrmCaptCuentas::~FrmCaptCuentas() = default;

asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosOrig() { return Hecho(deptosOrig_); }
asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosAIns() { return Hecho(deptosAIns_); }
asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosAElim() { return Hecho(deptosAElim_); }

}  // namespace ledvora
