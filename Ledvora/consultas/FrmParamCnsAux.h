#pragma once
// The parameters of a subsidiary ledger ("Parámetros consulta de auxiliares"):
// an account, whether only accounts with balance or movements count, the
// departments (every one, or the one under the navigator) and a date range
// inside the current period. Aceptar opens a ledger window with them and closes
// the dialog; the ledger is shown through the main window, which closes it again
// when it finds nothing.
//
// - The box shows the zero account at first, but the key handed to the ledger
//   is the one of the last account that passed the box's check (empty until one
//   has): the check runs when the box is left, and again from Aceptar.
// - The departments (numbered above 0, in number order) come from a departments
//   catalog object whose grid is the navigator with its two boxes; it is
//   released with the dialog. A failed read shows its error and leaves the list
//   empty, and "Incluye uno &especifico" stays disabled while the list is empty.
#include <QDialog>
#include <memory>

#include "rolvane/clsCnsDeptos.h"
#include "utilvex/clsBiblioFunc.h"

namespace Ui {
class FrmParamCnsAux;
}

namespace ledvora {

class RevisionSalida;

class FrmParamCnsAux : public QDialog, public rolvane::clsCnsDeptosEventos {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Parámetros de consulta de auxiliares"

    explicit FrmParamCnsAux(QWidget* padre = nullptr);
    ~FrmParamCnsAux() override;

    // The departments list's events.
    void InitCtls(utilvex::bd::Recordset& Campos) override;
    void Error(long Numero, const QString& Descripcion) override;

private:
    class Navegador;

    void Carga();
    void Conecta();
    bool SaleCuenta();
    bool SaleFecha(bool inicial);
    void EstadoDeptos();
    void Aceptar();

    std::unique_ptr<Ui::FrmParamCnsAux> ui_;
    std::unique_ptr<Navegador> navegador_;
    std::unique_ptr<rolvane::clsCnsDeptos> deptos_;
    RevisionSalida* salidas_;
    utilvex::DigitosNivel digitos_{};
    QString ctaConFormato_;  // the last account that passed the check, shown
    QString ctaSinFormato_;  // and stored (21 characters)
};

}  // namespace ledvora
