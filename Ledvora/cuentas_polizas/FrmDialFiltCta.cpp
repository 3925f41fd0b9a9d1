/*
 * Moves filter criteria between the dialog's controls and the account query held by the view, with
 * that query as the one place where they are kept. Construction wires the signals and leave
 * checks, then Carga prepares masks and lists, and MuestraValores sets the controls from the
 * stored criteria. After that the option handlers, SaleRango and SaleMonedas store values as the
 * user works, and Aceptar stores the rest and runs the filter. Masks and lists must be ready
 * before values are shown, and a button must be checked before its handler is called, because the
 * handlers read the buttons' state.
 */
#include "cuentas_polizas/FrmDialFiltCta.h"

#include <QFocusEvent>
#include <QTimer>

#include "cribalo/clsCamposFiltrado.h"
#include "cuentas_polizas/FrmCnsCuentas.h"
#include "shell/CajaCuenta.h"
#include "shell/CajaImporte.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "ui_FrmDialFiltCta.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

// One letter per entry of cmbClasificacion, in the same order, so the list index is also the
// position here: index 2, "Pasivo", is "P". Reordering either one alone would store the wrong
// class.
const QString kClasificaciones = QStringLiteral("TAPCREO");

// Positions of the criteria in the query's field collection, counted from 1. They are wrapped in a
// QVariant as the key at each access.
enum Item : int {
    kDesde = 1,
    kHasta = 2,
    kTipo = 3,
    kNaturaleza = 4,
    kDetalle = 5,
    kDeptal = 6,
    kSaldo = 7,
    kMoneda = 8
};

// Keeps the variant's type a 16-bit integer; a plain literal such as 0 would make it an int.
QVariant Entero(std::int16_t v) { return QVariant::fromValue<std::int16_t>(v); }

// A boolean item holds True as -1 (or "True", "-1" when reloaded from a saved filter).
bool EsVerdadero(const QVariant& valor) {
    // Any non-zero number counts as true, so "-1" and "1" both pass and "0" fails. Text that is
    // not a number passes only as "true" in any letter case, which makes "T" false here.
    const QString t = valor.toString().trimmed();
    bool numero = false;
    const int n = t.toInt(&numero);
    if (numero) return n != 0;
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
// "T" means no restriction. It has to be tested before EsVerdadero, which would report it as
// false.
bool EsT(const QVariant& valor) {
    return valor.toString().trimmed().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
}
// Reads through double so that text such as "2.0" still gives 2; a fraction is cut off. Text that
// is not a number gives 0, which MuestraValores treats as all currencies.
int EnteroDe(const QVariant& valor) {
    bool ok = false;
    const double v = valor.toString().trimmed().toDouble(&ok);
    return ok ? static_cast<int>(v) : 0;
}

}  // namespace

FrmDialFiltCta::FrmDialFiltCta(FrmCnsCuentas& vista, QWidget* padre)
    : QDialog(padre), vista_(vista), ui_(std::make_unique<Ui::FrmDialFiltCta>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // Never shown and never read; enabled only with "Departamental".
    ui_->cmbDeptos->setVisible(false);
    // QRadioButton emits clicked for a user's action but not for setChecked. That is why
    // MuestraValores calls these handlers itself after it checks a button.
    connect(ui_->optAcumyDet, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickTipo);
    connect(ui_->optAcumulativas, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickTipo);
    connect(ui_->optDetalle, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickTipo);
    connect(ui_->optDeuyAcre, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickNaturaleza);
    connect(ui_->optDeudoras, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickNaturaleza);
    connect(ui_->optAcreedoras, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickNaturaleza);
    connect(ui_->optDeptalyNoDeptal, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickDeptal);
    connect(ui_->optNoDeptal, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickDeptal);
    connect(ui_->optDeptal, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickDeptal);
    connect(ui_->optMonLocyMonExt, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickMonTodas);
    connect(ui_->optMonLocal, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickMonLocal);
    connect(ui_->optMonExtran, &QRadioButton::clicked, this, &FrmDialFiltCta::ClickMonExtran);
    // The currency list writes at a user's choice only (never while filled or set by code).
    connect(ui_->cmbMonedas, &QComboBox::activated, this, [this] { SaleMonedas(); });
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmDialFiltCta::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The leave steps of the boxes and the currency list.
    for (QWidget* w : {static_cast<QWidget*>(ui_->txtNumCtaDesde), static_cast<QWidget*>(ui_->txtNumCtaHasta),
                       static_cast<QWidget*>(ui_->cmbMonedas)})
        w->installEventFilter(this);
    // Runs after the connections and filters are in place; filling the lists triggers no write,
    // since activated is emitted for user choices alone.
    vista_.Protegido([this] { Carga(); });
    CentraDialogo(*this);
}

