#pragma once
// What the ledger, historic-balance and trial-balance tests share: a listener
// of any query's events that writes them down as text, and entries posted
// through the installation.
#include <QStringList>
#include <functional>

#include "InstalacionPrueba.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Recordset.h"

namespace pruebas_ledger {

template <class Base>
class Registro : public Base {
public:
    QStringList vistos;
    QStringList descripciones;
    std::function<void(utilvex::bd::Recordset&)> alInitCtls;

    // A query's own InitCtls with more arguments stays visible beside this one.
    using Base::InitCtls;

    void Error(long n, const QString& d) override {
        vistos << QStringLiteral("Error(%1)").arg(n);
        descripciones << d;
    }
    void InitCtls(utilvex::bd::Recordset& campos) override {
        vistos << QStringLiteral("InitCtls");
        if (alInitCtls) alInitCtls(campos);
    }
    void IniConsulta() override { vistos << QStringLiteral("IniConsulta"); }
    void FinConsulta(bool e) override { vistos << QStringLiteral("FinConsulta(%1)").arg(e ? 1 : 0); }
};

// A balanced entry of two lines: `importe` from `abono` to `cargo`.
inline pruebas::PolizaPrueba Traspaso(int numero, const QDate& fecha, const QString& cargo, const QString& abono,
                                      double importe, int deptoCargo = 0, int deptoAbono = 0) {
    pruebas::PolizaPrueba p;
    p.numero = numero;
    p.fecha = fecha;
    p.concepto = QStringLiteral("Póliza %1").arg(numero);
    p.partidas = {{cargo, deptoCargo, importe, 0.0}, {abono, deptoAbono, 0.0, importe}};
    return p;
}

}  // namespace pruebas_ledger
