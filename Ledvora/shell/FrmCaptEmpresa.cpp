#include "shell/FrmCaptEmpresa.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "ui_FrmCaptEmpresa.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Esquema.h"
#include "umbrava/clsCnsEmpresas.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Rejilla.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {
namespace {

// The prompt character of the masked boxes, in the positions not yet typed.
constexpr QChar kPrompt = u'_';

const QString kTextoSinNomBD = QStringLiteral("Proporcione un nombre para la base de datos de esta empresa");
const QString kTextoNomBDExiste = QStringLiteral("Ya existe una base de datos con este nombre");
const QString kTextoNomBDSinVerificar = QStringLiteral("No fue posible verificar el nombre de la base de datos");
const QString kTextoNivelIndefinido = QStringLiteral("El número de dígitos para este nivel es indefinido");
const QString kTextoTotalDigitos =
    QStringLiteral("La suma total de dígitos por nivel debe ser mayor a cero y menor que veite");
const QString kTextoNivelAnterior = QStringLiteral("El número de dígitos del nivel anterior debe ser mayor de cero");
const QString kTextoMascaraConPeriodos =
    QStringLiteral("No se puede cambiar la máscara de una empresa que ya tiene períodos");
const QString kTextoPeriodosSinVerificar = QStringLiteral("No fue posible verificar los períodos de la empresa");
const QString kTextoErrorAgregar =
    QStringLiteral("Ocurrio un error al intentar registrar la empresa, intente de nuevo");
const QString kTextoErrorModificar =
    QStringLiteral("Ocurrio un error al intentar modificar la empresa, intente de nuevo");

void Mensaje(const QString& texto) { MsgBox(texto); }

bool Marcada(const QCheckBox* casilla) { return casilla->checkState() == Qt::Checked; }

}  // namespace

FrmCaptEmpresa::FrmCaptEmpresa(umbrava::clsCnsEmpresas& lista, QWidget* padre)
    : QDialog(padre), lista_(lista), ui_(std::make_unique<Ui::FrmCaptEmpresa>()) {
    ui_->setupUi(this);
    // Fixed, without minimise and maximise buttons; a dialog over its owner, so
    // it has no entry of its own in the task bar.
    HazDialogoFijo(*this);
    Conecta();
}

FrmCaptEmpresa::~FrmCaptEmpresa() = default;

void FrmCaptEmpresa::Conecta() {
    ui_->tabCaptEmp->addTab(QStringLiteral("Dat&os generales"));
    ui_->tabCaptEmp->addTab(QStringLiteral("Parámetro&s de configuración"));
    // The boxes are as long as their columns in the register; the telephones box
    // keeps no limit (the table refuses what is too long).
    const utilvex::bd::DefinicionTabla registro = umbrava::esquema::DefTablaEmpresasm();
    const std::pair<QLineEdit*, const char*> largos[] = {
        {ui_->txtNomCEmp, "NomCEmp"},
        {ui_->txtNombre, "NomEmp"},
        {ui_->txtRFC, "RFC"},
        {ui_->txtNumRegPat, "RegPat"},
        {ui_->txtNumSegSoc, "NumSegSoc"},
        {ui_->txtDireccion, "Direccion"},
        {ui_->txtEstado, "Estado"},
        {ui_->txtCiudad, "Ciudad"},
        {ui_->txtPoblacion, "Poblacion"},
        {ui_->txtEmail, "Email"},
        {ui_->txtServidor, "Servidor"},
        // The folder of the database files, whole, so that a long data folder is
        // shown and written back as it is.
        {ui_->txtRutaBD, "RutaBD"},
    };
    for (const auto& [caja, columna] : largos) caja->setMaxLength(registro.Ancho(QString::fromLatin1(columna)));
    // The mask box fits its nine levels; the sample under it fits its line.
    ui_->txtMascCta->setFixedWidth(
        ui_->txtMascCta->fontMetrics().horizontalAdvance(QStringLiteral("0-0-0-0-0-0-0-0-0")) + 16);
    ui_->labMuestraMascCta->setMinimumHeight(ui_->labMuestraMascCta->fontMetrics().height() + 4);
    // Both frames share one place; the hidden one keeps its room, so the dialog
    // keeps its size whichever tab is shown.
    for (QFrame* marco : {ui_->fraDatosGenerales, ui_->fraParamConfig}) {
        QSizePolicy politica = marco->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        marco->setSizePolicy(politica);
    }

    connect(ui_->tabCaptEmp, &QTabBar::currentChanged, this, &FrmCaptEmpresa::PestaniaElegida);
    connect(ui_->chkSecuencial, &QCheckBox::toggled, this, &FrmCaptEmpresa::SecuencialCambiado);
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmCaptEmpresa::Aceptar);
    connect(ui_->cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* caja : {ui_->txtCodPost, ui_->txtNomBaseDatos, ui_->txtMascCta}) caja->installEventFilter(this);
}

