/*
 * Gives the shared list frame the columns, the row filter and the SQL of the departments table.
 * Inicializa opens the list, ObtDepAct turns its current row into a record, and the writes address
 * the table by number through Escribe. A write does not reload the list: the rows shown change
 * only with Refresca.
 */
#include "rolvane/clsCnsDeptos.h"

#include "utilvex/clsBiblioFunc.h"

namespace rolvane {

using utilvex::bd::Recordset;

clsCnsDeptos::clsCnsDeptos(clsCnsDeptosEventos* eventos)
    : CatalogoLista(eventos, utilvex::DEP_DAT, QStringLiteral("La lista de departamentos no está abierta")) {}

clsCnsDeptos::~clsCnsDeptos() = default;

bool clsCnsDeptos::Inicializa(umbrava::ClsEmpresa* Empresa) {
    return IniciaCatalogo(Empresa, nullptr, false, QStringLiteral("NumDepto, Descripcion"),
                          QStringLiteral("WHERE NumDepto > 0 ORDER BY NumDepto"));
}

std::optional<asentix::clsDepartamento> clsCnsDeptos::ObtDepAct() {
    return LeeActual([](Recordset& fila) {
        asentix::clsDepartamento depto;
        depto.setID(static_cast<std::int16_t>(fila.Valor(QStringLiteral("NumDepto")).toInt()));
        depto.setNombre(fila.Valor(QStringLiteral("Descripcion")).toString());
        return depto;
    });
}

bool clsCnsDeptos::Agregar(const asentix::clsDepartamento& Depto) {
    // The check comes before Escribe, so a blank description never reaches the database.
    if (errores::EnBlanco(Depto.Nombre())) return Rechaza(errores::kSinDescripcion, errores::kTextoSinDescDepto);
    return Escribe(QStringLiteral("INSERT INTO %1 (Descripcion) VALUES (?)"), {Depto.Nombre()});
}

// Row 0 is the department of every line without one: it is never changed or
// deleted, or those lines could no longer be posted.
bool clsCnsDeptos::Modificar(const asentix::clsDepartamento& Depto) {
    // For number 0 the two conditions cannot both hold, so the statement matches no row.
    return Escribe(QStringLiteral("UPDATE %1 SET Descripcion = ? WHERE NumDepto = ? AND NumDepto > 0"),
                   {Depto.Nombre(), static_cast<int>(Depto.ID())});
}

bool clsCnsDeptos::Eliminar(std::int16_t NumDepto) {
    return Escribe(QStringLiteral("DELETE FROM %1 WHERE NumDepto = ? AND NumDepto > 0"), {static_cast<int>(NumDepto)});
}

}  // namespace rolvane
