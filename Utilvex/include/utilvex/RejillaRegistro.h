#pragma once
// A plain grid for tests: it shows nothing and writes down what is done to it.
#include <QList>
#include <QStringList>
#include <QVariant>

#include "utilvex/Rejilla.h"

namespace utilvex {

class RejillaRegistro : public Rejilla {
public:
    // What was done, in order: "Columnas" (a column change), "Datos" (bound,
    // unbound or bound again), "Fila <n>" (a row made current).
    const QStringList& Registro() const { return registro_; }
    void LimpiaRegistro() { registro_.clear(); }
    int VecesEnlazada() const { return enlaces_; }  // times DatosCambiados was told

    // What the grid shows now: one list of values per row, one value per visible
    // column, read without moving the cursor.
    QList<QVariantList> Contenido() const;

protected:
    void ColumnasCambiadas() override;
    void DatosCambiados() override;
    void FilaCambiada() override;

private:
    QStringList registro_;
    int enlaces_ = 0;
};

}  // namespace utilvex
