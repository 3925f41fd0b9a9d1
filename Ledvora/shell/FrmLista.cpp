/*
 * Builds the toolbar, title and grid of a list window, and turns a button press or a double click
 * into a CsDetalle call with a capture mode and the grid's bookmark. ArmaLista creates the grid
 * that both handlers read, and makes the connections that reach them. With an empty
 * prefijoDerechos_ the right is tested here before the call; with a prefix the test is left to
 * CsDetalle, through TieneDerechoCaptura. Query events and errors are passed on to the shell's
 * notice and message helpers.
 */
#include "shell/FrmLista.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/AvisosConsulta.h"
#include "shell/FrmMainTovalix.h"
#include "shell/OpcCaptura.h"
#include "shell/RejillaQt.h"

namespace ledvora {
namespace {

const char* const kClave = "Clave";  // dynamic property: the button's key (IDAGREGAR, ...)

void NoTieneDerecho() { MsgBox(QStringLiteral("No tiene derecho")); }

}  // namespace

const QString FrmLista::kTagAgregar = QStringLiteral("020100");
const QString FrmLista::kTagModificar = QStringLiteral("020200");
const QString FrmLista::kTagEliminar = QStringLiteral("020300");

FrmLista::FrmLista(QWidget* padre) : FrmHija(padre) {}

FrmLista::~FrmLista() = default;

void FrmLista::ArmaLista(const QString& nombreBarra, std::initializer_list<BotonLista> botones,
                         const QString& nombreTitulo, const QString& titulo, const QString& nombreRejilla) {
    barra_ = new QToolBar(this);
    barra_->setObjectName(nombreBarra);
    barra_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barra_->setIconSize(QSize(16, 16));
    for (const BotonLista& b : botones) {
        QAction* accion = barra_->addAction(style()->standardIcon(b.imagen), QString::fromUtf8(b.texto));
        accion->setObjectName(QString::fromLatin1(b.clave));
        // BotonPulsado reads the key from this property, not from the object name, so both must be
        // set to the same text.
        accion->setProperty(kClave, QString::fromLatin1(b.clave));
        accion->setProperty("Tag", b.tag);
    }
    connect(barra_, &QToolBar::actionTriggered, this, &FrmLista::BotonPulsado);

    titulo_ = new QLabel(titulo, this);
    titulo_->setObjectName(nombreTitulo);
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    titulo_->setAutoFillBackground(true);
    titulo_->setBackgroundRole(QPalette::Button);

    rejilla_ = new RejillaQt(this);
    rejilla_->setObjectName(nombreRejilla);
    rejilla_->setTitulo(titulo_->text());
    // The clicked index is dropped: DobleClic works on the grid's current row through its
    // bookmark.
    connect(rejilla_, &QAbstractItemView::doubleClicked, this, [this] { DobleClic(); });

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(0);
    todo->addWidget(barra_);
    todo->addWidget(titulo_);
    todo->addWidget(rejilla_, 1);
}

QWidget* FrmLista::DuenoDialogos() { return VentanaPrincipal() ? static_cast<QWidget*>(VentanaPrincipal()) : window(); }

// A toolbar button: the right is the window's Tag followed by the button's Tag.
void FrmLista::BotonPulsado(QAction* boton) {
    if (!boton) return;
    // With the window Tag "10000" and the button Tag "020100" the right tested is "10000020100".
    if (prefijoDerechos_.isEmpty() && !TengoDerechoActual(Tag() + boton->property("Tag").toString())) {
        NoTieneDerecho();
        return;
    }
    // A key outside the three below returns without calling CsDetalle.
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
    CsDetalle(rejilla_->Bookmark(), modo);
}

// A double click changes the row: the right is the window's Tag followed by the
// Tag of the main window's Edit item "Modificar".
void FrmLista::DobleClic() {
    if (!prefijoDerechos_.isEmpty()) {
        CsDetalle(rejilla_->Bookmark(), opcModificar);
        return;
    }
    // The fixed Tag stays in use both without a main window and when its item answers an empty
    // Tag.
    QString tagModificar = kTagModificar;
    if (FrmMainTovalix* principal = VentanaPrincipal()) {
        const QString tag = principal->TagDe(QStringLiteral("ItmModificar"));
        if (!tag.isEmpty()) tagModificar = tag;
    }
    if (!TengoDerechoActual(Tag() + tagModificar)) {
        NoTieneDerecho();
        return;
    }
    CsDetalle(rejilla_->Bookmark(), opcModificar);
}

bool FrmLista::TieneDerechoCaptura(std::int16_t Opcion) {
    // Any mode other than adding or deleting is tested as a change, so an unknown mode still needs
    // a right.
    const QString& accion = Opcion == opcAgregar ? kTagAgregar : Opcion == opcEliminar ? kTagEliminar : kTagModificar;
    if (TengoDerechoActual(prefijoDerechos_ + accion)) return true;
    NoTieneDerecho();
    return false;
}

// The namespace qualifier picks the free function; without it the member would call itself without
// end.
void FrmLista::EscribePanelMensajes(const QString& texto) { ledvora::EscribePanelMensajes(texto); }

void FrmLista::IniciaConsulta() { AvisaIniConsulta(); }

void FrmLista::TerminaConsulta(bool Exito) { AvisaFinConsulta(Exito); }

void FrmLista::MuestraError(long Numero, const QString& Descripcion, const QString& titulo, QMessageBox::Icon icono) {
    MsgBox(QString::number(Numero) + QStringLiteral(": ") + Descripcion, titulo, icono);
}

}  // namespace ledvora
