#pragma once
// The trial-balance window ("Balanza de comprobación"), one per program: the
// list-screen frame with the saved-filter tabs above the month tabs, the grid
// "B A L A N Z A   D E  C O M P R O B A C I O N" and, below it, the accumulated
// totals line, hidden until F8 or "Totales acumulados" asks for it and hidden
// again by the grid's four navigation keys and by a click on the grid.
//
// - Load: the query starts (declaring the eight option fields, loading the
//   saved filters as tabs), runs and is shown; pfbolTodoEstaBien tells whether
//   all three went well, and the menu closes the window when it did not.
// - InitCtls lays the grid out for the result: by every department a visible
//   "Depto" column and everything after it one field to the right; otherwise
//   "Depto" hidden. The account column shows the dashed key; the four amounts
//   are money rounded to cents with the money mask.
// - The options dialog (CsFiltrar) edits the option fields; ArmaCriEvalFilt
//   copies them into the query's options when it reruns. A failed rerun leaves
//   the grid empty.
// - Unload: the filter administrator forgets the query, the query goes, panel 1
//   is emptied.
#include <memory>

#include "asentix/clsCnsBalComp.h"
#include "consultas/FormatoNumCta.h"
#include "shell/FrmListaCns.h"
#include "umbrava/ClsPeriodo.h"

class QLabel;
class QLineEdit;
class QFrame;

namespace ledvora {

class FrmCnsBalComp : public FrmListaCnsCon<asentix::clsCnsBalCompEventos> {
    Q_OBJECT

public:
    static const QString kTituloError;  // "Error consulta de balanza de comprobación"
    // Positions of the eight option fields in the query's CamposDeFiltrado.
    enum Opcion : int {
        opcCtaDesde = 1,
        opcCtaHasta,
        opcMoneda,
        opcMonEquiMN,
        opcPorDepto,
        opcQueDepto,
        opcNivel,
        opcTipSaldos
    };

    explicit FrmCnsBalComp(QWidget* padre = nullptr);
    ~FrmCnsBalComp() override;

    bool pfbolTodoEstaBien = false;
    bool pfbolPrimeraVez = false;
    std::unique_ptr<asentix::clsCnsBalComp> pfoCnsBalComp;

    void Carga() override;
    bool EstaBien() const override { return pfbolTodoEstaBien; }

    void CsFiltrar() override;
    void CsAdmFilt() override;
    // F8 and "Totales acumulados": the totals from the first row through the current one.
    void TotalesAcumulados();

    // Query events.
    void IniCamposFiltrado(cribalo::clsCamposFiltrado& Campos, utilvex::bd::Recordset* CamposTabla) override;
    void InitCtls(utilvex::bd::Recordset& Campos, bool PorDepto, std::int16_t QueDepto) override;
    void ArmaCriEvalFilt(cribalo::clsCamposFiltrado& Campos, QString& lcstrCriEvalFilt) override;
    void EnEditFilt() override;

protected:
    bool CambiaPeriodo(umbrava::ClsPeriodo& nuevo) override;
    const umbrava::ClsPeriodo* PeriodoConsulta() const override;
    void BotonVista(const QString& clave) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ArmaTotales();
    void MuestraTotales(bool visibles);
    // After a rerun: a result that is gone leaves the grid empty.
    void RevisaResultado();

    FormatoNumCta lfoFormatNumCta;
    std::unique_ptr<umbrava::ClsPeriodo> periodoPropio_;  // the period a month tab moved to
    QFrame* fraTotales_ = nullptr;
    QLabel* labTotales_ = nullptr;
    QLineEdit* totales_[4] = {};
};

}  // namespace ledvora
