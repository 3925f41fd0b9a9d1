/*
 * Lets the user choose a source and a destination period and runs the transfer between them. Abre
 * creates the dialog and its transfer object, and shows the dialog only if that object starts.
 * Carga copies the object's periods into the controls; Aceptar goes the other way, building two
 * periods, comparing them and storing them in the object before Corre executes it. The object
 * reports back through the dialog's Error and Avance.
 */
#include "consultas/FrmTrasSaldos.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RegistroVentanas.h"
#include "ui_FrmTrasSaldos.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {

const QString FrmTrasSaldos::kTitulo = QStringLiteral("Traspaso de saldos");

namespace {

const bool g_registrado = RegistroVentanas::RegistraAbridor(QStringLiteral("FrmTrasSaldos"), FrmTrasSaldos::Abre);

// The period a pair of controls chooses: the adjustment period of the year
// picker's year, or the month of the month picker.
umbrava::ClsPeriodo PeriodoElegido(bool ajuste, const QDateEdit& anio, const QDateEdit& mes) {
    // For an adjustment period only the year of the picker counts; for a month the picked day is
    // passed as both start and end.
    umbrava::ClsPeriodo periodo;
    if (ajuste)
        periodo.CreaPerAjt(anio.date().year());
    else
        periodo.CreaConFIniyFFin(mes.date(), mes.date());
    return periodo;
}

}  // namespace

FrmTrasSaldos::FrmTrasSaldos(QWidget* padre) : DlgProceso(kTitulo, padre), ui_(std::make_unique<Ui::FrmTrasSaldos>()) {
    (void)g_registrado;
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // The dialog keeps its size while the bar is hidden.
    QSizePolicy politica = ui_->pbAvance->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    ui_->pbAvance->setSizePolicy(politica);
    setBarra(ui_->pbAvance);
    connect(ui_->chkDelPerAjt, &QCheckBox::toggled, this, &FrmTrasSaldos::ClicDelPerAjt);
    connect(ui_->chkAlPerAjt, &QCheckBox::toggled, this, &FrmTrasSaldos::ClicAlPerAjt);
    // Aceptar runs inside Protegido because building the periods or storing them happens outside
    // Corre.
    connect(ui_->btnAceptar, &QPushButton::clicked, this, [this] { Protegido([this] { Aceptar(); }); });
    connect(ui_->btnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
}

FrmTrasSaldos::~FrmTrasSaldos() = default;

// The dialog lives on the stack, so it lasts exactly as long as this call, and the transfer object
// gets its address as the receiver of events.
void FrmTrasSaldos::Abre(QWidget* dueno) {
    FrmTrasSaldos dialogo(dueno);
    dialogo.setObjectName(QStringLiteral("FrmTrasSaldos"));
    dialogo.pfoTraspasoSaldos = std::make_unique<periflux::clsTrasSaldos>(&dialogo);
    // Stays false when Inicializa throws, so the user sees the error itself and then the general
    // message.
    bool iniciado = false;
    try {
        iniciado = dialogo.pfoTraspasoSaldos->Inicializa(EmpresaActual().get(), &PeriodoActual());
    } catch (const utilvex::ErrorLdv& e) {
        dialogo.Error(e.Numero(), e.Descripcion());
    }
    if (iniciado)
        CorreModal(dialogo);
    else
        MsgBox(QStringLiteral("Ocurrío un error al intentar inicializar el objeto"), kTitulo, QMessageBox::Critical);
    // Released by hand while the form still exists: ui_ is declared after this member and would
    // otherwise be destroyed before it.
    dialogo.pfoTraspasoSaldos.reset();
}

// Each side puts the same first day in both of its pickers, so switching the check box starts from
// the year or month already proposed.
void FrmTrasSaldos::Carga() {
    if (!pfoTraspasoSaldos) return;
    const umbrava::ClsPeriodo& fuente = pfoTraspasoSaldos->PeriodoFuente();
    ui_->chkDelPerAjt->setChecked(fuente.EsPerAjt());
    ui_->dtpDelAnioAjt->setDate(fuente.FechaInicial());
    ui_->dtpPerDesde->setDate(fuente.FechaInicial());
    const umbrava::ClsPeriodo& destino = pfoTraspasoSaldos->PeriodoDestino();
    ui_->chkAlPerAjt->setChecked(destino.EsPerAjt());
    ui_->dtpAlAnioAjt->setDate(destino.FechaInicial());
    ui_->dtpPerHasta->setDate(destino.FechaInicial());
    // A value set to what the box already holds raises no signal.
    ClicDelPerAjt();
    ClicAlPerAjt();
}

// Exactly one of the two source pickers is enabled, the one PeriodoElegido will read.
void FrmTrasSaldos::ClicDelPerAjt() {
    const bool ajuste = ui_->chkDelPerAjt->isChecked();
    ui_->dtpDelAnioAjt->setEnabled(ajuste);
    ui_->dtpPerDesde->setEnabled(!ajuste);
}

void FrmTrasSaldos::ClicAlPerAjt() {
    const bool ajuste = ui_->chkAlPerAjt->isChecked();
    ui_->dtpAlAnioAjt->setEnabled(ajuste);
    ui_->dtpPerHasta->setEnabled(!ajuste);
}

void FrmTrasSaldos::Aceptar() {
    if (Corriendo() || !pfoTraspasoSaldos) return;
    // Text still being typed may not have reached the pickers' dates yet; interpretText brings it
    // in before they are read.
    ui_->dtpDelAnioAjt->interpretText();
    ui_->dtpPerDesde->interpretText();
    ui_->dtpAlAnioAjt->interpretText();
    ui_->dtpPerHasta->interpretText();
    const umbrava::ClsPeriodo fuente =
        PeriodoElegido(ui_->chkDelPerAjt->isChecked(), *ui_->dtpDelAnioAjt, *ui_->dtpPerDesde);
    const umbrava::ClsPeriodo destino =
        PeriodoElegido(ui_->chkAlPerAjt->isChecked(), *ui_->dtpAlAnioAjt, *ui_->dtpPerHasta);
    // Equal periods are refused too: March to March fails just as April to March does. The object
    // receives its periods only after this test, so a refused choice leaves it unchanged.
    if (fuente.ClvIniPer() >= destino.ClvIniPer()) {
        MsgBox(QStringLiteral("El periodo fuente tiene que ser menor al periodo destino"));
        return;
    }
    pfoTraspasoSaldos->setPeriodoFuente(fuente);
    pfoTraspasoSaldos->setPeriodoDestino(destino);
    // The dialog closes only on success; after a failure it stays open with the choices in place
    // for another try.
    if (Corre([this] { return pfoTraspasoSaldos->Ejecuta(); })) {
        MsgBox(QStringLiteral("Traspaso de saldos ejecutado con éxito"), kTitulo, QMessageBox::Information);
        accept();
    } else {
        MsgBox(QStringLiteral("Ocurrío un error al intentar traspasar los saldos, intente de nuevo"), kTitulo,
               QMessageBox::Critical);
    }
}

}  // namespace ledvora
