#pragma once
// Where a component itself shows a message, it reports it here; the program
// connects the sink to its message boxes and tests record what reaches it.
#include <QString>

namespace utilvex {

enum class IconoMensaje { Ninguno, Critico, Pregunta, Advertencia, Informacion };

class ReceptorMensajes {
public:
    virtual ~ReceptorMensajes() = default;
    virtual void Mensaje(const QString& texto, const QString& titulo, IconoMensaje icono) = 0;
};

// The sink of the process (nullptr: messages are written to standard error).
void FijaReceptorMensajes(ReceptorMensajes* receptor);
ReceptorMensajes* ReceptorActual();
// Reports a message to the current sink.
void MuestraMensaje(const QString& texto, const QString& titulo = QString(),
                    IconoMensaje icono = IconoMensaje::Ninguno);

}  // namespace utilvex
