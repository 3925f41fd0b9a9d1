#pragma once
// The windows and dialogs that the main window opens, by form name. Each
// screen registers its factory from its own source file:
//
//   namespace { const bool registrada = ledvora::RegistroVentanas::RegistraHija(
//       QStringLiteral("FrmCnsCuentas"), [] { return new FrmCnsCuentas; }); }
//
// A menu item whose window is not registered stays in its menu and does nothing.
#include <QDialog>
#include <QString>
#include <functional>

namespace ledvora {

class FrmHija;

class RegistroVentanas {
public:
    using FabricaHija = std::function<FrmHija*()>;
    using FabricaDialogo = std::function<QDialog*()>;

    // Registers (or replaces) a factory; answers true so it can start a static.
    static bool RegistraHija(const QString& nombre, FabricaHija fabrica);
    static bool RegistraDialogo(const QString& nombre, FabricaDialogo fabrica);
    static void QuitaHija(const QString& nombre);
    static void QuitaDialogo(const QString& nombre);

    // The factory registered under the name (empty when none).
    static FabricaHija Hija(const QString& nombre);
    static FabricaDialogo Dialogo(const QString& nombre);
};

}  // namespace ledvora
