#include "cuentas_polizas/FrmCaptCuentas.h"

#include <QFocusEvent>
#include <QListWidget>
#include <QTimer>

#include "cuentas_polizas/FrmCnsCuentas.h"
#include "shell/CajaImporte.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "ui_FrmCaptCuentas.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Esquema.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {
namespace {

const QString kClasificaciones = QStringLiteral("APCREO");

asentix::clsDepartamentos& Hecho(std::unique_ptr<asentix::clsDepartamentos>& p) {
    if (!p) p = std::make_unique<asentix::clsDepartamentos>();
    return *p;
}

bool Contiene(const asentix::clsDepartamentos& deptos, std::int16_t id) {
    for (const asentix::clsDepartamento& d : deptos)
        if (d.ID() == id) return true;
    return false;
}

// Runs `paso` with the flag set, and clears it however it ends.
template <class Paso>
void Con(bool& bandera, Paso paso) {
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{bandera};
    bandera = true;
    paso();
}

}  // namespace

const QString FrmCaptCuentas::kTitulo = QStringLiteral("Captura de cuentas");

FrmCaptCuentas::FrmCaptCuentas(FrmCnsCuentas& vista, QWidget* padre)
    : QDialog(padre), vista_(vista), ui_(std::make_unique<Ui::FrmCaptCuentas>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // The description's length is the table's.
    ui_->txtDescripcion->setMaxLength(
        umbrava::esquema::DefTablaCta(EmpresaActual() ? EmpresaActual()->Clave() : 1, QString()).Ancho(
            QStringLiteral("Descripcion")));
    connect(ui_->optDeudora, &QRadioButton::clicked, this, [this] { Protegido([this] { ClickNaturaleza(); }); });
    connect(ui_->optAcreedora, &QRadioButton::clicked, this, [this] { Protegido([this] { ClickNaturaleza(); }); });
    connect(ui_->optDetalle, &QRadioButton::clicked, this, [this] { Protegido([this] { ClickDetalle(); }); });
    connect(ui_->optAcumulativa, &QRadioButton::clicked, this, [this] { Protegido([this] { ClickAcumulativa(); }); });
    connect(ui_->chkDepartamental, &QCheckBox::clicked, this, [this] { Protegido([this] { ClickDepartamental(); }); });
    connect(ui_->chkMultimoneda, &QCheckBox::clicked, this, [this] { Protegido([this] { ClickMultimoneda(); }); });
    connect(ui_->chkAfePolAjtCam, &QCheckBox::clicked, this, [this] { Protegido([this] { ClickAfePol(); }); });
    // The department list's check handler runs for checks set by code too.
    connect(ui_->lstDepartamentos, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { Protegido([this, item] { CambiaDepartamento(item); }); });
    // A list writes at a user's choice (and when left), never while filled or set by code.
    connect(ui_->cmbMonedas, &QComboBox::activated, this, [this] { SaleMonedas(); });
    connect(ui_->cmbClasificacion, &QComboBox::activated, this, [this] { SaleClasificacion(); });
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmCaptCuentas::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* w : {static_cast<QWidget*>(ui_->txtNumCta), static_cast<QWidget*>(ui_->txtDescripcion),
                       static_cast<QWidget*>(ui_->cmbClasificacion), static_cast<QWidget*>(ui_->lstDepartamentos),
                       static_cast<QWidget*>(ui_->cmbMonedas), static_cast<QWidget*>(ui_->txtPreAnual)})
        w->installEventFilter(this);
}

FrmCaptCuentas::~FrmCaptCuentas() {
    if (vista_.pfoCnsCtas) {
        vista_.pfoCnsCtas->CierraTablaDeptos();
        vista_.pfoCnsCtas->CierraTablaMon();
    }
    if (FrmMainTovalix* principal = VentanaPrincipal()) {
        principal->setTextoPanel(1, QString());
    }
}

asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosOrig() { return Hecho(deptosOrig_); }
asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosAIns() { return Hecho(deptosAIns_); }
asentix::clsDepartamentos& FrmCaptCuentas::pfoDeptosAElim() { return Hecho(deptosAElim_); }

QString FrmCaptCuentas::Mascara() const { return EmpresaActual()->Mascara().toString(); }

void FrmCaptCuentas::Protegido(const std::function<void()>& trabajo) { vista_.Protegido(trabajo); }

void FrmCaptCuentas::Mensaje(const QString& texto, int icono) {
    Con(enMensaje_, [&] { MsgBox(texto, kTitulo, static_cast<QMessageBox::Icon>(icono)); });
}

// The click that moved the focus away is handled after the refusal: the focus comes back then.
void FrmCaptCuentas::RegresaFoco(QWidget* control) {
    control->setFocus();
    QTimer::singleShot(0, control, [control] { control->setFocus(); });
}

bool FrmCaptCuentas::HayMonedas() const {
    return ui_->cmbMonedas->count() > 0 && EmpresaActual()->MonedaExtranjera();
}

int FrmCaptCuentas::LugarMoneda(int numero) const { return ui_->cmbMonedas->findData(numero); }

void FrmCaptCuentas::MuestraMoneda(int numero) {
    const int lugar = LugarMoneda(numero);
    if (lugar >= 0) ui_->cmbMonedas->setCurrentIndex(lugar);
}

void FrmCaptCuentas::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (cargado_ || enCarga_) return;
    // No leave step runs while the record is shown.
    Con(enCarga_, [this] { Protegido([this] { Carga(); }); });
    cargado_ = true;
}

