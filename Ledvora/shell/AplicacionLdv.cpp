/*
 * Wraps Qt's event delivery in a try block, so an exception thrown while an event is handled
 * becomes a message box instead of reaching Qt's event loop.
 */
#include "shell/AplicacionLdv.h"

#include <QMessageBox>

#include "shell/Interaccion.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {

const QString AplicacionLdv::kTextoInesperado =
    QStringLiteral("Ocurrió un error inesperado, la operación no se completó");

AplicacionLdv::AplicacionLdv(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionLdv::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion(), QString(), QMessageBox::Critical);
    } catch (...) {
        MsgBox(kTextoInesperado, QString(), QMessageBox::Critical);
    }
    // Reached only after a caught exception: the event is reported as not handled.
    return false;
}

}  // namespace ledvora
