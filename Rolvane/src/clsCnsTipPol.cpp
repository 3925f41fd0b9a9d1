#include "rolvane/clsCnsTipPol.h"

#include "utilvex/clsBiblioFunc.h"

namespace rolvane {

using utilvex::bd::Recordset;

clsCnsTipPol::clsCnsTipPol(clsCnsTipPolEventos* eventos)
    : CatalogoLista(eventos, utilvex::TPZ_DAT, QStringLiteral("La lista de tipos de póliza no está abierta")) {}

clsCnsTipPol::~clsCnsTipPol() = default;

bool clsCnsTipPol::Inicializa(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo) {
    return IniciaCatalogo(Empresa, Periodo, true, QStringLiteral("ORDER BY TipoPol"));
}

std::optional<clsTipPol> clsCnsTipPol::ObtTipPolAct() {
    return LeeActual([](Recordset& fila) {
        clsTipPol tipo;
        tipo.setTipo(fila.Campos(0).Valor().toString());
        tipo.setDescripcion(fila.Campos(1).Valor().toString());
        // Fields 2 to 13 are January to December, 14 the adjustment period.
        for (int mes = 1; mes <= 13; ++mes)
            tipo.SetUltNumPolMes(mes, static_cast<std::int32_t>(fila.Campos(mes + 1).Valor().toLongLong()));
        return tipo;
    });
}

bool clsCnsTipPol::Agregar(const clsTipPol& TipoPol) {
    if (errores::EnBlanco(TipoPol.Tipo())) return Rechaza(errores::kSinClave, errores::kTextoSinClave);
    return Escribe(QStringLiteral("INSERT INTO %1 (TipoPol, Descripcion) VALUES (?, ?)"),
                   {TipoPol.Tipo(), TipoPol.Descripcion()});
}

bool clsCnsTipPol::Modificar(const clsTipPol& TipoPol) {
    return Escribe(QStringLiteral("UPDATE %1 SET Descripcion = ? WHERE TipoPol = ?"),
                   {TipoPol.Descripcion(), TipoPol.Tipo()},
                   umbrava::RechazoEscritura{errores::kTipoNoExiste, errores::kTextoTipoNoExiste});
}

bool clsCnsTipPol::Eliminar(const QString& TipoPol) {
    return Escribe(QStringLiteral("DELETE FROM %1 WHERE TipoPol = ?"), {TipoPol});
}

}  // namespace rolvane
