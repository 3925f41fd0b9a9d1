/*
 * Signals a query's start and end with a beep and a status text. Both notices write through
 * EscribePanelMensajes, which does nothing without a main window, so then only the beep remains.
 */
#include "shell/AvisosConsulta.h"

#include <QApplication>

#include "shell/FrmMainTovalix.h"
#include "shell/ModTovaLib.h"

namespace ledvora {

void EscribePanelMensajes(const QString& texto) {
    FrmMainTovalix* principal = VentanaPrincipal();
    if (!principal) return;
    principal->setTextoPanel(1, QString());
    principal->setTextoPanel(1, texto);
}

void AvisaIniConsulta() {
    QApplication::beep();
    EscribePanelMensajes(QStringLiteral("Estableciendo conexión ..."));
}

void AvisaFinConsulta(bool Exito) {
    QApplication::beep();
    EscribePanelMensajes(Exito ? QStringLiteral("Conexión establecida con exito") : QStringLiteral("Ocurrio un error"));
}

}  // namespace ledvora
