/*
 * Edits one account record through a dialog whose controls and record are kept in step. Carga
 * fills the lists, shows the record and then locks what the mode does not allow; after that, Click
 * handlers and leave steps write each change to pfoCtaAct, and Aceptar hands the record to the
 * view's query object. Controls set by code go through EligeOpcion and PonCasilla, which run the
 * handler by hand, while corriendo_ stops a handler from starting inside itself. The flags
 * cargando_, aceptando_ and descargado_ decide whether a leave step may run.
 */
#include "cuentas_polizas/FrmCaptCuentas.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "cuentas_polizas/FrmCnsCuentas.h"
#include "shell/CajaImporte.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RevisionSalida.h"
#include "ui_FrmCaptCuentas.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Esquema.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

// The position of each letter is the index of its item in cmbClasificacion, so the two orders must
// change together: "R" is at 3, and item 3 is "Resultado".
const QString kClasificaciones = QStringLiteral("APCREO");

asentix::clsDepartamentos& Hecho(std::unique_ptr<asentix::clsDepartamentos>& p) {
    if (!p) p = std::make_unique<asentix::clsDepartamentos>();
    return *p;
}

bool Tiene(const asentix::clsDepartamentos& deptos, std::int16_t id) {
    for (const asentix::clsDepartamento& d : deptos)
        if (d.ID() == id) return true;
    return false;
}

// Carga stores the department number under Qt::UserRole; the row of an item says nothing about its
// number.
std::int16_t NumeroDe(const QListWidgetItem* item) {
    return static_cast<std::int16_t>(item->data(Qt::UserRole).toInt());
}

}  // namespace

const QString FrmCaptCuentas::kTitulo = QStringLiteral("Captura de cuentas");

FrmCaptCuentas::FrmCaptCuentas(FrmCnsCuentas& vista, QWidget* padre)
    : QDialog(padre), vista_(vista), ui_(std::make_unique<Ui::FrmCaptCuentas>()), salidas_(new RevisionSalida(this)) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // Qt emits clicked for the user's action and not for setChecked, so these connections do not
    // fire when code sets a control; EligeOpcion and PonCasilla call the handlers themselves.
    connect(ui_->optDeudora, &QRadioButton::clicked, this, [this] { Protegido([this] { ClickNaturaleza(); }); });
    connect(ui_->optAcreedora, &QRadioButton::clicked, this, [this] { Protegido([this] { ClickNaturaleza(); }); });
    connect(ui_->optDetalle, &QRadioButton::clicked, this, [this] { Protegido([this] { Corre(kAfectable); }); });
    connect(ui_->optAcumulativa, &QRadioButton::clicked, this, [this] { Protegido([this] { Corre(kAcumulativa); }); });
    connect(ui_->chkDepartamental, &QCheckBox::clicked, this, [this] { Protegido([this] { Corre(kDepartamental); }); });
    connect(ui_->chkMultimoneda, &QCheckBox::clicked, this, [this] { Protegido([this] { Corre(kMultimoneda); }); });
    connect(ui_->chkAfePolAjtCam, &QCheckBox::clicked, this,
            [this] { Protegido([this] { Corre(kAjusteCambiario); }); });
    // A check set by code counts as the user's: the record follows every check.
    connect(ui_->lstDepartamentos, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { Protegido([this, item] { CambioDepartamento(item); }); });
    // The lists write at a user's choice (never while filled or set by code) and when left.
    connect(ui_->cmbClasificacion, &QComboBox::activated, this, [this] { SaleClasificacion(); });
    connect(ui_->cmbMonedas, &QComboBox::activated, this, [this] { SaleMonedas(); });
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmCaptCuentas::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // "A&yuda" has no action. The leave steps of the boxes and lists; a step never
    // runs while the record is shown at load or once the dialog closes.
    auto sale = [this](void (FrmCaptCuentas::*paso)()) {
        // The step's outcome is dropped and true is returned, so the controls watched through this
        // helper do not hold the focus. The number box has its own check because it can refuse.
        return [this, paso] {
            if (!cargando_ && !descargado_) Protegido([this, paso] { (this->*paso)(); });
            return true;
        };
    };
    salidas_->Vigila(ui_->txtNumCta, [this] {
        if (cargando_ || descargado_) return true;
        // Aceptar takes the number box only while it shows other than the record's number.
        if (aceptando_ && ui_->txtNumCta->text() == pfoCtaAct->ObtCtaConFormato(Mascara())) return true;
        // An error raised inside SaleNumCta leaves tomado false, so the number counts as refused.
        bool tomado = false;
        Protegido([this, &tomado] { tomado = SaleNumCta(); });
        return tomado;
    });
    salidas_->Vigila(ui_->txtDescripcion, sale(&FrmCaptCuentas::SaleDescripcion));
    salidas_->Vigila(ui_->cmbClasificacion, sale(&FrmCaptCuentas::SaleClasificacion));
    salidas_->Vigila(ui_->lstDepartamentos, sale(&FrmCaptCuentas::SaleDepartamentos));
    salidas_->Vigila(ui_->cmbMonedas, sale(&FrmCaptCuentas::SaleMonedas));
    salidas_->Vigila(ui_->txtPreAnual, sale(&FrmCaptCuentas::SalePreAnual));
    CentraDialogo(*this);
}

