#pragma once
// The frame of the query objects: what every list and query object of the
// components shares, from the company and users lists to the ledgers, the
// journal-entry list, the catalogs and the period administration.
//
// Every query object holds, for its whole life, its listener (not owned), its own
// connection, the first company it is given and, when it takes one, the first
// period (and a query period that a change of period may replace). Its Inicializa
// runs the frame's algorithm with the steps and options the object states for
// itself in a PasosInicializa:
//
//   1. IniConsulta, here when `inicio` is AntesDeVerificar;
//   2. the company check: the object keeps the first company given; none held and
//      none given: FinConsulta(False), then Error(sinEmpresa), False;
//   3. the period check, only when `sinPeriodo` is set: likewise with the period,
//      which becomes both the period given and the query period;
//   4. IniConsulta, here when `inicio` is TrasVerificar;
//   5. the openings, in order (the connection first, then the sets); each raises
//      its own Error events. TodasSeIntentan: each is attempted whatever the ones
//      before answered; EnSecuencia: each only after the one before succeeded. Any
//      failure: FinConsulta(False), False;
//   6. `controles`: the events with which the screen sets up its controls
//      (InitCtls, IniCamposFiltrado, ...), when the object raises them here;
//   7. `filtros`: the filter administrator's set-up, when the object has one;
//   8. the grid check, when `faltaRejilla` is set: it answers true when a grid is
//      required and the screen has not handed one over: FinConsulta(False), then
//      Error(sinRejilla), False;
//   9. FinConsulta(True), True.
//
// A query object that reports only the first error of a failed connection says so
// to ConectaEmpresa. The write side of the frame is EscrituraLista.h.
//
// A sketch of a query object on the frame:
//
//     class clsCnsDeptos : public ConsultaLista<clsCnsDeptosEventos> {
//     public:
//         bool Inicializa(ClsEmpresa* Empresa = nullptr) {
//             PasosInicializa p;
//             p.sinEmpresa = {3002, kTextoEmpresaConsulta};
//             p.abre = {[this] { return ConectaEmpresa(); },
//                       [this] { return AbreLista(lista_, sql); }};
//             p.controles = [this] { Ev().InitCtls(*lista_); };
//             p.faltaRejilla = [this] { return grid_ == nullptr; };
//             p.sinRejilla = {3004, kTextoRejillaConsulta};
//             return Inicia(p, Empresa);
//         }
//     };
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "utilvex/ErrorLdv.h"
#include "utilvex/Escritura.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex {
class Rejilla;
}  // namespace utilvex

namespace umbrava {

class ClsEmpresa;
class ClsPeriodo;

// The listener used while the object has none: every event is ignored.
utilvex::EventosConsulta& SinOyente();
// The object's listener, or SinOyente() when it has none.
utilvex::EventosConsulta& Oyente(utilvex::EventosConsulta* eventos);

// The texts of the frame's own checks as most query objects word them; an object
// whose texts differ (accents) passes its own.
extern const QString kTextoEmpresaConsulta;  // no company given
extern const QString kTextoPeriodoConsulta;  // no period given
extern const QString kTextoRejillaConsulta;  // no grid handed back in InitCtls

// One of the frame's own checks: the number and text of its Error, a refusal as a write's.
using Verificacion = utilvex::RechazoEscritura;

enum class InicioConsulta { AntesDeVerificar, TrasVerificar };  // where IniConsulta is raised
enum class Aperturas { TodasSeIntentan, EnSecuencia };

struct PasosInicializa {
    InicioConsulta inicio = InicioConsulta::TrasVerificar;
    Verificacion sinEmpresa;
    std::optional<Verificacion> sinPeriodo;  // unset: the object takes no period
    Aperturas aperturas = Aperturas::TodasSeIntentan;
    std::vector<std::function<bool()>> abre;  // connection first, then the sets
    std::function<void()> controles;          // may be empty
    std::function<void()> filtros;            // may be empty
    std::function<bool()> faltaRejilla;       // empty: the object has no grid check
    Verificacion sinRejilla;
};

// The company and period a query object holds (see the frame above).
struct Sujetos {
    ClsEmpresa*& empresa;
    ClsPeriodo*& periodoDado;  // the first period given; never replaced
    ClsPeriodo*& periodo;      // the query period
};

// The frame's algorithm (above), events to `eventos` (none: SinOyente()).
bool InicializaConsulta(utilvex::EventosConsulta* eventos, const PasosInicializa& pasos, const Sujetos& sujetos,
                        ClsEmpresa* Empresa, ClsPeriodo* Periodo);

// Opens a query object's connection to the company's database (its Servidor and
// NomBaseDatos), reporting the connection's errors as AbreConexionConsulta does.
bool ConectaBDEmpresa(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn, const ClsEmpresa& empresa,
                      utilvex::AlcanceErrores alcance = utilvex::AlcanceErrores::Todos);

// Opens `lista` only when it is not open (an open list: false, with no event); a
// failure raises Error with the connection's first error, clears the list of
// errors and answers false.
bool AbreListaConsulta(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn,
                       std::unique_ptr<utilvex::bd::Recordset>& lista, const QString& sql,
                       const QVariantList& parametros = {});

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

// The state every query object holds, with the frame's steps as members. `Eventos`
// is the object's own listener class (derived from utilvex::EventosConsulta); the
// names the object's interface gives (its grid, its sets) stay on the object.
template <class Eventos>
class ConsultaLista {
public:
    void setEventos(Eventos* eventos) { eventos_ = eventos; }

protected:
    explicit ConsultaLista(Eventos* eventos) : eventos_(eventos), cnn_(std::make_unique<utilvex::bd::Conexion>()) {}
    ~ConsultaLista() = default;
    ConsultaLista(const ConsultaLista&) = delete;
    ConsultaLista& operator=(const ConsultaLista&) = delete;

    // The listener, or one that ignores every event.
    Eventos& Ev() const {
        static Eventos nadie;
        return eventos_ ? *eventos_ : nadie;
    }
    bool Inicia(const PasosInicializa& pasos, ClsEmpresa* Empresa, ClsPeriodo* Periodo = nullptr) {
        return InicializaConsulta(eventos_, pasos, {empresa_, periodoDado_, periodo_}, Empresa, Periodo);
    }
    bool ConectaEmpresa(utilvex::AlcanceErrores alcance = utilvex::AlcanceErrores::Todos) {
        return ConectaBDEmpresa(eventos_, *cnn_, *empresa_, alcance);
    }
    bool AbreLista(std::unique_ptr<utilvex::bd::Recordset>& lista, const QString& sql,
                   const QVariantList& parametros = {}) {
        return AbreListaConsulta(eventos_, *cnn_, lista, sql, parametros);
    }

    Eventos* eventos_;
    std::unique_ptr<utilvex::bd::Conexion> cnn_;
    ClsEmpresa* empresa_ = nullptr;
    ClsPeriodo* periodoDado_ = nullptr;
    ClsPeriodo* periodo_ = nullptr;
};

}  // namespace umbrava
