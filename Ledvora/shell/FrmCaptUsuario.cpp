#include "shell/FrmCaptUsuario.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "ui_FrmCaptUsuario.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/Derechos.h"
#include "umbrava/clsCnsUsuarios.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

// The rights tree, in the order of creation: key, text, option id, parent's key.
// Six-digit ids are the main window's menu items; eleven-digit ids are a list
// screen's id followed by an action's id (add, modify, delete). The root has no id.
struct NodoArbol {
    const char* clave;
    const char* texto;
    const char* id;
    const char* padre;
};

const NodoArbol kArbol[] = {
    {"Raiz", "Menú Tovalix", "", ""},
    {"Empresas", "Empresas", "010100", "Raiz"},
    {"EmpAgregar", "Agregar", "10000020100", "Empresas"},
    {"EmpModificar", "Modificar", "10000020200", "Empresas"},
    {"Usuarios", "Usuarios", "010200", "Raiz"},
    {"UsuAgregar", "Agregar", "10100020100", "Usuarios"},
    {"UsuModificar", "Modificar", "10100020200", "Usuarios"},
    {"UsuEliminar", "Eliminar", "10100020300", "Usuarios"},
    {"CambPer", "Cambio de período", "010300", "Raiz"},
    {"CatCta", "Catálogo de cuentas", "010400", "Raiz"},
    {"CtaAgregar", "Agregar", "10200020100", "CatCta"},
    {"CtaModificar", "Modificar", "10200020200", "CatCta"},
    {"CtaEliminar", "Eliminar", "10200020300", "CatCta"},
    {"CatPol", "Pólizas", "010500", "Raiz"},
    {"PolAgregar", "Agregar", "10300020100", "CatPol"},
    {"PolModificar", "Modificar", "10300020200", "CatPol"},
    {"PolEliminar", "Eliminar", "10300020300", "CatPol"},
    {"PolPlant", "Pólizas plantilla", "010600", "Raiz"},
    {"TiposDe", "Tipos de...", "010700", "Raiz"},
    {"TipDeCta", "Cuenta", "010701", "TiposDe"},
    {"TdcAgregar", "Agregar", "10400020100", "TipDeCta"},
    {"TdcModificar", "Modificar", "10400020200", "TipDeCta"},
    {"TipDePol", "Póliza", "010702", "TiposDe"},
    {"TdpAgregar", "Agregar", "10500020100", "TipDePol"},
    {"TdpModificar", "Modificar", "10500020200", "TipDePol"},
    {"TdpEliminar", "Eliminar", "10500020300", "TipDePol"},
    {"Deptos", "Departamentos", "010800", "Raiz"},
    {"DptAgregar", "Agregar", "10600020100", "Deptos"},
    {"DptModificar", "Modificar", "10600020200", "Deptos"},
    {"Inpc", "Tabla de inpc", "010900", "Raiz"},
    {"Divisas", "Divisas del sistema", "011000", "Raiz"},
    {"DivAgregar", "Agregar", "10700020100", "Divisas"},
    {"DivModificar", "Modificar", "10700020200", "Divisas"},
    {"Consultas", "Consultas", "060000", "Raiz"},
    {"CnsAuxiliares", "Auxiliares", "060100", "Consultas"},
    {"CnsBalComp", "Balanza de comprobación", "060200", "Consultas"},
    {"Reportes", "Reportes", "030000", "Raiz"},
    {"RepEdoResul", "Estado de resultados", "030100", "Reportes"},
    {"RepBalGral", "Balance general", "030200", "Reportes"},
    {"RepLibMayor", "Libro mayor", "030300", "Reportes"},
    {"RepBalComp", "Balanza de comprobación", "030400", "Reportes"},
    {"RepAuxiliares", "Auxiliares", "030500", "Reportes"},
    {"Procesos", "Procesos", "040000", "Raiz"},
    {"AdmPer", "Administración de períodos", "040100", "Procesos"},
    {"ReqTrasSal", "Requerimientos de traspasos", "040200", "Procesos"},
    {"TrasSaldos", "Traspaso de saldos", "040300", "Procesos"},
    {"Consolidacion", "Consolidación de empresas", "040400", "Procesos"},
    {"GenPolDe", "Generar póliza de ...", "040500", "Procesos"},
    {"GPDAjuste", "Ajuste cambiario", "040501", "GenPolDe"},
    {"GPDCierre", "Cierre", "040502", "GenPolDe"},
    {"Herramientas", "Herramientas", "050000", "Raiz"},
    {"ExpArch", "Exportación de archivos", "050100", "Herramientas"},
    {"FiscanoATovalix", "De Fiscano A TOVALIX", "050200", "Herramientas"},
    {"RespInfo", "Respaldo de información", "050300", "Herramientas"},
    {"RIGenerar", "Generación", "050301", "RespInfo"},
    {"RIRestaurar", "Reinstalación", "050302", "RespInfo"},
    {"AdmTablas", "Administración de tablas", "050400", "Herramientas"},
    {"Editor", "Editor", "050500", "Herramientas"},
    {"Calculadora", "Calculadora", "050600", "Herramientas"},
};

