#pragma once
// The subsidiary-ledger window ("Consulta auxiliares", Tag "10400"); several may
// be open at once. The list-screen frame without saved filters: the month tabs
// tabDetPol over the grid "D E T A L L E    P O L I Z A S", the toolbar with its
// year picker and the one button "Saldos históricos"; above them the account,
// the entry of the current line and the account's balances; below, the running
// national-currency totals of the lines from the first through the current one.
//
// - Openers: the accounts view hands the account over (VentanaDeCuenta) and the
//   window makes its own query object; the parameters dialog sets DesdeOpcMenu
//   and hands a filled pfoCnsAux (setpfoCnsAux). Both then show it through the
//   main window (MuestraNuevaHija), which closes it again when TodoEstaBien is false.
// - The labels and boxes follow the grid's current line; amounts are money
//   rounded to cents with the money mask, red below zero and blue from zero on.
// - The running totals are 0 at each InitCtls and are computed again at every
//   change of the line made by the user and at each of the four navigation
//   keys, from the line the grid then stands on.
// - Unload releases the query object only.
#include <QList>
#include <memory>

#include "asentix/clsCnsAux.h"
#include "shell/FrmListaCns.h"
#include "shell/VentanaDeCuenta.h"
#include "umbrava/ClsPeriodo.h"

class QLabel;
class QLineEdit;

namespace ledvora {

class ControlEnlazado;

class FrmCnsAuxiliares : public FrmListaCnsCon<asentix::clsCnsAuxEventos>, public VentanaDeCuenta {
    Q_OBJECT

public:
    static const QString kMascaraTotales;  // "$#,##0.00"

    explicit FrmCnsAuxiliares(QWidget* padre = nullptr);
    ~FrmCnsAuxiliares() override;

    bool DesdeOpcMenu = false;
    std::unique_ptr<asentix::clsCuenta> pfoCtaAct;
    std::unique_ptr<asentix::clsCnsAux> pfoCnsAux;

    void setpfoCtaAct(std::unique_ptr<asentix::clsCuenta> cuenta) override;
    void setpfoCnsAux(std::unique_ptr<asentix::clsCnsAux> consulta);

    void Carga() override;
    bool VariasInstancias() const override { return true; }

    // The historic balances of the account from the period shown.
    void CsSaldosHistoricos();

    void InitCtls(utilvex::bd::Recordset& Campos) override;

protected:
    bool CambiaPeriodo(umbrava::ClsPeriodo& nuevo) override;
    const umbrava::ClsPeriodo* PeriodoConsulta() const override;
    void BotonVista(const QString& clave) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ArmaInformacion();
    QLabel* Valor(const char* nombre, bool importe = false);
    void RefrescaControles();
    void Totales();
    void PonTotales(double cargos, double abonos);

    QList<ControlEnlazado*> enlazados_;  // the fifteen, in the query's order
    std::vector<std::unique_ptr<ControlEnlazado>> propios_;
    QLabel* labNumCtaDin_ = nullptr;
    QLabel* labTotCargosDin_ = nullptr;
    QLabel* labTotAbonosDin_ = nullptr;
    std::unique_ptr<umbrava::ClsPeriodo> periodoPropio_;  // the period a month tab moved to
    bool reenviando_ = false;                             // a navigation key on its way to the grid
};

}  // namespace ledvora
