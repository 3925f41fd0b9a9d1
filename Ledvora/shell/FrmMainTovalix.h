#pragma once
// The main window: a multiple-document window with the menus of the system
// (each menu entry is a QAction named after its control, with its option id in
// the dynamic property "Tag"), the inert tool bar, the status bar with its three
// panels, the opening of the child windows and modal dialogs, the Edit-menu
// dispatch, the window arrangement and the exit question.
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace umbrava {
class MenuApp;
}

namespace ledvora {

class FrmHija;

class FrmMainTovalix : public QMainWindow {
    Q_OBJECT

public:
    // The caption at design time; the start appends a blank and the company's name.
    static const QString kCaptionDiseno;  // "Quorad Ver. 1.0"

    explicit FrmMainTovalix(QWidget* padre = nullptr);
    ~FrmMainTovalix() override;

    // The start of the window, before it is first shown: the current period
    // from the settings file, the number masks of the company, the menu rights
    // of the user, the caption and panels 2 and 3.
    void Inicia();

    QMdiArea* AreaMdi() const { return mdi_; }
    // Panel 1 (messages), 2 (user) or 3 (period) of the status bar stbErrEmpUsu.
    QLabel* Panel(int numero) const;
    void setTextoPanel(int numero, const QString& texto);
    // Panel 3 := "Período actual: " and the current period's text, month in full.
    void MuestraPeriodoActual();

    // The menu entry named `control` (ItmAgregar, MnuEdicion, ...): a menu's
    // entry is its menu action. nullptr for an unknown name.
    QAction* Elemento(const QString& control) const;
    // Its option id ("" for an unknown name or an entry without one).
    QString TagDe(const QString& control) const;
    // Every menu entry, in the window's own order (menus, items, sub-items, separators).
    const QList<QAction*>& Elementos() const { return elementos_; }
    // The entries as the access guard sees them.
    umbrava::MenuApp& Menu();
    // True when the entry can be reached: it and every menu above it are enabled and visible.
    bool Accesible(const QAction* elemento) const;
    // The option id of the menu entry with that Tag, then those of every menu above
    // it, up to the menu bar; empty for an id no entry has.
    static QStringList IdsDeOpcion(const QString& tag);
    // The current user holds all of them: a window that a menu entry opens, opened
    // from elsewhere, asks for the same rights as the entry.
    static bool TieneDerechoOpcion(const QString& tag);

    // Shows the child window registered as `nombreForm`: a window already open
    // comes forward; a new one is loaded and shown, or closed again when its
    // load failed. Answers the window shown, or nullptr.
    FrmHija* MuestraHija(const QString& nombreForm);
    // Shows a child window that its opener has made (and prepared): it becomes a
    // sub-window of this one (owned by it), is loaded (Carga) and shown, or closed
    // again when EstaBien answers false afterwards. Answers the window shown, or
    // nullptr (no window given, or its load failed: it is gone then).
    FrmHija* MuestraNuevaHija(FrmHija* hija);
    // Runs the dialog registered as `nombreDialogo` modally, owned by this
    // window, and releases it after it closed. False when none is registered.
    bool MuestraDialogo(const QString& nombreDialogo);

    // The window arrangement of the Window menu.
    void Cascada();
    void MosaicoHorizontal();
    void OrganizaIconos();

    // Shortcuts follow the entries: an entry that cannot be reached has none, so
    // its keys reach the focused control. Called after every change of the
    // entries' flags.
    void ActualizaAtajos();

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Fits a newly shown child window into the work area.
    void AjustaAlArea(QMdiSubWindow& sub);
    struct Entrada;
    class MenuQt;

    void CreaMenus();
    void CreaBarraHerramientas();
    void CreaBarraEstado();
    void Ejecuta(int indice);
    void Auxiliares();
    void LlenaMenuVentanas();
    void PrimeraActivacion();

    QMdiArea* mdi_;
    QToolBar* tbMainTovalix_ = nullptr;
    QList<QLabel*> paneles_;
    QList<QAction*> elementos_;
    QList<Entrada> entradas_;
    QMenu* mnuVentanas_ = nullptr;
    QList<QAction*> accionesVentanas_;
    std::unique_ptr<MenuQt> menuQt_;
    bool periodoPedido_ = false;
    bool saliendo_ = false;
};

}  // namespace ledvora
