// Ledvora: the desktop program. No command line is read.
#include <QApplication>

#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ledvora"));
    ledvora::ConectaReceptorMensajes();
    if (!ledvora::Main()) return 0;
    const int r = app.exec();
    ledvora::ReiniciaModTovaLib();
    return r;
}
