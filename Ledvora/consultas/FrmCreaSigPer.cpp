/*
 * Shows the source and destination periods held by the process object and runs the creation on
 * Aceptar. Carga only reads that object, so the opener must have set it beforehand; the run itself
 * goes through Corre, and the outcome is left in pfbolTodoBien.
 */
#include "consultas/FrmCreaSigPer.h"

#include <QPushButton>

#include "shell/Interaccion.h"
#include "ui_FrmCreaSigPer.h"

namespace ledvora {

const QString FrmCreaSigPer::kTitulo = QStringLiteral("Creación del siguiente periodo");

FrmCreaSigPer::FrmCreaSigPer(QWidget* padre) : DlgProceso(kTitulo, padre), ui_(std::make_unique<Ui::FrmCreaSigPer>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // The dialog keeps its size while the bar is hidden.
    QSizePolicy politica = ui_->pbAvance->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    ui_->pbAvance->setSizePolicy(politica);
    setBarra(ui_->pbAvance);
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmCreaSigPer::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
}

FrmCreaSigPer::~FrmCreaSigPer() = default;

void FrmCreaSigPer::Carga() {
    // Cleared on each load, so a result from an earlier run is not read as this one's.
    pfbolTodoBien = false;
    if (!pfoCreaSigPer) return;
    const umbrava::ClsPeriodo& fuente = pfoCreaSigPer->PeriodoFuente();
    ui_->labPerFte->setText(fuente.ObtenIniPerTxt(false));
    ui_->dtpFecIni->setDate(fuente.FechaInicial());
    ui_->dtpFecFin->setDate(fuente.FechaFinal());
    const umbrava::ClsPeriodo& destino = pfoCreaSigPer->PeriodoDestino();
    ui_->labPerDest->setText(destino.ObtenIniPerTxt(false));
    ui_->dtpFecIniDest->setDate(destino.FechaInicial());
    ui_->dtpFecFinDest->setDate(destino.FechaFinal());
    // The pickers only show the dates: the focus starts on the button that runs.
    ui_->btnAceptar->setFocus();
}

void FrmCreaSigPer::Aceptar() {
    // A second click during a run, or a dialog without its process object, does nothing.
    if (Corriendo() || !pfoCreaSigPer) return;
    if (Corre([this] { return pfoCreaSigPer->Ejecuta(); })) {
        // Set before accept, so the opener finds it true once the dialog has closed. After a
        // failure it stays false and the dialog stays open for another try.
        pfbolTodoBien = true;
        MsgBox(QStringLiteral("Periodo creado con éxito"), kTitulo, QMessageBox::Information);
        accept();
    } else {
        MsgBox(QStringLiteral("Ocurrío un error al intentar crear el siguiente periodo, intente de nuevo"), kTitulo,
               QMessageBox::Critical);
    }
}

}  // namespace ledvora
