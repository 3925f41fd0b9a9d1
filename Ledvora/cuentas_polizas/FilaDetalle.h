#pragma once
// The row buffer of the journal-entry capture grid, as the grid and the capture
// window exchange it: one value per column (an invalid QVariant for a column that
// was not given) and the row's bookmark, which is the line's 0-based position.
#include <QVariant>
#include <array>
#include <vector>

namespace ledvora {

// The nine columns of the grid, by index.
enum ColumnaDetalle : int {
    colCuenta = 0,
    colDepto,
    colConcepto,
    colReferencia,
    colTipoCambio,
    colDebe,
    colHaber,
    colDebeMN,
    colHaberMN,
    kNumColumnasDetalle
};

struct FilaDetalle {
    std::array<QVariant, kNumColumnasDetalle> Celdas;
    int Marca = -1;
};

// A read request: the grid asks for up to RowCount rows; the window fills Filas
// and sets RowCount to the number of rows it returned.
struct BufferDetalle {
    int RowCount = 0;
    std::vector<FilaDetalle> Filas;
};

}  // namespace ledvora