FrmCaptCuentas::~FrmCaptCuentas() = default;

asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosOrig() { return Hecho(deptosOrig_); }
asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosAIns() { return Hecho(deptosAIns_); }
asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosAElim() { return Hecho(deptosAElim_); }

bool FrmCaptCuentas::Protegido(const std::function<void()>& trabajo) { return vista_.Protegido(trabajo); }

QString FrmCaptCuentas::Mascara() const { return EmpresaActual()->Mascara().toString(); }

// ---- Load and unload

void FrmCaptCuentas::showEvent(QShowEvent* evento) {
    // The view sets the public members after making the dialog: it loads when shown.
    if (!cargado_) {
        // Set before the load, so hiding and showing the dialog again does not fill the lists
        // twice.
        cargado_ = true;
        if (!pfoCtaAct) pfoCtaAct = std::make_unique<asentix::clsCuenta>();
        cargando_ = true;
        Protegido([this] { Carga(); });
        // Protegido shows an ErrorLdv instead of letting it out, so the flag is also cleared after
        // a load that such an error cut short.
        cargando_ = false;
    }
    QDialog::showEvent(evento);
}

// The order matters: the lists must be full before MuestraRegistro looks up the currency and
// checks departments in them, and the locks come last because the handlers run by MuestraRegistro
// enable some of the same controls.
void FrmCaptCuentas::Carga() {
    const umbrava::ClsEmpresa& empresa = *EmpresaActual();
    asentix::clsCnsCtas& cns = *vista_.pfoCnsCtas;
    if (const umbrava::ClsPeriodo* per = cns.Periodo())
        ui_->txtDescripcion->setMaxLength(umbrava::esquema::DefTablaCta(empresa.Clave(), per->ObtenIniPerTxt(true))
                                              .Ancho(QStringLiteral("Descripcion")));

    ui_->cmbClasificacion->addItems({QStringLiteral("Activo"), QStringLiteral("Pasivo"), QStringLiteral("Capital"),
                                     QStringLiteral("Resultado"), QStringLiteral("Estadistica"),
                                     QStringLiteral("Orden")});
    // This choice stays on screen when the record's type is not one of the known letters.
    ui_->cmbClasificacion->setCurrentIndex(0);

    ui_->lstDepartamentos->setEnabled(false);
    if (empresa.Departamentos()) {
        ui_->chkDepartamental->setEnabled(true);
        // Filling the list checks nothing and writes nothing.
        const QSignalBlocker bloqueo(ui_->lstDepartamentos);
        // The signal blocker lives to the end of this block only, so the checks that
        // MuestraRegistro makes later do reach CambioDepartamento and the record.
        if (cns.AbreTablaDeptos()) {
            utilvex::bd::Recordset& deptos = *cns.TablaDeptos();
            for (deptos.MoveFirst(); !deptos.EOF_(); deptos.MoveNext()) {
                auto* item = new QListWidgetItem(deptos.Valor(QStringLiteral("Descripcion")).toString().trimmed(),
                                                 ui_->lstDepartamentos);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // A list item shows a check box only once it has a check state, so the unchecked
                // state has to be set too.
                item->setCheckState(Qt::Unchecked);
                item->setData(Qt::UserRole, deptos.Valor(QStringLiteral("NumDepto")).toInt());
            }
            cns.CierraTablaDeptos();
        }
        if (ui_->lstDepartamentos->count() == 0)
            ui_->chkDepartamental->setEnabled(false);
        else
            ui_->lstDepartamentos->setCurrentRow(0);
    }

    ui_->cmbMonedas->setEnabled(false);
    ui_->chkAfePolAjtCam->setEnabled(false);
    // In this case the currency list also stays empty, which makes HayMonedas false for the life
    // of the dialog.
    if (!empresa.MonedaExtranjera()) {
        ui_->chkMultimoneda->setEnabled(false);
    } else {
        ui_->chkMultimoneda->setEnabled(true);
        if (cns.AbreTablaMon()) {
            utilvex::bd::Recordset& monedas = *cns.TablaMonedas();
            for (monedas.MoveFirst(); !monedas.EOF_(); monedas.MoveNext())
                ui_->cmbMonedas->addItem(monedas.Valor(QStringLiteral("Nombre")).toString().trimmed(),
                                         monedas.Valor(QStringLiteral("NumMoneda")).toInt());
            cns.CierraTablaMon();
        }
        if (ui_->cmbMonedas->count() == 0)
            ui_->chkMultimoneda->setEnabled(false);
        else
            ui_->cmbMonedas->setCurrentIndex(0);
    }

    const QString mascaraMonto = utilvex::clsBiblioFunc().MascCanMon();
    for (QLineEdit* caja : {ui_->txtSaldoIni, ui_->txtSaldoFin, ui_->txtSaldoIniEquMN, ui_->txtSaldoFinEquMN,
                            ui_->txtPreAnual, ui_->txtPreMen, ui_->txtPreAcum}) {
        PreparaCajaImporte(*caja, mascaraMonto);
        // Just the annual budget can be typed; the monthly one is worked out from it in
        // SalePreAnual and the other amounts are for display.
        caja->setEnabled(caja == ui_->txtPreAnual);
    }

    if (pfintOpcion != opcModificar) {
        // A proposal's departments (or those of the account to delete) come back
        // checked through Departamental; a proposal's are rebuilt from the checks.
        deptosPropuestos_ = pfoCtaAct->Departamentos();
        // In delete mode the record keeps its departments, and CambioDepartamento skips those it
        // already has. In add mode a proposal with departments 3 and 5 is emptied here and gets
        // both back when their items are checked.
        if (pfintOpcion == opcAgregar) pfoCtaAct->Departamentos().Clear();
    }
    MuestraRegistro();
    if (pfintOpcion == opcEliminar)
        BloqueaEliminar();
    else if (pfintOpcion == opcModificar)
        BloqueosModifica();
    if (pfintOpcion == opcAgregar) ui_->txtNumCta->setFocus();
}

