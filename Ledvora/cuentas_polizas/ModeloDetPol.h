#pragma once
// The journal-entry capture grid's Qt model over the window's lines
// (pfoPolAct.Partidas), plus a trailing new row. It holds no line of its own: it
// reads rows through the window's read-rows callback and hands every accepted
// cell to the window at once: the cell check first (a refusal keeps the old
// value), then the change notice and add-row (on the new row) or write-row. A
// value committed unchanged does nothing. The editor starts from the line's held
// value (LeeCelda), not from the rounded text shown.
#include <QAbstractTableModel>

#include "cuentas_polizas/FilaDetalle.h"

namespace ledvora {

class FrmCnsDetPol;

class ModeloDetPol : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloDetPol(FrmCnsDetPol& ventana, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;

    // Deletes the line of `fila` (the new row deletes nothing).
    void BorraLinea(int fila);
    // Reads the rows again: every line changed (a posting, a new entry).
    void Recarga();
    // True when the last cell committed was refused by its check.
    bool UltimaRechazada() const { return ultimaRechazada_; }

private:
    void LeeTodas();

    FrmCnsDetPol& ventana_;
    std::vector<FilaDetalle> filas_;
    bool ultimaRechazada_ = false;
};

}  // namespace ledvora
