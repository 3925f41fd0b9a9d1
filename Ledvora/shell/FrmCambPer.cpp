#include "shell/FrmCambPer.h"

#include <QFocusEvent>
#include <algorithm>

#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RegistroVentanas.h"
#include "ui_FrmCambPer.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

const QString FrmCambPer::kTitulo = QStringLiteral("Cambio de período");

namespace {

const bool g_registrado =
    RegistroVentanas::RegistraDialogo(QStringLiteral("FrmCambPer"), [] { return new FrmCambPer; });

// A real move of the focus inside the dialog: not the opening or closing of a
// calendar pop-up or of a message box, nor a switch to another program.
bool MovimientoReal(const QEvent* evento) {
    const Qt::FocusReason razon = static_cast<const QFocusEvent*>(evento)->reason();
    return razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason;
}

bool MismoMes(const QDate& a, const QDate& b) { return a.year() == b.year() && a.month() == b.month(); }

}  // namespace

FrmCambPer::FrmCambPer(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      empresa_(*EmpresaActual()),
      periodo_(PeriodoActual()),
      ui_(std::make_unique<Ui::FrmCambPer>()) {
    (void)g_registrado;
    ui_->setupUi(this);
    Conecta();
    Protegido([this] { Carga(); });
}

FrmCambPer::~FrmCambPer() = default;

void FrmCambPer::Conecta() {
    // The date pickers are as wide as the longest date they show.
    ui_->dtpFecIniPer->setMinimumWidth(
        ui_->dtpFecIniPer->fontMetrics().horizontalAdvance(QStringLiteral("30 de septiembre de 2024")) + 48);
    // The pickers act when they are left (eventFilter). The buttons and the check
    // box take the focus by the keyboard only (FrmCambPer.ui): a click never moves
    // the focus, so a leave step's message never lands in the middle of a press.
    for (QDateEdit* selector : {ui_->dtpAnioPerAjt, ui_->dtpPeriodo, ui_->dtpFecIniPer, ui_->dtpFecFinPer})
        selector->installEventFilter(this);
    connect(ui_->chkPerAjt, &QCheckBox::toggled, this, [this] { Protegido([this] { ClicPerAjt(); }); });
    connect(ui_->btnAceptar, &QPushButton::clicked, this, [this] { Protegido([this] { Aceptar(); }); });
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &FrmCambPer::reject);
    // "A&yuda" has no action.
}

// Opening: the controls follow the company's switch and the current period; the
// backup is taken after a stored adjustment period has become December for a
// company without adjustment periods.
void FrmCambPer::Carga() {
    if (empresa_.PerAjuste()) {
        ui_->chkPerAjt->setEnabled(true);
        ui_->dtpAnioPerAjt->setEnabled(false);
        ui_->dtpFecIniPer->setEnabled(false);
        ui_->dtpFecFinPer->setEnabled(false);
        MuestraFechas();
        if (periodo_.EsPerAjt()) {
            perRespaldo_.CreaPerAjt(periodo_.AnioPerAjt());
            ui_->dtpPeriodo->setEnabled(false);
            ui_->chkPerAjt->setChecked(true);  // runs the step of the check box
            Muestra(ui_->dtpAnioPerAjt, periodo_.FechaInicial());
        } else {
            perRespaldo_.CreaConFIniyFFin(periodo_.FechaInicial(), periodo_.FechaFinal());
            ui_->dtpPeriodo->setEnabled(true);
            ui_->chkPerAjt->setChecked(false);
            Muestra(ui_->dtpAnioPerAjt, periodo_.FechaInicial());
        }
    } else {
        ui_->chkPerAjt->setEnabled(false);
        ui_->dtpAnioPerAjt->setEnabled(false);
        ui_->dtpFecIniPer->setEnabled(false);
        ui_->dtpFecFinPer->setEnabled(false);
        ui_->dtpPeriodo->setEnabled(true);
        if (periodo_.EsPerAjt()) periodo_.setEsPerAjt(false);  // December of that year
        Muestra(ui_->dtpAnioPerAjt, periodo_.FechaInicial());
        MuestraFechas();
        perRespaldo_.CreaConFIniyFFin(periodo_.FechaInicial(), periodo_.FechaFinal());
    }
}

