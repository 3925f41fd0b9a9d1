#pragma once
// A query as the filter administrator's Padre, for the tests: it writes down each
// call with the values of its fields, and in Editar copies the filter's values in,
// changes the second one (as its screen's dialog would) and copies them back.
#include <QStringList>
#include <functional>

#include "base/ErrorLdv.h"
#include "cribalo/ConsultaFiltrable.h"
#include "cribalo/Valores.h"
#include "cribalo/clsAdmFiltros.h"

namespace pruebas {

class ConsultaPrueba : public cribalo::ConsultaFiltrable, public cribalo::clsAdmFiltrosEventos {
public:
    // The trial balance's eight fields and their defaults.
    ConsultaPrueba() {
        using namespace cribalo;
        campos.Add("CtaIni", tCadena, opMayoroIgual, QString(21, u'0'));
        campos.Add("CtaFin", tCadena, opMenoroIgual, QString(21, u'9'));
        campos.Add("Acumulativas", tBool, opIgual, -1);
        campos.Add("Naturaleza", tCadena, opIgual, "S");
        campos.Add("Moneda", tCadena, opIgual, "N");
        campos.Add("ConMovimientos", tBool, opIgual, -1);
        campos.Add("Nivel", tNumero, opMayoroIgual, 1);
        campos.Add("NivelFin", tNumero, opMenoroIgual, 3);
    }

    cribalo::clsCamposFiltrado& CamposDeFiltrado() override { return campos; }
    QVariant Filtrar() override {
        llamadas << "Filtrar " + Valores();
        if (fallaFiltrar) throw base::ErrorLdv(123, QStringLiteral("El filtro no se pudo aplicar"));
        return {};
    }
    QVariant Restaurar() override {
        llamadas << QStringLiteral("Restaurar");
        return {};
    }
    void Editar(cribalo::clsFiltroConfig& Filtro) override {
        llamadas << "Editar " + Filtro.Id();
        for (int i = 1; i <= campos.Count(); ++i) campos[i].setValor(Filtro.Campos()[i].Valor());
        campos[2].setValor(nuevoValor);
        for (int i = 1; i <= campos.Count(); ++i) Filtro.Campos()[i].setValor(campos[i].Valor());
    }

    QString Valores() const {
        QStringList v;
        for (int i = 1; i <= campos.Count(); ++i) v << cribalo::TextoDeValor(campos[i].Valor());
        return v.join(u'|');
    }

    cribalo::clsCamposFiltrado campos;
    QStringList llamadas;
    QString nuevoValor = QStringLiteral("500");
    bool fallaFiltrar = false;
};

}  // namespace pruebas
