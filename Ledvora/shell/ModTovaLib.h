#pragma once
// The program's start routine and the objects it holds for the whole run:
// the access guard, the logged-in user and company, the current period and the
// main window.
#include <QString>
#include <memory>

namespace umbrava {
class ClsEmpresa;
class ClsPeriodo;
class ClsUsuario;
class ClsVigilante;
}  // namespace umbrava

namespace ledvora {

class FrmMainTovalix;

// Start: creates the guard, tests, creates or opens the global database, asks
// for the administrator key when the installation has none, and runs the login
// dialog; after an admission it shows the main window. True when a window is
// left open (the event loop then runs until it closes); false when the run ends.
bool Main();

// The run state. Vigilante exists from the start on; UsuarioActual and
// EmpresaActual hold the logged-in pair after an admission (empty before);
// PeriodoActual is one object for the whole run, changed in place, so query
// objects may keep a reference to it.
umbrava::ClsVigilante& Vigilante();
std::unique_ptr<umbrava::ClsUsuario>& UsuarioActual();
std::unique_ptr<umbrava::ClsEmpresa>& EmpresaActual();
umbrava::ClsPeriodo& PeriodoActual();
// The main window while it exists, else nullptr.
FrmMainTovalix* VentanaPrincipal();

// True when the logged-in user holds the right IdOpc (false with no user).
bool TengoDerechoActual(const QString& IdOpc);

// Ends the run state: closes and releases the main window and its children,
// then the user, the company and the guard (tests start every case afresh).
void ReiniciaModTovaLib();

}  // namespace ledvora
