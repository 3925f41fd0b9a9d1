#pragma once
// A message sink that writes down every message the component shows, in order.
#include <QList>
#include <QString>

#include "utilvex/Mensajes.h"

namespace pruebas {

struct MensajeRecibido {
    QString texto;
    QString titulo;
    utilvex::IconoMensaje icono;
};

class ReceptorPrueba : public utilvex::ReceptorMensajes {
public:
    void Mensaje(const QString& texto, const QString& titulo, utilvex::IconoMensaje icono) override {
        recibidos.append({texto, titulo, icono});
    }
    QList<MensajeRecibido> recibidos;
};

}  // namespace pruebas