void FrmCaptCuentas::Carga() {
    if (!pfoCtaAct) pfoCtaAct = std::make_unique<asentix::clsCuenta>();
    const umbrava::ClsEmpresa& empresa = *EmpresaActual();
    asentix::clsCnsCtas& cns = *vista_.pfoCnsCtas;
    ui_->cmbClasificacion->addItems({QStringLiteral("Activo"), QStringLiteral("Pasivo"), QStringLiteral("Capital"),
                                     QStringLiteral("Resultado"), QStringLiteral("Estadistica"),
                                     QStringLiteral("Orden")});
    ui_->cmbClasificacion->setCurrentIndex(0);

    ui_->lstDepartamentos->setEnabled(false);
    if (empresa.Departamentos()) {
        ui_->chkDepartamental->setEnabled(true);
        if (cns.AbreTablaDeptos()) {
            utilvex::bd::Recordset& deptos = *cns.TablaDeptos();
            const QSignalBlocker bloqueo(ui_->lstDepartamentos);
            for (deptos.MoveFirst(); !deptos.EOF_(); deptos.MoveNext()) {
                auto* item = new QListWidgetItem(deptos.Campos(1).Valor().toString().trimmed(), ui_->lstDepartamentos);
                item->setData(Qt::UserRole, deptos.Campos(0).Valor().toInt());
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
            cns.CierraTablaDeptos();
        }
        if (ui_->lstDepartamentos->count() == 0) ui_->chkDepartamental->setEnabled(false);
        else ui_->lstDepartamentos->setCurrentRow(0);
    }

    ui_->cmbMonedas->setEnabled(false);
    ui_->chkAfePolAjtCam->setEnabled(false);
    if (empresa.MonedaExtranjera()) {
        ui_->chkMultimoneda->setEnabled(true);
        if (cns.AbreTablaMon()) {
            utilvex::bd::Recordset& monedas = *cns.TablaMonedas();
            for (monedas.MoveFirst(); !monedas.EOF_(); monedas.MoveNext())
                ui_->cmbMonedas->addItem(monedas.Campos(1).Valor().toString().trimmed(),
                                         monedas.Campos(0).Valor().toInt());
            cns.CierraTablaMon();
        }
        if (ui_->cmbMonedas->count() == 0) ui_->chkMultimoneda->setEnabled(false);
        else ui_->cmbMonedas->setCurrentIndex(0);
    } else {
        ui_->chkMultimoneda->setEnabled(false);
    }

    const QString mascara = utilvex::clsBiblioFunc().MascCanMon();
    for (QLineEdit* caja : {ui_->txtSaldoIni, ui_->txtSaldoFin, ui_->txtSaldoIniEquMN, ui_->txtSaldoFinEquMN,
                            ui_->txtPreAnual, ui_->txtPreMen, ui_->txtPreAcum})
        PreparaCajaImporte(*caja, mascara);
    for (QLineEdit* caja : {ui_->txtSaldoIni, ui_->txtSaldoFin, ui_->txtSaldoIniEquMN, ui_->txtSaldoFinEquMN,
                            ui_->txtPreMen, ui_->txtPreAcum})
        caja->setEnabled(false);

    if (pfintOpcion == opcAgregar) {
        // A proposal's departments are shown checked, so the record's set is the list's.
        for (const asentix::clsDepartamento& d : pfoCtaAct->Departamentos()) deptosPropuestos_.Add(d.ID(), QString());
        pfoCtaAct->Departamentos().Clear();
    }
    MuestraRegistro();
    AplicaModo();
}

void FrmCaptCuentas::MuestraRegistro() {
    asentix::clsCuenta& cta = *pfoCtaAct;
    ui_->txtNumCta->setText(cta.ObtCtaConFormato(Mascara()));
    ui_->txtDescripcion->setText(cta.Descripcion());
    (cta.Naturaleza() == QLatin1String("D") ? ui_->optDeudora : ui_->optAcreedora)->setChecked(true);
    ClickNaturaleza();
    const qsizetype clase = kClasificaciones.indexOf(cta.Tipo());
    if (clase >= 0) ui_->cmbClasificacion->setCurrentIndex(static_cast<int>(clase));
    if (cta.Detalle()) {
        ui_->optDetalle->setChecked(true);
        ClickDetalle();
    } else {
        ui_->optAcumulativa->setChecked(true);
        ClickAcumulativa();
    }
    const std::int16_t moneda = cta.Moneda();
    if (moneda < 2) {
        ui_->chkMultimoneda->setChecked(false);
        ClickMultimoneda();
    } else {
        ui_->chkMultimoneda->setChecked(true);
        ClickMultimoneda();
        MuestraMoneda(moneda);
        const bool afecta = cta.AfePolAjuCam();
        ui_->chkAfePolAjtCam->setChecked(afecta);
        ClickAfePol();
        // The stored currency stays, listed or not.
        cta.setMoneda(moneda);
        ui_->cmbMonedas->setEnabled(false);
    }
    ui_->chkDepartamental->setChecked(cta.Departamental());
    ClickDepartamental();
    PonImporte(*ui_->txtSaldoIni, cta.SaldoInicial());
    PonImporte(*ui_->txtSaldoFin, cta.SaldoFinal());
    PonImporte(*ui_->txtSaldoIniEquMN, cta.SaldoIniEquiMN());
    PonImporte(*ui_->txtSaldoFinEquMN, cta.SaldoFinEquiMN());
    PonImporte(*ui_->txtPreAnual, cta.PreAnual());
    PonImporte(*ui_->txtPreMen, cta.PreMensual());
    PonImporte(*ui_->txtPreAcum, cta.PreAcumulado());
}

void FrmCaptCuentas::AplicaModo() {
    if (pfintOpcion == opcEliminar) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui_->txtNumCta, ui_->txtDescripcion, ui_->optDeudora, ui_->optAcreedora, ui_->cmbClasificacion,
                 ui_->optAcumulativa, ui_->optDetalle, ui_->chkMultimoneda, ui_->cmbMonedas, ui_->chkDepartamental,
                 ui_->lstDepartamentos, ui_->txtPreAnual})
            w->setEnabled(false);
    } else if (pfintOpcion == opcModificar) {
        BloqueosModificar();
    }
    if (pfintOpcion == opcAgregar) ui_->txtNumCta->setFocus();
}

