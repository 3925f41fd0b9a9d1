#pragma once
// Inside of a Recordset, shared by the fetching side (Recordset.cpp) and the
// filter, sort and find side (RecordsetFiltro.cpp).
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "TablaCeldas.h"
#include "TipoDeclarado.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex::bd {

struct Recordset::Datos {
    Conexion* cnn = nullptr;
    QString sql;
    QVariantList parametros;
    bool abierto = false;

    QStringList nombres;  // column names as the result gives them
    QStringList tipos;    // declared types, upper case ("MONEY", "CHAR(20)", "" for expressions)
    // Fetched rows, raw as SQLite gave them, in compact cells (TablaCeldas.h).
    TablaCeldas filas;

    // Fetched-row indices that are visible, in order (after filter and sort).
    QVector<int> visibles;
    // Index into `visibles`: -1 is BOF, visibles.size() is EOF.
    int pos = -1;

    QString filtro;
    QString orden;

    QVector<TipoDeclarado> clases;  // each column's declared type, read once
    std::weak_ptr<void> vida;       // of the connection (Conexion::Vida)
    // The cursor's watchers (VigilaCursor); a token gone is dropped at the next move.
    std::vector<std::weak_ptr<std::function<void()>>> vigias;

    // Tells the watchers that the cursor moved.
    void AvisaCursor();

    // Throws ErrorLdv unless the recordset is open and the cell exists.
    void Verifica(int fila, int columna) const;
    // Value of a fetched row's column typed by its declared type (what Campo::Valor gives).
    QVariant Tipado(int fila, int columna) const;
    QDate Dia(int fila, int columna) const;
    // Column index by name without regard to case, -1 when unknown.
    int Columna(const QString& nombre) const;
    // Recomputes `visibles` from `filtro` and `orden` and puts the cursor on the
    // first visible row. Throws ErrorLdv (and leaves everything as it was) when the
    // criterion or the sort text is refused.
    void Reconstruye(const QString& nuevoFiltro, const QString& nuevoOrden);
};

}  // namespace utilvex::bd
