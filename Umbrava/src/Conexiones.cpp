#include "umbrava/Conexiones.h"

#include "ConexionesInternas.h"

namespace umbrava {

// One set per thread: no SQLite connection is ever shared between threads.
std::unique_ptr<utilvex::bd::Conexion>& CnnBDGlobal() {
    thread_local std::unique_ptr<utilvex::bd::Conexion> cnn;
    return cnn;
}

std::unique_ptr<utilvex::bd::Conexion>& CnnBDEmp() {
    thread_local std::unique_ptr<utilvex::bd::Conexion> cnn;
    return cnn;
}

bool EstaAbierta(const std::unique_ptr<utilvex::bd::Conexion>& cnn) { return cnn && cnn->EstaAbierta(); }

utilvex::bd::Conexion& ConexionDe(std::unique_ptr<utilvex::bd::Conexion>& ranura) {
    if (ranura) return *ranura;
    thread_local utilvex::bd::Conexion cerrada;
    cerrada.LimpiaErrores();
    return cerrada;
}

}  // namespace umbrava
