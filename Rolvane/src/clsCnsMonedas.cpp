/*
 * Gives the shared list frame the columns, the order and the SQL of the currencies table.
 * ObtMonAct reads by name the same four columns that Inicializa selects, so the two must change
 * together. Modificar picks one of two statements by the currency's number, and the new values
 * show in the list only after Refresca.
 */
#include "rolvane/clsCnsMonedas.h"

#include "utilvex/clsBiblioFunc.h"

namespace rolvane {

using utilvex::bd::Recordset;

clsCnsMonedas::clsCnsMonedas(clsCnsMonedasEventos* eventos)
    : CatalogoLista(eventos, utilvex::MON_DAT, QStringLiteral("La lista de monedas no está abierta")) {}

clsCnsMonedas::~clsCnsMonedas() = default;

bool clsCnsMonedas::Inicializa(umbrava::ClsEmpresa* Empresa) {
    return IniciaCatalogo(Empresa, nullptr, false, QStringLiteral("NumMoneda, Nombre, FechaAlta, TipoCambio"),
                          QStringLiteral("ORDER BY NumMoneda"));
}

std::optional<clsMoneda> clsCnsMonedas::ObtMonAct() {
    return LeeActual([](Recordset& fila) {
        // The new record starts with the current time and rate 1; all four values are then
        // replaced from the row.
        clsMoneda moneda;
        moneda.setMoneda(static_cast<std::int16_t>(fila.Valor(QStringLiteral("NumMoneda")).toInt()));
        moneda.setDescripcion(fila.Valor(QStringLiteral("Nombre")).toString());
        moneda.setFechaAlta(fila.Valor(QStringLiteral("FechaAlta")).toDateTime());
        moneda.setTipoDeCambio(fila.Valor(QStringLiteral("TipoCambio")).toDouble());
        return moneda;
    });
}

bool clsCnsMonedas::Agregar(const clsMoneda& Moneda) {
    if (errores::EnBlanco(Moneda.Descripcion())) return Rechaza(errores::kSinDescripcion, errores::kTextoSinDescMoneda);
    return Escribe(QStringLiteral("INSERT INTO %1 (Nombre, FechaAlta, TipoCambio) VALUES (?, ?, ?)"),
                   {Moneda.Descripcion(), Moneda.FechaAlta(), Moneda.TipoDeCambio()});
}

bool clsCnsMonedas::Modificar(const clsMoneda& Moneda) {
    const int numero = Moneda.Moneda();
    // The national currency's rate stays whatever the record holds.
    if (numero < 2)
        return Escribe(QStringLiteral("UPDATE %1 SET Nombre = ?, FechaAlta = ? WHERE NumMoneda = ?"),
                       {Moneda.Descripcion(), Moneda.FechaAlta(), numero});
    // Number 2 comes here and binds four values, the rate third; number 1 has returned above with
    // three. The values follow the order of the ? marks, so the number goes last.
    return Escribe(QStringLiteral("UPDATE %1 SET Nombre = ?, FechaAlta = ?, TipoCambio = ? WHERE NumMoneda = ?"),
                   {Moneda.Descripcion(), Moneda.FechaAlta(), Moneda.TipoDeCambio(), numero});
}

bool clsCnsMonedas::Eliminar(std::int16_t NumMoneda) {
    return Escribe(QStringLiteral("DELETE FROM %1 WHERE NumMoneda = ?"), {static_cast<int>(NumMoneda)});
}

}  // namespace rolvane
