/*
 * Holds the filters in the order they were added, found by position or by Id. Add refuses an Id
 * already present, and the reference it returns stays good until that filter is deleted, however
 * many are added later.
 */
#include "cribalo/clsFiltrosConfig.h"

#include "Colecciones.h"

namespace cribalo {
namespace {
auto IdDe(const clsFiltroConfig& f) -> const QString& { return f.Id(); }
}  // namespace

clsFiltroConfig& clsFiltrosConfig::Add(const QString& Id, const QString& Leyenda, const QString& Descripcion) {
    // Checked before anything is built, so a refused Id leaves the collection unchanged.
    if (Existe(Id))
        throw base::ErrorLdv(errores::kClaveDuplicada,
                             QStringLiteral("La clave %1 ya existe en la colección de filtros").arg(Id));
    auto filtro = std::make_unique<clsFiltroConfig>();
    filtro->setId(Id);
    filtro->setLeyenda(Leyenda);
    filtro->setDescripcion(Descripcion);
    filtros_.push_back(std::move(filtro));
    return *filtros_.back();
}

// The result is an empty QVariant; the filter is destroyed here, along with its fields.
QVariant clsFiltrosConfig::Delete(const QVariant& Index) {
    filtros_.erase(filtros_.begin() + static_cast<std::ptrdiff_t>(coleccion::Lugar(filtros_, Index, IdDe)));
    return QVariant();
}

clsFiltroConfig& clsFiltrosConfig::Item(const QVariant& Index) {
    return *filtros_[coleccion::Lugar(filtros_, Index, IdDe)];
}

const clsFiltroConfig& clsFiltrosConfig::Item(const QVariant& Index) const {
    return *filtros_[coleccion::Lugar(filtros_, Index, IdDe)];
}

bool clsFiltrosConfig::Existe(const QString& Id) const {
    // Case is ignored, so clsCnsCtasF001 and CLSCNSCTASF001 count as one Id.
    for (const auto& f : filtros_)
        if (f->Id().compare(Id, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace cribalo
