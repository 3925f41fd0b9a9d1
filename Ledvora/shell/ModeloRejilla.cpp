/*
 * Presents a utilvex::Rejilla to Qt views as a read-only table without keeping a copy of its rows.
 * Each request reads the grid again through a reference, so the grid must outlive the model. data
 * answers either a cell's text, formatted by the static functions of RejillaQt, or its alignment.
 */
#include "shell/ModeloRejilla.h"

#include "shell/RejillaQt.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Rejilla.h"

namespace ledvora {

ModeloRejilla::ModeloRejilla(const utilvex::Rejilla& rejilla, QObject* padre)
    : QAbstractTableModel(padre), rejilla_(rejilla) {}

// A table's cells have no children, so a valid parent counts zero rows.
int ModeloRejilla::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : rejilla_.NumFilas(); }

int ModeloRejilla::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : rejilla_.NumColumnas(); }

QVariant ModeloRejilla::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    // EditRole gets the same formatted text as DisplayRole; other roles are left to the view's
    // defaults.
    if (rol != Qt::DisplayRole && rol != Qt::TextAlignmentRole && rol != Qt::EditRole) return {};
    const utilvex::ColumnaRejilla& columna = rejilla_.Columna(indice.column());
    QVariant valor;
    try {
        // A money column with its own Formato skips this branch and takes its text from
        // ValorMostrado below.
        if (rol != Qt::TextAlignmentRole && !columna.Formato && rejilla_.EsMoneda(indice.column())) {
            if (rejilla_.Valor(indice.row(), indice.column()).isNull()) return QString();
            // Money is written from its stored value, never from the double.
            return RejillaQt::TextoMoneda(rejilla_.MonedaEscalada(indice.row(), indice.column()), columna.FormatoNumero,
                                          columna.Centavos);
        }
        // Alignment is judged from Valor, not from the displayed value, so a stored number goes
        // right even if its displayed form is a string.
        valor = rol == Qt::TextAlignmentRole ? rejilla_.Valor(indice.row(), indice.column())
                                             : rejilla_.ValorMostrado(indice.row(), indice.column());
    } catch (const utilvex::ErrorLdv&) {
        return {};  // a field the recordset lacks shows an empty cell
    }
    if (rol == Qt::TextAlignmentRole) {
        const bool numero = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::LongLong ||
                            valor.typeId() == QMetaType::Int;
        return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    return RejillaQt::TextoCelda(valor, columna.FormatoNumero);
}

QVariant ModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    if (orientacion == Qt::Horizontal) {
        if (seccion < 0 || seccion >= rejilla_.NumColumnas()) return {};
        return rejilla_.Columna(seccion).Titulo;
    }
    return {};
}

Qt::ItemFlags ModeloRejilla::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ModeloRejilla::Reinicia() {
    // The empty pair is enough because no rows are cached here: it makes attached views drop their
    // indexes and read again. They also lose their current row, which the caller must set again.
    beginResetModel();
    endResetModel();
}

}  // namespace ledvora