// Reads the record while the handlers it sets off write to the same record. An account that breaks
// a rule, such as an accumulative one on the last level, is therefore corrected with a message
// during the load.
void FrmCaptCuentas::MuestraRegistro() {
    asentix::clsCuenta& cta = *pfoCtaAct;
    ui_->txtNumCta->setText(cta.ObtCtaConFormato(Mascara()));
    ui_->txtDescripcion->setText(cta.Descripcion().trimmed());
    // The last argument has no effect for the two nature options: EligeOpcion returns before it
    // looks at it.
    EligeOpcion(cta.Naturaleza() == QLatin1String("D") ? ui_->optDeudora : ui_->optAcreedora, kAfectable);
    const qsizetype clase = kClasificaciones.indexOf(cta.Tipo().trimmed());
    if (clase >= 0) ui_->cmbClasificacion->setCurrentIndex(static_cast<int>(clase));
    if (cta.Detalle())
        EligeOpcion(ui_->optDetalle, kAfectable);
    else
        EligeOpcion(ui_->optAcumulativa, kAcumulativa);
    if (cta.Moneda() >= 2) {
        // Checking this box writes no currency, so the record still has its own number for the
        // lookup below. The handler does enable the list, which is why the list is disabled after
        // it and not before.
        PonCasilla(ui_->chkMultimoneda, true, kMultimoneda);
        ui_->cmbMonedas->setEnabled(false);
        // A currency the list lacks shows nothing and stays the record's.
        ui_->cmbMonedas->setCurrentIndex(ItemDeMoneda(cta.Moneda()));
        PonCasilla(ui_->chkAfePolAjtCam, cta.AfePolAjuCam(), kAjusteCambiario);
    }
    // In modify mode this is how the account's present departments get their checks:
    // ClickDepartamental marks those in pfoDeptosOrig. With a false value nothing runs, and the
    // list stays disabled as Carga left it.
    PonCasilla(ui_->chkDepartamental, cta.Departamental(), kDepartamental);
    PonImporte(*ui_->txtSaldoIni, cta.SaldoInicial());
    PonImporte(*ui_->txtSaldoFin, cta.SaldoFinal());
    PonImporte(*ui_->txtSaldoIniEquMN, cta.SaldoIniEquiMN());
    PonImporte(*ui_->txtSaldoFinEquMN, cta.SaldoFinEquiMN());
    PonImporte(*ui_->txtPreAnual, cta.PreAnual());
    PonImporte(*ui_->txtPreMen, cta.PreMensual());
    PonImporte(*ui_->txtPreAcum, cta.PreAcumulado());
}

// Must follow MuestraRegistro: ClickDepartamental enables the department list, and an earlier lock
// would be undone.
void FrmCaptCuentas::BloqueaEliminar() {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->txtNumCta, ui_->txtDescripcion, ui_->optDeudora,
                                                      ui_->optAcreedora, ui_->cmbClasificacion, ui_->optAcumulativa,
                                                      ui_->optDetalle, ui_->chkMultimoneda, ui_->cmbMonedas,
                                                      ui_->chkDepartamental, ui_->lstDepartamentos, ui_->txtPreAnual})
        w->setEnabled(false);
}

