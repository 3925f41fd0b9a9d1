/*
 * Turns the filter window's buttons and list into calls on the administrator and shows the
 * answers. Each action passes through Evento, which runs the call and reports a refusal or an
 * error; the list and the buttons change after a success. The Id handed over is the list's current
 * text. A selection goes round by way of the administrator: SeleccionaPorCodigo or a user's choice
 * reaches Refresca, the administrator looks the filter up, and it calls PonTextos back on this
 * window.
 */
#include "FrmAdmFiltros.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "base/ErrorLdv.h"
#include "cribalo/InteraccionFiltros.h"
#include "cribalo/clsAdmFiltros.h"
#include "ui_FrmAdmFiltros.h"

namespace cribalo {
namespace {

const QString kTitulo = QStringLiteral("Administrador de filtros");

// Page up, page down, end, home and the four arrows: the keys whose release
// refreshes the texts of the filter the list shows.
bool TeclaDeNavegacion(int tecla) {
    switch (tecla) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

}  // namespace

// The administrator is held by reference and has to outlive the window. It may still be under
// construction at this point, so nothing here calls it.
FrmAdmFiltros::FrmAdmFiltros(clsAdmFiltros& administrador, QWidget* padre)
    : QDialog(padre), adm_(administrador), ui_(std::make_unique<Ui::FrmAdmFiltros>()) {
    ui_->setupUi(this);
    // A fixed tool window: a title and a close box, no minimise or maximise
    // button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // In the bold frame only the labels are bold: the list, the boxes and the button keep the ordinary type.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->cmbFiltDisp, ui_->txtFiltLeyen, ui_->txtFiltDescrip, ui_->btnCamLeyDes}) {
        QFont normal = w->font();
        normal.setBold(false);
        w->setFont(normal);
    }

    connect(ui_->btnFiltAgregar, &QPushButton::clicked, this, &FrmAdmFiltros::Agregar);
    connect(ui_->btnFiltGuardar, &QPushButton::clicked, this, &FrmAdmFiltros::Guardar);
    connect(ui_->btnFiltEditar, &QPushButton::clicked, this, &FrmAdmFiltros::Editar);
    connect(ui_->btnFiltEliminar, &QPushButton::clicked, this, &FrmAdmFiltros::Eliminar);
    connect(ui_->btnCamLeyDes, &QPushButton::clicked, this, &FrmAdmFiltros::CamLeyDes);
    // A user's choice in the list (also by keyboard); a choice made by code calls ListaClick itself.
    connect(ui_->cmbFiltDisp, &QComboBox::activated, this, &FrmAdmFiltros::ListaClick);
    // Key releases and loss of focus go to the list, not to this dialog, so eventFilter has to be
    // installed on the list to see them.
    ui_->cmbFiltDisp->installEventFilter(this);
    Reinicia();
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        // The size is settled before the move, because rect() gives the centre of the window as it
        // is at that moment. The available geometry leaves out areas such as the task bar.
        adjustSize();
        move(pantalla->availableGeometry().center() - rect().center());
    }
}

// Defined here, where Ui::FrmAdmFiltros is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
FrmAdmFiltros::~FrmAdmFiltros() = default;

void FrmAdmFiltros::Reinicia() {
    ui_->cmbFiltDisp->clear();
    ui_->txtFiltLeyen->clear();
    ui_->txtFiltDescrip->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cmbFiltDisp, ui_->btnCamLeyDes, ui_->btnFiltAgregar,
                                                      ui_->btnFiltEditar, ui_->btnFiltEliminar})
        w->setEnabled(true);
    ui_->btnFiltGuardar->setEnabled(false);
}

// Appends to what the list already holds, so Reinicia has to come first or the Ids of an earlier
// opening would be listed twice.
void FrmAdmFiltros::IniCmbFilt(const clsFiltrosConfig& Filtros) {
    for (int i = 1; i <= Filtros.Count(); ++i) ui_->cmbFiltDisp->addItem(Filtros.Item(i).Id());
    if (ui_->cmbFiltDisp->count() == 0) {
        ui_->btnFiltAgregar->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->btnFiltEditar, ui_->btnFiltEliminar, ui_->btnFiltGuardar,
                                                          ui_->btnCamLeyDes})
            w->setEnabled(false);
    } else {
        SeleccionaPorCodigo(0);
    }
}

void FrmAdmFiltros::PonTextos(const QString& leyenda, const QString& descripcion) {
    ui_->txtFiltLeyen->setText(leyenda);
    ui_->txtFiltDescrip->setText(descripcion);
}

// Keeps the boxes in step when the chosen filter changes by keyboard or the list is left. Opening
// the drop-down also takes the focus from the list, with the popup reason; that is not leaving it,
// so it does not refresh.
bool FrmAdmFiltros::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ui_->cmbFiltDisp) {
        if (evento->type() == QEvent::KeyRelease && TeclaDeNavegacion(static_cast<QKeyEvent*>(evento)->key()))
            Refresca();
        else if (evento->type() == QEvent::FocusOut &&
                 static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
            Refresca();
    }
    // The event is watched, not consumed: the list still gets it and handles the key or the focus
    // itself.
    return QDialog::eventFilter(objeto, evento);
}

