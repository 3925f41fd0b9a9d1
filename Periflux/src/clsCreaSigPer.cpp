/*
 * Creates the period that follows a company's last one, or its first when it has none. Inicializa
 * connects and lets CalculaPeriodos fix the source and destination periods, and Ejecuta refuses to
 * run until that has succeeded. For a following period, Ejecuta opens a transaction, calculates
 * the pair again and goes on only if it is unchanged. The steps then run in order, creating tables
 * before filling them and writing the periods table last. A cancel or an outdated pair is rolled
 * back before the listener is told.
 */
#include "periflux/clsCreaSigPer.h"

#include <functional>
#include <vector>

#include "ApoyoPeriodos.h"
#include "Corrida.h"
#include "TrasladoFilas.h"
#include "periflux/NumerosError.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Esquema.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace periflux {

using namespace errores::creasigper;
using umbrava::ClsPeriodo;
using utilvex::bd::Conexion;

namespace {

// Stands for an absent listener, so events can be raised without testing for null.
clsCreaSigPerEventos& SinOyente() {
    static clsCreaSigPerEventos nadie;
    return nadie;
}

// The key alone is not enough, because a stored period's dates can be changed while its IDPer
// stays the same.
bool MismoPeriodo(const ClsPeriodo& a, const ClsPeriodo& b) {
    return a.ClvIniPer() == b.ClvIniPer() && a.EsPerAjt() == b.EsPerAjt() && a.FechaInicial() == b.FechaInicial() &&
           a.FechaFinal() == b.FechaFinal();
}

}  // namespace

clsCreaSigPer::clsCreaSigPer(clsCreaSigPerEventos* eventos) : eventos_(eventos), cnn_(std::make_unique<Conexion>()) {}

clsCreaSigPer::~clsCreaSigPer() = default;

clsCreaSigPerEventos& clsCreaSigPer::Oyente() { return eventos_ ? *eventos_ : SinOyente(); }

// The abort event comes before the error, the order Ejecuta also follows. The fixed false result
// lets Inicializa return the call directly.
bool clsCreaSigPer::FalloInicio(long numero, const QString& texto) {
    clsCreaSigPerEventos& ev = Oyente();
    ev.AbortaCreaSigPer();
    ev.Error(numero, texto);
    return false;
}

// The pointers are kept, not the objects, so company and period must outlive this one. Once set
// they are not replaced, and a retry after a failed connection may pass null for them.
bool clsCreaSigPer::Inicializa(umbrava::ClsEmpresa* Empresa, ClsPeriodo* Periodo) {
    if (!empresa_) {
        if (!Empresa) return FalloInicio(kEmpresa, kTextoEmpresa);
        empresa_ = Empresa;
    }
    if (!periodo_) {
        if (!Periodo) return FalloInicio(kPeriodo, kTextoPeriodo);
        periodo_ = Periodo;
    }
    if (!AbreConexion()) return FalloInicio(kSinConexion, kTextoSinConexion);
    if (!EstablecePeriodos()) return FalloInicio(kPeriodos, kTextoPeriodos);
    inicializado_ = true;
    return true;
}

bool clsCreaSigPer::AbreConexion() {
    return AbreConexionPeriodos([this](long n, const QString& d) { Oyente().Error(n, d); }, *cnn_, *empresa_);
}

bool clsCreaSigPer::EstablecePeriodos() {
    try {
        return CalculaPeriodos(*cnn_, fuente_, destino_, sinPeriodos_);
    } catch (const utilvex::ErrorLdv& e) {
        // The connection's first error is preferred to the exception's own number and text, and
        // the list is then cleared. Inicializa adds kPeriodos afterwards, so a failed query gives
        // the listener two errors.
        const auto& lista = cnn_->Errores();
        Oyente().Error(lista.isEmpty() ? e.Numero() : lista.first().Numero,
                       lista.isEmpty() ? e.Descripcion() : lista.first().Descripcion);
        cnn_->LimpiaErrores();
        return false;
    }
}

// Results go to the arguments, not straight to the members, so that Ejecuta can recalculate into
// locals and compare. With no stored period, fuente is left as it came in.
bool clsCreaSigPer::CalculaPeriodos(Conexion& cnn, ClsPeriodo& fuente, ClsPeriodo& destino, bool& sinPeriodos) {
    auto rs = cnn.Consulta(QStringLiteral("SELECT IDPer, FecIni, FecFin FROM %1 ORDER BY IDPer")
                               .arg(Tabla(utilvex::PER_DAT, empresa_->Clave())));
    sinPeriodos = rs->RecordCount() == 0;
    if (sinPeriodos) {
        // The company's first period is the caller's; an adjustment period only
        // for a company that uses it.
        if (periodo_->EsPerAjt()) {
            if (!empresa_->PerAjuste()) return false;
            destino.CreaPerAjt(periodo_->AnioPerAjt());
        } else {
            destino.CreaConFIniyFFin(periodo_->FechaInicial(), periodo_->FechaFinal());
        }
        return true;
    }
    // The rows are in key order, so the last is the latest. With adjustment periods in use,
    // December 2024 is followed by the adjustment period of 2024, and that one by 1 to 31 January
    // 2025.
    rs->MoveLast();
    fuente = PeriodoDeFila(*rs);
    // Tested before the company's switch, so a stored adjustment period leads to January even if
    // the switch is now off.
    if (fuente.EsPerAjt()) {
        const int anio = fuente.AnioPerAjt();
        destino.CreaConFIniyFFin(QDate(anio + 1, 1, 1), QDate(anio + 1, 1, 31));
    } else if (empresa_->PerAjuste() && fuente.FechaInicial().month() == 12) {
        destino.CreaPerAjt(fuente.FechaInicial().year());
    } else {
        destino = fuente;
        destino.Aplazar(1);
    }
    return true;
}

