#pragma once
// What a screen shows while its query object reads: a beep at the query's start
// and end, and panel 1 of the main window's status bar (cleared, then written)
// with "Estableciendo conexión ..." and then "Conexión establecida con exito" or
// "Ocurrio un error". Every list window and the period administration dialog
// answer IniConsulta and FinConsulta through these.
#include <QString>

namespace ledvora {

// Panel 1 of the main window's status bar: cleared, then written (nothing without a main window).
void EscribePanelMensajes(const QString& texto);
void AvisaIniConsulta();
void AvisaFinConsulta(bool Exito);

}  // namespace ledvora