void FrmCaptCuentas::BloqueosModifica() {
    asentix::clsCuenta& cta = *pfoCtaAct;
    asentix::clsCnsCtas& cns = *vista_.pfoCnsCtas;
    ui_->txtNumCta->setEnabled(false);
    // Once an account has a budget it is not changed here.
    ui_->txtPreAnual->setEnabled(cta.PreAnual() == 0);
    const bool hijos = cns.TieneHijos(cta.Numero());
    // Accounts below level 1 take type and nature from their parent (SaleNumCta), so these may
    // change only on a top-level account that has no children to disagree with it.
    const bool libre = cta.Nivel() == 1 && !hijos;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cmbClasificacion, ui_->optDeudora, ui_->optAcreedora})
        w->setEnabled(libre);
    QString naturaleza;
    QString tipo;
    std::int16_t moneda = 0;
    // False when there is nothing to choose from, so Multimoneda cannot be enabled over an empty
    // list.
    const bool listaMonedas = ui_->cmbMonedas->count() > 0 && EmpresaActual()->MonedaExtranjera();
    // With movements the currency is fixed, whatever the level or the kind of account.
    if (cta.Movimientos()) {
        ui_->chkMultimoneda->setEnabled(false);
        ui_->cmbMonedas->setEnabled(false);
    } else if (cta.Detalle()) {
        if (cta.Nivel() >= 2) {
            // The currency follows an accumulative parent.
            if (cns.Antecedentes(cta.Numero(), naturaleza, tipo, moneda)) {
                ui_->chkMultimoneda->setEnabled(false);
                ui_->cmbMonedas->setEnabled(false);
                ui_->chkAfePolAjtCam->setEnabled(false);
            }
        } else {
            ui_->chkMultimoneda->setEnabled(listaMonedas);
        }
    } else {
        // An accumulative account can change currency only when nothing hangs from it, it hangs
        // from nothing, and there are currencies to choose.
        const bool antecedentes = cns.Antecedentes(cta.Numero(), naturaleza, tipo, moneda);
        ui_->chkMultimoneda->setEnabled(!hijos && !antecedentes && listaMonedas);
    }
}

void FrmCaptCuentas::done(int resultado) {
    if (!descargado_) {
        // QDialog's accept and reject both end in done. The flag goes up first, so a focus change
        // caused by closing runs no leave step.
        descargado_ = true;
        if (vista_.pfoCnsCtas) {
            // Carga closes both tables after filling the lists; closing them here covers a load
            // that an error stopped between opening and closing.
            vista_.pfoCnsCtas->CierraTablaDeptos();
            vista_.pfoCnsCtas->CierraTablaMon();
        }
        if (FrmMainTovalix* principal = VentanaPrincipal()) principal->setTextoPanel(1, QString());
    }
    QDialog::done(resultado);
}

// ---- Leave steps

bool FrmCaptCuentas::ConvierteNumero(QString& conFormato, QString& clave) {
    // Both results start empty, so nothing from an earlier number remains if the conversion fails.
    conFormato.clear();
    clave.clear();
    const bool valida = utilvex::clsBiblioFunc().FormatNumCta(conFormato, clave, vista_.DigitosNivel(),
                                                              ui_->txtNumCta->text().trimmed(), utilvex::OrgCaptura);
    // A number of zeros only is no account (its key is the hierarchy's end, level 0).
    if (valida && !clave.endsWith(u'0')) return true;
    RechazaNumero(QStringLiteral("La cuenta es inválida"), QMessageBox::Critical);
    return false;
}

void FrmCaptCuentas::RechazaNumero(const QString& texto, int icono) {
    // The icon comes as an int, so the header needs no QMessageBox.
    MsgBox(texto, kTitulo, static_cast<QMessageBox::Icon>(icono));
    // A refused leave gets the focus back from the leave check; Aceptar puts it there.
    if (aceptando_) ui_->txtNumCta->setFocus();
}

