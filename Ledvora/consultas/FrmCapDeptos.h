#pragma once
// The department capture ("Captura departamentos"): the description in the
// frame "&Descripción", for adding a department or changing the description of
// the one the opener handed over. The rest as every catalog capture
// (FrmCapCatalogo).
#include <memory>

#include "asentix/clsDepartamento.h"
#include "consultas/FrmCapCatalogo.h"

namespace Ui {
class FrmCapDeptos;
}

namespace rolvane {
class clsCnsDeptos;
}

namespace ledvora {

class FrmCapDeptos : public FrmCapCatalogo {
    Q_OBJECT

public:
    // `catalogo` is the list window's departments catalog: the dialog writes through it.
    explicit FrmCapDeptos(rolvane::clsCnsDeptos& catalogo, QWidget* padre = nullptr);
    ~FrmCapDeptos() override;

    // The department worked on: set by the opener for modify, made by the
    // dialog for add; released with the dialog.
    std::unique_ptr<asentix::clsDepartamento> pfoDepto;
    rolvane::clsCnsDeptos& pfoCnsDeptos;

private:
    void IniciaCaptura() override;
    void Aceptar() override;

    std::unique_ptr<Ui::FrmCapDeptos> ui_;  // the form, FrmCapDeptos.ui
};

}  // namespace ledvora
