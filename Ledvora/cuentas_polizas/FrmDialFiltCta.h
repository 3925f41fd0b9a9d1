#pragma once
// The account filter dialog ("Filtrar cuentas"), modal, over the accounts view's
// query object: it shows the eight filter fields of the query
// (pfoCnsCtas.CamposDeFiltrado) and writes each change into them at once, so
// Cancelar keeps what was changed (shown at the next opening, applied at the next
// filtering); Aceptar writes the classification, the currency and the balance
// condition, then filters.
//
// - Range: two account boxes with the company's mask; on leaving a box the typed
//   account is converted (stored as its key) or refused with "Cuenta es inválida,
//   capturela de nuevo", the focus kept.
// - Currency: "Todas" (0, no balance condition), "Moneda local" (1) or "Moneda
//   Extranjera" (the number of the listed currency, kept as the item's data).
//   The list writes only at a user's choice or on leaving it, and only while
//   "Moneda Extranjera" is chosen; filling it and showing the stored currency
//   write nothing.
// - Balance: one of the six operators and an amount box that takes only a number;
//   the number (never the shown money text) is what the criterion gets.
// - Type, nature and departmental options write at each click ("T" for "Todas");
//   the classification list is read at Aceptar. The department list is hidden.
// - Aceptar first runs the leave check of the focused box; a refusal ends the press.
#include <QDialog>
#include <memory>

namespace Ui {
class FrmDialFiltCta;
}

class QLineEdit;

namespace ledvora {

class FrmCnsCuentas;

class FrmDialFiltCta : public QDialog {
    Q_OBJECT

public:
    FrmDialFiltCta(FrmCnsCuentas& vista, QWidget* padre = nullptr);
    ~FrmDialFiltCta() override;

    void Aceptar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Carga();
    void MuestraValores();
    // The leave check of a range box (item 1 or 2); false when refused.
    bool SaleRango(QLineEdit& caja, int item);
    void SaleMonedas();
    // Click handlers of the options.
    void ClickTipo();
    void ClickNaturaleza();
    void ClickDeptal();
    void ClickMonTodas();
    void ClickMonLocal();
    void ClickMonExtran();

    FrmCnsCuentas& vista_;
    std::unique_ptr<Ui::FrmDialFiltCta> ui_;
    bool revisando_ = false;  // a refusal's message is up: the focus it moves checks nothing
};

}  // namespace ledvora