FrmDialFiltCta::~FrmDialFiltCta() = default;

// Needs a current company, whose pointer is dereferenced at once. The company decides the account
// mask and whether the department and currency tables are opened at all.
void FrmDialFiltCta::Carga() {
    const umbrava::ClsEmpresa& empresa = *EmpresaActual();
    const QString mascara = empresa.Mascara().toString();
    // The mask goes in before MuestraValores puts account text into the boxes.
    PreparaCajaCuenta(*ui_->txtNumCtaDesde, mascara);
    PreparaCajaCuenta(*ui_->txtNumCtaHasta, mascara);
    PreparaCajaImporte(*ui_->txtSaldoFin, utilvex::clsBiblioFunc().MascCanMon());
    ui_->cmbClasificacion->addItems({QStringLiteral("Todos"), QStringLiteral("Activo"), QStringLiteral("Pasivo"),
                                     QStringLiteral("Capital"), QStringLiteral("Resultado"),
                                     QStringLiteral("Estadistica"), QStringLiteral("Orden")});
    ui_->cmbClasificacion->setCurrentIndex(0);
    // Only the six operators can be chosen.
    ui_->cmbOperador->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">="),
                                QStringLiteral("<="), QStringLiteral("<>")});
    // The first operator is the fallback that remains when MuestraValores finds no usable stored
    // one.
    ui_->cmbOperador->setCurrentIndex(0);
    asentix::clsCnsCtas& cns = *vista_.pfoCnsCtas;
    // Without departments, or when the table does not open, the list just stays empty. The table
    // is open only while its descriptions are copied.
    if (empresa.Departamentos() && cns.AbreTablaDeptos()) {
        utilvex::bd::Recordset& deptos = *cns.TablaDeptos();
        for (deptos.MoveFirst(); !deptos.EOF_(); deptos.MoveNext())
            ui_->cmbDeptos->addItem(deptos.Valor(QStringLiteral("Descripcion")).toString().trimmed());
        cns.CierraTablaDeptos();
    }
    if (empresa.MonedaExtranjera() && cns.AbreTablaMon()) {
        utilvex::bd::Recordset& monedas = *cns.TablaMonedas();
        // The currency number travels as item data next to the name. MuestraValores searches by it
        // and SaleMonedas stores it, so the row position carries no meaning.
        for (monedas.MoveFirst(); !monedas.EOF_(); monedas.MoveNext())
            ui_->cmbMonedas->addItem(monedas.Valor(QStringLiteral("Nombre")).toString().trimmed(),
                                     monedas.Valor(QStringLiteral("NumMoneda")).toInt());
        cns.CierraTablaMon();
        // With a row selected, choosing foreign currency has something to store straight away.
        if (ui_->cmbMonedas->count() > 0) ui_->cmbMonedas->setCurrentIndex(0);
    }
    // Comes last because it selects entries in the lists filled above.
    MuestraValores();
}

