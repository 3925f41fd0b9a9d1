#include "shell/ModCnsCat.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include "shell/FrmHija.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RejillaQt.h"

namespace ledvora {
namespace {

QString TagDeVentana(const QWidget* w) { return w->property("Tag").toString(); }

// The grid the dispatch reads for each list window, by its Tag.
QString RejillaDeTag(int tag) {
    switch (tag) {
    case 10000: return QStringLiteral("dgEmpresas");
    case 10100: return QStringLiteral("dgUsuarios");
    case 10200: return QStringLiteral("dgCnsCuentas");
    case 10300: return QStringLiteral("dgCnsPolizas");
    default: return {};
    }
}

QString IdAccion(std::int16_t opcion) {
    switch (opcion) {
    case opcAgregar: return QStringLiteral("020100");
    case opcEliminar: return QStringLiteral("020300");
    case opcModificar: return QStringLiteral("020200");
    default: return {};
    }
}

}  // namespace

void DetalleCatActivo(std::int16_t Opcion) {
    FrmMainTovalix* principal = VentanaPrincipal();
    if (!principal) return;
    QMdiSubWindow* sub = principal->AreaMdi()->currentSubWindow();
    if (!sub || !sub->widget()) return;
    QWidget* ventana = sub->widget();

    bool esNumero = false;
    const QString tag = TagDeVentana(ventana).trimmed();
    const int numero = tag.toInt(&esNumero);
    if (tag.isEmpty() || !esNumero) return;
    const QString nombreRejilla = RejillaDeTag(numero);
    if (nombreRejilla.isEmpty()) return;
    auto* hija = qobject_cast<FrmHija*>(ventana);
    if (!hija) return;

    // The window's own action right, tested whole (its Tag and the action's id).
    const QString accion = IdAccion(Opcion);
    if (!accion.isEmpty() && !TengoDerechoActual(tag + accion)) {
        MsgBox(QStringLiteral("No tiene derecho"));
        return;
    }

    QVariant marcador;
    if (auto* rejilla = ventana->findChild<RejillaQt*>(nombreRejilla)) marcador = rejilla->Bookmark();
    hija->CsDetalle(marcador, Opcion);
}

bool ExisteFrmVisible(std::int16_t Tag) {
    const QString buscado = QString::number(Tag);
    const QWidgetList todas = QApplication::allWidgets();
    for (QWidget* w : todas) {
        // A loaded window: a top-level window, or the content of a child window.
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        const bool esHija = sub && sub->widget() == w;
        if (!w->isWindow() && !esHija) continue;
        // A minimised child window is still visible as its icon.
        const bool visible = esHija ? sub->isVisible() : w->isVisible();
        if (visible && TagDeVentana(w) == buscado) return true;
    }
    return false;
}

}  // namespace ledvora
