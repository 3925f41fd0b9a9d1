#include "shell/FrmCaptEmpresa.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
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
const QString kTextoNomBDSinVerificar =
    QStringLiteral("No fue posible verificar el nombre de la base de datos");
const QString kTextoNivelIndefinido = QStringLiteral("El número de dígitos para este nivel es indefinido");
const QString kTextoTotalDigitos =
    QStringLiteral("La suma total de dígitos por nivel debe ser mayor a cero y menor que veite");
const QString kTextoNivelAnterior =
    QStringLiteral("El número de dígitos del nivel anterior debe ser mayor de cero");
const QString kTextoMascaraConPeriodos =
    QStringLiteral("No se puede cambiar la máscara de una empresa que ya tiene períodos");
const QString kTextoPeriodosSinVerificar =
    QStringLiteral("No fue posible verificar los períodos de la empresa");
const QString kTextoErrorAgregar =
    QStringLiteral("Ocurrio un error al intentar registrar la empresa, intente de nuevo");
const QString kTextoErrorModificar =
    QStringLiteral("Ocurrio un error al intentar modificar la empresa, intente de nuevo");

// Input masks: the digit and letter positions are optional ("0", "a"), so that
// a box partly typed can still be left; "_" shows the positions not typed.
const QString kMascaraCodPost = QStringLiteral("00000;_");
const QString kMascaraNomBD = QStringLiteral("aaaaaaaaaaaaaaaaaaaa;_");
const QString kMascaraMascCta = QStringLiteral("0-0-0-0-0-0-0-0-0;_");

void Mensaje(const QString& texto) { MsgBox(texto); }

QLineEdit* NuevaCaja(QWidget* padre, const char* nombre, int largo = -1) {
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(QString::fromLatin1(nombre));
    if (largo > 0) caja->setMaxLength(largo);
    return caja;
}

QCheckBox* NuevaCasilla(QWidget* padre, const char* nombre, const char* texto) {
    auto* casilla = new QCheckBox(QString::fromUtf8(texto), padre);
    casilla->setObjectName(QString::fromLatin1(nombre));
    return casilla;
}

QGroupBox* NuevoMarco(QWidget* padre, const char* nombre, const char* titulo) {
    auto* marco = new QGroupBox(QString::fromUtf8(titulo), padre);
    marco->setObjectName(QString::fromLatin1(nombre));
    return marco;
}

// One row of a grid: the label (its access key leads to the box) and the box.
void Fila(QGridLayout* rejilla, int fila, const char* texto, QWidget* caja, int columnas = 1) {
    auto* etiqueta = new QLabel(QString::fromUtf8(texto), caja->parentWidget());
    etiqueta->setBuddy(caja);
    rejilla->addWidget(etiqueta, fila, 0);
    rejilla->addWidget(caja, fila, 1, 1, columnas);
}

bool Marcada(const QCheckBox* casilla) { return casilla->checkState() == Qt::Checked; }

}  // namespace

FrmCaptEmpresa::FrmCaptEmpresa(umbrava::clsCnsEmpresas& lista, QWidget* padre)
    : QDialog(padre), lista_(lista) {
    setObjectName(QStringLiteral("FrmCaptEmpresa"));
    setWindowTitle(QStringLiteral("Registro de empresa"));
    // Fixed, without minimise and maximise buttons; a dialog over its owner, so
    // it has no entry of its own in the task bar.
    HazDialogoFijo(*this);
    setModal(true);
    CreaControles();
}

FrmCaptEmpresa::~FrmCaptEmpresa() = default;