// Takes the number in three stages: form, level, parent. The record changes only after the checks
// pass, so a refused number leaves the previous account data in place, and the box then differs
// from the record, which makes Aceptar check it again.
bool FrmCaptCuentas::SaleNumCta() {
    QString conFormato;
    QString clave;
    if (!ConvierteNumero(conFormato, clave)) return false;
    ui_->txtNumCta->setText(conFormato);
    // The last character of the key is the level, so a 1 means a top-level account with no parent
    // to ask.
    if (clave.endsWith(u'1')) {
        DefectosNivel1(clave);
        return true;
    }
    QString naturaleza;
    QString tipo;
    std::int16_t moneda = 1;
    // Fails both for a missing parent and for a parent of detail, which cannot have accounts under
    // it.
    if (!vista_.pfoCnsCtas->Antecedentes(clave, naturaleza, tipo, moneda)) {
        RechazaNumero(QStringLiteral("La cuenta no tiene antecedentes o la cuenta antecedente es de detalle"),
                      QMessageBox::Warning);
        return false;
    }
    asentix::clsCuenta& cta = *pfoCtaAct;
    cta.setNumero(clave);
    cta.setTipo(tipo.trimmed());
    cta.setNaturaleza(naturaleza.trimmed());
    const qsizetype clase = kClasificaciones.indexOf(cta.Tipo());
    if (clase >= 0) ui_->cmbClasificacion->setCurrentIndex(static_cast<int>(clase));
    EligeOpcion(cta.Naturaleza() == QLatin1String("D") ? ui_->optDeudora : ui_->optAcreedora, kAfectable);
    if (moneda >= 2) {
        PonCasilla(ui_->chkMultimoneda, true, kMultimoneda);
        ui_->cmbMonedas->setCurrentIndex(ItemDeMoneda(moneda));
    } else {
        PonCasilla(ui_->chkMultimoneda, false, kMultimoneda);
    }
    // Written after the controls, because unchecking Multimoneda writes 1 and setting the list by
    // code writes nothing. With a parent in currency 3 the box is checked, the item with data 3 is
    // shown and the record gets 3 here; it does so even if the list has no such item.
    cta.setMoneda(moneda);
    // Under a parent the account keeps its classification, nature and currency.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cmbClasificacion, ui_->optDeudora, ui_->optAcreedora,
                                                      ui_->chkMultimoneda, ui_->cmbMonedas})
        w->setEnabled(false);
    ui_->chkAfePolAjtCam->setEnabled(moneda >= 2);
    return true;
}

// Runs each time SaleNumCta takes a level-1 number, so data typed earlier in the other controls
// goes back to the defaults. The record is set first and the screen after it, since the handlers
// that the screen sets off read the record.
void FrmCaptCuentas::DefectosNivel1(const QString& clave) {
    asentix::clsCuenta& cta = *pfoCtaAct;
    cta.setNumero(clave);
    cta.setTipo(QStringLiteral("A"));
    cta.setNaturaleza(QStringLiteral("D"));
    cta.setDescripcion(QString());
    cta.setEstatus(true);
    cta.setDetalle(true);
    cta.setPreAnual(0);
    cta.setPreMensual(0);
    cta.setPreAcumulado(0);
    cta.setDepartamental(false);
    cta.setMoneda(1);
    cta.setMovimientos(false);
    cta.setReqTrasSaldos(false);
    cta.setAfePolAjuCam(false);
    // Otherwise a later check of Departamental would mark the departments of the discarded
    // proposal.
    deptosPropuestos_.Clear();
    // A deeper number taken before may have disabled these controls.
    ui_->cmbClasificacion->setEnabled(true);
    ui_->cmbClasificacion->setCurrentIndex(0);
    ui_->optDeudora->setEnabled(true);
    ui_->optAcreedora->setEnabled(true);
    EligeOpcion(ui_->optDeudora, kAfectable);
    // The other controls show the defaults too, so that Aceptar saves what is shown.
    ui_->txtDescripcion->clear();
    EligeOpcion(ui_->optDetalle, kAfectable);
    // If the box was checked, its handler unchecks the items, and that empties the record's
    // departments through CambioDepartamento.
    PonCasilla(ui_->chkDepartamental, false, kDepartamental);
    PonCasilla(ui_->chkAfePolAjtCam, false, kAjusteCambiario);
    PonImporte(*ui_->txtPreAnual, 0);
    PonImporte(*ui_->txtPreMen, 0);
    PonImporte(*ui_->txtPreAcum, 0);
    if (ui_->cmbMonedas->count() > 0 && EmpresaActual()->MonedaExtranjera()) {
        ui_->chkMultimoneda->setEnabled(true);
        PonCasilla(ui_->chkMultimoneda, false, kMultimoneda);
        ui_->cmbMonedas->setCurrentIndex(0);
    }
}

void FrmCaptCuentas::SaleClasificacion() {
    // The first letter of the item is the stored type: "Pasivo" gives "P". With no item chosen the
    // record keeps its type.
    if (ui_->cmbClasificacion->currentIndex() >= 0) pfoCtaAct->setTipo(ui_->cmbClasificacion->currentText().left(1));
}

void FrmCaptCuentas::SaleDescripcion() { pfoCtaAct->setDescripcion(ui_->txtDescripcion->text()); }

