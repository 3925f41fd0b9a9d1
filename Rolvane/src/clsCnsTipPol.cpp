/*
 * Gives the shared list frame the columns, the order and the SQL of the types table, whose name
 * depends on the period's year. Inicializa and ObtTipPolAct both take the counter columns' names
 * from ColumnaUltNumPol, so the columns selected and the columns read stay the same. The counters
 * are only read here; no write names them.
 */
#include "rolvane/clsCnsTipPol.h"

#include "umbrava/Esquema.h"
#include "utilvex/clsBiblioFunc.h"

namespace rolvane {

using utilvex::bd::Recordset;

clsCnsTipPol::clsCnsTipPol(clsCnsTipPolEventos* eventos)
    : CatalogoLista(eventos, utilvex::TPZ_DAT, QStringLiteral("La lista de tipos de póliza no está abierta")) {}

clsCnsTipPol::~clsCnsTipPol() = default;

bool clsCnsTipPol::Inicializa(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo) {
    QString columnas = QStringLiteral("TipoPol, Descripcion");
    // The list has 15 columns: the key, the description and months 1 to 13.
    for (int mes = 1; mes <= 13; ++mes) columnas += QStringLiteral(", ") + umbrava::esquema::ColumnaUltNumPol(mes);
    return IniciaCatalogo(Empresa, Periodo, true, columnas, QStringLiteral("ORDER BY TipoPol"));
}

std::optional<clsTipPol> clsCnsTipPol::ObtTipPolAct() {
    return LeeActual([](Recordset& fila) {
        clsTipPol tipo;
        tipo.setTipo(fila.Valor(QStringLiteral("TipoPol")).toString());
        tipo.setDescripcion(fila.Valor(QStringLiteral("Descripcion")).toString());
        // Month 13, the adjustment period, ends up at index 12 of the record's counters.
        for (int mes = 1; mes <= 13; ++mes)
            tipo.SetUltNumPolMes(
                mes, static_cast<std::int32_t>(fila.Valor(umbrava::esquema::ColumnaUltNumPol(mes)).toLongLong()));
        return tipo;
    });
}

bool clsCnsTipPol::Agregar(const clsTipPol& TipoPol) {
    if (errores::EnBlanco(TipoPol.Tipo())) return Rechaza(errores::kSinClave, errores::kTextoSinClave);
    return Escribe(QStringLiteral("INSERT INTO %1 (TipoPol, Descripcion) VALUES (?, ?)"),
                   {TipoPol.Tipo(), TipoPol.Descripcion()});
}

bool clsCnsTipPol::Modificar(const clsTipPol& TipoPol) {
    // The extra argument carries the 3007 error for a key without a row; Eliminar passes none, so
    // an absent key is no failure there.
    return Escribe(QStringLiteral("UPDATE %1 SET Descripcion = ? WHERE TipoPol = ?"),
                   {TipoPol.Descripcion(), TipoPol.Tipo()},
                   utilvex::RechazoEscritura{errores::kTipoNoExiste, errores::kTextoTipoNoExiste});
}

bool clsCnsTipPol::Eliminar(const QString& TipoPol) {
    return Escribe(QStringLiteral("DELETE FROM %1 WHERE TipoPol = ?"), {TipoPol});
}

}  // namespace rolvane