void FrmCaptEmpresa::CreaControles() {
    // The boxes are as long as their columns in the register; the telephones box
    // keeps no limit (the table refuses what is too long).
    const utilvex::bd::DefinicionTabla registro = umbrava::esquema::DefTablaEmpresasm();
    auto largo = [&registro](const char* columna) { return registro.Ancho(QString::fromLatin1(columna)); };
    tabCaptEmp_ = new QTabBar(this);
    tabCaptEmp_->setObjectName(QStringLiteral("tabCaptEmp"));
    tabCaptEmp_->addTab(QStringLiteral("Dat&os generales"));
    tabCaptEmp_->addTab(QStringLiteral("Parámetro&s de configuración"));
    tabCaptEmp_->setDrawBase(true);
    tabCaptEmp_->setExpanding(false);

    // ---- Tab 1: general data
    fraDatosGenerales_ = new QFrame(this);
    fraDatosGenerales_->setObjectName(QStringLiteral("fraDatosGenerales"));

    QGroupBox* fraIdentificacion = NuevoMarco(fraDatosGenerales_, "fraIdentificacion", "Identificación");
    txtNumEmp_ = NuevaCaja(fraIdentificacion, "txtNumEmp");
    txtNumEmp_->setFixedWidth(60);
    txtNomCEmp_ = NuevaCaja(fraIdentificacion, "txtNomCEmp", largo("NomCEmp"));
    txtNombre_ = NuevaCaja(fraIdentificacion, "txtNombre", largo("NomEmp"));
    txtRFC_ = NuevaCaja(fraIdentificacion, "txtRFC", largo("RFC"));
    txtNumRegPat_ = NuevaCaja(fraIdentificacion, "txtNumRegPat", largo("RegPat"));
    txtNumSegSoc_ = NuevaCaja(fraIdentificacion, "txtNumSegSoc", largo("NumSegSoc"));
    {
        auto* g = new QGridLayout(fraIdentificacion);
        auto* numero = new QHBoxLayout;
        numero->addWidget(txtNumEmp_);
        numero->addStretch(1);
        auto* etiqueta = new QLabel(QStringLiteral("&Número de empresa:"), fraIdentificacion);
        etiqueta->setBuddy(txtNumEmp_);
        g->addWidget(etiqueta, 0, 0);
        g->addLayout(numero, 0, 1);
        Fila(g, 1, "&Denominación:", txtNomCEmp_);
        Fila(g, 2, "Ra&zón social:", txtNombre_);
        Fila(g, 3, "Re&gistro federal de contribuyentes:", txtRFC_);
        Fila(g, 4, "Nú&mero de registro patronal:", txtNumRegPat_);
        Fila(g, 5, "Número de segurid&ad social:", txtNumSegSoc_);
        g->setColumnStretch(1, 1);
    }

    QGroupBox* fraUbicacion = NuevoMarco(fraDatosGenerales_, "fraUbicacion", "Ubicación");
    txtDireccion_ = NuevaCaja(fraUbicacion, "txtDireccion", largo("Direccion"));
    txtEstado_ = NuevaCaja(fraUbicacion, "txtEstado", largo("Estado"));
    txtCiudad_ = NuevaCaja(fraUbicacion, "txtCiudad", largo("Ciudad"));
    txtPoblacion_ = NuevaCaja(fraUbicacion, "txtPoblacion", largo("Poblacion"));
    txtCodPost_ = NuevaCaja(fraUbicacion, "txtCodPost");
    txtCodPost_->setInputMask(kMascaraCodPost);
    txtCodPost_->setFixedWidth(70);
    txtTelefono_ = NuevaCaja(fraUbicacion, "txtTelefono");
    txtEmail_ = NuevaCaja(fraUbicacion, "txtEmail", largo("Email"));
    {
        auto* g = new QGridLayout(fraUbicacion);
        Fila(g, 0, "Di&rección:", txtDireccion_, 3);
        Fila(g, 1, "&Estado:", txtEstado_, 3);
        Fila(g, 2, "Ci&udad:", txtCiudad_);
        auto* etiqueta = new QLabel(QStringLiteral("&Población:"), fraUbicacion);
        etiqueta->setBuddy(txtPoblacion_);
        g->addWidget(etiqueta, 2, 2);
        g->addWidget(txtPoblacion_, 2, 3);
        auto* postal = new QHBoxLayout;
        postal->addWidget(txtCodPost_);
        postal->addStretch(1);
        auto* etiquetaPostal = new QLabel(QStringLiteral("Cód&igo postal:"), fraUbicacion);
        etiquetaPostal->setBuddy(txtCodPost_);
        g->addWidget(etiquetaPostal, 3, 0);
        g->addLayout(postal, 3, 1);
        auto* etiquetaTel = new QLabel(QStringLiteral("&Teléfonos:"), fraUbicacion);
        etiquetaTel->setBuddy(txtTelefono_);
        g->addWidget(etiquetaTel, 3, 2);
        g->addWidget(txtTelefono_, 3, 3);
        Fila(g, 4, "Correo e&lectrónico:", txtEmail_, 3);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    {
        auto* v = new QVBoxLayout(fraDatosGenerales_);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(fraIdentificacion);
        v->addWidget(fraUbicacion);
        v->addStretch(1);
    }

    // ---- Tab 2: configuration
    fraParamConfig_ = new QFrame(this);
    fraParamConfig_->setObjectName(QStringLiteral("fraParamConfig"));

    QGroupBox* fraGenerales = NuevoMarco(fraParamConfig_, "fraGenerales", "Generales");
    txtServidor_ = NuevaCaja(fraGenerales, "txtServidor", largo("Servidor"));
    txtNomBaseDatos_ = NuevaCaja(fraGenerales, "txtNomBaseDatos");
    txtNomBaseDatos_->setInputMask(kMascaraNomBD);
    txtRutaBD_ = NuevaCaja(fraGenerales, "txtRutaBD", largo("RutaBD"));
    opcEliminaOpc_ = new QRadioButton(QStringLiteral("&Elimina opciones del menú"), fraGenerales);
    opcEliminaOpc_->setObjectName(QStringLiteral("opcEliminaOpc"));
    opcDeshabilitaOpc_ = new QRadioButton(QStringLiteral("Des&habilita opciones del menú"), fraGenerales);
    opcDeshabilitaOpc_->setObjectName(QStringLiteral("opcDeshabilitaOpc"));
    grupoOpciones_ = new QButtonGroup(this);
    grupoOpciones_->addButton(opcEliminaOpc_);
    grupoOpciones_->addButton(opcDeshabilitaOpc_);
    {
        auto* g = new QGridLayout(fraGenerales);
        Fila(g, 0, "Ser&vidor:", txtServidor_);
        Fila(g, 1, "&Base de datos:", txtNomBaseDatos_);
        Fila(g, 2, "R&uta:", txtRutaBD_, 2);
        g->addWidget(opcEliminaOpc_, 0, 2);
        g->addWidget(opcDeshabilitaOpc_, 1, 2);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 1);
    }

    QGroupBox* fraCuentas = NuevoMarco(fraParamConfig_, "fraCuentas", "Cuentas");
    txtMascCta_ = NuevaCaja(fraCuentas, "txtMascCta");
    txtMascCta_->setInputMask(kMascaraMascCta);
    txtMascCta_->setFixedWidth(
        txtMascCta_->fontMetrics().horizontalAdvance(QStringLiteral("0-0-0-0-0-0-0-0-0")) + 16);
    labMuestraMascCta_ = new QLabel(fraCuentas);
    labMuestraMascCta_->setObjectName(QStringLiteral("labMuestraMascCta"));
    labMuestraMascCta_->setAlignment(Qt::AlignCenter);
    {
        QFont letra = labMuestraMascCta_->font();
        letra.setBold(true);
        letra.setUnderline(true);
        labMuestraMascCta_->setFont(letra);
        labMuestraMascCta_->setMinimumHeight(labMuestraMascCta_->fontMetrics().height() + 4);
    }
    chkAltaCtasEnTras_ =
        NuevaCasilla(fraCuentas, "chkAltaCtasEnTras", "&Alta automática en traspaso de saldos");
    chkAltaCtasEnPol_ = NuevaCasilla(fraCuentas, "chkAltaCtasEnPol", "A&lta en captura de pólizas");
    chkPerAjuste_ = NuevaCasilla(fraCuentas, "chkPerAjuste", "&Manejar período de ajuste");
    chkProSigNumCta_ = NuevaCasilla(fraCuentas, "chkProSigNumCta", "&Proponer siguiente número de cuenta");
    chkDeptos_ = NuevaCasilla(fraCuentas, "chkDeptos", "&Departamentales");
    chkMultimoneda_ = NuevaCasilla(fraCuentas, "chkMultimoneda", "En moneda e&xtranjera");
    chkUtilCatRanCta_ = NuevaCasilla(fraCuentas, "chkUtilCatRanCta", "U&tilizar rangos de cuenta");
    {
        auto* v = new QVBoxLayout(fraCuentas);
        auto* mascara = new QHBoxLayout;
        auto* etiqueta = new QLabel(QStringLiteral("Dígitos por n&ivel:"), fraCuentas);
        etiqueta->setBuddy(txtMascCta_);
        mascara->addWidget(etiqueta);
        mascara->addWidget(txtMascCta_);
        mascara->addStretch(1);
        v->addLayout(mascara);
        v->addWidget(labMuestraMascCta_);
        for (QCheckBox* c : {chkAltaCtasEnTras_, chkAltaCtasEnPol_, chkPerAjuste_, chkProSigNumCta_,
                             chkDeptos_, chkMultimoneda_, chkUtilCatRanCta_})
            v->addWidget(c);
        v->addStretch(1);
    }

    QGroupBox* fraPolizas = NuevoMarco(fraParamConfig_, "fraPolizas", "Pólizas");
    chkSecuencial_ = NuevaCasilla(fraPolizas, "chkSecuencial", "&Numeración secuencial");
    chkFolioUnico_ = NuevaCasilla(fraPolizas, "chkFolioUnico", "&Folio único");
    chkContabEnLinea_ = NuevaCasilla(fraPolizas, "chkContabEnLinea", "Contabili&zar en linea");
    chkDecimales_ = NuevaCasilla(fraPolizas, "chkDecimales", "De&cimales");
    chkFolioUnico_->setEnabled(false);  // until Secuencial is ticked
    {
        auto* v = new QVBoxLayout(fraPolizas);
        for (QCheckBox* c : {chkSecuencial_, chkFolioUnico_, chkContabEnLinea_, chkDecimales_})
            v->addWidget(c);
        v->addStretch(1);
    }
    {
        auto* g = new QGridLayout(fraParamConfig_);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(fraGenerales, 0, 0, 1, 2);
        g->addWidget(fraCuentas, 1, 0);
        g->addWidget(fraPolizas, 1, 1);
        g->setColumnStretch(0, 3);
        g->setColumnStretch(1, 2);
        g->setRowStretch(1, 1);
    }

    // ---- Buttons
    btnAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnAceptar_->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar_->setDefault(true);
    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdAyuda_ = new QPushButton(QStringLiteral("A&yuda"), this);
    cmdAyuda_->setObjectName(QStringLiteral("cmdAyuda"));

    // Both frames share one place; the hidden one keeps its room, so the
    // dialog keeps its size whichever tab is shown.
    for (QFrame* marco : {fraDatosGenerales_, fraParamConfig_}) {
        QSizePolicy politica = marco->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        marco->setSizePolicy(politica);
    }
    auto* paginas = new QGridLayout;
    paginas->addWidget(fraDatosGenerales_, 0, 0);
    paginas->addWidget(fraParamConfig_, 0, 0);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnAceptar_);
    botones->addWidget(cmdCancelar_);
    botones->addWidget(cmdAyuda_);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(tabCaptEmp_);
    todo->addLayout(paginas, 1);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
    fraDatosGenerales_->setMinimumWidth(620);

    connect(tabCaptEmp_, &QTabBar::currentChanged, this, &FrmCaptEmpresa::PestaniaElegida);
    connect(chkSecuencial_, &QCheckBox::toggled, this, &FrmCaptEmpresa::SecuencialCambiado);
    connect(btnAceptar_, &QPushButton::clicked, this, &FrmCaptEmpresa::Aceptar);
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* caja : {txtCodPost_, txtNomBaseDatos_, txtMascCta_}) caja->installEventFilter(this);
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
    txtNumEmp_->setEnabled(false);
    txtServidor_->setEnabled(false);
    txtRutaBD_->setEnabled(false);
    switch (pfintOpcion) {
    case opcAgregar:
        // A new company starts from the placeholder values; the register gives
        // it its number when the row is inserted.
        pfclsEmpresa = std::make_unique<umbrava::ClsEmpresa>();
        pfclsEmpresa->Crea(1, umbrava::VIRTUAL);
        MuestraEmpresa();
        break;
    case opcModificar:
        txtNomBaseDatos_->setEnabled(false);
        // The name is shown as stored: a stored name need not fit the mask of
        // a new one, and this box is not written back.
        txtNomBaseDatos_->setInputMask(QString());
        txtNomBaseDatos_->setMaxLength(umbrava::esquema::DefTablaEmpresasm().Ancho(QStringLiteral("NomBaseDatos")));
        if (pfclsEmpresa) MuestraEmpresa();
        break;
    default: break;
    }
    if (pfclsEmpresa) mascaraGuardada_ = pfclsEmpresa->Mascara().toString().trimmed();
}