// Just a reminder: the focus moves on all the same. Aceptar is what refuses a departmental account
// without departments when adding or modifying.
void FrmCaptCuentas::SaleDepartamentos() {
    for (int i = 0; i < ui_->lstDepartamentos->count(); ++i)
        if (ui_->lstDepartamentos->item(i)->checkState() == Qt::Checked) return;
    MsgBox(QStringLiteral("Seleccione un departamento"), kTitulo, QMessageBox::Warning);
}

// With Multimoneda checked and no item selected, the record keeps its currency, which may be one
// the list lacks.
void FrmCaptCuentas::SaleMonedas() {
    if (!ui_->chkMultimoneda->isChecked())
        pfoCtaAct->setMoneda(1);
    else if (ui_->cmbMonedas->currentIndex() >= 0)
        pfoCtaAct->setMoneda(static_cast<std::int16_t>(ui_->cmbMonedas->currentData().toInt()));
}

// Spreads the annual budget over twelve months: 12000 gives 1000 a month. Text that is no number
// and negative amounts both end as 0 in the two boxes, but only the negative ones bring a message.
void FrmCaptCuentas::SalePreAnual() {
    bool valido = false;
    const double anual = LeeImporte(*ui_->txtPreAnual, &valido);
    if (valido && anual >= 0) {
        PonImporte(*ui_->txtPreMen, anual / 12);
    } else {
        // A text that is no number counts 0; one with a minus ("-") is a negative budget.
        if (anual < 0 || ui_->txtPreAnual->text().trimmed().startsWith(u'-')) {
            MsgBox(QStringLiteral("El presupuesto asignado a una cuenta no puede ser negativo"), kTitulo,
                   QMessageBox::Warning);
        }
        PonImporte(*ui_->txtPreAnual, 0);
        PonImporte(*ui_->txtPreMen, 0);
    }
    // The amounts are read back from the boxes after PonImporte has filled them, so the record
    // agrees with the screen.
    pfoCtaAct->setPreAnual(LeeImporte(*ui_->txtPreAnual));
    pfoCtaAct->setPreMensual(LeeImporte(*ui_->txtPreMen));
}

// ---- Click handlers

void FrmCaptCuentas::EligeOpcion(QRadioButton* opcion, Manejador cual) {
    opcion->setChecked(true);
    // The nature options need no entry in corriendo_, since ClickNaturaleza sets off no other
    // handler.
    if (opcion == ui_->optDeudora || opcion == ui_->optAcreedora) {
        ClickNaturaleza();
        return;
    }
    // This ends the circle between the two options. ClickAcumulativa may refuse and choose
    // Detalle; ClickAfectable may refuse that because of children and choose Acumulativa again;
    // that handler is still running, so only the record changes and the chain stops.
    if (corriendo_.count(cual)) {
        // The handler is still running: only the record follows the option.
        pfoCtaAct->setDetalle(opcion == ui_->optDetalle);
        return;
    }
    Corre(cual);
}

void FrmCaptCuentas::PonCasilla(QCheckBox* casilla, bool valor, Manejador cual) {
    // An unchanged box runs nothing, so callers may set a value without testing it first.
    if (casilla->isChecked() == valor) return;
    casilla->setChecked(valor);
    if (!corriendo_.count(cual)) Corre(cual);
}

void FrmCaptCuentas::Corre(Manejador cual) {
    // Callers that may be inside a chain test corriendo_ beforehand. Entering with a handler
    // already listed would remove its mark when the inner run ends, while the outer one still
    // needs it.
    corriendo_.insert(cual);
    struct Fin {
        std::set<Manejador>& s;
        Manejador m;
        // The destructor also runs when a handler throws; otherwise the mark would stay and code
        // could not start that handler again.
        ~Fin() { s.erase(m); }
    } fin{corriendo_, cual};
    switch (cual) {
    case kAfectable: ClickAfectable(); break;
    case kAcumulativa: ClickAcumulativa(); break;
    case kDepartamental: ClickDepartamental(); break;
    case kMultimoneda: ClickMultimoneda(); break;
    case kAjusteCambiario: ClickAjusteCambiario(); break;
    }
}

void FrmCaptCuentas::ClickNaturaleza() {
    pfoCtaAct->setNaturaleza(ui_->optDeudora->isChecked() ? QStringLiteral("D") : QStringLiteral("A"));
}

bool FrmCaptCuentas::HayMonedas() const {
    return ui_->chkMultimoneda->isChecked() && ui_->cmbMonedas->count() > 0 && EmpresaActual()->MonedaExtranjera();
}

void FrmCaptCuentas::ClickAfectable() {
    pfoCtaAct->setDetalle(true);
    if (HayMonedas()) ui_->chkAfePolAjtCam->setEnabled(true);
    if (pfintOpcion == opcModificar && vista_.pfoCnsCtas->TieneHijos(pfoCtaAct->Numero())) {
        MsgBox(QStringLiteral("La cuenta tiene hijas no puede ser de detalle"), kTitulo, QMessageBox::Warning);
        // The record already says detail at this point; choosing the other option sets it back.
        EligeOpcion(ui_->optAcumulativa, kAcumulativa);
    }
}

