/*
 * Turns the grid's hooks into a text log and answers the shown cells as lists.
 */
#include "utilvex/RejillaRegistro.h"

namespace utilvex {

QList<QVariantList> RejillaRegistro::Contenido() const {
    QList<QVariantList> filas;
    for (int f = 0; f < NumFilas(); ++f) {
        QVariantList valores;
        // Hidden columns add nothing: with column 0 hidden, the value of column 1 comes first in
        // the row.
        for (int c = 0; c < NumColumnas(); ++c)
            if (Columna(c).Visible) valores.append(ValorMostrado(f, c));
        filas.append(valores);
    }
    return filas;
}

void RejillaRegistro::ColumnasCambiadas() { registro_.append(QStringLiteral("Columnas")); }

void RejillaRegistro::DatosCambiados() {
    ++enlaces_;
    registro_.append(QStringLiteral("Datos"));
}

void RejillaRegistro::FilaCambiada() { registro_.append(QStringLiteral("Fila %1").arg(FilaActual())); }

}  // namespace utilvex
