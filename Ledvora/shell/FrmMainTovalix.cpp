/*
 * Builds the program's main window, an MDI area with menus, toolbar and status bar, and carries
 * out what the user picks in the menus. The constructor turns one static table into menu actions
 * and two lists kept in the same order, so one index leads to the action, its table row and its
 * parent menu. Inicia has to run after that, once a current company and user exist: it sets the
 * current period, has the rights applied to the menu through the MenuQt adapter and fills the
 * title and panels. From then on the enabled and visible flags of the actions are the shared state
 * that decides both whether a choice runs and whether its shortcut is set. Choices reach child
 * windows and dialogs by form name through RegistroVentanas, and closing passes through one
 * confirmation in closeEvent.
 */
#include "shell/FrmMainTovalix.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <iterator>

#include "shell/FrmHija.h"
#include "shell/FrmSalir.h"
#include "shell/IconoPrograma.h"
#include "shell/Interaccion.h"
#include "shell/ModCnsCat.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RegistroVentanas.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/MenuApp.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

// The title until Inicia runs; Inicia then shows this text, a space and the trimmed company name.
const QString FrmMainTovalix::kCaptionDiseno = QStringLiteral("Quorad Ver. 1.0");

namespace {

// Decides two things: how CreaMenus builds a row (menu, separator or plain item) and which branch
// of Ejecuta runs when it is chosen. A value without a case in Ejecuta would build a normal item
// that does nothing.
enum class Tipo {
    Menu,        // a menu of the menu bar
    Submenu,     // an item that opens a submenu
    Separador,   // "-"
    Nada,        // shown, carries its id, does nothing when chosen
    Hija,        // a child window (destino: its form name)
    Dialogo,     // a modal dialog (destino: its form name)
    Edicion,     // the Edit dispatch with `opcion`
    Auxiliares,  // the subsidiary ledger
    Abridor,     // a registered opener (destino: its name)
    Salir,       // closes the main window
    Cascada,
    Mosaico,
    Organizar,
};

// One row of the menu table. Its parent is not written down but follows from the order: a row
// belongs to the nearest earlier row of a lower level. Moving a row can therefore change its menu
// and the ids that TieneDerechoOpcion tests for it.
struct Fila {
    int nivel;  // 0 menu, 1 item, 2 sub-item
    const char* control;
    const char* caption;
    // The id that rights are asked for, stored on the action as its "Tag" property. It is not
    // unique: separators share "SEPARADOR" and the items of the Window menu have an empty one.
    const char* tag;
    QKeyCombination atajo;
    Tipo tipo;
    // Read for Hija, Dialogo and Abridor only, and nullptr in the other rows; likewise opcion
    // counts only for Edicion.
    const char* destino;
    std::int16_t opcion;
};

// Marks a row without a shortcut. CreaMenus compares against it, so such a row keeps an empty key
// sequence and ActualizaAtajos passes over it.
constexpr QKeyCombination kSinAtajo = QKeyCombination(Qt::NoModifier, Qt::Key_unknown);

// The menus of the main window, in the order of the menu bar and of each menu.
const Fila kMenus[] = {
    {0, "MnuArchivo", "&Archivo", "010000", kSinAtajo, Tipo::Menu, nullptr, 0},
    {1, "ItmEmpresas", "&Empresas...", "010100", kSinAtajo, Tipo::Hija, "FrmEmpresas", 0},
    {1, "ItmUsuarios", "&Usuarios...", "010200", kSinAtajo, Tipo::Hija, "FrmCnsUsuarios", 0},
    {1, "ItmPeriodo", "&Cambio de período...", "010300", kSinAtajo, Tipo::Dialogo, "FrmCambPer", 0},
    {1, "ItmSeparador1", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmCatCtas", "&Catálogo de cuentas", "010400", kSinAtajo, Tipo::Hija, "FrmCnsCuentas", 0},
    {1, "ItmPolizas", "&Pólizas", "010500", kSinAtajo, Tipo::Hija, "FrmCnsPolizas", 0},
    {1, "ItmPolPlantilla", "Pólizas plan&tilla...", "010600", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "SubMnuTipos", "&Tipos de...", "010700", kSinAtajo, Tipo::Submenu, nullptr, 0},
    {2, "ItmTiposdeCta", "&Cuenta", "010701", kSinAtajo, Tipo::Nada, nullptr, 0},
    {2, "ItmTiposdePoliza", "&Póliza", "010702", kSinAtajo, Tipo::Hija, "FrmCnsTipPol", 0},
    {1, "ItmSeparador2", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmDeptos", "&Departamentos", "010800", kSinAtajo, Tipo::Hija, "FrmCnsDeptos", 0},
    {1, "ItmTablaINPC", "&Tabla de INPC", "010900", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmMonedas", "&Divisas del sistema", "011000", kSinAtajo, Tipo::Hija, "FrmCnsMonedas", 0},
    {1, "ItmSeparador3", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmSalir", "&Salir", "011100", kSinAtajo, Tipo::Salir, nullptr, 0},

    {0, "MnuEdicion", "&Edición", "2000", kSinAtajo, Tipo::Menu, nullptr, 0},
    {1, "ItmAgregar", "&Agregar", "020100", Qt::SHIFT | Qt::Key_Insert, Tipo::Edicion, nullptr, opcAgregar},
    {1, "ItmModificar", "&Modificar", "020200", Qt::ALT | Qt::Key_Backspace, Tipo::Edicion, nullptr, opcModificar},
    {1, "ItmEliminar", "&Eliminar", "020300", Qt::SHIFT | Qt::Key_Delete, Tipo::Edicion, nullptr, opcEliminar},
    {1, "ItmSeparador4", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmBuscar", "&Buscar...", "020400", QKeyCombination(Qt::Key_F3), Tipo::Nada, nullptr, 0},
    {1, "ItmFiltrar", "&Filtrar...", "020500", QKeyCombination(Qt::Key_F4), Tipo::Nada, nullptr, 0},

    {0, "MnuConsultas", "&Consultas", "060000", kSinAtajo, Tipo::Menu, nullptr, 0},
    {1, "ItmCnsAuxiliares", "Au&xiliares", "060100", kSinAtajo, Tipo::Auxiliares, nullptr, 0},
    {1, "ItmCnsBalanza", "&Balanza de comprobación", "060200", kSinAtajo, Tipo::Hija, "FrmCnsBalComp", 0},

    {0, "MnuReportes", "&Reportes", "030000", kSinAtajo, Tipo::Menu, nullptr, 0},
    {1, "ItmEdoResult", "&Estado de resultado", "030100", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmBalGral", "&Balance general", "030200", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmLibMayor", "&Libro mayor", "030300", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmSeparador5", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmBalComp", "Balanza de &comprobación...", "030400", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmAuxiliares", "&Auxiliares...", "030500", kSinAtajo, Tipo::Nada, nullptr, 0},

    {0, "MnuProcesos", "&Procesos", "040000", kSinAtajo, Tipo::Menu, nullptr, 0},
    {1, "ItmAdmPer", "Administración de &períodos...", "040100", kSinAtajo, Tipo::Dialogo, "FrmCnsPeriodos", 0},
    {1, "ItmSeparador7", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmDiagTras", "&Requerimientos de traspasos...", "040200", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmTraspSaldos", "&Traspasar saldos...", "040300", kSinAtajo, Tipo::Abridor, "FrmTrasSaldos", 0},
    {1, "ItmConsolEmp", "Co&nsolidación de empresas...", "040400", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmSeparador8", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmGenerar", "&Generar póliza de", "040500", kSinAtajo, Tipo::Submenu, nullptr, 0},
    {2, "ItmAjustCamb", "&Ajuste cambiario...", "040501", kSinAtajo, Tipo::Nada, nullptr, 0},
    {2, "ItmCierre", "Cie&rre...", "040502", kSinAtajo, Tipo::Nada, nullptr, 0},

    {0, "MnuHerramientas", "&Herramientas", "050000", kSinAtajo, Tipo::Menu, nullptr, 0},
    {1, "ItmExportacion", "&Exportación de archivos...", "050100", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmImportación", "&Importación de archivos...", "050200", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmSeparador9", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmRespaldo", "&Respaldo de información", "050300", kSinAtajo, Tipo::Submenu, nullptr, 0},
    {2, "ItmGeneracion", "&Generación...", "050301", kSinAtajo, Tipo::Nada, nullptr, 0},
    {2, "ItmReinstalacion", "Re&instalación...", "050302", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmAdmTablas", "&Administración de tablas...", "050400", kSinAtajo, Tipo::Nada, nullptr, 0},
    {1, "ItmSeparador10", "-", "SEPARADOR", kSinAtajo, Tipo::Separador, nullptr, 0},
    {1, "ItmEditor", "&Editor...", "050500", Qt::CTRL | Qt::Key_E, Tipo::Nada, nullptr, 0},
    {1, "ItmCalculadora", "&Calculadora...", "050600", Qt::CTRL | Qt::Key_C, Tipo::Nada, nullptr, 0},

    {0, "MnuVentanas", "&Ventanas", "7000", kSinAtajo, Tipo::Menu, nullptr, 0},
    {1, "ItmCascada", "&Cascada", "", kSinAtajo, Tipo::Cascada, nullptr, 0},
    {1, "ItmMosaico", "&Mosaico", "", kSinAtajo, Tipo::Mosaico, nullptr, 0},
    {1, "ItmOrganizar", "&Organizar iconos", "", kSinAtajo, Tipo::Organizar, nullptr, 0},
};

// Keys an edit box keeps for itself: paste, cut and copy.
bool EsTeclaDeEdicion(const QKeyEvent* tecla) {
    // The whole combination is compared, modifiers included, so Ctrl+Shift+C does not match. The
    // three listed are also the menu shortcuts of ItmAgregar, ItmEliminar and ItmCalculadora,
    // which is where the conflict comes from.
    const QKeyCombination c = tecla->keyCombination();
    return c == (Qt::SHIFT | Qt::Key_Insert) || c == (Qt::SHIFT | Qt::Key_Delete) || c == (Qt::CTRL | Qt::Key_C);
}

// Widgets in which the user can type. A combo box counts only while it is editable; a plain
// drop-down has no text to paste into, so the menu shortcuts stay in force there.
bool EsCajaDeEdicion(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           (qobject_cast<const QComboBox*>(o) && static_cast<const QComboBox*>(o)->isEditable());
}

}  // namespace

// A built menu entry. Its position in entradas_ equals that of its row in kMenus and of its action
// in elementos_; Accesible and Ejecuta rely on this.
struct FrmMainTovalix::Entrada {
    // Points into the static table, so it stays valid for as long as the program runs.
    const Fila* fila;
    QAction* accion;  // the item, or the menu action of a menu or submenu
    int padre;        // index of the entry of the menu that holds it; -1 for a menu of the bar
    // The shortcut from the table, kept apart because the action's own one is emptied while the
    // entry cannot be reached and has to be restored from here.
    QKeySequence atajo;
};

// The menu entries as the access guard sees them.
class FrmMainTovalix::MenuQt : public umbrava::MenuApp {
public:
    // Keeps only a reference and reads the window's lists at each call, so it holds no menu state
    // of its own.
    explicit MenuQt(FrmMainTovalix& ventana) : v_(ventana) {}
    int NumElementos() const override { return static_cast<int>(v_.entradas_.size()); }
    QString Tag(int i) const override { return v_.entradas_.at(i).accion->property("Tag").toString(); }
    bool Habilitado(int i) const override { return v_.entradas_.at(i).accion->isEnabled(); }
    bool Visible(int i) const override { return v_.entradas_.at(i).accion->isVisible(); }
    int Padre(int i) const override { return v_.entradas_.at(i).padre; }
    // The shortcuts are worked out again after each change, because switching one menu off also
    // affects all the entries below it. setVisible does the same.
    void setHabilitado(int i, bool valor) override {
        v_.entradas_.at(i).accion->setEnabled(valor);
        v_.ActualizaAtajos();
    }
    void setVisible(int i, bool valor) override {
        v_.entradas_.at(i).accion->setVisible(valor);
        v_.ActualizaAtajos();
    }

private:
    FrmMainTovalix& v_;
};

FrmMainTovalix::FrmMainTovalix(QWidget* padre) : QMainWindow(padre), mdi_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("FrmMainTovalix"));
    setWindowTitle(kCaptionDiseno);
    setWindowIcon(IconoPrograma());  // the child windows' title bars take it from here
    mdi_->setObjectName(QStringLiteral("mdiTovalix"));
    mdi_->setBackground(palette().brush(QPalette::Dark));
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    CreaMenus();
    CreaBarraHerramientas();
    CreaBarraEstado();
    // Created after CreaMenus, so Menu() hands out an adapter over a complete list of entries.
    menuQt_ = std::make_unique<MenuQt>(*this);
    ActualizaAtajos();
    // The filter sits on the application rather than on this window because the edit boxes it
    // looks after are in child windows and dialogs.
    qApp->installEventFilter(this);
}

FrmMainTovalix::~FrmMainTovalix() {
    // qApp is null when the application object has gone before the window.
    if (qApp) qApp->removeEventFilter(this);
}

// Goes through the table once and remembers the last menu opened at each level. ItmTiposdeCta, row
// 9 and level 2, goes into menus[1], which SubMnuTipos (row 8) has just set; its parent index is
// 8, and that of row 8 is 0, MnuArchivo.
void FrmMainTovalix::CreaMenus() {
    QMenu* menus[3] = {nullptr, nullptr, nullptr};  // the open menu of each level
    int indices[3] = {-1, -1, -1};                  // its entry index
    for (const Fila& f : kMenus) {
        const QString control = QString::fromUtf8(f.control);
        const QString caption = QString::fromUtf8(f.caption);
        QAction* accion = nullptr;
        // For an item or sub-item this must already be set, so the table has to place a menu row
        // of the level above before the first row that hangs from it.
        QMenu* contenedor = f.nivel == 0 ? nullptr : menus[f.nivel - 1];
        const int padre = f.nivel == 0 ? -1 : indices[f.nivel - 1];
        const int indice = static_cast<int>(entradas_.size());
        if (f.tipo == Tipo::Menu || f.tipo == Tipo::Submenu) {
            QMenu* menu = f.nivel == 0 ? menuBar()->addMenu(caption) : contenedor->addMenu(caption);
            menu->setObjectName(control);
            // A menu is represented by its menu action, so that disabling or hiding it works
            // through the same calls as for an item.
            accion = menu->menuAction();
            menus[f.nivel] = menu;
            indices[f.nivel] = indice;
            if (control == QLatin1String("MnuVentanas")) {
                mnuVentanas_ = menu;
                // Filled anew each time it opens, since child windows come and go and change their
                // titles between openings.
                connect(menu, &QMenu::aboutToShow, this, &FrmMainTovalix::LlenaMenuVentanas);
            }
        } else if (f.tipo == Tipo::Separador) {
            accion = contenedor->addSeparator();
        } else {
            accion = contenedor->addAction(caption);
            // The index is captured and not the address of the entry, because entradas_ still
            // grows in this loop and may move its elements.
            connect(accion, &QAction::triggered, this, [this, indice] { Ejecuta(indice); });
        }
        accion->setObjectName(control);
        accion->setProperty("Tag", QString::fromUtf8(f.tag));
        QKeySequence atajo;
        if (f.atajo != kSinAtajo) {
            atajo = QKeySequence(f.atajo);
            accion->setShortcut(atajo);
        }
        // Both lists grow together for every row, separators included; skipping one in either list
        // would shift all later indices.
        elementos_.append(accion);
        entradas_.append(Entrada{&f, accion, padre, atajo});
    }
}

void FrmMainTovalix::CreaBarraHerramientas() {
    tbMainTovalix_ = addToolBar(QStringLiteral("tbMainTovalix"));
    tbMainTovalix_->setObjectName(QStringLiteral("tbMainTovalix"));
    tbMainTovalix_->setMovable(false);
    tbMainTovalix_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbMainTovalix_->setIconSize(QSize(32, 32));
    // The buttons show their texts and images (image list ldiToolbar); clicking them does nothing.
    const struct {
        const char* clave;
        const char* texto;
        QStyle::StandardPixmap imagen;
    } botones[] = {
        {"btnCatCtas", "Catálogo de cuentas", QStyle::SP_DriveHDIcon},
        {"btnPolizas", "Pólizas", QStyle::SP_FileLinkIcon},
        {"btnEmpresas", "Empresas", QStyle::SP_DirHomeIcon},
        {"btnCalculadora", "Calculadora", QStyle::SP_ComputerIcon},
    };
    for (const auto& b : botones) {
        QAction* a = tbMainTovalix_->addAction(style()->standardIcon(b.imagen), QString::fromUtf8(b.texto));
        a->setObjectName(QString::fromUtf8(b.clave));
    }
}

void FrmMainTovalix::CreaBarraEstado() {
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("stbErrEmpUsu"));
    barra->setSizeGripEnabled(true);
    const char* disenio[] = {"Mensajes de error", "Usuario actual", "Período actual"};
    // The texts given here stand until setTextoPanel replaces them; Inicia does so for panels 2
    // and 3. As permanent widgets the panels are not covered by the status bar's temporary
    // messages.
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(disenio[i]), barra);
        panel->setObjectName(QStringLiteral("stbErrEmpUsuPanel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setMinimumWidth(120);
        // Panel 1, the message line, takes the room that is left.
        barra->addPermanentWidget(panel, i == 0 ? 1 : 0);
        paneles_.append(panel);
    }
}

// Panels are numbered from 1, as in their object names. Any other number gives nullptr, and
// setTextoPanel then does nothing.
QLabel* FrmMainTovalix::Panel(int numero) const {
    return numero >= 1 && numero <= paneles_.size() ? paneles_.at(numero - 1) : nullptr;
}

void FrmMainTovalix::setTextoPanel(int numero, const QString& texto) {
    if (QLabel* p = Panel(numero)) {
        p->setText(texto);
        // Painted at once instead of at the next turn of the event loop, so a message also appears
        // while a long operation is keeping the loop busy.
        p->repaint();
    }
}

void FrmMainTovalix::MuestraPeriodoActual() {
    setTextoPanel(3, QStringLiteral("Período actual: ") + PeriodoActual().ObtenIniPerTxt(false).trimmed());
}

// Searches by the control name of the table; nullptr when no entry has it.
QAction* FrmMainTovalix::Elemento(const QString& control) const {
    for (QAction* a : elementos_)
        if (a->objectName() == control) return a;
    return nullptr;
}

QString FrmMainTovalix::TagDe(const QString& control) const {
    const QAction* a = Elemento(control);
    return a ? a->property("Tag").toString() : QString();
}

umbrava::MenuApp& FrmMainTovalix::Menu() { return *menuQt_; }

// Needs a current company and a current user, since both are dereferenced here. The period is
// assigned first because MuestraPeriodoActual reads it at the end.
void FrmMainTovalix::Inicia() {
    PeriodoActual() = Vigilante().CreaPerActual();
    umbrava::ClsEmpresa& empresa = *EmpresaActual();
    umbrava::ClsUsuario& usuario = *UsuarioActual();
    utilvex::BiblioFunc().ArmaMascaras(empresa.Decimales());
    // The rights reach the actions through MenuQt, whose setters also keep the shortcuts in step.
    Vigilante().ConfigMenuApp(Menu(), empresa, usuario);
    ActualizaAtajos();
    setWindowTitle(kCaptionDiseno + u' ' + empresa.Nombre().trimmed());
    setTextoPanel(2, QStringLiteral("Usuario actual: ") + usuario.Nombre().trimmed());
    MuestraPeriodoActual();
}

// Tells whether the user could get to an entry: the entry and every menu above it must be enabled
// and visible. For ItmCierre that means itself, ItmGenerar and MnuProcesos. The argument must not
// be null.
bool FrmMainTovalix::Accesible(const QAction* elemento) const {
    int i = static_cast<int>(elementos_.indexOf(const_cast<QAction*>(elemento)));
    // An action that did not come from the table, such as a toolbar button, has no parent entry
    // and is judged by its own flags alone.
    if (i < 0) return elemento->isEnabled() && elemento->isVisible();
    for (; i >= 0; i = entradas_.at(i).padre) {
        const QAction* a = entradas_.at(i).accion;
        if (!a->isEnabled() || !a->isVisible()) return false;
    }
    return true;
}

// The id of an option followed by those of the menus above it, innermost first: "040502" gives
// "040502", "040500", "040000". It reads only the table, so the present state of the menu plays no
// part. An unknown tag gives an empty list.
QStringList FrmMainTovalix::IdsDeOpcion(const QString& tag) {
    QStringList ids;
    const int total = static_cast<int>(std::size(kMenus));
    for (int i = 0; i < total; ++i) {
        if (QLatin1String(kMenus[i].tag) != tag) continue;
        ids << tag;
        // The menus above it are the nearest earlier rows of each lower level.
        int nivel = kMenus[i].nivel;
        for (int j = i - 1; j >= 0 && nivel > 0; --j)
            if (kMenus[j].nivel < nivel) {
                ids << QString::fromLatin1(kMenus[j].tag);
                // From here on only a still lower level counts, so the siblings of the menu just
                // found are passed over.
                nivel = kMenus[j].nivel;
            }
        // Only the first row with the tag is used, which matters for the tags that several rows
        // share.
        break;
    }
    return ids;
}

// An option is granted only when the user holds its own right and that of each menu above it.
bool FrmMainTovalix::TieneDerechoOpcion(const QString& tag) {
    const QStringList ids = IdsDeOpcion(tag);
    for (const QString& id : ids)
        if (!TengoDerechoActual(id)) return false;
    // An empty list passes the loop without a refusal; this test makes an unknown tag count as
    // denied.
    return !ids.isEmpty();
}

// Takes the key sequence off the entries that cannot be reached and puts it back when they can.
// With MnuEdicion disabled, for example, Shift+Ins, Alt+Backspace, Shift+Del, F3 and F4 are all
// released, although the items themselves may still be enabled.
void FrmMainTovalix::ActualizaAtajos() {
    for (const Entrada& e : entradas_) {
        if (e.atajo.isEmpty()) continue;
        const QKeySequence debido = Accesible(e.accion) ? e.atajo : QKeySequence();
        // Set only when it differs, because this runs after each single change of a flag and would
        // otherwise make the actions report changes that are none.
        if (e.accion->shortcut() != debido) e.accion->setShortcut(debido);
    }
}

// The action of a menu entry.
void FrmMainTovalix::Ejecuta(int indice) {
    const Entrada& e = entradas_.at(indice);
    // An entry that cannot be reached does nothing, whatever brought it here.
    if (!Accesible(e.accion)) return;
    const Fila& f = *e.fila;
    // The results of the calls are not used: a form name with no factory in the registry simply
    // opens nothing.
    switch (f.tipo) {
    case Tipo::Hija: MuestraHija(QString::fromUtf8(f.destino)); break;
    case Tipo::Dialogo: MuestraDialogo(QString::fromUtf8(f.destino)); break;
    case Tipo::Edicion: DetalleCatActivo(f.opcion); break;
    case Tipo::Auxiliares: Auxiliares(); break;
    case Tipo::Abridor:
        if (const RegistroVentanas::Abridor abre = RegistroVentanas::AbridorDe(QString::fromUtf8(f.destino)))
            abre(this);
        break;
    // Goes through closeEvent, so the menu item asks the same question as the window's close
    // button.
    case Tipo::Salir: close(); break;
    case Tipo::Cascada: Cascada(); break;
    case Tipo::Mosaico: MosaicoHorizontal(); break;
    case Tipo::Organizar: OrganizaIconos(); break;
    case Tipo::Menu:
    case Tipo::Submenu:
    case Tipo::Separador:
    case Tipo::Nada: break;
    }
}

// Answers the window now in front, either the one already open or a new one. It is nullptr when
// the name has no factory, the factory gives nothing or the load fails.
FrmHija* FrmMainTovalix::MuestraHija(const QString& nombreForm) {
    const RegistroVentanas::FabricaHija fabrica = RegistroVentanas::Hija(nombreForm);
    if (!fabrica) return nullptr;
    // One instance per window: an open one comes forward.
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        auto* hija = qobject_cast<FrmHija*>(sub->widget());
        if (hija && hija->objectName() == nombreForm && !hija->VariasInstancias()) {
            // Restored first, so that the user gets the window and not just its active icon.
            if (sub->isMinimized()) sub->showNormal();
            mdi_->setActiveSubWindow(sub);
            return hija;
        }
    }
    FrmHija* hija = fabrica();
    if (!hija) return nullptr;
    // The search above goes by object name; an unnamed window would not be found the next time and
    // a second one would open.
    if (hija->objectName().isEmpty()) hija->setObjectName(nombreForm);
    return MuestraNuevaHija(hija);
}

// Loads a window while it is still hidden and shows it only if the load went well. The MDI
// subwindow takes ownership of the widget, so the pointer answered is valid only until the user
// closes that window.
FrmHija* FrmMainTovalix::MuestraNuevaHija(FrmHija* hija) {
    if (!hija) return nullptr;
    QMdiSubWindow* sub = mdi_->addSubWindow(hija);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    hija->Carga();
    if (!hija->EstaBien()) {
        // The window has shown its own error already.
        sub->close();
        return nullptr;
    }
    hija->show();
    sub->show();
    // Done after showing, when the subwindow has its real place and size.
    AjustaAlArea(*sub);
    mdi_->setActiveSubWindow(sub);
    return hija;
}

// A window keeps its own size where it fits in the work area; otherwise it goes
// to the area's top left, shrunk to the area.
void FrmMainTovalix::AjustaAlArea(QMdiSubWindow& sub) {
    const QRect area = mdi_->viewport()->rect();
    // An empty area gives nothing to measure against, and a window that lies wholly inside it is
    // left where it is.
    if (area.isEmpty() || area.contains(sub.geometry())) return;
    // Each dimension is limited by itself: in an area of 800 by 600 a window of 1000 by 500
    // becomes 800 by 500.
    const QSize tamano = sub.size().boundedTo(area.size());
    // True when the minimum size is larger than the target in some direction. With a target of 800
    // by 500 and a minimum of 900 by 400 the expanded size is 900 by 500, so the minimums are
    // lifted; otherwise they would hold the window at 900.
    if (tamano.expandedTo(sub.minimumSizeHint()) != tamano) {
        // A layout wider or taller than the area gives way: its grid scrolls instead.
        if (QWidget* hija = sub.widget()) {
            if (QLayout* capa = hija->layout()) capa->setSizeConstraint(QLayout::SetNoConstraint);
            hija->setMinimumSize(0, 0);
        }
        sub.setMinimumSize(0, 0);
    }
    sub.setGeometry(QRect(area.topLeft(), tamano));
}

// Runs a registered dialog to its end. True means that it was shown, whatever the user answered in
// it; false means that there was none to show.
bool FrmMainTovalix::MuestraDialogo(const QString& nombreDialogo) {
    const RegistroVentanas::FabricaDialogo fabrica = RegistroVentanas::Dialogo(nombreDialogo);
    if (!fabrica) return false;
    std::unique_ptr<QDialog> dialogo(fabrica());
    if (!dialogo) return false;
    if (dialogo->objectName().isEmpty()) dialogo->setObjectName(nombreDialogo);
    // Changing the parent resets the window flags, so they are passed again together with
    // Qt::Dialog; without it the dialog would be laid inside the main window as an ordinary child.
    dialogo->setParent(this, dialogo->windowFlags() | Qt::Dialog);
    CorreModal(*dialogo);
    return true;  // released here, so the next choice starts a fresh dialog
}

// "Au&xiliares": the ledger of the current account when the accounts window is
// loaded and visible, else the parameters dialog.
void FrmMainTovalix::Auxiliares() {
    // 10200 is the Tag of the accounts window itself, compared as text below; it is a different id
    // from the "010400" of the menu item that opens it.
    if (ExisteFrmVisible(10200)) {
        for (QMdiSubWindow* sub : mdi_->subWindowList()) {
            auto* hija = qobject_cast<FrmHija*>(sub->widget());
            if (hija && hija->Tag() == QLatin1String("10200")) {
                hija->CsAuxiliar();
                return;
            }
        }
    }
    // Also reached when the window counts as visible but no subwindow of the area carries that
    // Tag.
    MuestraDialogo(QStringLiteral("FrmParamCnsAux"));
}

void FrmMainTovalix::Cascada() { mdi_->cascadeSubWindows(); }

// Tiles horizontally: the windows that are not minimised one above the other,
// each as wide as the area; the icons of the minimised ones keep the bottom row.
void FrmMainTovalix::MosaicoHorizontal() {
    QList<QMdiSubWindow*> abiertas;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->isVisible() && !sub->isMinimized()) abiertas.append(sub);
    // Besides having nothing to tile, this keeps n above zero for the divisions below.
    if (abiertas.isEmpty()) return;
    bool hayIconos = false;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) hayIconos = hayIconos || sub->isMinimized();
    const QRect area = mdi_->viewport()->rect();
    // A strip of one text line plus 12 pixels is kept free at the bottom, but only when there are
    // icons to put there.
    const int alto = area.height() - (hayIconos ? fontMetrics().height() + 12 : 0);
    const int n = static_cast<int>(abiertas.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = abiertas.at(i);
        // A maximised window fills the area, so it goes back to normal before it is given its
        // share.
        if (sub->isMaximized()) sub->showNormal();
        // Both edges come from the same formula, so rounding leaves no gap or overlap. With a
        // height of 500 and three windows the edges are 0, 166, 333 and 500, and the heights 166,
        // 167 and 167.
        const int y0 = alto * i / n;
        const int y1 = alto * (i + 1) / n;
        sub->setGeometry(0, y0, area.width(), y1 - y0);
    }
    OrganizaIconos();
}

// Lines up the icons of the minimised windows along the bottom, from the left.
void FrmMainTovalix::OrganizaIconos() {
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    // QRect::bottom() is the last row inside the area, so one is added to get the edge on which
    // the icons stand.
    int y = area.bottom() + 1;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized()) continue;
        const QSize t = sub->size();
        // Starts a new row above when the icon would pass the right edge: in a width of 500, icons
        // of 200 stand at 0 and 200 and the third begins the next row. The test of x lets an icon
        // wider than the area keep a row of its own.
        if (x > 0 && x + t.width() > area.width()) {
            x = 0;
            y -= t.height();
        }
        sub->move(x, y - t.height());
        x += t.width();
    }
}