const QString kTextoRegistrar = QStringLiteral("Ocurrio un error al intentar registrar al usuario, intente de nuevo");
const QString kTextoEliminar = QStringLiteral("Ocurrio un error al intentar eliminar al usuario, intente de nuevo");
const QString kTextoModificar =
    QStringLiteral("Ocurrio un error al intentar modificar la información del usuario, intente de nuevo");

// The picture held by `bytes`, decoded in memory; a null pixmap when they hold none.
QPixmap DecodificaFoto(const QByteArray& bytes) {
    QImage imagen;
    if (bytes.isEmpty() || !imagen.loadFromData(bytes)) return QPixmap();
    return QPixmap::fromImage(imagen);
}

}  // namespace

const QString FrmCaptUsuario::kTextoNoEsImagen = QStringLiteral("El archivo elegido no es una imagen");
const QString FrmCaptUsuario::kTextoFotoGrande = QStringLiteral("La fotografía no debe exceder de 32,767 bytes");
const QString FrmCaptUsuario::kTextoFotoIlegible = QStringLiteral("No fue posible leer el archivo de la fotografía");

FrmCaptUsuario::FrmCaptUsuario(umbrava::clsCnsUsuarios& lista, QWidget* padre)
    : QDialog(padre), pfoCnsUsuarios(lista), ui_(std::make_unique<Ui::FrmCaptUsuario>()) {
    ui_->setupUi(this);
    // A fixed dialog without minimise and maximise buttons.
    HazDialogoFijo(*this);
    ui_->txtClave->setMaxLength(umbrava::kMaxCaracteresClave);
    ui_->imgFotografia->installEventFilter(this);
    connect(ui_->tvPerfil, &QTreeWidget::itemChanged, this, &FrmCaptUsuario::NodeCheck);
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmCaptUsuario::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // "A&yuda" has no action.
}

FrmCaptUsuario::~FrmCaptUsuario() = default;

QTreeWidgetItem* FrmCaptUsuario::Nodo(const QString& clave) const { return porClave_.value(clave, nullptr); }

bool FrmCaptUsuario::HayFoto() const { return !ui_->imgFotografia->pixmap().isNull(); }

void FrmCaptUsuario::showEvent(QShowEvent* evento) {
    if (!cargado_) {
        cargado_ = true;
        IniciaCaptura();
    }
    QDialog::showEvent(evento);
}

