#include "shell/FrmCambPer.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RegistroVentanas.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

const QString FrmCambPer::kTitulo = QStringLiteral("Cambio de período");

namespace {

const bool g_registrado =
    RegistroVentanas::RegistraDialogo(QStringLiteral("FrmCambPer"), [] { return new FrmCambPer; });

// The pickers show the full month names of the regional settings (Spanish, Mexico).
QDateEdit* CreaSelector(const QString& nombre, const QString& formato, QWidget* padre) {
    auto* selector = new QDateEdit(padre);
    selector->setObjectName(nombre);
    selector->setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
    selector->setDisplayFormat(formato);
    selector->setCalendarPopup(true);
    return selector;
}

// A real move of the focus inside the dialog: not the opening or closing of a
// calendar pop-up or of a message box, nor a switch to another program.
bool MovimientoReal(const QEvent* evento) {
    const Qt::FocusReason razon = static_cast<const QFocusEvent*>(evento)->reason();
    return razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason;
}

bool MismoMes(const QDate& a, const QDate& b) {
    return a.year() == b.year() && a.month() == b.month();
}

}  // namespace

FrmCambPer::FrmCambPer(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      empresa_(*EmpresaActual()),
      periodo_(PeriodoActual()) {
    (void)g_registrado;
    setObjectName(QStringLiteral("FrmCambPer"));
    setWindowTitle(kTitulo);
    CreaControles();
    Protegido([this] { Carga(); });
}

FrmCambPer::~FrmCambPer() = default;

void FrmCambPer::CreaControles() {
    chkPerAjt_ = new QCheckBox(QStringLiteral("Período de ajuste"), this);
    chkPerAjt_->setObjectName(QStringLiteral("chkPerAjt"));
    dtpAnioPerAjt_ = CreaSelector(QStringLiteral("dtpAnioPerAjt"), QStringLiteral("yyyy"), this);

    labPeriodo_ = new QLabel(QStringLiteral("&Período:"), this);
    labPeriodo_->setObjectName(QStringLiteral("labPeriodo"));
    dtpPeriodo_ = CreaSelector(QStringLiteral("dtpPeriodo"), QStringLiteral("MMMM yyyy"), this);
    labPeriodo_->setBuddy(dtpPeriodo_);

    fraFechas_ = new QGroupBox(QStringLiteral("Fechas"), this);
    fraFechas_->setObjectName(QStringLiteral("fraFechas"));
    labInicio_ = new QLabel(QStringLiteral("Inicio:"), fraFechas_);
    labInicio_->setObjectName(QStringLiteral("labInicio"));
    dtpFecIniPer_ =
        CreaSelector(QStringLiteral("dtpFecIniPer"), QStringLiteral("d 'de' MMMM 'de' yyyy"), fraFechas_);
    labFin_ = new QLabel(QStringLiteral("Fin:"), fraFechas_);
    labFin_->setObjectName(QStringLiteral("labFin"));
    dtpFecFinPer_ =
        CreaSelector(QStringLiteral("dtpFecFinPer"), QStringLiteral("d 'de' MMMM 'de' yyyy"), fraFechas_);

    btnAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnAceptar_->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar_->setDefault(true);
    btnCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));
    btnAyuda_ = new QPushButton(QStringLiteral("A&yuda"), this);
    btnAyuda_->setObjectName(QStringLiteral("btnAyuda"));

    // Clicked controls keep the focus where it is; the leave step they owe runs
    // in their own step (a message box in the middle of a press would lose the click).
    for (QWidget* w : {static_cast<QWidget*>(chkPerAjt_), static_cast<QWidget*>(btnAceptar_),
                       static_cast<QWidget*>(btnCancelar_), static_cast<QWidget*>(btnAyuda_)})
        w->setFocusPolicy(Qt::TabFocus);

    // Layout: the adjustment period on top, the month below it, the dates in
    // their frame, the buttons on the right.
    auto* fechas = new QGridLayout(fraFechas_);
    fechas->addWidget(labInicio_, 0, 0);
    fechas->addWidget(dtpFecIniPer_, 0, 1);
    fechas->addWidget(labFin_, 1, 0);
    fechas->addWidget(dtpFecFinPer_, 1, 1);
    fechas->setColumnStretch(1, 1);

    auto* izquierda = new QGridLayout;
    izquierda->addWidget(chkPerAjt_, 0, 0);
    izquierda->addWidget(dtpAnioPerAjt_, 0, 1);
    izquierda->addWidget(labPeriodo_, 1, 0);
    izquierda->addWidget(dtpPeriodo_, 1, 1);
    izquierda->addWidget(fraFechas_, 2, 0, 1, 2);
    izquierda->setColumnStretch(1, 1);

    auto* botones = new QVBoxLayout;
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    botones->addWidget(btnAyuda_);
    botones->addStretch(1);

    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addSpacing(8);
    todo->addLayout(botones);
    // A fixed dialog: it keeps the size its contents need.
    todo->setSizeConstraint(QLayout::SetFixedSize);
    dtpFecIniPer_->setMinimumWidth(
        dtpFecIniPer_->fontMetrics().horizontalAdvance(QStringLiteral("30 de septiembre de 2024")) + 48);

    setTabOrder(chkPerAjt_, dtpAnioPerAjt_);
    setTabOrder(dtpAnioPerAjt_, dtpPeriodo_);
    setTabOrder(dtpPeriodo_, dtpFecIniPer_);
    setTabOrder(dtpFecIniPer_, dtpFecFinPer_);
    setTabOrder(dtpFecFinPer_, btnAceptar_);
    setTabOrder(btnAceptar_, btnCancelar_);
    setTabOrder(btnCancelar_, btnAyuda_);

    for (QDateEdit* selector : {dtpAnioPerAjt_, dtpPeriodo_, dtpFecIniPer_, dtpFecFinPer_})
        selector->installEventFilter(this);
    connect(chkPerAjt_, &QCheckBox::toggled, this, [this] { Protegido([this] { ClicPerAjt(); }); });
    connect(btnAceptar_, &QPushButton::clicked, this, [this] { Protegido([this] { Aceptar(); }); });
    connect(btnCancelar_, &QPushButton::clicked, this, &FrmCambPer::reject);
    // "A&yuda" has no action.
}