void FrmCaptEmpresa::MuestraPestania(int indice) {
    if (indice == 1) {
        fraParamConfig_->setVisible(false);
        fraDatosGenerales_->setVisible(true);
    } else if (indice == 2) {
        fraDatosGenerales_->setVisible(false);
        fraParamConfig_->setVisible(true);
    }
}

void FrmCaptEmpresa::PestaniaElegida(int indiceQt) { MuestraPestania(indiceQt + 1); }

void FrmCaptEmpresa::MuestraEmpresa() {
    const umbrava::ClsEmpresa& e = *pfclsEmpresa;
    txtNumEmp_->setText(QString::number(e.Clave()));
    txtNomCEmp_->setText(e.NombreCorto());
    txtNombre_->setText(e.Nombre());
    txtRFC_->setText(e.RFC());
    txtNumRegPat_->setText(e.RegPat());
    txtNumSegSoc_->setText(e.NumSegSoc());
    txtDireccion_->setText(e.Direccion());
    txtEstado_->setText(e.Estado());
    txtCiudad_->setText(e.Ciudad());
    txtPoblacion_->setText(e.Poblacion());
    txtCodPost_->setText(umbrava::TextoCodigoPostal(e.CodigoPostal()));
    txtTelefono_->setText(e.Telefonos());
    txtEmail_->setText(e.Email());
    txtServidor_->setText(e.Servidor());
    txtNomBaseDatos_->setText(e.NomBaseDatos());
    txtRutaBD_->setText(e.Directorio().toString());
    txtMascCta_->setText(e.Mascara().toString());
    // In this order: ticking Secuencial enables FolioUnico; a stored Secuencial
    // off leaves FolioUnico disabled, showing its stored value.
    chkDecimales_->setChecked(e.Decimales());
    chkSecuencial_->setChecked(e.Secuencial());
    chkFolioUnico_->setChecked(e.FolioUnico());
    chkContabEnLinea_->setChecked(e.ContabilizarEnLinea());
    chkAltaCtasEnTras_->setChecked(e.AltaAutoCETS());
    chkPerAjuste_->setChecked(e.PerAjuste());
    chkProSigNumCta_->setChecked(e.SugSigNumCta());
    chkAltaCtasEnPol_->setChecked(e.AltaAutoCECP());
    chkDeptos_->setChecked(e.Departamentos());
    chkMultimoneda_->setChecked(e.MonedaExtranjera());
    chkUtilCatRanCta_->setChecked(e.UtilCatRanCta());
    if (e.DesoElimOpc())
        opcDeshabilitaOpc_->setChecked(true);
    else
        opcEliminaOpc_->setChecked(true);
}