// A double click on the photo chooses another one (the photo is disabled in delete mode).
bool FrmCaptUsuario::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ui_->imgFotografia && evento->type() == QEvent::MouseButtonDblClick) {
        if (ui_->imgFotografia->isEnabled()) EligeFoto();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCaptUsuario::IniciaCaptura() {
    LlenaArbolPerfil();
    switch (pfintOpcion) {
    case opcAgregar:
        // A new user: key, name and photo empty, empty profile, every node ticked.
        pfclsUsuario = std::make_unique<umbrava::ClsUsuario>();
        pfPerfil.clear();
        break;
    case opcEliminar:
        // Every node stays ticked, whatever the profile; nothing can be edited.
        MuestraUsuario();
        HabilitaCtls(false);
        break;
    case opcModificar:
        MuestraUsuario();
        MarcaPerfil();
        break;
    default: break;
    }
    ui_->txtClave->setFocus();
}

// The nodes of the tree, each the last child of its parent, ticked, expanded and
// carrying its option id. Filling it changes no profile.
void FrmCaptUsuario::LlenaArbolPerfil() {
    const QSignalBlocker bloqueo(ui_->tvPerfil);
    ui_->tvPerfil->clear();
    nodos_.clear();
    porClave_.clear();
    for (const NodoArbol& n : kArbol) {
        const QString clave = QString::fromUtf8(n.clave);
        QTreeWidgetItem* padre = porClave_.value(QString::fromUtf8(n.padre), nullptr);
        auto* nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(ui_->tvPerfil);
        nodo->setText(0, QString::fromUtf8(n.texto));
        nodo->setData(0, kRolId, QString::fromUtf8(n.id));
        nodo->setData(0, kRolClave, clave);
        // A check box of its own: no tri-state, nothing passed to parents or children.
        nodo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        nodo->setCheckState(0, Qt::Checked);
        nodos_.append(nodo);
        porClave_.insert(clave, nodo);
    }
    ui_->tvPerfil->expandAll();
}

// Ticks the rights the profile holds and unticks the ones it denies (whole ids).
// The root has no id: it shows unticked whenever the profile is not empty.
void FrmCaptUsuario::MarcaPerfil() {
    if (pfPerfil.isEmpty()) return;
    const QSignalBlocker bloqueo(ui_->tvPerfil);
    for (QTreeWidgetItem* nodo : nodos_) {
        const QString id = nodo->data(0, kRolId).toString();
        const bool negado = id.isEmpty() || umbrava::PerfilNiega(pfPerfil, id);
        nodo->setCheckState(0, negado ? Qt::Unchecked : Qt::Checked);
    }
}

void FrmCaptUsuario::HabilitaCtls(bool habilitar) {
    ui_->txtClave->setEnabled(habilitar);
    ui_->txtNombre->setEnabled(habilitar);
    ui_->imgFotografia->setEnabled(habilitar);
    ui_->tvPerfil->setEnabled(habilitar);
}

// The user of the record: the name as stored (its column's blanks removed) and
// the profile. The key box stays empty: a stored key is never shown.
void FrmCaptUsuario::MuestraUsuario() {
    if (!pfclsUsuario) return;
    ui_->txtClave->clear();
    // A fixed-width column keeps its blanks at the right; the box shows the text without them.
    ui_->txtNombre->setText(utilvex::bd::SinBlancosFinales(pfclsUsuario->Nombre()));
    pfPerfil = pfclsUsuario->Perfil();
    MuestraFoto();
}

// The stored photo of the list's current row (the user shown), decoded in
// memory. None, an empty one, one above 32,767 bytes or one that is not a
// picture: no picture, no message, false.
bool FrmCaptUsuario::MuestraFoto() {
    ui_->imgFotografia->clear();
    utilvex::bd::Recordset* rs = pfoCnsUsuarios.RsUsuarios();
    if (!rs) return false;
    QByteArray bytes;
    try {
        const QVariant valor = rs->Valor(QStringLiteral("Fotografia"));
        if (valor.isNull()) return false;
        bytes = valor.toByteArray();
    } catch (const utilvex::ErrorLdv&) {
        return false;
    }
    if (bytes.size() > kMaxBytesFoto) return false;
    const QPixmap foto = DecodificaFoto(bytes);
    if (foto.isNull()) return false;
    ui_->imgFotografia->setPixmap(foto);
    return true;
}

// What the boxes hold goes into the record. The key as typed goes in
// ClaveNueva (empty keeps the stored key); Clave keeps the stored key, the
// record's identity.
void FrmCaptUsuario::AsignaUsuario() {
    pfclsUsuario->setClaveNueva(ui_->txtClave->text());
    pfclsUsuario->setNombre(ui_->txtNombre->text());
    pfclsUsuario->setPerfil(pfPerfil);
    pfclsUsuario->setNomArchFoto(pfNomArch);
}

// A node's check box changed: a ticked node grants its right (every occurrence
// of its id leaves the profile), an unticked one denies it (its id is appended).
// No other node changes with it; the root changes nothing.
void FrmCaptUsuario::NodeCheck(QTreeWidgetItem* nodo, int columna) {
    if (!nodo || columna != 0) return;
    const QString id = nodo->data(0, kRolId).toString();
    if (id.isEmpty()) return;
    if (nodo->checkState(0) == Qt::Checked) {
        QStringList ids = umbrava::IdsDelPerfil(pfPerfil);
        ids.removeAll(id);
        pfPerfil = ids.join(QLatin1Char(';'));
    } else if (!umbrava::PerfilNiega(pfPerfil, id)) {
        pfPerfil = pfPerfil.isEmpty() ? id : pfPerfil + QLatin1Char(';') + id;
    }
}

// The file dialog for the photo. A chosen file must be a picture of at most
// 32,767 bytes, else it is refused and the current photo stays; a cancelled
// dialog keeps the current photo too.
void FrmCaptUsuario::EligeFoto() {
    QFileDialog dialogo(this, QStringLiteral("Fotografía del usuario"));
    dialogo.setObjectName(QStringLiteral("CmmDlgAbrir"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("bmp"));
    dialogo.setNameFilter(QStringLiteral("Imagenes (*.bmp)"));
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre del archivo:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo de archivo:"));
    dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("&Abrir"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (!pfNomArch.isEmpty()) dialogo.selectFile(pfNomArch);
    if (CorreModal(dialogo) != QDialog::Accepted) return;
    const QStringList elegidos = dialogo.selectedFiles();
    if (elegidos.isEmpty() || elegidos.first().isEmpty()) return;
    const QString archivo = elegidos.first();

    QFile f(archivo);
    if (!QFileInfo(archivo).isFile() || !f.open(QIODevice::ReadOnly)) {
        MsgBox(kTextoFotoIlegible);
        return;
    }
    // One byte past the limit tells a file that is too large.
    const QByteArray bytes = f.read(kMaxBytesFoto + 1);
    if (f.error() != QFileDevice::NoError) {
        MsgBox(kTextoFotoIlegible);
        return;
    }
    if (bytes.size() > kMaxBytesFoto) {
        MsgBox(kTextoFotoGrande);
        return;
    }
    const QPixmap foto = DecodificaFoto(bytes);
    if (foto.isNull()) {
        MsgBox(kTextoNoEsImagen);
        return;
    }
    pfNomArch = archivo;
    ui_->imgFotografia->setPixmap(foto);
}

void FrmCaptUsuario::Aceptar() {
    if (!pfclsUsuario) return;
    // A failed call of the list object (its own failures come as its Error events).
    auto escribe = [](const std::function<bool()>& escritura) {
        try {
            return escritura();
        } catch (const utilvex::ErrorLdv& e) {
            MsgBox(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion());
            return false;
        }
    };
    bool hecho = false;
    switch (pfintOpcion) {
    case opcAgregar: {
        const std::int16_t empresa = EmpresaActual() ? EmpresaActual()->Clave() : std::int16_t{0};
        // A new user has no stored key yet; the typed one travels in ClaveNueva.
        pfclsUsuario->CreaUsuVirtual(QString(), ui_->txtNombre->text(), pfPerfil, empresa);
        pfclsUsuario->setClaveNueva(ui_->txtClave->text());
        pfclsUsuario->setNomArchFoto(pfNomArch);
        hecho = escribe([this] { return pfoCnsUsuarios.Agregar(*pfclsUsuario); });
        if (!hecho) MsgBox(kTextoRegistrar);
        break;
    }
    case opcEliminar:
        if (MsgBox(QStringLiteral("¿Esta seguro que desea eliminar este registro?"), QString(), QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        hecho = escribe([this] { return pfoCnsUsuarios.Eliminar(pfclsUsuario->Clave()); });
        if (!hecho) MsgBox(kTextoEliminar);
        break;
    case opcModificar: {
        const QString anterior = pfclsUsuario->Clave();  // the stored key, before anything changes
        AsignaUsuario();
        hecho = escribe([this, &anterior] { return pfoCnsUsuarios.Modificar(*pfclsUsuario, anterior); });
        if (!hecho) MsgBox(kTextoModificar);
        break;
    }
    default: return;
    }
    if (!hecho) return;
    accept();
    escribe([this] {
        pfoCnsUsuarios.Refresca();
        return true;
    });
}

}  // namespace ledvora
