#pragma once
// The company's departments ("Departamentos"): the grid dgCnsDeptos ("Depto",
// "Descripción") over the departments catalog started on the current company,
// and the department capture for adding and modifying from the toolbar
// tbCnsDeptos (Agregar, Modificar) or a double click (modify). Rights under
// "10600"; the rest as every catalog window (FrmCnsCatalogo).
#include <QSize>

#include "consultas/FrmCnsCatalogo.h"
#include "rolvane/clsCnsDeptos.h"

namespace ledvora {

class FrmCnsDeptos : public FrmCnsCatalogo<rolvane::clsCnsDeptos, rolvane::clsCnsDeptosEventos> {
    Q_OBJECT

public:
    explicit FrmCnsDeptos(QWidget* padre = nullptr);
    ~FrmCnsDeptos() override;

    // Load: the catalog on EmpresaActual; on success the grid is bound.
    void Carga() override;
    // The capture in mode Opcion: add on a new department, modify on the
    // department of the current row; there is no delete. RegAct is not used.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;
    // The grid's columns by the names of fields 0 and 1; then the grid goes to the catalog.
    void InitCtls(utilvex::bd::Recordset& Campos) override;

    rolvane::clsCnsDeptos* pfoCnsDeptos() const { return consulta_.get(); }
    RejillaQt* dgCnsDeptos() const { return Rejilla(); }

    QSize sizeHint() const override { return {420, 260}; }
};

}  // namespace ledvora