void FrmCaptEmpresa::AsignaEmpresa() {
    umbrava::ClsEmpresa& e = *pfclsEmpresa;
    e.setNombre(txtNombre_->text().trimmed());
    e.setNomCorto(txtNomCEmp_->text().trimmed());
    e.setDireccion(txtDireccion_->text().trimmed());
    e.setCiudad(txtCiudad_->text().trimmed());
    e.setPoblacion(txtPoblacion_->text().trimmed());
    e.setEstado(txtEstado_->text().trimmed());
    // The digits typed, as a whole number (leading zeros are not kept; an
    // empty box is 0).
    e.setCodigoPostal(txtCodPost_->text().trimmed().toInt());
    e.setRFC(txtRFC_->text().trimmed());
    e.setRegPat(txtNumRegPat_->text().trimmed());
    e.setNumSegSoc(txtNumSegSoc_->text().trimmed());
    e.setTelefonos(txtTelefono_->text().trimmed());
    e.setEmail(txtEmail_->text().trimmed());
    e.setServidor(txtServidor_->text().trimmed());
    e.setNomBaseDatos(txtNomBaseDatos_->text().trimmed());
    e.setDirectorio(txtRutaBD_->text().trimmed());
    const QString mascara = txtMascCta_->displayText().trimmed();
    e.setMascara(mascara);
    // The levels of the chart follow the mask.
    e.setNiveles(utilvex::NivelesDeMascara(mascara));
    e.setDesoElimOpc(opcDeshabilitaOpc_->isChecked());
    e.setDecimales(Marcada(chkDecimales_));
    e.setSecuencial(Marcada(chkSecuencial_));
    e.setFolioUnico(Marcada(chkFolioUnico_));
    e.setContabilizarEnLinea(Marcada(chkContabEnLinea_));
    e.setAltaAutoCETS(Marcada(chkAltaCtasEnTras_));
    e.setPerAjuste(Marcada(chkPerAjuste_));
    e.setAltaAutoCECP(Marcada(chkAltaCtasEnPol_));
    e.setDepartamentos(Marcada(chkDeptos_));
    e.setMonedaExtranjera(Marcada(chkMultimoneda_));
    e.setSugSigNumCta(Marcada(chkProSigNumCta_));
    e.setUtilCatRanCta(Marcada(chkUtilCatRanCta_));
}

