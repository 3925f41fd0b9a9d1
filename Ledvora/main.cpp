// Ledvora: the desktop program. No command line is read.
#include <QLibraryInfo>
#include <QTranslator>

#include "shell/AplicacionLdv.h"
#include "shell/IconoPrograma.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"

int main(int argc, char** argv) {
    ledvora::AplicacionLdv app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ledvora"));
    QApplication::setWindowIcon(ledvora::IconoPrograma());  // every window and dialog, Qt's logo nowhere
    // Qt's own dialogs (file chooser, calendar, context menus) in Spanish, like the
    // rest of the program; without the translation file they stay in English.
    QTranslator traduccionQt;
    if (traduccionQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccionQt);
    ledvora::ConectaReceptorMensajes();
    if (!ledvora::Main()) return 0;
    const int r = app.exec();
    ledvora::ReiniciaModTovaLib();
    return r;
}
