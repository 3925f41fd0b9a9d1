#pragma once
// The account capture dialog ("Captura de cuentas"), modal, over the accounts
// view's query object (vista.pfoCnsCtas, never one of its own). The view sets the
// capture mode (pfintOpcion: 1 add, 2 delete, 3 modify), the account to show or
// the proposal of a new one (pfoCtaAct) and, to modify, the account's departments
// before the change (pfoDeptosOrig), then runs it; the dialog loads when it is
// first shown.
//
// - The record is kept current control by control as the user works: the options
//   and check boxes at their Click, the boxes and lists when the focus leaves them
//   for another control of the dialog (shell/RevisionSalida.h: a message box
//   taking the focus is not leaving). A value the dialog sets by code on an option, or a change it makes to
//   a check box, runs that control's Click as a user's would; a chain of Clicks set
//   off by one change never starts a handler that is still running.
// - Lists write only at a user's choice or when left, never while filled or set by
//   code. Currency and department items carry their number as item data; the
//   record's departments always equal the checked items (a proposal from a
//   departmental account arrives with them checked).
// - The number box (add mode only, no mask): the typed number with "-" between
//   levels; a level-1 number resets the record and the screen to the defaults of a
//   top-level account; a deeper one takes the type, nature and currency of its
//   accumulative parent; otherwise "La cuenta es inválida" or the antecedents
//   message, the focus kept.
// - Aceptar acts once per press: it first runs the leave step of the control with
//   the focus (the buttons take none), then, in add mode, checks the number again;
//   then adds, deletes (Yes: for good, No: marked inactive, Cancel: nothing) or
//   modifies (the department differences computed afresh at each press), asks the
//   query to query again and closes; a failed delete keeps the dialog open.
// - Closing, however it happens, closes the query's currency and department lists
//   and clears panel 1 of the main window's status bar.
// - An ErrorLdv raised inside a handler is shown in the view's error box.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "asentix/clsCuenta.h"
#include "asentix/clsDepartamentos.h"

namespace Ui {
class FrmCaptCuentas;
}

class QListWidgetItem;
class QRadioButton;
class QCheckBox;

namespace ledvora {

class FrmCnsCuentas;
class RevisionSalida;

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
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    enum Manejador { kAfectable, kAcumulativa, kDepartamental, kMultimoneda, kAjusteCambiario };

    void Carga();
    void MuestraRegistro();
    void BloqueosModifica();
    void BloqueaEliminar();

    // ---- Leave steps; false when the value is refused and the focus kept.
    bool SaleNumCta();
    void SaleClasificacion();
    void SaleDescripcion();
    void SaleDepartamentos();
    void SaleMonedas();
    void SalePreAnual();

    // ---- Click handlers
    void ClickNaturaleza();
    void ClickAfectable();
    void ClickAcumulativa();
    void ClickDepartamental();
    void ClickMultimoneda();
    void ClickAjusteCambiario();
    void CambioDepartamento(QListWidgetItem* item);

    // Selects an option (its Click runs) / changes a check box (its Click runs when
    // the value changes), as a user would; a handler still running is not started again.
    void EligeOpcion(QRadioButton* opcion, Manejador cual);
    void PonCasilla(QCheckBox* casilla, bool valor, Manejador cual);
    void Corre(Manejador cual);

    // The defaults of a top-level account, on the record and on the screen.
    void DefectosNivel1(const QString& clave);
    // The number of the box as a key; false, with its message, when it is no account.
    bool ConvierteNumero(QString& conFormato, QString& clave);
    void RechazaNumero(const QString& texto, int icono);
    // Enabled when Multimoneda is checked, the currency list has items and the company keeps foreign currency.
    bool HayMonedas() const;
    int ItemDeMoneda(std::int16_t moneda) const;
    void MarcaDepartamentos(const asentix::clsDepartamentos& deptos);
    bool Protegido(const std::function<void()>& trabajo);
    QString Mascara() const;

    FrmCnsCuentas& vista_;
    std::unique_ptr<Ui::FrmCaptCuentas> ui_;
    RevisionSalida* salidas_;  // the leave steps (shell/RevisionSalida.h)
    std::unique_ptr<asentix::clsDepartamentos> deptosOrig_;
    std::unique_ptr<asentix::clsDepartamentos> deptosAIns_;
    std::unique_ptr<asentix::clsDepartamentos> deptosAElim_;
    // The departments a proposal (or the account to delete) arrived with, checked through Departamental.
    asentix::clsDepartamentos deptosPropuestos_;
    std::set<Manejador> corriendo_;  // the Click handlers of the chain under way
    bool cargado_ = false;
    bool cargando_ = false;   // the load shows the record: no leave step runs
    bool aceptando_ = false;  // Aceptar is running
    bool descargado_ = false;
};

}  // namespace ledvora