// Opening: the controls follow the company's switch and the current period; the
// backup is taken after a stored adjustment period has become December for a
// company without adjustment periods.
void FrmCambPer::Carga() {
    if (empresa_.PerAjuste()) {
        chkPerAjt_->setEnabled(true);
        dtpAnioPerAjt_->setEnabled(false);
        dtpFecIniPer_->setEnabled(false);
        dtpFecFinPer_->setEnabled(false);
        MuestraFechas();
        if (periodo_.EsPerAjt()) {
            perRespaldo_.CreaPerAjt(periodo_.AnioPerAjt());
            dtpPeriodo_->setEnabled(false);
            chkPerAjt_->setChecked(true);  // runs the step of the check box
            Muestra(dtpAnioPerAjt_, periodo_.FechaInicial());
        } else {
            perRespaldo_.CreaConFIniyFFin(periodo_.FechaInicial(), periodo_.FechaFinal());
            dtpPeriodo_->setEnabled(true);
            chkPerAjt_->setChecked(false);
            Muestra(dtpAnioPerAjt_, periodo_.FechaInicial());
        }
    } else {
        chkPerAjt_->setEnabled(false);
        dtpAnioPerAjt_->setEnabled(false);
        dtpFecIniPer_->setEnabled(false);
        dtpFecFinPer_->setEnabled(false);
        dtpPeriodo_->setEnabled(true);
        if (periodo_.EsPerAjt()) periodo_.setEsPerAjt(false);  // December of that year
        Muestra(dtpAnioPerAjt_, periodo_.FechaInicial());
        MuestraFechas();
        perRespaldo_.CreaConFIniyFFin(periodo_.FechaInicial(), periodo_.FechaFinal());
    }
}

