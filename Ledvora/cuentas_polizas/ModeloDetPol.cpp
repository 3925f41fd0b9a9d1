/*
 * Presents a window's journal-entry lines as an editable Qt table with one extra row at the end
 * for a new line. LeeTodas copies the lines into filas_, which supplies the row count and the
 * displayed text, while edits start from the window's own value. setData passes a changed cell
 * through the window's check, sends it as an add or a write, and calls Recarga to refresh the
 * copy. filas_ must change between Qt's begin and end calls whenever the number of rows does, or
 * attached views lose track of their rows.
 */
#include "cuentas_polizas/ModeloDetPol.h"

#include "cuentas_polizas/ApoyoPolizas.h"
#include "cuentas_polizas/FrmCnsDetPol.h"

namespace ledvora {

namespace {

// Relies on the column order: the department and everything from colTipoCambio onwards are
// numbers.
bool EsNumerica(int columna) { return columna == colDepto || columna >= colTipoCambio; }

// A value committed as it was held: nothing to check, notice or write.
bool MismoValor(int columna, const QVariant& antes, const QVariant& ahora) {
    if (!EsNumerica(columna)) return antes.toString() == ahora.toString();
    const auto a = NumeroDeTexto(antes.toString()), b = NumeroDeTexto(ahora.toString());
    return a && b && *a == *b;
}

}  // namespace

ModeloDetPol::ModeloDetPol(FrmCnsDetPol& ventana, QObject* padre) : QAbstractTableModel(padre), ventana_(ventana) {
    // No begin and end calls are needed here, since no view can be attached yet.
    LeeTodas();
}

int ModeloDetPol::rowCount(const QModelIndex& padre) const {
    // A table has no child rows, hence 0 under a valid parent. With three lines the count is 4,
    // and row 3 is the new one.
    return padre.isValid() ? 0 : static_cast<int>(filas_.size()) + 1;
}

int ModeloDetPol::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : kNumColumnasDetalle; }

// The new row has no entry in filas_, so its values come from ValorInicial; indexing the copy with
// that row would run past its end.
QVariant ModeloDetPol::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    const int fila = indice.row(), col = indice.column();
    const bool nueva = fila >= static_cast<int>(filas_.size());
    if (rol == Qt::TextAlignmentRole)
        return col == colDepto || col >= colTipoCambio ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (rol == Qt::EditRole) return nueva ? FrmCnsDetPol::ValorInicial(col) : ventana_.LeeCelda(fila, col);
    if (rol == Qt::DisplayRole)
        return FrmCnsDetPol::TextoCelda(col, nueva ? FrmCnsDetPol::ValorInicial(col) : filas_[fila].Celdas[col]);
    return {};
}

QVariant ModeloDetPol::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    if (orientacion == Qt::Vertical)
        return seccion < static_cast<int>(filas_.size()) ? QVariant(seccion + 1) : QVariant("*");
    return FrmCnsDetPol::TituloColumna(seccion);
}

// Omitting ItemIsEnabled is what locks a cell; setData tests these same flags, so a direct call
// cannot write to it either.
Qt::ItemFlags ModeloDetPol::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    // A locked or shown-only cell is dimmed, and the keyboard passes over it.
    if (ventana_.Bloqueada(indice.row(), indice.column())) return Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ModeloDetPol::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
    // Cleared on entry, so after an early return the flag does not report an older refusal.
    ultimaRechazada_ = false;
    if (!indice.isValid() || rol != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable)) return false;
    const int fila = indice.row(), col = indice.column();
    const bool nueva = fila >= static_cast<int>(filas_.size());
    const QVariant antes = nueva ? FrmCnsDetPol::ValorInicial(col) : ventana_.LeeCelda(fila, col);
    if (MismoValor(col, antes, valor)) return true;

    // Carries just the edited cell, with its row as the mark.
    FilaDetalle buffer;
    buffer.Marca = fila;
    buffer.Celdas[col] = valor;
    bool cancelar = false;
    // A check that fails to complete counts as a refusal, the same as one that sets cancelar.
    if (!ProtegeAccion([&] { ventana_.RevisaCelda(fila, col, antes, buffer, cancelar); })) cancelar = true;
    if (cancelar) {
        ultimaRechazada_ = true;
        return false;
    }
    ventana_.CambioDetalle();
    const bool escrita = ProtegeAccion([&] {
        if (nueva) {
            int marca = -1;
            ventana_.AgregaFila(buffer, marca);
        } else {
            ventana_.EscribeFila(buffer, fila);
        }
    });
    // Reads back after a failed write as well, so the grid shows what the window really holds.
    Recarga();
    return escrita;
}

// Announces one precise removal to the views instead of going through Recarga. Rows outside the
// stored lines, the new row included, are ignored.
void ModeloDetPol::BorraLinea(int fila) {
    if (fila < 0 || fila >= static_cast<int>(filas_.size())) return;
    beginRemoveRows(QModelIndex(), fila, fila);
    ProtegeAccion([&] {
        ventana_.CambioDetalle();
        ventana_.BorraFila(fila);
    });
    LeeTodas();
    endRemoveRows();
    ventana_.LineasCambiadas();
}

// Replaces the whole copy. Callers that may change the row count have to make the begin and end
// calls around it.
void ModeloDetPol::LeeTodas() {
    BufferDetalle buffer;
    buffer.RowCount = static_cast<int>(ventana_.NumLineas());
    ventana_.LeeFilas(buffer, std::nullopt, false);
    filas_ = std::move(buffer.Filas);
    // Makes the copy match the announced count even if fewer rows were delivered, because rowCount
    // and data rely on that size.
    filas_.resize(static_cast<std::size_t>(buffer.RowCount));
}

// Compares the old and new line counts to pick the right notice for the views, then marks the
// cells and row headers as changed, since values can differ even when the count does not.
void ModeloDetPol::Recarga() {
    const int antes = static_cast<int>(filas_.size());
    const int ahora = static_cast<int>(ventana_.NumLineas());
    if (ahora > antes) {
        // The old new row turns into a line and a fresh one appears after it. Going from 3 lines
        // to 4, row 3 already existed and row 4 is the one inserted.
        beginInsertRows(QModelIndex(), antes + 1, ahora);
        LeeTodas();
        endInsertRows();
    } else if (ahora < antes) {
        // The count alone does not tell which lines went away, so the model is reset instead of
        // naming rows.
        beginResetModel();
        LeeTodas();
        endResetModel();
    } else {
        LeeTodas();
    }
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kNumColumnasDetalle - 1));
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    ventana_.LineasCambiadas();
}

}  // namespace ledvora