void FrmAdmFiltros::Agregar() {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cmbFiltDisp, ui_->btnFiltEditar, ui_->btnFiltEliminar,
                                                      ui_->btnFiltAgregar, ui_->btnCamLeyDes})
        w->setEnabled(false);
    ui_->btnFiltGuardar->setEnabled(true);
    // Cleared after the list is disabled: if the list had the focus, disabling it takes the focus
    // away, and the resulting FocusOut would refill the boxes through Refresca.
    ui_->txtFiltLeyen->clear();
    ui_->txtFiltDescrip->clear();
    ui_->txtFiltLeyen->setFocus();
}

// A failed save returns before any control changes, so the window stays in the adding state with
// the typed texts and Guardar can be pressed again.
void FrmAdmFiltros::Guardar() {
    QString id;
    if (!Evento([&] { return adm_.Guardar(ui_->txtFiltLeyen->text(), ui_->txtFiltDescrip->text(), id); })) return;
    ui_->cmbFiltDisp->addItem(id);
    HabilitaNavegacion(true);
    ui_->btnFiltGuardar->setEnabled(false);
    // The new Id was appended last, so its 0-based place is the count less one: with three filters
    // before, the fourth is at 3. Selecting it rereads the texts as the administrator stored them,
    // control characters already replaced.
    SeleccionaPorCodigo(ui_->cmbFiltDisp->count() - 1);
}

void FrmAdmFiltros::Editar() {
    const QString id = ui_->cmbFiltDisp->currentText();
    Evento([&] { return adm_.Editar(id); });
}

void FrmAdmFiltros::Eliminar() {
    const QString id = ui_->cmbFiltDisp->currentText();
    if (!Evento([&] { return adm_.Eliminar(id); })) return;
    // Runs after the administrator has dropped the filter. Removing the item does not pass through
    // ListaClick, so the boxes would go on showing the deleted filter's texts if they were not
    // cleared.
    ui_->cmbFiltDisp->removeItem(ui_->cmbFiltDisp->currentIndex());
    ui_->txtFiltLeyen->clear();
    ui_->txtFiltDescrip->clear();
    ui_->btnFiltAgregar->setEnabled(true);
    ui_->btnFiltGuardar->setEnabled(false);
    const bool quedan = ui_->cmbFiltDisp->count() > 0;
    // With no filter left this disables the list and its buttons but keeps Agregar, which is the
    // empty state; otherwise the first filter is selected.
    HabilitaNavegacion(quedan);
    if (quedan) SeleccionaPorCodigo(0);
}

// The list needs no change afterwards, since it shows Ids and a rename touches just the legend and
// the description.
void FrmAdmFiltros::CamLeyDes() {
    const QString id = ui_->cmbFiltDisp->currentText();
    Evento([&] { return adm_.CamLeyenyDescrip(id, ui_->txtFiltLeyen->text(), ui_->txtFiltDescrip->text()); });
}

void FrmAdmFiltros::ListaClick() {
    if (ui_->cmbFiltDisp->count() == 0) return;
    Refresca();
    ui_->btnCamLeyDes->setEnabled(true);
}

void FrmAdmFiltros::Refresca() {
    // An empty list has an empty current text, which would be looked up as an Id and end in an
    // error message.
    if (ui_->cmbFiltDisp->count() == 0) return;
    const QString id = ui_->cmbFiltDisp->currentText();
    Evento([&] {
        adm_.RefrescaLeyenyDescrip(id);
        // RefrescaLeyenyDescrip gives no answer, so true stands in for it; false would bring up
        // the message about changes not saved.
        return true;
    });
}

void FrmAdmFiltros::SeleccionaPorCodigo(int indice) {
    ui_->cmbFiltDisp->setCurrentIndex(indice);
    ListaClick();
}

void FrmAdmFiltros::HabilitaNavegacion(bool habilita) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->cmbFiltDisp, ui_->btnFiltEditar, ui_->btnFiltEliminar, ui_->btnCamLeyDes})
        w->setEnabled(habilita);
    ui_->btnFiltAgregar->setEnabled(true);
}

// Gives true just when the event ran and answered true. A false answer shows the warning and an
// exception shows its text, and both end in false, so callers need a single test. Catching here
// also keeps these exceptions from leaving a slot, which Qt's event loop does not support.
bool FrmAdmFiltros::Evento(const std::function<bool()>& evento) {
    try {
        if (evento()) return true;
        NoSeGuardo();
    } catch (const base::ErrorLdv& e) {
        InteraccionFiltrosActual().Mensaje(QStringLiteral("%1: %2").arg(e.Numero()).arg(e.Descripcion()), kTitulo,
                                           QMessageBox::Critical);
    } catch (const std::exception& e) {
        InteraccionFiltrosActual().Mensaje(QString::fromUtf8(e.what()), kTitulo, QMessageBox::Critical);
    }
    return false;
}

void FrmAdmFiltros::NoSeGuardo() {
    InteraccionFiltrosActual().Mensaje(QStringLiteral("No se pudieron guardar los cambios en el archivo de filtros"),
                                       kTitulo, QMessageBox::Warning);
}

}  // namespace cribalo
