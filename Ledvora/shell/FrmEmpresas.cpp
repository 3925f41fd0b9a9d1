#include "shell/FrmEmpresas.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/FrmCaptEmpresa.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

const bool registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmEmpresas"), [] { return new FrmEmpresas; });

const char* const kClave = "Clave";  // dynamic property: the button's key (IDAGREGAR, IDMODIFICAR)

QString TextoError(long numero, const QString& descripcion) {
    return QString::number(numero) + QStringLiteral(": ") + descripcion;
}

}  // namespace

const QString FrmEmpresas::kTagAgregar = QStringLiteral("020100");
const QString FrmEmpresas::kTagModificar = QStringLiteral("020200");

FrmEmpresas::FrmEmpresas(QWidget* padre) : FrmHija(padre) {
    Q_UNUSED(registrada);
    setObjectName(QStringLiteral("FrmEmpresas"));
    setWindowTitle(QStringLiteral("Empresas"));
    setTag(QStringLiteral("10000"));

    tbEmpresas_ = new QToolBar(this);
    tbEmpresas_->setObjectName(QStringLiteral("tbEmpresas"));
    tbEmpresas_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbEmpresas_->setIconSize(QSize(16, 16));
    const struct {
        const char* clave;
        const char* texto;
        QString tag;
        QStyle::StandardPixmap imagen;
    } botones[] = {
        {"IDAGREGAR", "Agregar", kTagAgregar, QStyle::SP_FileIcon},
        {"IDMODIFICAR", "Modificar", kTagModificar, QStyle::SP_FileDialogDetailedView},
    };
    for (const auto& b : botones) {
        QAction* accion = tbEmpresas_->addAction(style()->standardIcon(b.imagen), QString::fromUtf8(b.texto));
        accion->setObjectName(QString::fromLatin1(b.clave));
        accion->setProperty(kClave, QString::fromLatin1(b.clave));
        accion->setProperty("Tag", b.tag);
    }
    connect(tbEmpresas_, &QToolBar::actionTriggered, this, &FrmEmpresas::BotonPulsado);

    labTitulo_ = new QLabel(QStringLiteral("E M P R E S A S"), this);
    labTitulo_->setObjectName(QStringLiteral("labEmpresas"));
    labTitulo_->setAlignment(Qt::AlignCenter);
    labTitulo_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    labTitulo_->setAutoFillBackground(true);
    labTitulo_->setBackgroundRole(QPalette::Button);

    dgEmpresas_ = new RejillaQt(this);
    dgEmpresas_->setObjectName(QStringLiteral("dgEmpresas"));
    dgEmpresas_->setTitulo(labTitulo_->text());
    connect(dgEmpresas_, &QAbstractItemView::doubleClicked, this, [this] { DobleClic(); });

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(0);
    todo->addWidget(tbEmpresas_);
    todo->addWidget(labTitulo_);
    todo->addWidget(dgEmpresas_, 1);
    resize(560, 300);
}

FrmEmpresas::~FrmEmpresas() {
    // The grid lets go of the list before the list object is released.
    dgEmpresas_->setFuenteDatos(nullptr);
    pfoCnsEmpresas_.reset();
}

void FrmEmpresas::Carga() {
    pfoCnsEmpresas_ = std::make_unique<umbrava::clsCnsEmpresas>(this);
    bool exito = false;
    try {
        exito = pfoCnsEmpresas_->Inicializa(EmpresaActual().get());
        if (exito) pfoCnsEmpresas_->Despliega();
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(TextoError(e.Numero(), e.Descripcion()));
        exito = false;
    }
    TodoEstaBien = exito;
}

void FrmEmpresas::CsDetalle(const QVariant& RegAct, std::int16_t Opcion) {
    Q_UNUSED(RegAct);
    if (!pfoCnsEmpresas_) return;
    if (Opcion != opcAgregar && Opcion != opcModificar) return;  // companies are never deleted

    QWidget* duenio = VentanaPrincipal() ? static_cast<QWidget*>(VentanaPrincipal()) : window();
    // A fresh dialog for every opening, released when it closes.
    FrmCaptEmpresa dialogo(*pfoCnsEmpresas_, duenio);
    dialogo.pfintOpcion = Opcion;
    if (Opcion == opcModificar) {
        try {
            dialogo.pfclsEmpresa = std::make_unique<umbrava::ClsEmpresa>(pfoCnsEmpresas_->ObtEmpAct());
        } catch (const utilvex::ErrorLdv& e) {
            // No current row (or the list was lost): nothing to change.
            MsgBox(TextoError(e.Numero(), e.Descripcion()));
            return;
        }
    }
    CorreModal(dialogo);
}

// A toolbar button: the right is the window's Tag followed by the button's Tag.
void FrmEmpresas::BotonPulsado(QAction* boton) {
    if (!boton) return;
    if (!TengoDerechoActual(Tag() + boton->property("Tag").toString())) {
        MsgBox(QStringLiteral("No tiene derecho"));
        return;
    }
    const QString clave = boton->property(kClave).toString();
    std::int16_t modo = 0;
    if (clave == QLatin1String("IDAGREGAR"))
        modo = opcAgregar;
    else if (clave == QLatin1String("IDMODIFICAR"))
        modo = opcModificar;
    else
        return;
    CsDetalle(dgEmpresas_->Bookmark(), modo);
}

// A double click changes the current company: the right is the window's Tag
// followed by the Tag of the main window's Edit item "Modificar".
void FrmEmpresas::DobleClic() {
    QString tagModificar = kTagModificar;
    if (FrmMainTovalix* principal = VentanaPrincipal()) {
        const QString tag = principal->TagDe(QStringLiteral("ItmModificar"));
        if (!tag.isEmpty()) tagModificar = tag;
    }
    if (!TengoDerechoActual(Tag() + tagModificar)) {
        MsgBox(QStringLiteral("No tiene derecho"));
        return;
    }
    CsDetalle(dgEmpresas_->Bookmark(), opcModificar);
}

// Panel 1 of the main window's status bar: cleared, then written.
void FrmEmpresas::EscribePanelMensajes(const QString& texto) {
    FrmMainTovalix* principal = VentanaPrincipal();
    if (!principal) return;
    principal->setTextoPanel(1, QString());
    principal->setTextoPanel(1, texto);
}

void FrmEmpresas::IniConsulta() {
    QApplication::beep();
    EscribePanelMensajes(QStringLiteral("Estableciendo conexión ..."));
}

// Columns "Clave", "Nombre" and "Dirección" on the first, second and fourth
// fields of the list (NumEmp, NomEmp, Direccion); then the grid goes to the list object.
void FrmEmpresas::InitCtls(utilvex::bd::Recordset& Campos) {
    auto campo = [&Campos](int indice) {
        return indice < Campos.NumCampos() ? Campos.Campos(indice).Nombre() : QString();
    };
    dgEmpresas_->setColumnas({
        {QStringLiteral("Clave"), campo(0), 60},
        {QStringLiteral("Nombre"), campo(1), 280},
        {QStringLiteral("Dirección"), campo(3)},
    });
    pfoCnsEmpresas_->setGridEmpresas(dgEmpresas_);
}

void FrmEmpresas::FinConsulta(bool Exito) {
    QApplication::beep();
    EscribePanelMensajes(Exito ? QStringLiteral("Conexión establecida con exito")
                               : QStringLiteral("Ocurrio un error"));
}

void FrmEmpresas::Error(long Numero, const QString& Descripcion) { MsgBox(TextoError(Numero, Descripcion)); }

}  // namespace ledvora
