#pragma once
// The item model of a RejillaQt: reads its rows through the grid interface,
// which reads the recordset without moving its cursor.
#include <QAbstractTableModel>

namespace utilvex {
class Rejilla;
}

namespace ledvora {

class ModeloRejilla : public QAbstractTableModel {
    Q_OBJECT

public:
    ModeloRejilla(const utilvex::Rejilla& rejilla, QObject* padre);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // The grid's columns or data changed: everything is read again.
    void Reinicia();

private:
    const utilvex::Rejilla& rejilla_;
};

}  // namespace ledvora