// The Window menu lists the open child windows after its three items.
void FrmMainTovalix::LlenaMenuVentanas() {
    // The entries of the previous opening go first, or the list would grow each time. They are
    // deleted later and not at once, in case one of them is still delivering its signal.
    for (QAction* a : accionesVentanas_) {
        mnuVentanas_->removeAction(a);
        a->deleteLater();
    }
    accionesVentanas_.clear();
    const QList<QMdiSubWindow*> abiertas = mdi_->subWindowList();
    if (abiertas.isEmpty()) return;
    // This separator and the window entries are kept only in accionesVentanas_, not in entradas_,
    // so MenuQt does not list them and Ejecuta is not involved.
    accionesVentanas_.append(mnuVentanas_->addSeparator());
    int n = 0;
    for (QMdiSubWindow* sub : abiertas) {
        ++n;
        QString texto = sub->windowTitle();
        // A single ampersand would be taken as the mark of an access key and would vanish from the
        // title.
        texto.replace(u'&', QStringLiteral("&&"));
        // The first nine windows get their digit as access key; from the tenth on the title stands
        // alone. The title is put in last, so a "%1" inside it is not replaced.
        QAction* a = mnuVentanas_->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(texto) : texto);
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] {
            if (sub->isMinimized()) sub->showNormal();
            mdi_->setActiveSubWindow(sub);
        });
        accionesVentanas_.append(a);
    }
}

