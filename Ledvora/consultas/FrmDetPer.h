#pragma once
// The detail of one period ("Detalle período"), opened by FrmCnsPeriodos for the
// period at its list's cursor: whether it is open, its dates, and whether its
// balances still have to be transferred. Its opener sets pfintOpcion (only
// opcModificar is served), pfoPerAct and the three flags before showing it; it
// loads when shown.
//
// The two pickers are enabled only for an open month period. Leaving one checks
// both dates (order, one month, the period's own month) and a refusal keeps the
// focus there; Aceptar runs the check of the picker it finds focused first. Aceptar
// writes the dates of an open month period through the list's object; when that
// period is the current one, PeriodoActual takes the new dates (its month, and so
// panel 3 and the settings file, cannot change). Cancelar writes nothing.
#include <QDialog>
#include <cstdint>
#include <memory>

#include "umbrava/ClsPeriodo.h"

namespace Ui {
class FrmDetPer;
}

namespace periflux {
class clsCnsPeriodos;
}

namespace ledvora {

class RevisionSalida;

class FrmDetPer : public QDialog {
    Q_OBJECT

public:
    static const QString kTitulo;        // "Detalle período"
    static const QString kTituloFechas;  // "Detalle de período": the order and duration checks

    // `cns`: the list object of the period administration dialog, which writes the dates.
    explicit FrmDetPer(periflux::clsCnsPeriodos& cns, QWidget* padre = nullptr);
    ~FrmDetPer() override;

    std::int16_t pfintOpcion = 0;
    std::unique_ptr<umbrava::ClsPeriodo> pfoPerAct;  // the period shown, a new one each opening
    bool pfbolEdoPer = false;                        // open
    bool pfbolSigPerCre = false;                     // the next period has been created
    bool pfbolPerMod = false;                        // its account tables have changed

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Carga();
    // The leave checks of the start and the end picker.
    bool SaleFecIni();
    bool SaleFecFin();
    bool RevisaFechas(bool desdeInicio);
    void Aceptar();
    bool Advierte(const QString& texto, const QString& titulo);

    std::unique_ptr<Ui::FrmDetPer> ui_;
    periflux::clsCnsPeriodos& cns_;
    RevisionSalida* revision_ = nullptr;
    bool cargado_ = false;
};

}  // namespace ledvora
