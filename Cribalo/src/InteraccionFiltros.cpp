/*
 * Shows the component's dialogs and messages through one replaceable object, the built-in one
 * unless another has been set.
 */
#include "cribalo/InteraccionFiltros.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace cribalo {
namespace {
InteraccionFiltros g_porDefecto;
InteraccionFiltros* g_actual = nullptr;
}  // namespace

int InteraccionFiltros::Modal(QDialog& dialogo) { return dialogo.exec(); }

void InteraccionFiltros::Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono) {
    QMessageBox caja(icono, titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
}

// Keeps the pointer without owning it, so the object must outlive its use; null brings the
// built-in one back.
void FijaInteraccionFiltros(InteraccionFiltros* interaccion) { g_actual = interaccion; }

InteraccionFiltros& InteraccionFiltrosActual() { return g_actual ? *g_actual : g_porDefecto; }

}  // namespace cribalo
