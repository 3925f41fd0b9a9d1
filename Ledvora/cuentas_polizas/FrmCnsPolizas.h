#pragma once
// The journal-entry list view: the entry headers of one period on the list-view
// frame (FrmListaCns), with the capture of new and changed entries (FrmCnsDetPol),
// the deletion of entries, the filter dialog (FrmDialFiltPol), the search bar
// (FrmBuscaPol) and the saved filters. Its query object pfoCnsCabPol does every
// read and write; the capture window and the dialogs reach it only through this
// variable. Child of the main window, Tag "10300", one instance.
//
// Rights (the view's Tag followed by the action's): "020100" add, "020200"
// modify, "020300" delete; refused: "No tiene derecho". Postings write panel 1:
// "Contabilizando ..." at their start, then their outcome.
#include <QPointer>
#include <memory>

#include "asentix/clsCnsCabPol.h"
#include "cuentas_polizas/FormatoSiNo.h"
#include "cuentas_polizas/FrmBuscaPol.h"
#include "shell/FrmListaCns.h"

namespace ledvora {

class FrmCnsPolizas : public FrmListaCnsCon<asentix::clsCnsCabPolEventos> {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Pólizas"

    explicit FrmCnsPolizas(QWidget* padre = nullptr);
    ~FrmCnsPolizas() override;

    std::unique_ptr<asentix::clsCnsCabPol> pfoCnsCabPol;
    // Shows the audited flag as "Si" / "No".
    std::unique_ptr<FormatoSiNo> pfoFmtBandAudi;

    void Carga() override;

    // The public procedures.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;
    void CsFiltrar() override;
    void CsBuscar() override;
    void CsRestaurar() override;
    void CsAdmFilt() override;

    // The search bar while it exists.
    FrmBuscaPol* BarraBusqueda() const { return frmBuscaPol_.data(); }

    // ---- The query object's events
    void InitCtls(utilvex::bd::Recordset& Campos) override;
    void IniCamposFiltrado(cribalo::clsCamposFiltrado& Campos, utilvex::bd::Recordset* CamposTabla) override;
    void ArmaCriEvalFilt(cribalo::clsCamposFiltrado& Campos, QString& lcstrCriEvalFilt) override;
    void ArmaCriEvalBusc(utilvex::bd::Recordset& Campos, QString& lcstrCriEvalBusc) override;
    void EnEditFilt() override;
    void IniContabilizacion() override;
    void FinContabilizacion(bool Exito) override;

protected:
    bool CambiaPeriodo(umbrava::ClsPeriodo& nuevo) override;
    const umbrava::ClsPeriodo* PeriodoConsulta() const override;

private:
    QPointer<FrmBuscaPol> frmBuscaPol_;
};

}  // namespace ledvora