void FrmCaptCuentas::BloqueosModificar() {
    asentix::clsCuenta& cta = *pfoCtaAct;
    asentix::clsCnsCtas& cns = *vista_.pfoCnsCtas;
    ui_->txtNumCta->setEnabled(false);
    // Once an account has a budget it cannot be changed here.
    ui_->txtPreAnual->setEnabled(cta.PreAnual() == 0);
    const bool hijos = cns.TieneHijos(cta.Numero());
    const bool libre = cta.Nivel() == 1 && !hijos;
    ui_->cmbClasificacion->setEnabled(libre);
    ui_->optDeudora->setEnabled(libre);
    ui_->optAcreedora->setEnabled(libre);
    QString naturaleza, tipo;
    std::int16_t moneda = 0;
    if (cta.Movimientos()) {
        ui_->chkMultimoneda->setEnabled(false);
        ui_->cmbMonedas->setEnabled(false);
    } else if (cta.Detalle() && cta.Nivel() >= 2) {
        if (cns.Antecedentes(cta.Numero(), naturaleza, tipo, moneda)) {
            // The currency follows the parent.
            ui_->chkMultimoneda->setEnabled(false);
            ui_->cmbMonedas->setEnabled(false);
            ui_->chkAfePolAjtCam->setEnabled(false);
        }
    } else if (cta.Detalle()) {
        ui_->chkMultimoneda->setEnabled(HayMonedas());
    } else {
        ui_->chkMultimoneda->setEnabled(!hijos && !cns.Antecedentes(cta.Numero(), naturaleza, tipo, moneda) &&
                                        HayMonedas());
    }
    // An account already in a foreign currency shows it locked until Multimoneda is clicked.
    ui_->cmbMonedas->setEnabled(false);
}

// ---- Leave steps

bool FrmCaptCuentas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && cargado_ && !enMensaje_ && !aceptando_) {
        // Leaving for another window (a message box, a list's pop-up) is not leaving the control.
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            Protegido([this, objeto] { Sale(static_cast<QWidget*>(objeto)); });
    }
    return QDialog::eventFilter(objeto, evento);
}

bool FrmCaptCuentas::Sale(QWidget* control) {
    if (control == ui_->txtNumCta) return SaleNumCta();
    if (control == ui_->txtDescripcion) SaleDescripcion();
    else if (control == ui_->cmbClasificacion) SaleClasificacion();
    else if (control == ui_->lstDepartamentos) SaleDepartamentos();
    else if (control == ui_->cmbMonedas) SaleMonedas();
    else if (control == ui_->txtPreAnual) SalePreAnual();
    return true;
}

bool FrmCaptCuentas::SaleNumCta() {
    if (!ui_->txtNumCta->isEnabled()) return true;
    return RevisaNumero(true);
}

