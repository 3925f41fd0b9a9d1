/*
 * Hands each message to the one receiver set for the process, or writes "titulo: texto" to stderr
 * when none is. A receiver must stay alive until it is replaced or cleared with nullptr.
 */
#include "utilvex/Mensajes.h"

#include <cstdio>

namespace utilvex {
namespace {
ReceptorMensajes* g_receptor = nullptr;
}

void FijaReceptorMensajes(ReceptorMensajes* receptor) { g_receptor = receptor; }

ReceptorMensajes* ReceptorActual() { return g_receptor; }

void MuestraMensaje(const QString& texto, const QString& titulo, IconoMensaje icono) {
    if (g_receptor) {
        g_receptor->Mensaje(texto, titulo, icono);
        return;
    }
    std::fprintf(stderr, "%s%s%s\n", titulo.toUtf8().constData(), titulo.isEmpty() ? "" : ": ",
                 texto.toUtf8().constData());
}

}  // namespace utilvex