void FrmCambPer::ClicPerAjt() {
    SalidaPendiente();
    if (chkPerAjt_->isChecked()) {
        periodo_.setEsPerAjt(true);  // 1 to 31 December of the start's year, key YYYY13
        dtpAnioPerAjt_->setEnabled(true);
        dtpPeriodo_->setEnabled(false);
        dtpFecIniPer_->setEnabled(false);
        dtpFecFinPer_->setEnabled(false);
        Muestra(dtpAnioPerAjt_, QDate(periodo_.AnioPerAjt(), 12, 1));
    } else {
        periodo_.setEsPerAjt(false);  // December of that year as an ordinary month
        dtpAnioPerAjt_->setEnabled(false);
        dtpPeriodo_->setEnabled(true);
        dtpFecIniPer_->setEnabled(false);
        dtpFecFinPer_->setEnabled(false);
        Muestra(dtpAnioPerAjt_, periodo_.FechaInicial());
    }
    MuestraFechas();
}

void FrmCambPer::SaleAnioPerAjt() {
    periodo_.CreaPerAjt(dtpAnioPerAjt_->date().year());
    MuestraFechas();
}

void FrmCambPer::SalePeriodo() {
    const QDate fecha = dtpPeriodo_->date();  // the day it holds included
    periodo_.setFechaInicial(fecha);
    periodo_.setFechaFinal(QDate(fecha.year(), fecha.month(), fecha.daysInMonth()));
    Muestra(dtpFecIniPer_, periodo_.FechaInicial());
    Muestra(dtpFecFinPer_, periodo_.FechaFinal());
    if (empresa_.ExistePeriodo(periodo_)) {
        // The stored dates are now in the period.
        dtpFecIniPer_->setEnabled(false);
        dtpFecFinPer_->setEnabled(false);
        MuestraFechas();
    } else if (empresa_.NumPerCre() != 0) {
        dtpFecIniPer_->setEnabled(false);
        dtpFecFinPer_->setEnabled(false);
        Advierte(QStringLiteral("El período solicitado no ha sido creado"));
    } else {
        // No period yet: the user sets the dates of the first one.
        dtpFecIniPer_->setEnabled(true);
        dtpFecFinPer_->setEnabled(true);
    }
}

void FrmCambPer::SaleFecIniPer() {
    periodo_.setFechaInicial(dtpFecIniPer_->date());
    MueveMes(dtpFecIniPer_->date());
    if (periodo_.FechaInicial() > periodo_.FechaFinal())
        Advierte(QStringLiteral("La fecha inicial de un periodo no puede ser mayor a su fecha final"));
    else if (!MismoMes(periodo_.FechaInicial(), periodo_.FechaFinal()))
        Advierte(QStringLiteral("La duración de un período no puede ser mayor a un mes"));
}

void FrmCambPer::SaleFecFinPer() {
    periodo_.setFechaFinal(dtpFecFinPer_->date());
    MueveMes(dtpFecFinPer_->date());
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
        case Selector::AnioPerAjt: return dtpAnioPerAjt_;
        case Selector::Periodo: return dtpPeriodo_;
        case Selector::FecIniPer: return dtpFecIniPer_;
        case Selector::FecFinPer: return dtpFecFinPer_;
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
    if (objeto == dtpAnioPerAjt_) return Selector::AnioPerAjt;
    if (objeto == dtpPeriodo_) return Selector::Periodo;
    if (objeto == dtpFecIniPer_) return Selector::FecIniPer;
    if (objeto == dtpFecFinPer_) return Selector::FecFinPer;
    return Selector::Ninguno;
}

void FrmCambPer::Muestra(QDateEdit* selector, const QDate& fecha) {
    selector->setDate(fecha);
}

void FrmCambPer::MueveMes(const QDate& fecha) {
    const int dia = std::min(dtpPeriodo_->date().day(), fecha.daysInMonth());
    Muestra(dtpPeriodo_, QDate(fecha.year(), fecha.month(), dia));
}

void FrmCambPer::MuestraFechas() {
    Muestra(dtpPeriodo_, periodo_.FechaInicial());
    Muestra(dtpFecIniPer_, periodo_.FechaInicial());
    Muestra(dtpFecFinPer_, periodo_.FechaFinal());
}

void FrmCambPer::Advierte(const QString& texto) {
    MsgBox(texto, kTitulo, QMessageBox::Warning);
}

}  // namespace ledvora