bool clsCreaSigPer::Ejecuta() {
    // Both refusals are silent: the caller gets false and no event is raised.
    if (!inicializado_ || enCurso_) return false;
    Corrida corrida(enCurso_, Oyente(), *cnn_);
    corrida.Avance(0, 1, 9);

    // Handled before corrida.Inicia, so this run has not begun its own transaction when CreaTodTab
    // does its work.
    if (sinPeriodos_) {
        // The catalogs and the first period, on the access component's own
        // connection and transaction; it shows its own message on failure.
        if (!empresa_->CreaTodTab(destino_)) return false;
        corrida.Avance(9, 1, 9);
        return true;
    }

    clsCreaSigPerEventos& ev = Oyente();
    const std::int16_t emp = empresa_->Clave();
    const QString perFte = fuente_.ObtenIniPerTxt(true);
    const QString perDst = destino_.ObtenIniPerTxt(true);
    Conexion& cnn = *cnn_;

    if (!corrida.Inicia()) return false;
    // Another workstation may have created a period (or the company changed its
    // adjustment switch) since Inicializa: the new one would come out of sequence.
    bool vigente = false;
    // Calculated after Inicia so that the check belongs to the same transaction as the writes. The
    // lambda only records its verdict; the rollback and the events wait until it has returned.
    if (!corrida.Ejecuta([&] {
            ClsPeriodo fuente, destino;
            bool sinPeriodos = false;
            vigente = CalculaPeriodos(cnn, fuente, destino, sinPeriodos) && !sinPeriodos &&
                      MismoPeriodo(fuente, fuente_) && MismoPeriodo(destino, destino_);
        }))
        return false;
    if (!vigente) {
        corrida.Deshace();
        ev.AbortaCreaSigPer();
        ev.Error(kPeriodos, kTextoPeriodos);
        return false;
    }

    const QString tpzDst = Tabla(utilvex::TPZ_DAT, emp, perDst);
    const QString per = Tabla(utilvex::PER_DAT, emp);
    // progreso is the value announced once the work is done. Two steps share the value 2, so it is
    // not an index into the list.
    struct Paso {
        int progreso;
        std::function<void()> trabajo;
    };
    const std::vector<Paso> pasos = {
        {1,
         [&] {
             // From November to December 2024 the test compares 2024 with 2025 and takes the else
             // branch; from December 2024 to January 2025 it holds and a new table is made.
             if (destino_.FechaFinal().year() == fuente_.FechaInicial().year() + 1) {
                 // A new fiscal year: the source year's types, every counter from 0.
                 umbrava::esquema::CreaTablaTpz(cnn, emp, perDst);
                 cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (TipoPol, Descripcion) "
                                            "SELECT TipoPol, Descripcion FROM %2 ORDER BY TipoPol")
                                 .arg(tpzDst, Tabla(utilvex::TPZ_DAT, emp, perFte)));
             } else {
                 // No table is created in this branch: the source month's column is read from
                 // tpzDst itself, so both months must share that table. Without a WHERE, the value
                 // is carried in every TipoPol row.
                 cnn.Ejecuta(QStringLiteral("UPDATE %1 SET %2 = %3")
                                 .arg(tpzDst, umbrava::esquema::ColumnaUltNumPol(MesDelPeriodo(destino_)),
                                      umbrava::esquema::ColumnaUltNumPol(MesDelPeriodo(fuente_))));
             }
         }},
        {2, [&] { umbrava::esquema::CreaTablaCta(cnn, emp, perDst); }},
        {2, [&] { umbrava::esquema::CreaTablaCdp(cnn, emp, perDst); }},
        {3, [&] { umbrava::esquema::CreaTablaCpz(cnn, emp, perDst); }},
        {4, [&] { umbrava::esquema::CreaTablaDpz(cnn, emp, perDst); }},
        {5,
         [&] {
             // Runs without the missing-row filter, relying on the table that an earlier step has
             // just created. The mark can start at 0 because these rows already open with the
             // source's final balances.
             cnn.Ejecuta(InsertaDesde(umbrava::esquema::DefTablaCta(emp, perDst), Tabla(utilvex::CTA_DAT, emp, perFte),
                                      Marca::EnCero, false));
         }},
        {6,
         [&] {
             // DPT_DAT is the id of the account-by-department table, the one whose layout
             // DefTablaCdp gives.
             cnn.Ejecuta(InsertaDesde(umbrava::esquema::DefTablaCdp(emp, perDst), Tabla(utilvex::DPT_DAT, emp, perFte),
                                      Marca::EnCero, false));
         }},
        {7,
         [&] {
             cnn.Ejecuta(QStringLiteral("UPDATE %1 SET SigPerCre = 1 WHERE IDPer = ?").arg(per), {fuente_.ClvIniPer()});
         }},
        {8,
         [&] {
             // The columns not named here take the table's defaults.
             cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (IDPer, FecIni, FecFin) VALUES (?, ?, ?)").arg(per),
                         {destino_.ClvIniPer(), destino_.FechaInicial(), destino_.FechaFinal()});
         }},
    };
    for (const Paso& paso : pasos) {
        if (!corrida.Ejecuta(paso.trabajo)) return false;
        // A true result means the listener asked to cancel. Even after the eighth step the whole
        // run can still be undone, since Confirma has not been called.
        if (corrida.Avance(paso.progreso, 1, 9)) {
            corrida.Deshace();
            ev.AbortaCreaSigPer();
            ev.Error(kCancelado, kTextoCancelado);
            return false;
        }
    }
    if (!corrida.Confirma()) return false;
    // Sent after Confirma, when nothing can be cancelled any more, so the answer is ignored.
    corrida.Avance(9, 1, 9);
    return true;
}

}  // namespace periflux
