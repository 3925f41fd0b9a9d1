#pragma once
// The chart-of-accounts view ("Catálogo de cuentas", Tag "10200"): the active
// accounts of one period through the account query object pfoCnsCtas, on the
// list-screen frame (shell/FrmListaCns.h), with its month tabs, saved filters,
// capture (FrmCaptCuentas), filter (FrmDialFiltCta) and search (FrmBuscaCtas)
// dialogs and the subsidiary ledger of the current account.
//
// - The grid dgCnsCuentas ("C U E N T A S"): "Cuenta" (the key with a dash
//   between every level of the company's mask, through the query's FmtNumCta),
//   "Descripción" and "Saldo final" (MascCanMon, from the amount rounded to cents
//   with halves to the even cent). Columns are bound to the accounts' fields by
//   index; the view never writes a column name.
// - Eight filter fields (range from/to, type, nature, detail, departmental, final
//   balance, currency), declared in that order; "T" and currency 0 set no
//   condition, and the balance counts only within a chosen currency.
// - CsDetalle takes the current account (an empty catalog switches to add with
//   its message), tests the right of the mode it opens with, prepares the record
//   (the proposal of the next account, or the departments before a change) and
//   runs the capture dialog. CsAuxiliar opens a new ledger window
//   ("FrmCnsAuxiliares" of the window registry) on a detail account; an empty
//   catalog or an accumulative account gets its message and no window.
// - Every handler that Qt calls shows an ErrorLdv in the view's error box
//   ("<n>: <text>", exclamation, "Error consulta de cuentas").
#include <QPointer>
#include <memory>

#include "asentix/clsCnsCtas.h"
#include "cuentas_polizas/FrmBuscaCtas.h"
#include "shell/FrmListaCns.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

class FrmCnsCuentas : public FrmListaCnsCon<asentix::clsCnsCtasEventos> {
    Q_OBJECT

public:
    static const QString kTitulo;       // "Catálogo de cuentas"
    static const QString kTituloError;  // "Error consulta de cuentas"

    explicit FrmCnsCuentas(QWidget* padre = nullptr);
    ~FrmCnsCuentas() override;

    void Carga() override;

    // ---- Public procedures
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;
    void CsAuxiliar() override;
    void CsBuscar() override;
    void CsFiltrar() override;
    void CsRestaurar() override;
    void CsAdmFilt() override;

    // The query object; the dialogs reach it only through here.
    std::unique_ptr<asentix::clsCnsCtas> pfoCnsCtas;

    RejillaQt* dgCnsCuentas() const { return Rejilla(); }
    // The search bar while it is open.
    FrmBuscaCtas* BarraBusqueda() const { return busca_; }
    // The company's digits per level, filled at load.
    utilvex::DigitosNivel& DigitosNivel() { return digitos_; }

protected:
    bool CambiaPeriodo(umbrava::ClsPeriodo& nuevo) override;
    const umbrava::ClsPeriodo* PeriodoConsulta() const override;
    void BotonVista(const QString& clave) override;

    // ---- Events of the query object
    void InitCtls(utilvex::bd::Recordset& Campos) override;
    void IniCamposFiltrado(cribalo::clsCamposFiltrado& Campos, utilvex::bd::Recordset* CamposTabla) override;
    void ArmaCriEvalFilt(cribalo::clsCamposFiltrado& Campos, QString& lcstrCriEvalFilt) override;
    void EnEditFilt() override { CsFiltrar(); }
    void FmtNumCta(QVariant& DataValue) override;
    void IniActulizacion() override;
    void FinActualizacion(bool Exito) override;

private:
    utilvex::DigitosNivel digitos_{};
    QPointer<FrmBuscaCtas> busca_;
    bool errorFormatoVisto_ = false;  // a failed cell format is reported once
};

}  // namespace ledvora