// Reads the stored criteria and sets the controls to match. Checking an option and calling its
// handler also brings the enabled state of the dependent controls in line with it.
void FrmDialFiltCta::MuestraValores() {
    cribalo::clsCamposFiltrado& campos = vista_.pfoCnsCtas->CamposDeFiltrado();
    auto valor = [&campos](int n) { return campos[QVariant(n)].Valor(); };
    utilvex::clsBiblioFunc bf;
    // Stored accounts are formatted with OrgTabla, while SaleRango passes OrgCaptura for typed
    // ones. Here the formatted text is what counts; the plain one is dropped.
    for (auto [caja, n] : {std::pair{ui_->txtNumCtaDesde, int(kDesde)}, std::pair{ui_->txtNumCtaHasta, int(kHasta)}}) {
        QString conFormato;
        QString sinFormato;
        bf.FormatNumCta(conFormato, sinFormato, vista_.DigitosNivel(), valor(n).toString(), utilvex::OrgTabla);
        caja->setText(conFormato);
    }
    // Each option shown runs its Click, which writes the same value back.
    QRadioButton* tipo = EsT(valor(kDetalle))           ? ui_->optAcumyDet
                         : EsVerdadero(valor(kDetalle)) ? ui_->optDetalle
                                                        : ui_->optAcumulativas;
    tipo->setChecked(true);
    ClickTipo();
    // Case and surrounding blanks are ignored, so " d " selects debit accounts. Anything other
    // than "T" or "D" shows as credit.
    const QString naturaleza = valor(kNaturaleza).toString().trimmed().toUpper();
    (naturaleza == QLatin1String("T")   ? ui_->optDeuyAcre
     : naturaleza == QLatin1String("D") ? ui_->optDeudoras
                                        : ui_->optAcreedoras)
        ->setChecked(true);
    ClickNaturaleza();
    const qsizetype clase = kClasificaciones.indexOf(valor(kTipo).toString().trimmed().toUpper());
    // An unknown letter gives -1 and leaves the first entry selected by Carga.
    if (clase >= 0) ui_->cmbClasificacion->setCurrentIndex(static_cast<int>(clase));
    // Same three-way reading as for the type: "T" first, then true, then the rest.
    QRadioButton* deptal = EsT(valor(kDeptal))           ? ui_->optDeptalyNoDeptal
                           : EsVerdadero(valor(kDeptal)) ? ui_->optDeptal
                                                         : ui_->optNoDeptal;
    deptal->setChecked(true);
    ClickDeptal();

    const int moneda = EnteroDe(valor(kMoneda));
    // With all currencies the balance controls are disabled, so the amount shows 0 and the stored
    // operator is not looked up.
    if (moneda <= 0) {
        ui_->optMonLocyMonExt->setChecked(true);
        ClickMonTodas();
        PonImporte(*ui_->txtSaldoFin, 0);
        return;
    }
    if (moneda == 1) {
        ui_->optMonLocal->setChecked(true);
        ClickMonLocal();
    } else {
        // The list shows the stored currency first, so the option writes it back.
        const int lugar = ui_->cmbMonedas->findData(moneda);
        // A currency that is not in the list leaves the current selection in place.
        if (lugar >= 0) ui_->cmbMonedas->setCurrentIndex(lugar);
        ui_->optMonExtran->setChecked(true);
        ClickMonExtran();
    }
    // The operator's numeric value is one more than its list index: a stored 3 selects index 2,
    // "=". A value outside 1 to 6 keeps the first operator.
    const cribalo::clsCampoFiltrado& saldo = campos[QVariant(int(kSaldo))];
    const int operador = static_cast<int>(saldo.Operador());
    if (operador >= 1 && operador <= ui_->cmbOperador->count()) ui_->cmbOperador->setCurrentIndex(operador - 1);
    bool numero = false;
    // A balance that is not a number shows as 0.
    const double importe = saldo.Valor().toString().trimmed().toDouble(&numero);
    PonImporte(*ui_->txtSaldoFin, numero ? importe : 0);
}

