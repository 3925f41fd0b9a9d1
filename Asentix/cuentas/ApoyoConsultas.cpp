/*
 * Gives the account and ledger queries their quoted table names, the closing of a connection with
 * its first error told, the test for an empty set and the list of a year's open periods.
 * LeePeriodosAbiertos reads the periods table, marks whether the period asked about is among the
 * rows and rebuilds each row as a period object; DesdePropio then narrows that list. The
 * connection, company and period passed in stay the caller's.
 */
#include "ApoyoConsultas.h"

#include <map>

#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Esquema.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/FilaLeida.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

QString NombreTabla(const umbrava::ClsEmpresa& empresa, std::int32_t id, const umbrava::ClsPeriodo* periodo) {
    return umbrava::esquema::NombreCitado(id, empresa.Clave(), periodo ? periodo->ObtenIniPerTxt(true) : QString());
}

void DesconectaConsulta(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn) {
    if (cnn.EstaAbierta()) cnn.Cerrar();
    utilvex::ReportaErrores(eventos, cnn, utilvex::AlcanceErrores::Primero);
}

// Both ends are tested together: with rows present, a cursor past the last one has only EOF_ set.
bool SinFilas(const utilvex::bd::Recordset* rs) { return !rs || !rs->EstaAbierto() || (rs->BOF() && rs->EOF_()); }

std::vector<umbrava::ClsPeriodo> PeriodosAbiertos::DesdePropio() const {
    std::vector<umbrava::ClsPeriodo> r;
    for (const umbrava::ClsPeriodo& p : todos)
        if (p.ClvIniPer() >= propio) r.push_back(p);
    return r;
}

PeriodosAbiertos LeePeriodosAbiertos(utilvex::bd::Conexion& cnn, const umbrava::ClsEmpresa& empresa,
                                     const umbrava::ClsPeriodo& periodo) {
    std::int32_t enero = 0, fin = 0;
    // Only enero is used afterwards: from 202401, dropping the month gives 202400 and adding 13
    // the key 202413, the upper bound of the read.
    periodo.EjedelPer(enero, fin);
    // The adjustment period belongs to its year whatever period the question is about.
    const std::int32_t ajuste = enero / 100 * 100 + 13;
    PeriodosAbiertos r;
    r.propio = periodo.ClvIniPer();
    // The text depends on the company's key only: built once per thread and company.
    thread_local std::map<std::int16_t, QString> textos;
    auto texto = textos.find(empresa.Clave());
    if (texto == textos.end())
        texto = textos
                    .emplace(empresa.Clave(),
                             QStringLiteral("SELECT IDPer, FecIni, FecFin FROM %1 WHERE IDPer >= ? AND IDPer <= ? AND "
                                            "Abierto = 1 ORDER BY IDPer")
                                 .arg(NombreTabla(empresa, utilvex::PER_DAT)))
                    .first;
    cnn.LeeFilas(texto->second, {enero, ajuste}, {"IDPer", "FecIni", "FecFin"}, [&](const utilvex::bd::FilaLeida& f) {
        const auto clave = static_cast<std::int32_t>(f.Entero(0));
        // A copy, not a default one (that reads the clock): either call below sets every field.
        umbrava::ClsPeriodo p = periodo;
        // Key 202413 goes back as the year 2024; the other keys are rebuilt from their two dates.
        if (umbrava::ClsPeriodo::EsClvDePerAjt(clave))
            p.CreaPerAjt(clave / 100);
        else
            p.CreaConFIniyFFin(f.Dia(1), f.Dia(2));
        if (clave == r.propio) r.propioAbierto = true;
        r.todos.push_back(std::move(p));
    });
    return r;
}

}  // namespace asentix