void FrmCaptCuentas::ClickAcumulativa() {
    // The record is changed before ValAfectacion is asked about it, and a refusal is undone by
    // choosing Detalle at the end.
    pfoCtaAct->setDetalle(false);
    ui_->chkAfePolAjtCam->setEnabled(false);
    // The adjustment mark goes even if the change is then refused: ClickAfectable enables the box
    // again but does not check it.
    PonCasilla(ui_->chkAfePolAjtCam, false, kAjusteCambiario);
    QString texto;
    if (!pfoCtaAct->ValAfectacion(EmpresaActual()->Niveles()))
        texto = QStringLiteral("Las cuentas de ultimo nivel solo pueden ser de detalle");
    else if (pfoCtaAct->Departamental())
        texto = QStringLiteral("Las cuentas acumulativas no pueden ser departamentales");
    if (texto.isEmpty()) return;
    MsgBox(texto, kTitulo, QMessageBox::Warning);
    EligeOpcion(ui_->optDetalle, kAfectable);
}

void FrmCaptCuentas::ClickDepartamental() {
    if (ui_->chkDepartamental->isChecked()) {
        if (pfoCtaAct->Detalle()) {
            pfoCtaAct->setDepartamental(true);
            ui_->lstDepartamentos->setEnabled(true);
            // Checking the box again brings back the original and proposed departments, not the
            // user's own picks. With originals 3 and 5 and a picked 8, unchecking and checking
            // leaves 3 and 5.
            MarcaDepartamentos(pfoDeptosOrig());
            MarcaDepartamentos(deptosPropuestos_);
            return;
        }
        MsgBox(QStringLiteral("Las cuentas acumulativas no pueden ser departamentales"), kTitulo, QMessageBox::Warning);
        // Unchecked again, its unchecked branch runs.
        ui_->chkDepartamental->setChecked(false);
    }
    pfoCtaAct->setDepartamental(false);
    for (int i = 0; i < ui_->lstDepartamentos->count(); ++i) {
        QListWidgetItem* item = ui_->lstDepartamentos->item(i);
        // Each uncheck signals CambioDepartamento, which takes that department out of the record,
        // so the record needs no clearing of its own.
        if (item->checkState() == Qt::Checked) item->setCheckState(Qt::Unchecked);
    }
    ui_->lstDepartamentos->setEnabled(false);
}

void FrmCaptCuentas::MarcaDepartamentos(const asentix::clsDepartamentos& deptos) {
    for (int i = 0; i < ui_->lstDepartamentos->count(); ++i) {
        QListWidgetItem* item = ui_->lstDepartamentos->item(i);
        // Items outside the given set are left alone, so two calls in a row add up to the union of
        // both sets.
        if (item->checkState() != Qt::Checked && Tiene(deptos, NumeroDe(item))) item->setCheckState(Qt::Checked);
    }
}

// Testing membership first keeps a repeated signal from adding a department twice or deleting one
// that is not there.
void FrmCaptCuentas::CambioDepartamento(QListWidgetItem* item) {
    asentix::clsDepartamentos& deptos = pfoCtaAct->Departamentos();
    const std::int16_t numero = NumeroDe(item);
    if (item->checkState() == Qt::Checked) {
        if (!Tiene(deptos, numero)) deptos.Add(numero, item->text().trimmed());
    } else if (Tiene(deptos, numero)) {
        // Delete takes the number as text, so department 7 goes as "7".
        deptos.Delete(QString::number(numero));
    }
}

void FrmCaptCuentas::ClickMultimoneda() {
    if (!ui_->chkMultimoneda->isChecked()) {
        ui_->cmbMonedas->setEnabled(false);
        pfoCtaAct->setMoneda(1);
        ui_->chkAfePolAjtCam->setEnabled(false);
        PonCasilla(ui_->chkAfePolAjtCam, false, kAjusteCambiario);
        return;
    }
    // The record gets no currency here; it is written when the list is used or left, or by
    // Aceptar.
    ui_->cmbMonedas->setEnabled(true);
    ui_->chkAfePolAjtCam->setEnabled(pfoCtaAct->Detalle());
}

void FrmCaptCuentas::ClickAjusteCambiario() {
    if (!ui_->chkAfePolAjtCam->isChecked()) {
        pfoCtaAct->setAfePolAjuCam(false);
        return;
    }
    pfoCtaAct->setAfePolAjuCam(true);
    // An exchange adjustment needs a foreign currency. The checked branch of ClickMultimoneda
    // leaves the adjustment box checked, so the two handlers do not undo each other.
    PonCasilla(ui_->chkMultimoneda, true, kMultimoneda);
}

