/*
 * Runs the common start-up of a list query and ties its recordset to a grid. InicializaConsulta
 * checks the company and period, runs the openings, then sets controls and filters, and announces
 * the end with exactly one FinConsulta on each return path. The remaining functions open the
 * connection or list, show it and refresh it.
 */
#include "umbrava/ConsultaLista.h"

#include "umbrava/ClsEmpresa.h"
#include "utilvex/Rejilla.h"

namespace umbrava {

const QString kTextoEmpresaConsulta = QStringLiteral("El objeto empresa actual utilizado por la consulta es invalido");
const QString kTextoPeriodoConsulta = QStringLiteral("El objeto periodo actual utilizado por la consulta es invalido");
const QString kTextoRejillaConsulta = QStringLiteral("El usuario no enlazo su grid al recordset de la consulta");

// A do-nothing target shared by callers without a listener, so events can be raised without null
// tests.
utilvex::EventosConsulta& SinOyente() {
    static utilvex::EventosConsulta nadie;
    return nadie;
}

utilvex::EventosConsulta& Oyente(utilvex::EventosConsulta* eventos) { return eventos ? *eventos : SinOyente(); }

namespace {

// An own check that failed: FinConsulta(False) first, then its Error.
bool Rechaza(utilvex::EventosConsulta& ev, const Verificacion& v) {
    ev.FinConsulta(false);
    ev.Error(v.Numero, v.Descripcion);
    return false;
}

}  // namespace

bool InicializaConsulta(utilvex::EventosConsulta* eventos, const PasosInicializa& pasos, const Sujetos& sujetos,
                        ClsEmpresa* Empresa, ClsPeriodo* Periodo) {
    utilvex::EventosConsulta& ev = Oyente(eventos);
    if (pasos.inicio == InicioConsulta::AntesDeVerificar) ev.IniConsulta();
    if (!sujetos.empresa) {
        if (!Empresa) return Rechaza(ev, pasos.sinEmpresa);
        // The argument is adopted only when the query has no company yet, and it stays adopted
        // even if the period check below fails.
        sujetos.empresa = Empresa;
    }
    // A query that sets no sinPeriodo skips the period altogether.
    if (pasos.sinPeriodo && !sujetos.periodoDado) {
        if (!Periodo) return Rechaza(ev, *pasos.sinPeriodo);
        sujetos.periodoDado = Periodo;
        sujetos.periodo = Periodo;
    }
    if (pasos.inicio == InicioConsulta::TrasVerificar) ev.IniConsulta();

    bool abiertas = true;
    for (const auto& abre : pasos.abre) {
        // If three openings would answer true, false, true, in sequence the third is never run;
        // otherwise it runs, and the result is still false.
        if (!abiertas && pasos.aperturas == Aperturas::EnSecuencia) break;
        // Each opening runs (and reports) whatever the ones before answered.
        abiertas = abre() && abiertas;
    }
    if (!abiertas) {
        ev.FinConsulta(false);
        return false;
    }
    if (pasos.controles) pasos.controles();
    if (pasos.filtros) pasos.filtros();
    // Checked last, so a refusal here leaves the recordsets open.
    if (pasos.faltaRejilla && pasos.faltaRejilla()) return Rechaza(ev, pasos.sinRejilla);
    ev.FinConsulta(true);
    return true;
}

bool ConectaBDEmpresa(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn, const ClsEmpresa& empresa,
                      utilvex::AlcanceErrores alcance) {
    return utilvex::AbreConexionConsulta(eventos, cnn, empresa.Servidor(), empresa.NomBaseDatos(), alcance);
}

bool AbreListaConsulta(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn,
                       std::unique_ptr<utilvex::bd::Recordset>& lista, const QString& sql,
                       const QVariantList& parametros) {
    // A list already open is left untouched and counts as a failed opening; no event is raised for
    // it here.
    if (lista && lista->EstaAbierto()) return false;
    lista = utilvex::AbreRecordsetConsulta(eventos, cnn, sql, parametros);
    return lista != nullptr;
}

void DespliegaLista(utilvex::Rejilla* grid, utilvex::bd::Recordset* lista) {
    if (!grid)
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("La consulta no tiene rejilla asignada"));
    grid->setFuenteDatos(lista);
}

void RefrescaLista(utilvex::bd::Recordset* lista, utilvex::Rejilla* grid, const QString& textoSinLista) {
    if (!lista) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, textoSinLista);
    lista->Requery();
    // Rebinds only a grid that shows this very list; a null grid is accepted.
    if (grid && grid->FuenteDatos() == lista) grid->ReBind();
}

}  // namespace umbrava
