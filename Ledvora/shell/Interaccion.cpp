/*
 * Routes message boxes and modal dialogs through the installed Interaccion, or through a built-in
 * one that shows real windows when none is installed. MsgBox and CorreModal look the object up on
 * each call, so a replacement takes effect at once. Two adapters lead the messages and dialogs of
 * the utilvex and cribalo components into the same two functions, from the moment
 * ConectaReceptorMensajes registers them.
 */
#include "shell/Interaccion.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "cribalo/InteraccionFiltros.h"
#include "utilvex/Mensajes.h"

namespace ledvora {
namespace {

Interaccion g_porDefecto;
// Not owned here: an installed object must stay alive until another one, or nullptr, is installed.
Interaccion* g_actual = nullptr;

QMessageBox::Icon IconoQt(utilvex::IconoMensaje icono) {
    switch (icono) {
    case utilvex::IconoMensaje::Critico: return QMessageBox::Critical;
    case utilvex::IconoMensaje::Pregunta: return QMessageBox::Question;
    case utilvex::IconoMensaje::Advertencia: return QMessageBox::Warning;
    case utilvex::IconoMensaje::Informacion: return QMessageBox::Information;
    case utilvex::IconoMensaje::Ninguno: break;
    }
    return QMessageBox::NoIcon;
}

// What the components report goes to the program's message boxes.
class ReceptorMensajesQt : public utilvex::ReceptorMensajes {
public:
    void Mensaje(const QString& texto, const QString& titulo, utilvex::IconoMensaje icono) override {
        MsgBox(texto, titulo, IconoQt(icono), QMessageBox::Ok);
    }
};

ReceptorMensajesQt g_receptor;

// The filter administrator's window runs and speaks through the program's own functions.
class InteraccionFiltrosQt : public cribalo::InteraccionFiltros {
public:
    int Modal(QDialog& dialogo) override { return CorreModal(dialogo); }
    void Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono) override {
        MsgBox(texto, titulo, icono, QMessageBox::Ok);
    }
};

InteraccionFiltrosQt g_filtros;

// Button texts of the message boxes, in Spanish whatever the system's language.
void TraduceBotones(QMessageBox& caja) {
    const struct {
        QMessageBox::StandardButton boton;
        const char* texto;
    } textos[] = {
        {QMessageBox::Ok, "Aceptar"},     {QMessageBox::Cancel, "Cancelar"}, {QMessageBox::Yes, "&Sí"},
        {QMessageBox::No, "&No"},         {QMessageBox::Abort, "&Anular"},   {QMessageBox::Retry, "&Reintentar"},
        {QMessageBox::Ignore, "&Omitir"},
    };
    // button() answers nullptr for a button the box does not have, so one table serves every
    // combination.
    for (const auto& t : textos)
        if (QAbstractButton* b = caja.button(t.boton)) b->setText(QString::fromUtf8(t.texto));
}

}  // namespace

QMessageBox::StandardButton Interaccion::Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono,
                                                 QMessageBox::StandardButtons botones) {
    // With no active window, as at the start of the program, the parent is nullptr and the box
    // stands alone.
    QMessageBox caja(icono, titulo, texto, botones, QApplication::activeWindow());
    TraduceBotones(caja);
    caja.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(caja.exec());
}

int Interaccion::Modal(QDialog& dialogo) { return dialogo.exec(); }

void FijaInteraccion(Interaccion* interaccion) { g_actual = interaccion; }

Interaccion& InteraccionActual() { return g_actual ? *g_actual : g_porDefecto; }

QMessageBox::StandardButton MsgBox(const QString& texto, const QString& titulo, QMessageBox::Icon icono,
                                   QMessageBox::StandardButtons botones) {
    return InteraccionActual().Mensaje(texto, titulo, icono, botones);
}

int CorreModal(QDialog& dialogo) {
    // exec makes a dialog modal by itself; setting it here also covers an installed object whose
    // Modal does not call exec.
    dialogo.setModal(true);
    return InteraccionActual().Modal(dialogo);
}

void HazDialogoFijo(QDialog& dialogo) {
    // This replaces the whole set of flags, and CustomizeWindowHint limits the title bar to the
    // hints listed. Qt hides a visible widget when its flags change, so call it before the dialog
    // is shown.
    dialogo.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void CentraDialogo(QDialog& dialogo) {
    dialogo.adjustSize();
    QRect marco;
    if (QWidget* dueno = dialogo.parentWidget())
        marco = dueno->window()->frameGeometry();
    else if (QScreen* pantalla = QGuiApplication::primaryScreen())
        marco = pantalla->availableGeometry();
    // For a frame centred on (500, 400) and a dialog of 200 x 100, rect().center() is (99, 49) and
    // the dialog moves to (401, 351).
    if (marco.isValid()) dialogo.move(marco.center() - dialogo.rect().center());
}

void ConectaReceptorMensajes() {
    // Both adapters are objects of static lifetime, so the registered pointers do not depend on
    // the caller.
    utilvex::FijaReceptorMensajes(&g_receptor);
    cribalo::FijaInteraccionFiltros(&g_filtros);
}

}  // namespace ledvora
