#pragma once
// Shared pieces of the journal-entry tests: the test installation with the
// journal-entry query open on one of its periods, a listener that writes down
// the events it receives, and readings of the balance rows.
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "EntornoInstalacion.h"
#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "InstalacionPrueba.h"
#include "OyenteConsulta.h"
#include "asentix/clsCnsCabPol.h"
#include "cribalo/Pestanias.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_polizas {

using pruebas::InstalacionPrueba;

// The events of the journal-entry query as texts: "IniConsulta", "InitCtls",
// "IniCamposFiltrado", "FinConsulta(True)", "Error(1006)", "IniContabilizacion",
// "FinContabilizacion(False)", ...
class Oyente : public pruebas::OyenteConsulta<asentix::clsCnsCabPolEventos> {
public:
    void InitCtls(utilvex::bd::Recordset& campos) override {
        OyenteConsulta::InitCtls(campos);
        if (cns && conRejilla) cns->setGridCnsCabPol(&rejilla);
        if (cns && pestanias) cns->AdminFiltros().setPestanias(pestanias);
    }
    void IniContabilizacion() override { vistos << QStringLiteral("IniContabilizacion"); }
    void FinContabilizacion(bool Exito) override { vistos << Evento("FinContabilizacion", Exito); }
    void EnEditFilt() override {
        vistos << QStringLiteral("EnEditFilt");
        if (alEditar) alEditar();
    }
    void IniCamposFiltrado(cribalo::clsCamposFiltrado& Campos, utilvex::bd::Recordset*) override {
        vistos << QStringLiteral("IniCamposFiltrado");
        Campos.Add(QStringLiteral("TipoPol"), cribalo::tCadena, cribalo::opIgual, QStringLiteral("Dr"));
    }
    void ArmaCriEvalFilt(cribalo::clsCamposFiltrado& Campos, QString& lcstrCriEvalFilt) override {
        vistos << QStringLiteral("ArmaCriEvalFilt");
        // A fixed criterion, or the one the fields give.
        lcstrCriEvalFilt = criterioFiltro.isEmpty() ? Campos.Item(1).Criterio() : criterioFiltro;
    }
    void ArmaCriEvalBusc(utilvex::bd::Recordset&, QString& lcstrCriEvalBusc) override {
        vistos << QStringLiteral("ArmaCriEvalBusc");
        lcstrCriEvalBusc = criterioBusqueda;
    }

    asentix::clsCnsCabPol* cns = nullptr;
    bool conRejilla = true;
    utilvex::RejillaRegistro rejilla;
    cribalo::Pestanias* pestanias = nullptr;  // handed to the filter administrator in InitCtls
    QString criterioFiltro, criterioBusqueda;
    std::function<void()> alEditar;
};

// The movement columns, flags and opening balances of one balance row.
struct Saldo {
    std::int64_t debe = 0, debeComp = 0, haber = 0, haberComp = 0;
    bool bandMov = false, reqTras = false;
    std::int64_t saldoIni = 0, saldoIniComp = 0;
    bool operator==(const Saldo&) const = default;
};

// Every Cta and Cdp row of the given months, keyed "<mes> <cuenta>" or
// "<mes> <cuenta> <depto>", with the period marks keyed "<mes> TabCtaMod".
using Instantanea = QMap<QString, Saldo>;