void FrmCaptEmpresa::showEvent(QShowEvent* evento) {
    Carga();
    QDialog::showEvent(evento);
}

void FrmCaptEmpresa::Carga() {
    if (cargada_) return;
    cargada_ = true;
    IniciaCaptura();
}

void FrmCaptEmpresa::IniciaCaptura() {
    MuestraPestania(1);
    ui_->txtNumEmp->setEnabled(false);
    ui_->txtServidor->setEnabled(false);
    ui_->txtRutaBD->setEnabled(false);
    switch (pfintOpcion) {
    case opcAgregar:
        // A new company starts from the placeholder values; the register gives
        // it its number when the row is inserted.
        pfclsEmpresa = std::make_unique<umbrava::ClsEmpresa>();
        pfclsEmpresa->Crea(1, umbrava::VIRTUAL);
        MuestraEmpresa();
        break;
    case opcModificar:
        ui_->txtNomBaseDatos->setEnabled(false);
        // The name is shown as stored: a stored name need not fit the mask of
        // a new one, and this box is not written back.
        ui_->txtNomBaseDatos->setInputMask(QString());
        ui_->txtNomBaseDatos->setMaxLength(umbrava::esquema::DefTablaEmpresasm().Ancho(QStringLiteral("NomBaseDatos")));
        if (pfclsEmpresa) MuestraEmpresa();
        break;
    default: break;
    }
    if (pfclsEmpresa) mascaraGuardada_ = pfclsEmpresa->Mascara().toString().trimmed();
}

void FrmCaptEmpresa::MuestraPestania(int indice) {
    if (indice == 1) {
        ui_->fraParamConfig->setVisible(false);
        ui_->fraDatosGenerales->setVisible(true);
    } else if (indice == 2) {
        ui_->fraDatosGenerales->setVisible(false);
        ui_->fraParamConfig->setVisible(true);
    }
}

void FrmCaptEmpresa::PestaniaElegida(int indiceQt) { MuestraPestania(indiceQt + 1); }

