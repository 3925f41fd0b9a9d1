#pragma once
// What the company and users lists share: their events when no listener is set,
// the texts of their own checks, and the opening of the list (Inicializa).
#include <QString>
#include <functional>

namespace utilvex {
class EventosConsulta;
}

namespace umbrava {

class ClsEmpresa;

// The listener used while the object has none: every event is ignored.
utilvex::EventosConsulta& SinOyente();

extern const QString kTextoEmpresaLista;  // no company given
extern const QString kTextoRejillaLista;  // no grid handed back in InitCtls

struct PasosInicioLista {
    long errEmpresa;                      // number of the "no company" error
    long errRejilla;                      // number of the "no grid" error
    std::function<bool()> abreConexion;   // reports its own errors
    std::function<bool()> abreConsulta;   // reports its own errors
    std::function<void()> initCtls;       // raises InitCtls with the list
    std::function<bool()> hayRejilla;     // the screen handed its grid back
};

// Keeps the first company it is given for the object's whole life (no company:
// FinConsulta(False), then Error); raises IniConsulta; opens the connection and the
// list (both tried whatever the first answered); then InitCtls and, without a grid,
// FinConsulta(False) and Error; FinConsulta(True) when everything is in place.
bool InicializaLista(utilvex::EventosConsulta& ev, ClsEmpresa*& empresa, ClsEmpresa* dada,
                     const PasosInicioLista& pasos);

}  // namespace umbrava
