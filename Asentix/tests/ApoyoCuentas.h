#pragma once
// What the account-query tests share: a listener that writes every event down
// as text ("Error(1002)", "FinConsulta(False)") and lets a test act inside events,
// and the installation with the access component's connections open.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "EntornoInstalacion.h"
#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "OyenteConsulta.h"
#include "asentix/clsCnsCtas.h"
#include "umbrava/Conexiones.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_cuentas {

using asentix::clsCnsCtas;
using pruebas::ClaveCuenta;
using pruebas::InstalacionPrueba;

class OyenteCtas : public pruebas::OyenteConsulta<asentix::clsCnsCtasEventos> {
public:
    std::function<void()> alInitCtls;
    std::function<void(cribalo::clsCamposFiltrado&)> alDeclarar;
    std::function<void(cribalo::clsCamposFiltrado&, QString&)> alArmar;
    std::function<void()> alEditar;

    void InitCtls(utilvex::bd::Recordset& campos) override {
        OyenteConsulta::InitCtls(campos);
        if (alInitCtls) alInitCtls();
    }
    void EnEditFilt() override {
        vistos << QStringLiteral("EnEditFilt");
        if (alEditar) alEditar();
    }
    void IniCamposFiltrado(cribalo::clsCamposFiltrado& c, utilvex::bd::Recordset*) override {
        vistos << QStringLiteral("IniCamposFiltrado");
        if (alDeclarar) alDeclarar(c);
    }
    void ArmaCriEvalFilt(cribalo::clsCamposFiltrado& c, QString& criterio) override {
        vistos << QStringLiteral("ArmaCriEvalFilt");
        if (alArmar) alArmar(c, criterio);
    }
    void NohayDeptos() override { vistos << QStringLiteral("NohayDeptos"); }
    void NohayMonExt() override { vistos << QStringLiteral("NohayMonExt"); }
    void IniActulizacion() override { vistos << QStringLiteral("IniActulizacion"); }
    void FinActualizacion(bool e) override { vistos << Evento("FinActualizacion", e); }
    void FmtNumCta(QVariant& v) override { v = QStringLiteral("<") + v.toString().left(4) + u'>'; }
};

// The installation, the access component connected, and an account query of
// `mes` initialised over a recording grid.
class EntornoCuentas : public pruebas::EntornoInstalacion {
protected:
    void TearDown() override {
        cns.reset();
        pruebas::EntornoInstalacion::TearDown();
    }

    // A query of month `mes` bound to `rejilla`; the events seen while it started are cleared.
    void Abre(int mes) {
        per = InstalacionPrueba::Periodo(mes);
        oyente.alInitCtls = [this] {
            cns->setGrid(&rejilla);
            rejilla.setColumnas({{QStringLiteral("Cuenta"), QStringLiteral("NumCta")},
                                 {QStringLiteral("Descripción"), QStringLiteral("Descripcion")}});
        };
        cns = std::make_unique<clsCnsCtas>(&oyente);
        ASSERT_TRUE(cns->Inicializa(&emp, &per));
        cns->Despliega();
        oyente.vistos.clear();
        oyente.descripciones.clear();
    }

    // Keys (trimmed) of the accounts the grid shows.
    QStringList Claves() {
        QStringList r;
        for (int f = 0; f < rejilla.NumFilas(); ++f) r << rejilla.Valor(f, 0).toString().trimmed();
        return r;
    }

    static QString Tabla(std::int32_t id, int mes = 0) { return InstalacionPrueba::TablaCitada(id, mes); }

    umbrava::ClsPeriodo per;
    OyenteCtas oyente;
    utilvex::RejillaRegistro rejilla;
    std::unique_ptr<clsCnsCtas> cns;
};

}  // namespace pruebas_cuentas
