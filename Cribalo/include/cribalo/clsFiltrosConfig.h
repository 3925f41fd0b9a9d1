#pragma once
// The saved filters of one query, in the order they were added, keyed by Id
// (matched without regard to case). An index is a position from 1 (a number) or
// an Id (a text). Item is not a default member.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "cribalo/clsFiltroConfig.h"

namespace cribalo {

class clsFiltrosConfig {
public:
    clsFiltrosConfig() = default;
    clsFiltrosConfig(const clsFiltrosConfig&) = delete;
    clsFiltrosConfig& operator=(const clsFiltrosConfig&) = delete;

    // Note the order: legend before description. An Id already in the collection
    // throws ErrorLdv (kClaveDuplicada) and adds nothing.
    clsFiltroConfig& Add(const QString& Id, const QString& Leyenda, const QString& Descripcion);
    // Removes a filter; the answer is always an empty variant. An index that is
    // not in the collection throws ErrorLdv (kIndiceInvalido).
    QVariant Delete(const QVariant& Index);
    std::int32_t Count() const { return static_cast<std::int32_t>(filtros_.size()); }
    clsFiltroConfig& Item(const QVariant& Index);
    const clsFiltroConfig& Item(const QVariant& Index) const;
    // Whether a filter with this Id is in the collection.
    bool Existe(const QString& Id) const;

private:
    std::vector<std::unique_ptr<clsFiltroConfig>> filtros_;
};

}  // namespace cribalo