// Gives -1 for a currency the list lacks, and setCurrentIndex(-1) then shows no item.
int FrmCaptCuentas::ItemDeMoneda(std::int16_t moneda) const { return ui_->cmbMonedas->findData(int(moneda)); }

// ---- Aceptar

void FrmCaptCuentas::Aceptar() {
    // Message boxes run their own event loop, so a second press could arrive while the first is
    // still at work.
    if (aceptando_ || descargado_) return;
    aceptando_ = true;
    Protegido([this] {
        // The last edit first, as leaving its control would; a refusal ends the press.
        if (!salidas_->Pendiente()) return;
        asentix::clsCnsCtas& cns = *vista_.pfoCnsCtas;
        asentix::clsCuenta& cta = *pfoCtaAct;
        if (pfintOpcion == opcAgregar) {
            // A number typed and not yet left is taken now; a shown one is checked again.
            if (ui_->txtNumCta->text() != cta.ObtCtaConFormato(Mascara())) {
                if (!SaleNumCta()) return;
            } else {
                // Repeats the checks without SaleNumCta, because taking a level-1 number again
                // would reset everything typed since.
                QString conFormato;
                QString clave;
                if (!ConvierteNumero(conFormato, clave)) return;
                QString naturaleza;
                QString tipo;
                std::int16_t moneda = 1;
                if (!clave.endsWith(u'1') && !cns.Antecedentes(clave, naturaleza, tipo, moneda)) {
                    RechazaNumero(
                        QStringLiteral("La cuenta no tiene antecedentes o la cuenta antecedente es de detalle"),
                        QMessageBox::Warning);
                    return;
                }
            }
        }
        // Applies in each mode and replaces the false that DefectosNivel1 wrote.
        cta.setReqTrasSaldos(true);
        // The first currency may be on show without the user having touched the list, and then no
        // leave step has written it. With nothing selected the record's own currency stays.
        if (ui_->chkMultimoneda->isChecked() && ui_->cmbMonedas->currentIndex() >= 0)
            cta.setMoneda(static_cast<std::int16_t>(ui_->cmbMonedas->currentData().toInt()));
        // True means stop: the user has been told and the focus is on the list.
        auto sinDepartamento = [this, &cta] {
            if (!cta.Departamental() || cta.Departamentos().Count() > 0) return false;
            MsgBox(QStringLiteral("La cuenta es departamental, seleccione un departamento"), kTitulo,
                   QMessageBox::Warning);
            ui_->lstDepartamentos->setFocus();
            return true;
        };
        if (pfintOpcion == opcAgregar) {
            if (sinDepartamento()) return;
            cns.Agregar(cta);
        } else if (pfintOpcion == opcEliminar) {
            const QMessageBox::StandardButton respuesta =
                MsgBox(QStringLiteral("¿Desea eliminar la cuenta de manera permanente?"), kTitulo,
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Cancel, or closing the question with Escape, leaves the account and the dialog as
            // they were.
            if (respuesta != QMessageBox::Yes && respuesta != QMessageBox::No) return;
            bool eliminada = false;
            if (respuesta == QMessageBox::Yes) {
                eliminada = cns.Elimina(cta, asentix::ModElimFisica);
            } else {
                MsgBox(QStringLiteral("La cuenta se eliminará logicamente de la tabla"), kTitulo,
                       QMessageBox::Information);
                eliminada = cns.Elimina(cta, asentix::ModElimLogica);
            }
            // The view has shown why.
            if (!eliminada) return;
        } else {
            // The differences from the departments before, afresh at each press.
            asentix::clsDepartamentos& ins = pfoDeptosAIns();
            asentix::clsDepartamentos& elim = pfoDeptosAElim();
            ins.Clear();
            elim.Clear();
            // Two passes give the differences by number: with originals 1, 2, 3 and a record of 2,
            // 3, 5, ins gets 5 and elim gets 1.
            for (const asentix::clsDepartamento& d : cta.Departamentos())
                if (!Tiene(pfoDeptosOrig(), d.ID())) ins.Add(d.ID(), QString());
            for (const asentix::clsDepartamento& d : pfoDeptosOrig())
                if (!Tiene(cta.Departamentos(), d.ID())) elim.Add(d.ID(), QString());
            if (sinDepartamento()) return;
            // The set to delete goes before the set to insert; both have the same type, so
            // swapping them would still compile.
            cns.Modifica(cta, elim, ins);
        }
        // Whatever a write answered (the view has shown a failure), the list is queried again.
        cns.Refresca();
        accept();
    });
    // The early returns above leave only the lambda, so this line is still reached and the button
    // works for another try.
    aceptando_ = false;
}

}  // namespace ledvora
