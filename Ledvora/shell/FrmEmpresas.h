#pragma once
// The company list: a child window of the main window (Tag "10000") that shows
// every company of the register in the grid dgEmpresas over the company list
// object, and offers adding and changing a company through the company dialog.
// Companies are never deleted. Toolbar, double click, status panel and errors as
// every list window (FrmLista).
#include <QSize>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "shell/FrmLista.h"
#include "umbrava/clsCnsEmpresas.h"

namespace ledvora {

class FrmEmpresas : public FrmListaCon<umbrava::clsCnsEmpresasEventos> {
    Q_OBJECT

public:
    explicit FrmEmpresas(QWidget* padre = nullptr);
    ~FrmEmpresas() override;

    // Load: creates the list object and starts it on the current company; on
    // success binds the grid. TodoEstaBien tells the result.
    void Carga() override;

    // opcAgregar (1) opens the company dialog on a new company, opcModificar (3)
    // on the company of the grid's current row; any other mode does nothing.
    // Tests no right: the toolbar and the double click test them first, and the
    // Edit menu tests its own. RegAct is not used.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;

    // The list object (the company dialog writes through it); nullptr before Carga.
    umbrava::clsCnsEmpresas* pfoCnsEmpresas() const { return pfoCnsEmpresas_.get(); }
    RejillaQt* dgEmpresas() const { return Rejilla(); }

    QSize sizeHint() const override { return QSize(660, 320); }

    // Columns of the grid from the fields of the list; then the grid goes to the list object.
    void InitCtls(utilvex::bd::Recordset& Campos) override;

private:
    std::unique_ptr<umbrava::clsCnsEmpresas> pfoCnsEmpresas_;
};

}  // namespace ledvora
