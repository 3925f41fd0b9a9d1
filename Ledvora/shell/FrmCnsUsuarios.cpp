#include "shell/FrmCnsUsuarios.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/FrmCaptUsuario.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsUsuario.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

const bool registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsUsuarios"), [] { return new FrmCnsUsuarios; });

const char* const kClave = "Clave";  // dynamic property: the button's key (IDAGREGAR, ...)

QString TextoError(long numero, const QString& descripcion) {
    return QString::number(numero) + QStringLiteral(": ") + descripcion;
}

}  // namespace

const QString FrmCnsUsuarios::kTagAgregar = QStringLiteral("020100");
const QString FrmCnsUsuarios::kTagModificar = QStringLiteral("020200");
const QString FrmCnsUsuarios::kTagEliminar = QStringLiteral("020300");

FrmCnsUsuarios::FrmCnsUsuarios(QWidget* padre) : FrmHija(padre) {
    Q_UNUSED(registrada);
    setObjectName(QStringLiteral("FrmCnsUsuarios"));
    setWindowTitle(QStringLiteral("Catálogo de usuarios"));
    setTag(QStringLiteral("10100"));

    // The toolbar; its images stand for the image list ldiUsuarios.
    tbUsuarios_ = new QToolBar(this);
    tbUsuarios_->setObjectName(QStringLiteral("tbUsuarios"));
    tbUsuarios_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbUsuarios_->setIconSize(QSize(16, 16));
    const struct {
        const char* clave;
        const char* texto;
        QString tag;
        QStyle::StandardPixmap imagen;
    } botones[] = {
        {"IDAGREGAR", "Agregar", kTagAgregar, QStyle::SP_FileIcon},
        {"IDMODIFICAR", "Modificar", kTagModificar, QStyle::SP_FileDialogDetailedView},
        {"IDELIMINAR", "Eliminar", kTagEliminar, QStyle::SP_TrashIcon},
    };
    for (const auto& b : botones) {
        QAction* accion = tbUsuarios_->addAction(style()->standardIcon(b.imagen), QString::fromUtf8(b.texto));
        accion->setObjectName(QString::fromLatin1(b.clave));
        accion->setProperty(kClave, QString::fromLatin1(b.clave));
        accion->setProperty("Tag", b.tag);
    }
    connect(tbUsuarios_, &QToolBar::actionTriggered, this, &FrmCnsUsuarios::BotonPulsado);

    labTitulo_ = new QLabel(QStringLiteral("U S U A R I O S"), this);
    labTitulo_->setObjectName(QStringLiteral("labUsuarios"));
    labTitulo_->setAlignment(Qt::AlignCenter);
    labTitulo_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    labTitulo_->setAutoFillBackground(true);
    labTitulo_->setBackgroundRole(QPalette::Button);

    dgUsuarios_ = new RejillaQt(this);
    dgUsuarios_->setObjectName(QStringLiteral("dgUsuarios"));
    dgUsuarios_->setTitulo(labTitulo_->text());
    connect(dgUsuarios_, &QAbstractItemView::doubleClicked, this, [this] { DobleClic(); });

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(0);
    todo->addWidget(tbUsuarios_);
    todo->addWidget(labTitulo_);
    todo->addWidget(dgUsuarios_, 1);
}

FrmCnsUsuarios::~FrmCnsUsuarios() {
    // The grid lets go of the list before the list object is released.
    dgUsuarios_->setFuenteDatos(nullptr);
    pfoCnsUsuarios_.reset();
}

void FrmCnsUsuarios::Carga() {
    pfoCnsUsuarios_ = std::make_unique<umbrava::clsCnsUsuarios>(this);
    bool exito = false;
    try {
        exito = pfoCnsUsuarios_->Inicializa(EmpresaActual().get());
        if (exito) pfoCnsUsuarios_->Despliega();
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(TextoError(e.Numero(), e.Descripcion()));
        exito = false;
    }
    TodoEstaBien = exito;
}

void FrmCnsUsuarios::CsDetalle(const QVariant& RegAct, std::int16_t Opcion) {
    Q_UNUSED(RegAct);
    if (!pfoCnsUsuarios_) return;
    if (Opcion != opcAgregar && Opcion != opcEliminar && Opcion != opcModificar) return;

    QWidget* duenio = VentanaPrincipal() ? static_cast<QWidget*>(VentanaPrincipal()) : window();
    // A fresh dialog for every opening (empty profile, no photo file), released when it closes.
    FrmCaptUsuario dialogo(*pfoCnsUsuarios_, duenio);
    dialogo.pfintOpcion = Opcion;
    if (Opcion != opcAgregar) {
        // Changing or deleting needs a user on the current row.
        if (dgUsuarios_->FilaActual() < 0) {
            MsgBox(QStringLiteral("La tabla está vacía"));
            return;
        }
        try {
            dialogo.pfclsUsuario = std::make_unique<umbrava::ClsUsuario>(pfoCnsUsuarios_->ObtUsuAct());
        } catch (const utilvex::ErrorLdv& e) {
            MsgBox(TextoError(e.Numero(), e.Descripcion()));
            return;
        }
    }
    CorreModal(dialogo);
}

// A toolbar button: the right is the window's Tag followed by the button's Tag.
void FrmCnsUsuarios::BotonPulsado(QAction* boton) {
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
    else if (clave == QLatin1String("IDELIMINAR"))
        modo = opcEliminar;
    else
        return;
    CsDetalle(dgUsuarios_->Bookmark(), modo);
}

// A double click changes the user of the row: the right is the window's Tag
// followed by the Tag of the main window's Edit item "Modificar".
void FrmCnsUsuarios::DobleClic() {
    QString tagModificar = kTagModificar;
    if (FrmMainTovalix* principal = VentanaPrincipal()) {
        const QString tag = principal->TagDe(QStringLiteral("ItmModificar"));
        if (!tag.isEmpty()) tagModificar = tag;
    }
    if (!TengoDerechoActual(Tag() + tagModificar)) {
        MsgBox(QStringLiteral("No tiene derecho"));
        return;
    }
    CsDetalle(dgUsuarios_->Bookmark(), opcModificar);
}

// Panel 1 of the main window's status bar: cleared, then written.
void FrmCnsUsuarios::EscribePanelMensajes(const QString& texto) {
    FrmMainTovalix* principal = VentanaPrincipal();
    if (!principal) return;
    principal->setTextoPanel(1, QString());
    principal->setTextoPanel(1, texto);
}

void FrmCnsUsuarios::IniConsulta() {
    QApplication::beep();
    EscribePanelMensajes(QStringLiteral("Estableciendo conexión ..."));
}

// The grid's only column shows the second field of the list (Nombre); then the
// grid goes to the list object.
void FrmCnsUsuarios::InitCtls(utilvex::bd::Recordset& Campos) {
    const QString campo = Campos.NumCampos() > 1 ? Campos.Campos(1).Nombre() : QString();
    dgUsuarios_->setColumnas({{QStringLiteral("Nombre"), campo, 360}});
    pfoCnsUsuarios_->setGridUsuarios(dgUsuarios_);
}

void FrmCnsUsuarios::FinConsulta(bool Exito) {
    QApplication::beep();
    EscribePanelMensajes(Exito ? QStringLiteral("Conexión establecida con exito")
                               : QStringLiteral("Ocurrio un error"));
}

void FrmCnsUsuarios::Error(long Numero, const QString& Descripcion) {
    MsgBox(TextoError(Numero, Descripcion));
}

}  // namespace ledvora