void FrmCaptEmpresa::MuestraEmpresa() {
    const umbrava::ClsEmpresa& e = *pfclsEmpresa;
    ui_->txtNumEmp->setText(QString::number(e.Clave()));
    ui_->txtNomCEmp->setText(e.NombreCorto());
    ui_->txtNombre->setText(e.Nombre());
    ui_->txtRFC->setText(e.RFC());
    ui_->txtNumRegPat->setText(e.RegPat());
    ui_->txtNumSegSoc->setText(e.NumSegSoc());
    ui_->txtDireccion->setText(e.Direccion());
    ui_->txtEstado->setText(e.Estado());
    ui_->txtCiudad->setText(e.Ciudad());
    ui_->txtPoblacion->setText(e.Poblacion());
    ui_->txtCodPost->setText(umbrava::TextoCodigoPostal(e.CodigoPostal()));
    ui_->txtTelefono->setText(e.Telefonos());
    ui_->txtEmail->setText(e.Email());
    ui_->txtServidor->setText(e.Servidor());
    ui_->txtNomBaseDatos->setText(e.NomBaseDatos());
    ui_->txtRutaBD->setText(e.Directorio().toString());
    ui_->txtMascCta->setText(e.Mascara().toString());
    // In this order: ticking Secuencial enables FolioUnico; a stored Secuencial
    // off leaves FolioUnico disabled, showing its stored value.
    ui_->chkDecimales->setChecked(e.Decimales());
    ui_->chkSecuencial->setChecked(e.Secuencial());
    ui_->chkFolioUnico->setChecked(e.FolioUnico());
    ui_->chkContabEnLinea->setChecked(e.ContabilizarEnLinea());
    ui_->chkAltaCtasEnTras->setChecked(e.AltaAutoCETS());
    ui_->chkPerAjuste->setChecked(e.PerAjuste());
    ui_->chkProSigNumCta->setChecked(e.SugSigNumCta());
    ui_->chkAltaCtasEnPol->setChecked(e.AltaAutoCECP());
    ui_->chkDeptos->setChecked(e.Departamentos());
    ui_->chkMultimoneda->setChecked(e.MonedaExtranjera());
    ui_->chkUtilCatRanCta->setChecked(e.UtilCatRanCta());
    if (e.DesoElimOpc())
        ui_->opcDeshabilitaOpc->setChecked(true);
    else
        ui_->opcEliminaOpc->setChecked(true);
}

void FrmCaptEmpresa::AsignaEmpresa() {
    umbrava::ClsEmpresa& e = *pfclsEmpresa;
    e.setNombre(ui_->txtNombre->text().trimmed());
    e.setNomCorto(ui_->txtNomCEmp->text().trimmed());
    e.setDireccion(ui_->txtDireccion->text().trimmed());
    e.setCiudad(ui_->txtCiudad->text().trimmed());
    e.setPoblacion(ui_->txtPoblacion->text().trimmed());
    e.setEstado(ui_->txtEstado->text().trimmed());
    // The digits typed, as a whole number (leading zeros are not kept; an
    // empty box is 0).
    e.setCodigoPostal(ui_->txtCodPost->text().trimmed().toInt());
    e.setRFC(ui_->txtRFC->text().trimmed());
    e.setRegPat(ui_->txtNumRegPat->text().trimmed());
    e.setNumSegSoc(ui_->txtNumSegSoc->text().trimmed());
    e.setTelefonos(ui_->txtTelefono->text().trimmed());
    e.setEmail(ui_->txtEmail->text().trimmed());
    e.setServidor(ui_->txtServidor->text().trimmed());
    e.setNomBaseDatos(ui_->txtNomBaseDatos->text().trimmed());
    e.setDirectorio(ui_->txtRutaBD->text().trimmed());
    const QString mascara = ui_->txtMascCta->displayText().trimmed();
    e.setMascara(mascara);
    // The levels of the chart follow the mask.
    e.setNiveles(utilvex::NivelesDeMascara(mascara));
    e.setDesoElimOpc(ui_->opcDeshabilitaOpc->isChecked());
    e.setDecimales(Marcada(ui_->chkDecimales));
    e.setSecuencial(Marcada(ui_->chkSecuencial));
    e.setFolioUnico(Marcada(ui_->chkFolioUnico));
    e.setContabilizarEnLinea(Marcada(ui_->chkContabEnLinea));
    e.setAltaAutoCETS(Marcada(ui_->chkAltaCtasEnTras));
    e.setPerAjuste(Marcada(ui_->chkPerAjuste));
    e.setAltaAutoCECP(Marcada(ui_->chkAltaCtasEnPol));
    e.setDepartamentos(Marcada(ui_->chkDeptos));
    e.setMonedaExtranjera(Marcada(ui_->chkMultimoneda));
    e.setSugSigNumCta(Marcada(ui_->chkProSigNumCta));
    e.setUtilCatRanCta(Marcada(ui_->chkUtilCatRanCta));
}

// Folio rule: FolioUnico can be ticked only while Secuencial is ticked.
void FrmCaptEmpresa::SecuencialCambiado() {
    if (Marcada(ui_->chkSecuencial)) {
        ui_->chkFolioUnico->setEnabled(true);
    } else {
        ui_->chkFolioUnico->setChecked(false);
        ui_->chkFolioUnico->setEnabled(false);
    }
}