// The typed number: converted, and with `aplica` the record takes the defaults of
// a top-level account or its parent's values; without it only the checks run.
bool FrmCaptCuentas::RevisaNumero(bool aplica) {
    utilvex::DigitosNivel digitos{};
    utilvex::clsBiblioFunc bf;
    bf.DigitosxNivel(digitos, Mascara());
    QString conFormato;
    QString clave;
    if (!bf.FormatNumCta(conFormato, clave, digitos, ui_->txtNumCta->text().trimmed(), utilvex::OrgCaptura)) {
        Mensaje(QStringLiteral("La cuenta es inválida"), QMessageBox::Critical);
        RegresaFoco(ui_->txtNumCta);
        return false;
    }
    asentix::clsCuenta& cta = *pfoCtaAct;
    if (aplica) ui_->txtNumCta->setText(conFormato);
    if (clave.right(1) == QLatin1String("1")) {
        if (!aplica) return true;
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
        ui_->cmbClasificacion->setEnabled(true);
        ui_->cmbClasificacion->setCurrentIndex(0);
        ui_->optDeudora->setEnabled(true);
        ui_->optAcreedora->setEnabled(true);
        ui_->optDeudora->setChecked(true);
        ClickNaturaleza();
        // The other controls show the defaults through their handlers, so Aceptar saves what is seen.
        ui_->txtDescripcion->clear();
        ui_->optDetalle->setChecked(true);
        ClickDetalle();
        ui_->chkDepartamental->setChecked(false);
        ClickDepartamental();
        ui_->chkMultimoneda->setChecked(false);
        ClickMultimoneda();
        if (HayMonedas()) {
            ui_->chkMultimoneda->setEnabled(true);
            ui_->cmbMonedas->setCurrentIndex(0);
        }
        PonImporte(*ui_->txtPreAnual, 0);
        PonImporte(*ui_->txtPreMen, 0);
        PonImporte(*ui_->txtPreAcum, 0);
        return true;
    }
    QString naturaleza, tipo;
    std::int16_t moneda = 0;
    if (!vista_.pfoCnsCtas->Antecedentes(clave, naturaleza, tipo, moneda)) {
        Mensaje(QStringLiteral("La cuenta no tiene antecedentes o la cuenta antecedente es de detalle"),
                QMessageBox::Warning);
        RegresaFoco(ui_->txtNumCta);
        return false;
    }
    if (!aplica) return true;
    cta.setNumero(clave);
    cta.setTipo(tipo);
    cta.setNaturaleza(naturaleza);
    const qsizetype clase = kClasificaciones.indexOf(cta.Tipo());
    if (clase >= 0) ui_->cmbClasificacion->setCurrentIndex(static_cast<int>(clase));
    (cta.Naturaleza() == QLatin1String("D") ? ui_->optDeudora : ui_->optAcreedora)->setChecked(true);
    ClickNaturaleza();
    ui_->chkMultimoneda->setChecked(moneda >= 2);
    ClickMultimoneda();
    if (moneda >= 2) MuestraMoneda(moneda);
    cta.setMoneda(moneda);
    // Under a parent the classification, nature and currency are the parent's.
    ui_->cmbClasificacion->setEnabled(false);
    ui_->optDeudora->setEnabled(false);
    ui_->optAcreedora->setEnabled(false);
    ui_->chkMultimoneda->setEnabled(false);
    ui_->cmbMonedas->setEnabled(false);
    ui_->chkAfePolAjtCam->setEnabled(moneda >= 2);
    return true;
}

void FrmCaptCuentas::SaleDescripcion() { pfoCtaAct->setDescripcion(ui_->txtDescripcion->text()); }

void FrmCaptCuentas::SaleClasificacion() {
    const QString texto = ui_->cmbClasificacion->currentText();
    if (!texto.isEmpty()) pfoCtaAct->setTipo(texto.left(1));
}

void FrmCaptCuentas::SaleDepartamentos() {
    for (int i = 0; i < ui_->lstDepartamentos->count(); ++i)
        if (ui_->lstDepartamentos->item(i)->checkState() == Qt::Checked) return;
    Mensaje(QStringLiteral("Seleccione un departamento"), QMessageBox::Warning);
}

void FrmCaptCuentas::SaleMonedas() {
    if (!ui_->chkMultimoneda->isChecked()) {
        pfoCtaAct->setMoneda(1);
        return;
    }
    // Only a listed currency is written; a stored one the list lacks stays.
    if (ui_->cmbMonedas->currentIndex() >= 0)
        pfoCtaAct->setMoneda(static_cast<std::int16_t>(ui_->cmbMonedas->currentData().toInt()));
}

void FrmCaptCuentas::SalePreAnual() {
    bool numero = false;
    const double anual = LeeImporte(*ui_->txtPreAnual, &numero);
    if (!numero || anual < 0) {
        Mensaje(QStringLiteral("El presupuesto asignado a una cuenta no puede ser negativo"), QMessageBox::Warning);
        PonImporte(*ui_->txtPreAnual, 0);
        PonImporte(*ui_->txtPreMen, 0);
    } else {
        PonImporte(*ui_->txtPreMen, anual / 12.0);
    }
    pfoCtaAct->setPreAnual(LeeImporte(*ui_->txtPreAnual));
    pfoCtaAct->setPreMensual(LeeImporte(*ui_->txtPreMen));
}

