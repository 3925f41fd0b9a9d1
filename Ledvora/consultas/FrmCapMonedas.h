#pragma once
// The currency capture ("Captura de divisas"): name, exchange rate and
// registration date of a new currency or of the one the opener handed over. The
// national currency (number 1) keeps its rate: its box is disabled. A new
// currency shows the current date and rate 1.
//
// The rate box is plain text with no mask or validator (either would keep its
// messages from showing): it shows the rate to four decimals, and its text is
// read as a number kept to four decimals. Its check runs when the user leaves the
// box (RevisionSalida) and again at Aceptar, where a refusal stops the write: not a number gives
// "Proporcione un valor númerico", below 1 "El tipo de cambio debe ser mayor o
// igual a uno" (OK, exclamation icon, "Captura de divisas"), and the focus stays
// in the box. The date picker shows "dd MMMM yyyy" and keeps the stored time.
// The rest as every catalog capture (FrmCapCatalogo).
#include <memory>
#include <optional>

#include "consultas/FrmCapCatalogo.h"
#include "rolvane/clsMoneda.h"

namespace Ui {
class FrmCapMonedas;
}

namespace rolvane {
class clsCnsMonedas;
}

namespace ledvora {

class RevisionSalida;

class FrmCapMonedas : public FrmCapCatalogo {
    Q_OBJECT

public:
    static const QString kTextoNoNumerico;     // "Proporcione un valor númerico"
    static const QString kTextoMenorAUno;      // "El tipo de cambio debe ser mayor o igual a uno"
    static const QString kTextoMayorAlMaximo;  // "El tipo de cambio debe ser menor o igual a 214,748.3647"

    // `catalogo` is the list window's currencies catalog: the dialog writes through it.
    explicit FrmCapMonedas(rolvane::clsCnsMonedas& catalogo, QWidget* padre = nullptr);
    ~FrmCapMonedas() override;

    // The currency worked on: set by the opener for modify, made by the dialog
    // for add; released with the dialog.
    std::unique_ptr<rolvane::clsMoneda> pfoMoneda;
    rolvane::clsCnsMonedas& pfoCnsMonedas;

    // The rate box's text as a number kept to four decimals; none when it is not a number.
    std::optional<double> TipoCambioCapturado() const;

private:
    void IniciaCaptura() override;
    void Aceptar() override;
    // The rate box's check (see above); true when it passes.
    bool RevisaTipoCambio();

    std::unique_ptr<Ui::FrmCapMonedas> ui_;  // the form, FrmCapMonedas.ui
    RevisionSalida* revision_;               // the check on leaving the rate box
};

}  // namespace ledvora
