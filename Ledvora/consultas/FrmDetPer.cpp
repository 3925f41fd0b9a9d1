/*
 * Edits the start and end dates of one period and writes them through the period list's object.
 * Showing the dialog loads pfoPerAct into the controls; leaving a picker validates both dates and
 * stores them in pfoPerAct; Aceptar then writes that object and, if needed, updates the current
 * period. The dates thus go from the pickers to pfoPerAct first, and the write reads them only
 * from there.
 */
#include "consultas/FrmDetPer.h"

#include <QDateEdit>
#include <QPushButton>

#include "periflux/clsCnsPeriodos.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RevisionSalida.h"
#include "ui_FrmDetPer.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {

const QString FrmDetPer::kTitulo = QStringLiteral("Detalle período");
const QString FrmDetPer::kTituloFechas = QStringLiteral("Detalle de período");

namespace {

bool MismoMes(const QDate& a, const QDate& b) { return a.year() == b.year() && a.month() == b.month(); }

}  // namespace

FrmDetPer::FrmDetPer(periflux::clsCnsPeriodos& cns, QWidget* padre)
    : QDialog(padre), ui_(std::make_unique<Ui::FrmDetPer>()), cns_(cns) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    revision_ = new RevisionSalida(this);
    revision_->Vigila(ui_->dtpFecIni, [this] { return SaleFecIni(); });
    revision_->Vigila(ui_->dtpFecFin, [this] { return SaleFecFin(); });
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmDetPer::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

FrmDetPer::~FrmDetPer() = default;

void FrmDetPer::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (cargado_) return;
    cargado_ = true;
    Carga();
    CentraDialogo(*this);
}

void FrmDetPer::Carga() {
    // In another mode, or without a period, the controls keep their design state.
    if (pfintOpcion != opcModificar || !pfoPerAct) return;
    ui_->labPeriodo->setText(pfoPerAct->ObtenIniPerTxt(false));
    ui_->dtpFecIni->setDate(pfoPerAct->FechaInicial());
    ui_->dtpFecFin->setDate(pfoPerAct->FechaFinal());
    ui_->fraCaracPer->setTitle(pfbolEdoPer ? QStringLiteral("Período abierto") : QStringLiteral("Período cerrado"));
    // An adjustment period is read-only even when it is open.
    const bool editable = pfbolEdoPer && !pfoPerAct->EsPerAjt();
    ui_->dtpFecIni->setEnabled(editable);
    ui_->dtpFecFin->setEnabled(editable);

    // Posting on line keeps the balances carried forward: the requirement is only informative then.
    const bool enLinea = EmpresaActual() && EmpresaActual()->ContabilizarEnLinea();
    QPalette paleta = ui_->labRequerimiento->palette();
    // Blue when the company posts on line, red when a transfer has to be made by hand.
    const QColor color = enLinea ? QColor(0, 0, 255) : QColor(255, 0, 0);
    // The disabled group too, or a disabled label would be drawn grey.
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::WindowText, color);
    ui_->labRequerimiento->setPalette(paleta);
    ui_->labRequerimiento->setEnabled(!enLinea);
    // A transfer needs a next period to receive the balances, so pfbolPerMod counts only once that
    // period exists.
    if (pfbolSigPerCre)
        ui_->labRequerimiento->setText(pfbolPerMod ? QStringLiteral("Requiere traspaso de saldos")
                                                   : QStringLiteral("No requiere traspaso de saldos"));
    else
        ui_->labRequerimiento->setText(QStringLiteral("El siguiente período no ha sido creado"));
}

bool FrmDetPer::Advierte(const QString& texto, const QString& titulo) {
    MsgBox(texto, titulo, QMessageBox::Warning);
    return false;
}

bool FrmDetPer::SaleFecIni() { return RevisaFechas(true); }

bool FrmDetPer::SaleFecFin() { return RevisaFechas(false); }

// The three checks of both pickers' values, in order; when all pass the period takes the dates.
bool FrmDetPer::RevisaFechas(bool desdeInicio) {
    if (!pfoPerAct) return true;
    // What was typed counts, even before the picker itself takes it on leaving.
    ui_->dtpFecIni->interpretText();
    ui_->dtpFecFin->interpretText();
    const QDate ini = ui_->dtpFecIni->date();
    const QDate fin = ui_->dtpFecFin->date();
    // Both directions test the same order; only the wording changes, to name the date the user was
    // leaving.
    if (desdeInicio && ini > fin)
        return Advierte(QStringLiteral("La fecha inicial de un periodo no puede ser mayor a su fecha final"),
                        kTituloFechas);
    if (!desdeInicio && fin < ini)
        return Advierte(QStringLiteral("La fecha final de un periodo no puede ser menor a su fecha inicial"),
                        kTituloFechas);
    if (!MismoMes(ini, fin))
        return Advierte(QStringLiteral("La duración de un período no puede ser mayor a un mes"), kTituloFechas);
    // The end date needs no test of its own, since it is already known to share the start's month.
    // For a March period, 10 to 31 March passes, 10 March to 2 April fails the check above, and 1
    // to 30 April fails here.
    if (!MismoMes(ini, pfoPerAct->FechaInicial()))
        return Advierte(QStringLiteral("El mes o año que usted eligio no corresponden al período que está modificando"),
                        kTitulo);
    // Only the dialog's own period object changes here; nothing is written until Aceptar.
    pfoPerAct->setFechaInicial(ini);
    pfoPerAct->setFechaFinal(fin);
    return true;
}

void FrmDetPer::Aceptar() {
    // Runs the check still owed by the focused picker; a refusal leaves the dialog open and writes
    // nothing.
    if (!revision_->Pendiente()) return;
    // The same conditions that lock the pickers: there is nothing to write, so Aceptar merely
    // closes.
    if (!pfoPerAct || pfintOpcion != opcModificar || !pfbolEdoPer || pfoPerAct->EsPerAjt()) {
        accept();
        return;
    }
    bool escrito = false;
    try {
        escrito = cns_.ActualFecIniyFecFin(*pfoPerAct);
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion(), kTitulo, QMessageBox::Warning);
    }
    // Reached by a false result as well as by an exception, which has already shown its own
    // message. The dialog stays open with the dates as typed.
    if (!escrito) {
        Advierte(QStringLiteral("No se pudo actualizar la fecha inicial y final del período, intente de nuevo"),
                 kTitulo);
        return;
    }
    umbrava::ClsPeriodo& actual = PeriodoActual();
    // PeriodoActual returns a reference, so these calls change the period shared by the
    // application. When the current period is an adjustment one it keeps its dates, even if the
    // start keys match.
    if (pfoPerAct->ClvIniPer() == actual.ClvIniPer() && !actual.EsPerAjt()) {
        actual.setFechaInicial(pfoPerAct->FechaInicial());
        actual.setFechaFinal(pfoPerAct->FechaFinal());
    }
    accept();
}

}  // namespace ledvora