// Runs the leave check that belongs to the control losing focus. The event always goes on to the
// base class, so the control still handles its own focus loss.
bool FrmDialFiltCta::eventFilter(QObject* objeto, QEvent* evento) {
    // SaleRango's message box moves the focus too; without revisando_ that could start another
    // check while the first message is still open.
    if (evento->type() == QEvent::FocusOut && !revisando_) {
        // Leaving for another window (a message box) is not leaving the box.
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) {
            if (objeto == ui_->txtNumCtaDesde)
                SaleRango(*ui_->txtNumCtaDesde, kDesde);
            else if (objeto == ui_->txtNumCtaHasta)
                SaleRango(*ui_->txtNumCtaHasta, kHasta);
            else if (objeto == ui_->cmbMonedas)
                SaleMonedas();
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Stores the unformatted account when the conversion succeeds. On refusal the criterion keeps its
// previous value and false tells Aceptar to stop.
bool FrmDialFiltCta::SaleRango(QLineEdit& caja, int item) {
    QString conFormato;
    QString sinFormato;
    if (utilvex::clsBiblioFunc().FormatNumCta(conFormato, sinFormato, vista_.DigitosNivel(), LeeCajaCuenta(caja),
                                              utilvex::OrgCaptura)) {
        vista_.pfoCnsCtas->CamposDeFiltrado()[QVariant(item)].setValor(sinFormato);
        return true;
    }
    revisando_ = true;
    MsgBox(QStringLiteral("Cuenta es inválida, capturela de nuevo"), QStringLiteral("Captura de cuentas"),
           QMessageBox::Critical);
    revisando_ = false;
    caja.setFocus();
    // The click that moved the focus away is handled after this: the focus comes back then.
    QTimer::singleShot(0, &caja, [&caja] { caja.setFocus(); });
    return false;
}

// Does nothing unless foreign currency is chosen and a row is selected. This guard lets the leave
// event, the list and the option share it without overwriting 0 or 1 stored by the other two
// options.
void FrmDialFiltCta::SaleMonedas() {
    if (!ui_->optMonExtran->isChecked() || ui_->cmbMonedas->currentIndex() < 0) return;
    vista_.pfoCnsCtas->CamposDeFiltrado()[QVariant(int(kMoneda))].setValor(
        Entero(static_cast<std::int16_t>(ui_->cmbMonedas->currentData().toInt())));
}

// Reads the buttons instead of the signal's sender, so one handler serves three options and can
// also be called directly. Stores "T" for both, 0 for accumulating and -1 for detail.
void FrmDialFiltCta::ClickTipo() {
    QVariant v = QStringLiteral("T");
    if (ui_->optAcumulativas->isChecked())
        v = Entero(0);
    else if (ui_->optDetalle->isChecked())
        v = Entero(-1);
    vista_.pfoCnsCtas->CamposDeFiltrado()[QVariant(int(kDetalle))].setValor(v);
}

// Unlike the type and departmental criteria, the three states here are letters: "T", "D" or "A".
void FrmDialFiltCta::ClickNaturaleza() {
    QString v = QStringLiteral("T");
    if (ui_->optDeudoras->isChecked())
        v = QStringLiteral("D");
    else if (ui_->optAcreedoras->isChecked())
        v = QStringLiteral("A");
    vista_.pfoCnsCtas->CamposDeFiltrado()[QVariant(int(kNaturaleza))].setValor(v);
}

// Stores "T", 0 or -1 in the same way as ClickTipo.
void FrmDialFiltCta::ClickDeptal() {
    QVariant v = QStringLiteral("T");
    if (ui_->optNoDeptal->isChecked())
        v = Entero(0);
    else if (ui_->optDeptal->isChecked())
        v = Entero(-1);
    vista_.pfoCnsCtas->CamposDeFiltrado()[QVariant(int(kDeptal))].setValor(v);
    ui_->cmbDeptos->setEnabled(ui_->optDeptal->isChecked());
}

// Changes the currency criterion alone; the stored balance operator and amount are left as they
// are.
void FrmDialFiltCta::ClickMonTodas() {
    vista_.pfoCnsCtas->CamposDeFiltrado()[QVariant(int(kMoneda))].setValor(Entero(0));
    ui_->cmbMonedas->setEnabled(false);
    ui_->cmbOperador->setEnabled(false);
    ui_->txtSaldoFin->setEnabled(false);
}

// Number 1 stands for local currency, and MuestraValores tests for the same number. The currency
// list is disabled because there is nothing to pick.
void FrmDialFiltCta::ClickMonLocal() {
    vista_.pfoCnsCtas->CamposDeFiltrado()[QVariant(int(kMoneda))].setValor(Entero(1));
    ui_->cmbMonedas->setEnabled(false);
    ui_->cmbOperador->setEnabled(true);
    ui_->txtSaldoFin->setEnabled(true);
}

void FrmDialFiltCta::ClickMonExtran() {
    // The option is already checked when this runs, both on a click and from MuestraValores, so
    // SaleMonedas passes its guard and stores the selected row.
    SaleMonedas();
    ui_->cmbMonedas->setEnabled(true);
    ui_->cmbOperador->setEnabled(true);
    ui_->txtSaldoFin->setEnabled(true);
}

// Stores what the other handlers have not stored yet, then filters and closes. A refused account
// returns before any of that, leaving the dialog open.
void FrmDialFiltCta::Aceptar() {
    // The last edit is checked first, as leaving its box would.
    QWidget* foco = focusWidget();
    // The button can be triggered from the keyboard with the focus still in a box, in which case
    // no focus loss has checked the text.
    if (foco == ui_->txtNumCtaDesde && !SaleRango(*ui_->txtNumCtaDesde, kDesde)) return;
    if (foco == ui_->txtNumCtaHasta && !SaleRango(*ui_->txtNumCtaHasta, kHasta)) return;
    cribalo::clsCamposFiltrado& campos = vista_.pfoCnsCtas->CamposDeFiltrado();
    // No selection (-1) is raised to 0 and so becomes "T". Index 3 takes one letter from position
    // 3, "C" for "Capital".
    const int clase = std::max(0, ui_->cmbClasificacion->currentIndex());
    campos[QVariant(int(kTipo))].setValor(kClasificaciones.mid(clase, 1));
    if (ui_->optMonExtran->isChecked()) SaleMonedas();
    // Operator and amount are stored just for a single currency; with all currencies chosen the
    // balance criterion is not written.
    if (ui_->optMonExtran->isChecked() || ui_->optMonLocal->isChecked()) {
        cribalo::clsCampoFiltrado& saldo = campos[QVariant(int(kSaldo))];
        // Reverses the shift made in MuestraValores: index 3, ">=", is stored as operator 4.
        saldo.setOperador(static_cast<cribalo::OperadorEnum>(ui_->cmbOperador->currentIndex() + 1));
        // The plain number, never the money text shown.
        saldo.setValor(LeeImporte(*ui_->txtSaldoFin));
    }
    vista_.Protegido([this] { vista_.pfoCnsCtas->Filtrar(); });
    accept();
}

}  // namespace ledvora
