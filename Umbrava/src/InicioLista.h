#pragma once
// What the company and users lists share: their events when no listener is set,
// the texts of their own checks, the opening of the list (Inicializa), the binding
// and the new query of the grid (Despliega, Refresca) and the reading of the
// current row (ObtEmpAct, ObtUsuAct).
#include <QString>
#include <functional>
#include <memory>

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex {
class EventosConsulta;
class Rejilla;
}  // namespace utilvex

namespace umbrava {

class ClsEmpresa;

// The listener used while the object has none: every event is ignored.
utilvex::EventosConsulta& SinOyente();
// The object's listener, or SinOyente() when it has none.
utilvex::EventosConsulta& Oyente(utilvex::EventosConsulta* eventos);

extern const QString kTextoEmpresaLista;  // no company given
extern const QString kTextoRejillaLista;  // no grid handed back in InitCtls

struct PasosInicioLista {
    long errEmpresa;                                       // number of the "no company" error
    long errRejilla;                                       // number of the "no grid" error
    std::function<bool()> abreConexion;                    // reports its own errors
    std::function<bool()> abreConsulta;                    // opens `lista`; reports its own errors
    const std::unique_ptr<utilvex::bd::Recordset>& lista;  // the list InitCtls is raised with
    utilvex::Rejilla* const& grid;                         // the grid the screen hands back in InitCtls
};

// Keeps the first company it is given for the object's whole life (no company:
// FinConsulta(False), then Error); raises IniConsulta; opens the connection and the
// list (both tried whatever the first answered); then InitCtls and, without a grid,
// FinConsulta(False) and Error; FinConsulta(True) when everything is in place. The
// events go to `eventos` (none: SinOyente()).
bool InicializaLista(utilvex::EventosConsulta* eventos, ClsEmpresa*& empresa, ClsEmpresa* dada,
                     const PasosInicioLista& pasos);

// Binds the grid to the list; without a grid the caller gets kArgumentoInvalido.
void DespliegaLista(utilvex::Rejilla* grid, utilvex::bd::Recordset* lista);

// Runs the list's query again; a grid bound to it shows the new rows. A list that
// was never opened: kRecordsetCerrado with `textoSinLista`.
void RefrescaLista(utilvex::bd::Recordset* lista, utilvex::Rejilla* grid, const QString& textoSinLista);

// The record that `lee` makes of the current row; the current row does not move.
// No list: kRecordsetCerrado with `textoSinLista`; without a current row the
// layer's error reaches the caller.
template <class Lee>
auto LeeFilaActual(utilvex::bd::Recordset* lista, const QString& textoSinLista, Lee lee) {
    if (!lista) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, textoSinLista);
    const int marca = lista->Bookmark();
    auto registro = lee(*lista);
    lista->setBookmark(marca);
    return registro;
}

}  // namespace umbrava
