#pragma once
// The four events every query object raises, written down as texts in one
// spelling for every component's tests: "IniConsulta", "InitCtls",
// "FinConsulta(True)", "FinConsulta(False)", "Error(<number>)", each Error's text
// in `descripciones`. A test's listener derives from it over the query's own
// listener, adds what its screen does there, and writes its own events the same way.
#include <QStringList>

#include "utilvex/EventosConsulta.h"

namespace pruebas {

template <class Eventos>
class OyenteConsulta : public Eventos {
public:
    QStringList vistos;
    QStringList descripciones;

    // A query's own InitCtls with more arguments stays visible beside this one.
    using Eventos::InitCtls;

    void Error(long Numero, const QString& Descripcion) override {
        vistos << QStringLiteral("Error(%1)").arg(Numero);
        descripciones << Descripcion;
    }
    void InitCtls(utilvex::bd::Recordset&) override { vistos << QStringLiteral("InitCtls"); }
    void IniConsulta() override { vistos << QStringLiteral("IniConsulta"); }
    void FinConsulta(bool Exito) override { vistos << Evento("FinConsulta", Exito); }

    // An event with a success flag as written down: "Nombre(True)" or "Nombre(False)".
    static QString Evento(const char* nombre, bool exito) {
        return QString::fromLatin1(nombre) + (exito ? QStringLiteral("(True)") : QStringLiteral("(False)"));
    }
};

}  // namespace pruebas