// ---- Click handlers

void FrmCaptCuentas::ClickNaturaleza() {
    pfoCtaAct->setNaturaleza(ui_->optDeudora->isChecked() ? QStringLiteral("D") : QStringLiteral("A"));
}

void FrmCaptCuentas::ClickDetalle() {
    Con(enDetalle_, [this] {
        pfoCtaAct->setDetalle(true);
        ui_->chkAfePolAjtCam->setEnabled(ui_->chkMultimoneda->isChecked() && HayMonedas());
        if (pfintOpcion == opcModificar && vista_.pfoCnsCtas->TieneHijos(pfoCtaAct->Numero())) {
            Mensaje(QStringLiteral("La cuenta tiene hijas no puede ser de detalle"), QMessageBox::Warning);
            ui_->optAcumulativa->setChecked(true);
            if (enAcumulativa_) pfoCtaAct->setDetalle(false);  // the chain does not start its first handler again
            else ClickAcumulativa();
        }
    });
}

void FrmCaptCuentas::ClickAcumulativa() {
    Con(enAcumulativa_, [this] {
        pfoCtaAct->setDetalle(false);
        ui_->chkAfePolAjtCam->setEnabled(false);
        ui_->chkAfePolAjtCam->setChecked(false);
        ClickAfePol();
        auto vuelveAfectable = [this](const QString& texto) {
            Mensaje(texto, QMessageBox::Warning);
            ui_->optDetalle->setChecked(true);
            if (enDetalle_) pfoCtaAct->setDetalle(true);
            else ClickDetalle();
        };
        if (!pfoCtaAct->ValAfectacion(EmpresaActual()->Niveles())) {
            vuelveAfectable(QStringLiteral("Las cuentas de ultimo nivel solo pueden ser de detalle"));
            return;
        }
        if (pfoCtaAct->Departamental())
            vuelveAfectable(QStringLiteral("Las cuentas acumulativas no pueden ser departamentales"));
    });
}

void FrmCaptCuentas::ClickDepartamental() {
    QListWidget& lista = *ui_->lstDepartamentos;
    if (!ui_->chkDepartamental->isChecked()) {
        pfoCtaAct->setDepartamental(false);
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->checkState() == Qt::Checked) lista.item(i)->setCheckState(Qt::Unchecked);
        lista.setEnabled(false);
        return;
    }
    if (!pfoCtaAct->Detalle()) {
        Mensaje(QStringLiteral("Las cuentas acumulativas no pueden ser departamentales"), QMessageBox::Warning);
        ui_->chkDepartamental->setChecked(false);
        ClickDepartamental();
        return;
    }
    pfoCtaAct->setDepartamental(true);
    lista.setEnabled(true);
    const asentix::clsDepartamentos& previos = pfintOpcion == opcModificar ? pfoDeptosOrig() : deptosPropuestos_;
    for (const asentix::clsDepartamento& d : previos)
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->data(Qt::UserRole).toInt() == d.ID()) lista.item(i)->setCheckState(Qt::Checked);
}

void FrmCaptCuentas::CambiaDepartamento(QListWidgetItem* item) {
    if (!item) return;
    const auto id = static_cast<std::int16_t>(item->data(Qt::UserRole).toInt());
    asentix::clsDepartamentos& deptos = pfoCtaAct->Departamentos();
    if (item->checkState() == Qt::Checked) {
        if (!Contiene(deptos, id)) deptos.Add(id, item->text().trimmed());
    } else if (Contiene(deptos, id)) {
        deptos.Delete(QString::number(id));
    }
}