bool FrmMainTovalix::event(QEvent* evento) {
    const bool r = QMainWindow::event(evento);
    // Looked at after the base class has dealt with the event, whose answer is passed on
    // unchanged.
    if (evento->type() == QEvent::WindowActivate) PrimeraActivacion();
    return r;
}

// At every activation: the change-of-period dialog, once in the run, for a
// user who holds its option.
void FrmMainTovalix::PrimeraActivacion() {
    if (periodoPedido_) return;
    // Tested before the flag is set, so a refusal does not use up the one occasion: a later
    // activation tries again.
    if (!TengoDerechoActual(TagDe(QStringLiteral("ItmPeriodo")))) return;
    // Set before the dialog is queued, because another activation can arrive before it opens, and
    // closing it activates this window again.
    periodoPedido_ = true;
    // Opened once the activation has been handled, not inside it.
    QMetaObject::invokeMethod(
        this, [this] { MuestraDialogo(QStringLiteral("FrmCambPer")); }, Qt::QueuedConnection);
}

// Every way of closing asks first; the child windows close before the main window.
void FrmMainTovalix::closeEvent(QCloseEvent* evento) {
    // The exit has been confirmed and the children are closed, so a further close event passes
    // without a second question.
    if (saliendo_) {
        evento->accept();
        return;
    }
    bool salir = false;
    {
        FrmSalir pregunta(this);
        CorreModal(pregunta);
        // Copied out, because the dialog is gone by the time the answer is used.
        salir = pregunta.pfbolSalir;
    }  // released, so the next question starts from false
    if (!salir) {
        evento->ignore();
        return;
    }
    // Subwindows with WA_DeleteOnClose leave the area's list as they close, so whatever is still
    // in it has stayed open. In that case saliendo_ remains false, the windows already closed stay
    // closed and the next attempt asks again.
    mdi_->closeAllSubWindows();
    if (!mdi_->subWindowList().isEmpty()) {
        evento->ignore();  // a child window refused to close
        return;
    }
    saliendo_ = true;
    evento->accept();
}

// Paste, cut and copy stay with the edit box that has the focus: no menu
// shortcut takes Shift+Ins, Shift+Del or Ctrl+C away from it.
bool FrmMainTovalix::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::ShortcutOverride && EsCajaDeEdicion(objeto) &&
        EsTeclaDeEdicion(static_cast<QKeyEvent*>(evento))) {
        // Qt sends ShortcutOverride to the focused widget before it looks for a shortcut;
        // accepting it makes the key arrive as an ordinary key press. Otherwise Shift+Ins in a
        // text box could run ItmAgregar instead of pasting. Returning true ends only this event,
        // not the key press that follows.
        evento->accept();
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

}  // namespace ledvora
