#pragma once
// One saved filter of a query: its Id (the name of its section in the filter
// file and the key of its tab: the query's name, "F" and its number with at
// least three digits, clsCnsBalCompF001), its legend (the tab's caption), its
// description (the tab's tool tip) and its fields, one per field of the query in
// the query's order.
#include <QString>

#include "cribalo/clsCamposFiltrado.h"

namespace cribalo {

class clsFiltroConfig {
public:
    const QString& Id() const { return id_; }
    void setId(const QString& id) { id_ = id; }
    const QString& Descripcion() const { return descripcion_; }
    void setDescripcion(const QString& descripcion) { descripcion_ = descripcion; }
    const QString& Leyenda() const { return leyenda_; }
    void setLeyenda(const QString& leyenda) { leyenda_ = leyenda; }
    clsCamposFiltrado& Campos() { return campos_; }
    const clsCamposFiltrado& Campos() const { return campos_; }

private:
    QString id_;
    QString descripcion_;
    QString leyenda_;
    clsCamposFiltrado campos_;
};

}  // namespace cribalo
