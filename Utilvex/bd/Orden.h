#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

#include "TablaCeldas.h"
#include "TipoDeclarado.h"

namespace utilvex::bd {

// Sort text "Col1 [ASC|DESC], Col2 [ASC|DESC], ...": parsed against the columns,
// then used to order fetched-row indices (stable: equal rows keep their order).
class Orden {
public:
    static Orden Analiza(const QString& texto, const QStringList& nombres, const QStringList& tipos);
    bool Vacio() const { return claves_.empty(); }
    // Orders `filas` (row indices of `datos`). Text keys are folded once per row
    // that is not plain ASCII; ASCII texts, numbers and dates compare on the cells.
    void Ordena(QVector<int>& filas, const TablaCeldas& datos) const;
    // The same over rows built by hand (raw values as SQLite gives them).
    void Ordena(QVector<int>& filas, const QVector<QVector<QVariant>>& datos) const;

private:
    struct Clave {
        int columna = -1;
        ClaseDato clase = ClaseDato::SinTipo;
        bool descendente = false;
    };
    std::vector<Clave> claves_;
};

}  // namespace utilvex::bd