void FrmCambPer::ClicPerAjt() {
    SalidaPendiente();
    if (ui_->chkPerAjt->isChecked()) {
        periodo_.setEsPerAjt(true);  // 1 to 31 December of the start's year, key YYYY13
        ui_->dtpAnioPerAjt->setEnabled(true);
        ui_->dtpPeriodo->setEnabled(false);
        ui_->dtpFecIniPer->setEnabled(false);
        ui_->dtpFecFinPer->setEnabled(false);
        Muestra(ui_->dtpAnioPerAjt, QDate(periodo_.AnioPerAjt(), 12, 1));
    } else {
        periodo_.setEsPerAjt(false);  // December of that year as an ordinary month
        ui_->dtpAnioPerAjt->setEnabled(false);
        ui_->dtpPeriodo->setEnabled(true);
        ui_->dtpFecIniPer->setEnabled(false);
        ui_->dtpFecFinPer->setEnabled(false);
        Muestra(ui_->dtpAnioPerAjt, periodo_.FechaInicial());
    }
    MuestraFechas();
}

void FrmCambPer::SaleAnioPerAjt() {
    periodo_.CreaPerAjt(ui_->dtpAnioPerAjt->date().year());
    MuestraFechas();
}

void FrmCambPer::SalePeriodo() {
    const QDate fecha = ui_->dtpPeriodo->date();  // the day it holds included
    periodo_.setFechaInicial(fecha);
    periodo_.setFechaFinal(QDate(fecha.year(), fecha.month(), fecha.daysInMonth()));
    Muestra(ui_->dtpFecIniPer, periodo_.FechaInicial());
    Muestra(ui_->dtpFecFinPer, periodo_.FechaFinal());
    if (empresa_.ExistePeriodo(periodo_)) {
        // The stored dates are now in the period.
        ui_->dtpFecIniPer->setEnabled(false);
        ui_->dtpFecFinPer->setEnabled(false);
        MuestraFechas();
    } else if (empresa_.NumPerCre() != 0) {
        ui_->dtpFecIniPer->setEnabled(false);
        ui_->dtpFecFinPer->setEnabled(false);
        Advierte(QStringLiteral("El período solicitado no ha sido creado"));
    } else {
        // No period yet: the user sets the dates of the first one.
        ui_->dtpFecIniPer->setEnabled(true);
        ui_->dtpFecFinPer->setEnabled(true);
    }
}

void FrmCambPer::SaleFecIniPer() {
    periodo_.setFechaInicial(ui_->dtpFecIniPer->date());
    MueveMes(ui_->dtpFecIniPer->date());
    if (periodo_.FechaInicial() > periodo_.FechaFinal())
        Advierte(QStringLiteral("La fecha inicial de un periodo no puede ser mayor a su fecha final"));
    else if (!MismoMes(periodo_.FechaInicial(), periodo_.FechaFinal()))
        Advierte(QStringLiteral("La duración de un período no puede ser mayor a un mes"));
}

void FrmCambPer::SaleFecFinPer() {
    periodo_.setFechaFinal(ui_->dtpFecFinPer->date());
    MueveMes(ui_->dtpFecFinPer->date());
    if (periodo_.FechaFinal() < periodo_.FechaInicial())
        Advierte(QStringLiteral("La fecha final de un periodo no puede ser menor a su fecha inicial"));
    else if (!MismoMes(periodo_.FechaInicial(), periodo_.FechaFinal()))
        Advierte(QStringLiteral("La duración de un período no puede ser mayor a un mes"));
}