void FrmCaptCuentas::ClickMultimoneda() {
    if (!ui_->chkMultimoneda->isChecked()) {
        ui_->cmbMonedas->setEnabled(false);
        pfoCtaAct->setMoneda(1);
        ui_->chkAfePolAjtCam->setEnabled(false);
        ui_->chkAfePolAjtCam->setChecked(false);
        ClickAfePol();
        return;
    }
    ui_->cmbMonedas->setEnabled(true);
    ui_->chkAfePolAjtCam->setEnabled(pfoCtaAct->Detalle());
}

void FrmCaptCuentas::ClickAfePol() {
    if (!ui_->chkAfePolAjtCam->isChecked()) {
        pfoCtaAct->setAfePolAjuCam(false);
        return;
    }
    pfoCtaAct->setAfePolAjuCam(true);
    ui_->chkMultimoneda->setChecked(true);
    ClickMultimoneda();
}

// ---- Aceptar

void FrmCaptCuentas::Aceptar() {
    if (aceptando_ || !pfoCtaAct) return;
    Con(aceptando_, [this] {
        Protegido([this] {
            asentix::clsCuenta& cta = *pfoCtaAct;
            // The last edit is saved first, as leaving its control would; the number
            // box's only while it shows other than the record's number.
            QWidget* foco = focusWidget();
            if (foco == ui_->txtNumCta) {
                if (ui_->txtNumCta->text().trimmed() != cta.ObtCtaConFormato(Mascara()) && !Sale(foco)) return;
            } else if (foco && !Sale(foco)) {
                return;
            }
            if (pfintOpcion == opcAgregar && !RevisaNumero(false)) return;
            cta.setReqTrasSaldos(true);
            if (ui_->chkMultimoneda->isChecked() && ui_->cmbMonedas->currentIndex() >= 0)
                cta.setMoneda(static_cast<std::int16_t>(ui_->cmbMonedas->currentData().toInt()));
            asentix::clsCnsCtas& cns = *vista_.pfoCnsCtas;
            auto sinDepartamento = [&] {
                if (!cta.Departamental() || cta.Departamentos().Count() > 0) return false;
                Mensaje(QStringLiteral("La cuenta es departamental, seleccione un departamento"), QMessageBox::Warning);
                ui_->lstDepartamentos->setFocus();
                return true;
            };
            switch (pfintOpcion) {
            case opcAgregar:
                if (sinDepartamento()) return;
                cns.Agregar(cta);
                break;
            case opcEliminar: {
                const auto respuesta = [&] {
                    QMessageBox::StandardButton r = QMessageBox::NoButton;
                    Con(enMensaje_, [&] {
                        r = MsgBox(QStringLiteral("¿Desea eliminar la cuenta de manera permanente?"), kTitulo,
                                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                    });
                    return r;
                }();
                bool eliminada = false;
                if (respuesta == QMessageBox::Yes) {
                    eliminada = cns.Elimina(cta, asentix::ModElimFisica);
                } else if (respuesta == QMessageBox::No) {
                    Mensaje(QStringLiteral("La cuenta se eliminará logicamente de la tabla"), QMessageBox::Information);
                    eliminada = cns.Elimina(cta, asentix::ModElimLogica);
                } else {
                    return;
                }
                if (!eliminada) return;
                break;
            }
            default: {
                // The differences are computed afresh at each press.
                asentix::clsDepartamentos& ins = pfoDeptosAIns();
                asentix::clsDepartamentos& elim = pfoDeptosAElim();
                ins.Clear();
                elim.Clear();
                for (const asentix::clsDepartamento& d : cta.Departamentos())
                    if (!Contiene(pfoDeptosOrig(), d.ID())) ins.Add(d.ID(), QString());
                for (const asentix::clsDepartamento& d : pfoDeptosOrig())
                    if (!Contiene(cta.Departamentos(), d.ID())) elim.Add(d.ID(), QString());
                if (sinDepartamento()) return;
                cns.Modifica(cta, elim, ins);
                break;
            }
            }
            cns.Refresca();
            accept();
        });
    });
}

}  // namespace ledvora