// Folio rule: FolioUnico can be ticked only while Secuencial is ticked.
void FrmCaptEmpresa::SecuencialCambiado() {
    if (Marcada(chkSecuencial_)) {
        chkFolioUnico_->setEnabled(true);
    } else {
        chkFolioUnico_->setChecked(false);
        chkFolioUnico_->setEnabled(false);
    }
}

bool FrmCaptEmpresa::ValidaMascara(const QString& mascara) {
    QString muestra;
    switch (utilvex::RevisaMascaraCuenta(mascara, &muestra)) {
    case utilvex::FallaMascara::Ninguna: labMuestraMascCta_->setText(muestra); return true;
    case utilvex::FallaMascara::NivelIndefinido: Mensaje(kTextoNivelIndefinido); return false;
    case utilvex::FallaMascara::TotalDigitos: Mensaje(kTextoTotalDigitos); return false;
    case utilvex::FallaMascara::NivelAnterior:
        labMuestraMascCta_->clear();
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
    if (txtMascCta_->displayText().trimmed() == mascaraGuardada_) return true;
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
    if (tabCaptEmp_->currentIndex() == 0) tabCaptEmp_->setCurrentIndex(1);
    MuestraPestania(2);
    caja->setFocus(Qt::OtherFocusReason);
}

void FrmCaptEmpresa::SaleDeNomBaseDatos() {
    if (pfintOpcion != opcAgregar) return;
    if (txtNomBaseDatos_->text().trimmed().isEmpty()) {
        Mensaje(kTextoSinNomBD);
        txtNomBaseDatos_->setFocus(Qt::OtherFocusReason);
    }
}

void FrmCaptEmpresa::SaleDeMascara() {
    if (!ValidaMascara(txtMascCta_->displayText())) txtMascCta_->setFocus(Qt::OtherFocusReason);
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
        (objeto == txtNomBaseDatos_ || objeto == txtMascCta_)) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        QWidget* destino = QApplication::focusWidget();  // already the control that takes the focus
        const bool haciaOtroControl = razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
                                      razon != Qt::MenuBarFocusReason && destino && isAncestorOf(destino) &&
                                      destino != btnAceptar_ && destino != cmdCancelar_;
        if (haciaOtroControl && isVisible()) {
            revisando_ = true;
            if (objeto == txtNomBaseDatos_)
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
        if (!ValidaNomBD(txtNomBaseDatos_->text())) {
            FocoEnPestania2(txtNomBaseDatos_);
            return;
        }
        if (!ValidaMascara(txtMascCta_->displayText())) {
            FocoEnPestania2(txtMascCta_);
            return;
        }
        AsignaEmpresa();
        if (!Escribe(true)) {
            Mensaje(kTextoErrorAgregar);
            return;
        }
        break;
    case opcModificar:
        if (!ValidaMascara(txtMascCta_->displayText())) {
            FocoEnPestania2(txtMascCta_);
            return;
        }
        if (!MascaraModificable()) {
            FocoEnPestania2(txtMascCta_);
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