void FrmCambPer::Aceptar() {
    if (cerrado_) return;
    SalidaPendiente();
    if (cerrado_) return;
    if (empresa_.ExistePeriodo(periodo_)) {
        Acepta();
        return;
    }
    if (empresa_.NumPerCre() != 0) {
        Advierte(QStringLiteral("El período solicitado no existe, ") +
                 QStringLiteral("y ya existen otros períodos, seleccione uno que exista "));
        return;
    }
    const bool arranque =
        MsgBox(QStringLiteral("Aun no existe ningún período creado, ¿desea que el período elegido, sea su "
                              "período de arranque?"),
               kTitulo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
        MsgBox(QStringLiteral("Si elige este período como período de arranque,") +
                   QStringLiteral("no podra crear períodos anteriores a este, ¿Desea continuar?"),
               kTitulo, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (arranque) {
        if (empresa_.CreaTodTab(periodo_))
            Acepta();
        else
            Advierte(QStringLiteral("No se pudo crear el periodo, intente de nuevo"));
        return;
    }
    Advierte(QStringLiteral("Utilice la opción mantenimiento base de datos o ") +
             QStringLiteral("Importación de Fiscano a TOVALIX, para iniciar su contabilidad"));
    Acepta();  // the period is accepted although it does not exist
}

// The period is stored, the dialog closes and panel 3 shows the period.
void FrmCambPer::Acepta() {
    utilvex::BiblioFunc().SetParPerAct(periodo_.FechaInicial(), periodo_.FechaFinal(), periodo_.EsPerAjt());
    cerrado_ = true;
    accept();
    if (FrmMainTovalix* principal = VentanaPrincipal()) principal->MuestraPeriodoActual();
}

void FrmCambPer::reject() {
    if (!cerrado_) {
        cerrado_ = true;
        if (perRespaldo_.EsPerAjt())
            periodo_.CreaPerAjt(perRespaldo_.AnioPerAjt());
        else
            periodo_.CreaConFIniyFFin(perRespaldo_.FechaInicial(), perRespaldo_.FechaFinal());
    }
    QDialog::reject();
}

// A picker is left when the focus moves from it to another control of the
// dialog. A picker that loses the focus because it was disabled was not left.
bool FrmCambPer::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && !cerrado_ && MovimientoReal(evento)) {
        const Selector selector = SelectorDe(objeto);
        if (selector != Selector::Ninguno && static_cast<QWidget*>(objeto)->isEnabled()) Sale(selector);
    }
    return QDialog::eventFilter(objeto, evento);
}

QDateEdit* FrmCambPer::Control(Selector selector) const {
    switch (selector) {
    case Selector::AnioPerAjt: return ui_->dtpAnioPerAjt;
    case Selector::Periodo: return ui_->dtpPeriodo;
    case Selector::FecIniPer: return ui_->dtpFecIniPer;
    case Selector::FecFinPer: return ui_->dtpFecFinPer;
    case Selector::Ninguno: break;
    }
    return nullptr;
}

void FrmCambPer::Sale(Selector selector) {
    QDateEdit* control = Control(selector);
    // What was typed counts, even before the picker itself takes it on leaving.
    control->interpretText();
    Protegido([this, selector] {
        switch (selector) {
        case Selector::AnioPerAjt: SaleAnioPerAjt(); break;
        case Selector::Periodo: SalePeriodo(); break;
        case Selector::FecIniPer: SaleFecIniPer(); break;
        case Selector::FecFinPer: SaleFecFinPer(); break;
        case Selector::Ninguno: break;
        }
    });
}

void FrmCambPer::SalidaPendiente() {
    const Selector selector = SelectorDe(focusWidget());
    if (selector != Selector::Ninguno && Control(selector)->isEnabled()) Sale(selector);
}

void FrmCambPer::Protegido(const std::function<void()>& paso) {
    try {
        paso();
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(QStringLiteral("%1: %2").arg(e.Numero()).arg(e.Descripcion()), kTitulo, QMessageBox::Critical);
    }
}

FrmCambPer::Selector FrmCambPer::SelectorDe(const QObject* objeto) const {
    if (objeto == nullptr) return Selector::Ninguno;
    if (objeto == ui_->dtpAnioPerAjt) return Selector::AnioPerAjt;
    if (objeto == ui_->dtpPeriodo) return Selector::Periodo;
    if (objeto == ui_->dtpFecIniPer) return Selector::FecIniPer;
    if (objeto == ui_->dtpFecFinPer) return Selector::FecFinPer;
    return Selector::Ninguno;
}

void FrmCambPer::Muestra(QDateEdit* selector, const QDate& fecha) { selector->setDate(fecha); }

void FrmCambPer::MueveMes(const QDate& fecha) {
    const int dia = std::min(ui_->dtpPeriodo->date().day(), fecha.daysInMonth());
    Muestra(ui_->dtpPeriodo, QDate(fecha.year(), fecha.month(), dia));
}

void FrmCambPer::MuestraFechas() {
    Muestra(ui_->dtpPeriodo, periodo_.FechaInicial());
    Muestra(ui_->dtpFecIniPer, periodo_.FechaInicial());
    Muestra(ui_->dtpFecFinPer, periodo_.FechaFinal());
}

void FrmCambPer::Advierte(const QString& texto) { MsgBox(texto, kTitulo, QMessageBox::Warning); }

}  // namespace ledvora