inline Instantanea Toma(utilvex::bd::Conexion& cnn, const QList<int>& meses) {
    Instantanea r;
    const QString columnas =
        QStringLiteral("Debe, DebeComp, Haber, HaberComp, BandMov, ReqTrasSaldos, SaldoIni, SaldoIniComp");
    for (int mes : meses) {
        auto lee = [&](const QString& sql, bool depto) {
            auto rs = cnn.Consulta(sql);
            for (; !rs->EOF_(); rs->MoveNext()) {
                const auto c = [&rs](const char* columna) { return rs->Campos(QLatin1String(columna)); };
                QString clave = QStringLiteral("%1 %2").arg(mes).arg(c("NumCta").Valor().toString());
                if (depto) clave += QStringLiteral(" %1").arg(c("Depto").Valor().toInt());
                Saldo s{c("Debe").MonedaEscalada(),     c("DebeComp").MonedaEscalada(),
                        c("Haber").MonedaEscalada(),    c("HaberComp").MonedaEscalada(),
                        c("BandMov").Valor().toBool(),  c("ReqTrasSaldos").Valor().toBool(),
                        c("SaldoIni").MonedaEscalada(), c("SaldoIniComp").MonedaEscalada()};
                r.insert(clave, s);
            }
        };
        lee(QStringLiteral("SELECT NumCta, %1 FROM %2")
                .arg(columnas, InstalacionPrueba::TablaCitada(utilvex::CTA_DAT, mes)),
            false);
        lee(QStringLiteral("SELECT NumCta, Depto, %1 FROM %2")
                .arg(columnas, InstalacionPrueba::TablaCitada(utilvex::DPT_DAT, mes)),
            true);
        auto per = cnn.Consulta(QStringLiteral("SELECT TabCtaMod FROM %1 WHERE IDPer = ?")
                                    .arg(InstalacionPrueba::TablaCitada(utilvex::PER_DAT)),
                                {pruebas::kAnio * 100 + mes});
        Saldo marca;
        marca.bandMov = !per->EOF_() && per->Campos(QStringLiteral("TabCtaMod")).Valor().toBool();
        r.insert(QStringLiteral("%1 TabCtaMod").arg(mes), marca);
    }
    return r;
}

// The rows that differ between two readings, as "<key>" texts.
inline QStringList Cambios(const Instantanea& antes, const Instantanea& despues) {
    QStringList r;
    for (auto it = despues.cbegin(); it != despues.cend(); ++it)
        if (antes.value(it.key()) != it.value()) r << it.key();
    return r;
}

// A quoted table name of the installation.
inline QString T(std::int32_t id, int mes = 0) { return InstalacionPrueba::TablaCitada(id, mes); }

// The installation, with the access component's connections open, and a
// journal-entry query on a period of it.
class ConPolizas : public pruebas::EntornoInstalacion {
protected:
    void TearDown() override {
        cns.reset();
        pruebas::EntornoInstalacion::TearDown();
    }
    // A new query object opened on month `mes` (the installation's year).
    bool Abre(int mes) {
        per = InstalacionPrueba::Periodo(mes);
        oyente = std::make_unique<Oyente>();
        cns = std::make_unique<asentix::clsCnsCabPol>(oyente.get());
        oyente->cns = cns.get();
        const bool ok = cns->Inicializa(&emp, &per);
        if (ok) cns->Despliega();
        oyente->vistos.clear();
        return ok;
    }
    utilvex::bd::Conexion& Cnn() { return inst->Cnn(); }
    void Ejecuta(const QString& sql, const QVariantList& p = {}) { Cnn().Ejecuta(sql, p); }
    long long Cuenta(const QString& tabla) {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toLongLong();
    }
    void AbreMes(int mes, bool abierto = true) {
        Ejecuta(QStringLiteral("UPDATE %1 SET Abierto = ? WHERE IDPer = ?").arg(T(utilvex::PER_DAT)),
                {abierto, pruebas::kAnio * 100 + mes});
    }

    umbrava::ClsPeriodo per;
    std::unique_ptr<Oyente> oyente;
    std::unique_ptr<asentix::clsCnsCabPol> cns;
};

// A line as the capture screen fills it: the complements and equivalents of the
// amounts at the line's rate.
inline asentix::clsPartida& Linea(asentix::clsPoliza& pol, const QString& cuenta, double cargo, double abono,
                                  std::int16_t depto = 0, double tc = 1.0) {
    return pol.Partidas().Add(cuenta, {}, {}, {}, {}, {}, cargo, abono, cargo * (tc - 1), abono * (tc - 1), cargo * tc,
                              abono * tc, depto, {}, {}, tc);
}

inline asentix::clsPoliza Poliza(const QString& tipo, int numero, const QDate& fecha) {
    asentix::clsPoliza pol;
    pol.Cabeza().Init(tipo, numero, QDateTime(fecha, QTime(0, 0)), QStringLiteral("Administrador"),
                      QStringLiteral("Prueba"));
    return pol;
}

// A two-line entry: `importe` debited to Caja and credited to Proveedores.
inline asentix::clsPoliza PolizaSimple(const QString& tipo, int numero, const QDate& fecha, double importe) {
    asentix::clsPoliza pol = Poliza(tipo, numero, fecha);
    Linea(pol, QStringLiteral("1000-001-01"), importe, 0);
    Linea(pol, QStringLiteral("2000-001-01"), 0, importe);
    return pol;
}

}  // namespace pruebas_polizas