bool FrmCaptEmpresa::ValidaMascara(const QString& mascara) {
    QString muestra;
    switch (utilvex::RevisaMascaraCuenta(mascara, &muestra)) {
    case utilvex::FallaMascara::Ninguna: ui_->labMuestraMascCta->setText(muestra); return true;
    case utilvex::FallaMascara::NivelIndefinido: Mensaje(kTextoNivelIndefinido); return false;
    case utilvex::FallaMascara::TotalDigitos: Mensaje(kTextoTotalDigitos); return false;
    case utilvex::FallaMascara::NivelAnterior:
        ui_->labMuestraMascCta->clear();
        Mensaje(kTextoNivelAnterior);
        return false;
    }
    return false;
}

std::optional<bool> FrmCaptEmpresa::NombreEnRegistro(const QString& nombre) {
    const QString buscado = nombre.trimmed();
    try {
        // The register as it stands now (another workstation may have added a company).
        lista_.Refresca();
        utilvex::Rejilla* rejilla = lista_.GridEmpresas();
        utilvex::bd::Recordset* rs = rejilla ? rejilla->FuenteDatos() : nullptr;
        if (!rs) return std::nullopt;
        const int columna = rs->IndiceCampo(QStringLiteral("NomBaseDatos"));
        if (columna < 0) return std::nullopt;
        for (int fila = 1; fila <= rs->RecordCount(); ++fila) {
            const QString registrado = rs->ValorEnPosicion(fila, columna).toString().trimmed();
            if (QString::compare(registrado, buscado, Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    } catch (const utilvex::ErrorLdv&) {
        return std::nullopt;
    }
}

bool FrmCaptEmpresa::ValidaNomBD(const QString& nombre) {
    if (nombre.trimmed().isEmpty()) {
        Mensaje(kTextoSinNomBD);
        return false;
    }
    const std::optional<bool> enRegistro = NombreEnRegistro(nombre);
    if (!enRegistro) {
        Mensaje(kTextoNomBDSinVerificar);
        return false;
    }
    if (*enRegistro) {
        Mensaje(kTextoNomBDExiste);
        return false;
    }
    umbrava::EnumErrorVigil r = umbrava::SINCONEXION;
    try {
        r = Vigilante().ExisteBDEmp(nombre);
    } catch (const utilvex::ErrorLdv&) {
        r = umbrava::SINCONEXION;
    }
    switch (r) {
    case umbrava::NOEXISTEBD: return true;
    case umbrava::NOERROR: Mensaje(kTextoNomBDExiste); return false;
    default:
        // The server could not be reached or asked: the name cannot be told free.
        Mensaje(kTextoNomBDSinVerificar);
        return false;
    }
}

std::optional<int> FrmCaptEmpresa::PeriodosDeLaEmpresa() {
    try {
        // The current company answers over its open connection.
        const std::unique_ptr<umbrava::ClsEmpresa>& actual = EmpresaActual();
        if (actual && actual->Clave() == pfclsEmpresa->Clave()) return actual->NumPerCre();

        // Another company: its own database, opened read-only to count them.
        return pfclsEmpresa->NumPerCreEnSuBase(Vigilante());
    } catch (const utilvex::ErrorLdv&) {
        return std::nullopt;
    }
}

bool FrmCaptEmpresa::MascaraModificable() {
    if (ui_->txtMascCta->displayText().trimmed() == mascaraGuardada_) return true;
    const std::optional<int> periodos = PeriodosDeLaEmpresa();
    if (!periodos) {
        Mensaje(kTextoPeriodosSinVerificar);
        return false;
    }
    if (*periodos > 0) {
        Mensaje(kTextoMascaraConPeriodos);
        return false;
    }
    return true;
}

// A refused field on the configuration tab: that tab comes forward and the
// focus goes into the box.
void FrmCaptEmpresa::FocoEnPestania2(QLineEdit* caja) {
    if (ui_->tabCaptEmp->currentIndex() == 0) ui_->tabCaptEmp->setCurrentIndex(1);
    MuestraPestania(2);
    caja->setFocus(Qt::OtherFocusReason);
}

void FrmCaptEmpresa::SaleDeNomBaseDatos() {
    if (pfintOpcion != opcAgregar) return;
    if (ui_->txtNomBaseDatos->text().trimmed().isEmpty()) {
        Mensaje(kTextoSinNomBD);
        ui_->txtNomBaseDatos->setFocus(Qt::OtherFocusReason);
    }
}

void FrmCaptEmpresa::SaleDeMascara() {
    if (!ValidaMascara(ui_->txtMascCta->displayText())) ui_->txtMascCta->setFocus(Qt::OtherFocusReason);
}

bool FrmCaptEmpresa::eventFilter(QObject* objeto, QEvent* evento) {
    // A masked box with nothing typed yet is typed from its first position,
    // wherever the click that gave it the focus landed.
    if (evento->type() == QEvent::FocusIn) {
        auto* caja = qobject_cast<QLineEdit*>(objeto);
        if (caja && !caja->inputMask().isEmpty()) {
            const QString texto = caja->displayText();
            const bool nadaTecleado =
                std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == kPrompt || c == u'-'; });
            if (nadaTecleado) QTimer::singleShot(0, caja, [caja] { caja->setCursorPosition(0); });
        }
    }
    // Leaving the database-name box or the mask box for another control of the
    // dialog runs its check. Aceptar runs every check itself and Cancelar none,
    // so moving to them checks nothing here; neither does the dialog losing the
    // focus to another window or to a message.
    if (evento->type() == QEvent::FocusOut && !revisando_ &&
        (objeto == ui_->txtNomBaseDatos || objeto == ui_->txtMascCta)) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        QWidget* destino = QApplication::focusWidget();  // already the control that takes the focus
        const bool haciaOtroControl = razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
                                      razon != Qt::MenuBarFocusReason && destino && isAncestorOf(destino) &&
                                      destino != ui_->btnAceptar && destino != ui_->cmdCancelar;
        if (haciaOtroControl && isVisible()) {
            revisando_ = true;
            if (objeto == ui_->txtNomBaseDatos)
                SaleDeNomBaseDatos();
            else
                SaleDeMascara();
            revisando_ = false;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// The list object reports its own failures (its Error event); a failure that
// reaches here as an error is told the same way.
bool FrmCaptEmpresa::Escribe(bool nueva) {
    try {
        return nueva ? lista_.Agregar(*pfclsEmpresa) : lista_.Modificar(*pfclsEmpresa);
    } catch (const utilvex::ErrorLdv& e) {
        Mensaje(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion());
        return false;
    }
}

void FrmCaptEmpresa::Aceptar() {
    if (!pfclsEmpresa) return;
    switch (pfintOpcion) {
    case opcAgregar:
        if (!ValidaNomBD(ui_->txtNomBaseDatos->text())) {
            FocoEnPestania2(ui_->txtNomBaseDatos);
            return;
        }
        if (!ValidaMascara(ui_->txtMascCta->displayText())) {
            FocoEnPestania2(ui_->txtMascCta);
            return;
        }
        AsignaEmpresa();
        if (!Escribe(true)) {
            Mensaje(kTextoErrorAgregar);
            return;
        }
        break;
    case opcModificar:
        if (!ValidaMascara(ui_->txtMascCta->displayText())) {
            FocoEnPestania2(ui_->txtMascCta);
            return;
        }
        if (!MascaraModificable()) {
            FocoEnPestania2(ui_->txtMascCta);
            return;
        }
        AsignaEmpresa();
        if (!Escribe(false)) {
            Mensaje(kTextoErrorModificar);
            return;
        }
        break;
    default: return;
    }
    // The write is done: the list shows it, and the dialog closes.
    try {
        lista_.Refresca();
    } catch (const utilvex::ErrorLdv& e) {
        Mensaje(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion());
    }
    accept();
}

}  // namespace ledvora
