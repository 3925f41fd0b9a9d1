#pragma once
// The account capture dialog ("Captura de cuentas"), modal, over the accounts
// view's query object (FrmCnsCuentas::pfoCnsCtas). The view sets the capture mode
// (pfintOpcion: 1 add, 2 delete, 3 modify), the account to show or the proposal of
// a new one (pfoCtaAct) and, to modify, the account's departments before the
// change (pfoDeptosOrig), then runs it; the dialog edits the record in place and
// hands it to Agregar, Elimina or Modifica, then Refresca.
//
// - Load: the lists (classification, the company's departments with a check box
//   each, its foreign currencies: both with each row's number as item data), the
//   amount boxes (MascCanMon), then the record shown control by control; each
//   option and check box set there runs its Click handler as a user's change
//   would, so a departmental account's departments come checked through the
//   Departamental box. No leave step runs at load. Then the mode: delete locks
//   everything but the exchange-adjustment box; modify locks the number, a budget
//   already given, the classification and nature unless the account is a level-1
//   account without children, and the currency as its movements, parent and
//   children say.
// - The handlers keep the record current: options and check boxes at each click,
//   the lists and boxes when the focus leaves them for another control of the
//   dialog (a list writes only there or at a user's choice, never while filled or
//   set by code). The department list's check handler runs for checks set by code
//   too. A chain of handlers set off by one change does not start its first
//   handler again.
// - Number entry (add mode): the typed account is converted ("La cuenta es
//   inválida"); a level-1 number resets the record to the top-level defaults,
//   which the other controls then show; a deeper number takes the type, nature
//   and currency of its accumulative parent ("La cuenta no tiene antecedentes o
//   la cuenta antecedente es de detalle"), with the classification, nature and
//   currency locked. A refusal keeps the focus in the box.
// - Aceptar acts once per press: it first runs the leave step of the control with
//   the focus (the number box's only while it shows other than the record's
//   number; a refusal ends the press), in add mode checks the record's number
//   again without applying anything, marks ReqTrasSaldos, takes the currency from
//   a listed item, and then adds (a departmental account needs a department),
//   deletes (Yes physically, No logically after its notice, Cancel nothing; a
//   refused delete keeps the dialog) or modifies (the department differences
//   computed afresh at each press). After Agregar or Modifica, whatever they
//   answered, and after a delete done, the query refreshes and the dialog closes.
// - Every message has the title "Captura de cuentas"; an ErrorLdv raised inside a
//   handler is shown in the view's error box. Closing releases the currency and
//   department lists of the query and clears panel 1.
#include <QDialog>
#include <cstdint>
#include <memory>

#include "asentix/clsCuenta.h"
#include "asentix/clsDepartamentos.h"

namespace Ui {
class FrmCaptCuentas;
}

class QLineEdit;
class QListWidgetItem;

namespace ledvora {

class FrmCnsCuentas;

class FrmCaptCuentas : public QDialog {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Captura de cuentas"

    FrmCaptCuentas(FrmCnsCuentas& vista, QWidget* padre = nullptr);
    ~FrmCaptCuentas() override;

    std::int16_t pfintOpcion = 1;
    std::unique_ptr<asentix::clsCuenta> pfoCtaAct;
    // The department sets, made on first use.
    asentix::clsDepartamentos& pfoDeptosOrig();
    asentix::clsDepartamentos& pfoDeptosAIns();
    asentix::clsDepartamentos& pfoDeptosAElim();

    void Aceptar();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Carga();
    void MuestraRegistro();
    void AplicaModo();
    void BloqueosModificar();

    // Leave steps; false when the value is refused (the focus kept).
    bool SaleNumCta();
    bool RevisaNumero(bool aplica);
    void SaleDescripcion();
    void SaleClasificacion();
    void SaleDepartamentos();
    void SaleMonedas();
    void SalePreAnual();
    // The leave step of `control`, as when the focus leaves it.
    bool Sale(QWidget* control);

    // Click handlers.
    void ClickNaturaleza();
    void ClickDetalle();
    void ClickAcumulativa();
    void ClickDepartamental();
    void ClickMultimoneda();
    void ClickAfePol();
    void CambiaDepartamento(QListWidgetItem* item);

    void Mensaje(const QString& texto, int icono);
    void RegresaFoco(QWidget* control);
    bool HayMonedas() const;
    int LugarMoneda(int numero) const;
    void MuestraMoneda(int numero);
    QString Mascara() const;
    void Protegido(const std::function<void()>& trabajo);

    FrmCnsCuentas& vista_;
    std::unique_ptr<Ui::FrmCaptCuentas> ui_;
    std::unique_ptr<asentix::clsDepartamentos> deptosOrig_;
    std::unique_ptr<asentix::clsDepartamentos> deptosAIns_;
    std::unique_ptr<asentix::clsDepartamentos> deptosAElim_;
    // Add mode: the departments of a proposal, shown checked through the Departamental box.
    asentix::clsDepartamentos deptosPropuestos_;
    bool cargado_ = false;       // loaded: the leave steps run from now on
    bool enCarga_ = false;
    bool enMensaje_ = false;     // a message is up: the focus it takes leaves nothing
    bool aceptando_ = false;     // Aceptar acts once per press
    bool enDetalle_ = false;     // the Afectable handler is running
    bool enAcumulativa_ = false; // the Acumulativa handler is running
};

}  // namespace ledvora
