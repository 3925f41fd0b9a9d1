#pragma once
// The windows and dialogs that the main window opens, by form name. Each
// screen registers its factory from its own source file:
//
//   namespace { const bool registrada = ledvora::RegistroVentanas::RegistraHija(
//       QStringLiteral("FrmCnsCuentas"), [] { return new FrmCnsCuentas; }); }
//
// A menu item whose window is not registered stays in its menu and does nothing.
//
// An opener stands for a menu item whose handler does more than show a dialog
// (makes the dialog's process object first, say): it receives the main window as
// the dialog's owner and does the whole job, so the shell needs to know nothing
// of the components it uses.
#include <QDialog>
#include <QString>
#include <functional>

namespace ledvora {

class FrmHija;

class RegistroVentanas {
public:
    using FabricaHija = std::function<FrmHija*()>;
    using FabricaDialogo = std::function<QDialog*()>;
    using Abridor = std::function<void(QWidget* dueno)>;

    // Registers (or replaces) a factory; answers true so it can start a static.
    static bool RegistraHija(const QString& nombre, FabricaHija fabrica);
    static bool RegistraDialogo(const QString& nombre, FabricaDialogo fabrica);
    static bool RegistraAbridor(const QString& nombre, Abridor abridor);
    static void QuitaHija(const QString& nombre);
    static void QuitaDialogo(const QString& nombre);

    // The factory registered under the name (empty when none).
    static FabricaHija Hija(const QString& nombre);
    static FabricaDialogo Dialogo(const QString& nombre);
    static Abridor AbridorDe(const QString& nombre);
};

}  // namespace ledvora
