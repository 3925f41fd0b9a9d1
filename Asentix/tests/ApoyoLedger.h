#pragma once
// What the ledger, historic-balance and trial-balance tests share: a listener
// of any query's events that writes them down as text, and entries posted
// through the installation.
#include <QStringList>
#include <functional>

#include "InstalacionPrueba.h"
#include "OyenteConsulta.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Recordset.h"

namespace pruebas_ledger {

template <class Base>
class Registro : public pruebas::OyenteConsulta<Base> {
public:
    std::function<void(utilvex::bd::Recordset&)> alInitCtls;

    using pruebas::OyenteConsulta<Base>::InitCtls;

    void InitCtls(utilvex::bd::Recordset& campos) override {
        pruebas::OyenteConsulta<Base>::InitCtls(campos);
        if (alInitCtls) alInitCtls(campos);
    }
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
