#pragma once
// The filter dialog of the journal-entry list view: the eight filter fields of
// the view's query object (type; number range; entry-date range; audited flag;
// capture-date range). It keeps no copy: each control writes its field at once,
// so Cancelar and the close box keep what was written; Aceptar applies the
// fields (Filtrar) and closes. A refused value shows its message and keeps the
// user on the control, the field unchanged.
#include <QDialog>
#include <memory>

#include "cuentas_polizas/ApoyoPolizas.h"
#include "shell/RevisionSalida.h"

class QDate;
class QDateEdit;
class QLineEdit;

namespace asentix {
class clsCnsCabPol;
}
namespace Ui {
class FrmDialFiltPol;
}

namespace ledvora {

class FrmDialFiltPol : public QDialog {
    Q_OBJECT

public:
    static const QString kTitulo;       // "Filtrar pólizas"
    static const QString kTituloOrden;  // "Filtrar póliza": the zero and ordering messages

    // Shows the query's current filter values (the type list first).
    explicit FrmDialFiltPol(asentix::clsCnsCabPol& cns, QWidget* padre = nullptr);
    ~FrmDialFiltPol() override;

private:
    void MuestraFiltro();
    // The options' handlers: a user's click and MuestraFiltro alike.
    void OptTodTipClick();
    void OptTipEspClick();
    void OptTodNumClick();
    void OptRanNumClick();
    void AudiClick(const QVariant& valor);
    // The leave checks.
    bool ValidaNumero(bool desde);
    bool ValidaFecha(QDateEdit* control, QDateEdit* otro, bool inicial, const QDate& primero, const QDate& ultimo,
                     int item);
    void EscribeTipo();
    void Aceptar();
    void Item(int n, const QVariant& valor);

    asentix::clsCnsCabPol& cns_;
    std::unique_ptr<Ui::FrmDialFiltPol> ui_;
    RevisionSalida validacion_;
};

}  // namespace ledvora
