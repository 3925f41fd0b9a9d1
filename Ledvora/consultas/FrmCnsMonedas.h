#pragma once
// The company's currencies ("Divisas"): the grid dgCnsMonedas ("Moneda",
// "Descripción", "Tipo de cambio" in the company's money format; the
// registration date is not shown) over the currencies catalog started on the
// current company, and the currency capture for adding and modifying from the
// toolbar tbCnsMonedas (Agregar, Modificar) or a double click (modify). Rights
// under "10700"; the rest as every catalog window (FrmCnsCatalogo).
#include <QSize>

#include "consultas/FrmCnsCatalogo.h"
#include "rolvane/clsCnsMonedas.h"

namespace ledvora {

class FrmCnsMonedas : public FrmCnsCatalogo<rolvane::clsCnsMonedas, rolvane::clsCnsMonedasEventos> {
    Q_OBJECT

public:
    explicit FrmCnsMonedas(QWidget* padre = nullptr);
    ~FrmCnsMonedas() override;

    // Load: the catalog on EmpresaActual; on success the grid is bound.
    void Carga() override;
    // The capture in mode Opcion: add on a new currency, modify on the currency
    // of the current row; there is no delete. RegAct is not used.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;
    // The grid's columns by the names of fields 0, 1 and 3 (the rate, with the
    // library's MascCanMon from its stored value, not rounded to cents: a rate is
    // not an amount); then the grid goes to the catalog.
    void InitCtls(utilvex::bd::Recordset& Campos) override;

    rolvane::clsCnsMonedas* pfoCnsMonedas() const { return consulta_.get(); }
    RejillaQt* dgCnsMonedas() const { return Rejilla(); }

    QSize sizeHint() const override { return {440, 260}; }
};

}  // namespace ledvora
