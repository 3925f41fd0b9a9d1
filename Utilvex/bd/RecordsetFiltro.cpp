// The unfiltered form of a recordset's filter, sort and find: every row is
// visible in the order fetched, and a criterion or sort text is refused. The
// in-memory evaluation of criteria replaces this file.
#include "RecordsetDatos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace utilvex::bd {

void Recordset::Datos::Reconstruye(const QString& nuevoFiltro, const QString& nuevoOrden) {
    if (!nuevoFiltro.trimmed().isEmpty() || !nuevoOrden.trimmed().isEmpty()) {
        throw ErrorLdv(errores::kCriterioInvalido, QStringLiteral("El recordset no admite filtros ni orden"));
    }
    filtro.clear();
    orden.clear();
    visibles.resize(filas.size());
    for (int i = 0; i < visibles.size(); ++i) visibles[i] = i;
    pos = visibles.isEmpty() ? -1 : 0;
}

void Recordset::setFilter(const QString& criterio) {
    if (!d_->abierto) {
        throw ErrorLdv(errores::kRecordsetCerrado, QStringLiteral("No se permite la operación si el recordset está cerrado"));
    }
    d_->Reconstruye(criterio, d_->orden);
}

QString Recordset::Filter() const { return d_->filtro; }

void Recordset::setSort(const QString& orden) {
    if (!d_->abierto) {
        throw ErrorLdv(errores::kRecordsetCerrado, QStringLiteral("No se permite la operación si el recordset está cerrado"));
    }
    d_->Reconstruye(d_->filtro, orden);
}

QString Recordset::Sort() const { return d_->orden; }

void Recordset::Find(const QString& criterio, DireccionBusqueda) {
    throw ErrorLdv(errores::kCriterioInvalido,
                   QStringLiteral("El recordset no admite búsquedas (\"%1\")").arg(criterio));
}

}  // namespace utilvex::bd
