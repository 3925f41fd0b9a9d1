#include "shell/PestaniasQt.h"

#include <QSignalBlocker>

namespace ledvora {

PestaniasQt::PestaniasQt(QWidget* padre) : QTabBar(padre) {
    // Only a user's choice reaches here: code changes the bar with its signals blocked.
    connect(this, &QTabBar::currentChanged, this, [this](int indice) { SeleccionUsuario(indice); });
}

void PestaniasQt::AgregaAlFinal(const QString& clave, const QString& titulo, const QString& ayuda) {
    const QSignalBlocker bloqueo(this);
    const int i = addTab(titulo);
    setTabData(i, clave);
    setTabToolTip(i, ayuda);
}

void PestaniasQt::QuitaEn(int indice) {
    const QSignalBlocker bloqueo(this);
    removeTab(indice);
}

void PestaniasQt::PonIndiceActual(int indice) {
    const QSignalBlocker bloqueo(this);
    setCurrentIndex(indice);
}

}  // namespace ledvora
