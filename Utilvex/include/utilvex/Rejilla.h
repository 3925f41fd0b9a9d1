#pragma once
// A data grid as the query objects see it: columns with their caption, data
// field, width, number format and visibility, bound to a recordset whose visible
// rows it shows. The grid's current row is the recordset's cursor: making a row
// current moves the cursor, the current row is read from the cursor, and a move
// of the cursor by anyone else is told to the control (CursorMovido).
//
// The screens implement it over a table view; tests use RejillaRegistro. A query
// object holds a grid without owning it, and a grid holds its recordset without
// owning it: the query object unbinds nothing when it goes, so the screen releases
// (or unbinds) its grid before its query object.
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <utility>

namespace utilvex {

namespace bd {
class Recordset;
}
class FormatoDatos;

struct ColumnaRejilla {
    ColumnaRejilla() = default;
    ColumnaRejilla(QString titulo, QString campo = QString(), int ancho = -1, QString formato = QString(),
                   bool visible = true)
        : Titulo(std::move(titulo)),
          CampoDatos(std::move(campo)),
          Ancho(ancho),
          FormatoNumero(std::move(formato)),
          Visible(visible) {}

    QString Titulo;         // caption over the column
    QString CampoDatos;     // name of the recordset field it shows; "" shows nothing
    int Ancho = -1;         // width in pixels; -1 lets the grid choose
    QString FormatoNumero;  // a display mask of the function library ("$#,##0.00;$-#,##0.00"); "" as is
    bool Visible = true;
    FormatoDatos* Formato = nullptr;  // not owned; turns each value into what is shown
    // A money field shown rounded to cents first (an exact half to the even cent).
    bool Centavos = false;
};

class Rejilla {
public:
    Rejilla() = default;
    Rejilla(const Rejilla&) = delete;
    Rejilla& operator=(const Rejilla&) = delete;
    virtual ~Rejilla() = default;

    // ---- Columns, in the order shown. An index out of range throws ErrorLdv
    // (kArgumentoInvalido).
    int NumColumnas() const;
    const ColumnaRejilla& Columna(int indice) const;
    void setColumna(int indice, const ColumnaRejilla& columna);
    void setCampoDatos(int indice, const QString& campo);
    int AgregaColumna(const ColumnaRejilla& columna);  // answers the new column's index
    void setColumnas(const QList<ColumnaRejilla>& columnas);
    void QuitaColumnas();

    // ---- Data source (the DataSource of a data-bound grid); nullptr unbinds.
    void setFuenteDatos(bd::Recordset* rs);
    bd::Recordset* FuenteDatos() const { return fuente_; }
    // Reads the data source again (after a requery, a filter or a sort).
    void ReBind();

    // ---- Rows: the recordset's visible rows, 0-based.
    int NumFilas() const;  // 0 without a data source
    // Value of column `columna` of the grid at row `fila`, typed as the field
    // gives it, without moving the cursor; an invalid QVariant for a column with
    // no data field. Throws ErrorLdv for a row or column out of range or an
    // unknown data field.
    QVariant Valor(int fila, int columna) const;
    // The same value as the grid shows it: passed through the column's Formato
    // when it has one.
    QVariant ValorMostrado(int fila, int columna) const;
    // Whether the column's data field is a money (or smallmoney) column of the data source.
    bool EsMoneda(int columna) const;
    // The column's money value at row `fila`, x 10,000 as stored (0 for NULL).
    std::int64_t MonedaEscalada(int fila, int columna) const;
    // The current row: -1 without a data source, on an empty one, or with the
    // cursor at BOF or EOF.
    int FilaActual() const;
    // Makes `fila` current, moving the recordset's cursor there.
    void setFilaActual(int fila);
    // Bookmark of the current row (the recordset's), or an invalid QVariant.
    QVariant Bookmark() const;

protected:
    // Told to the control that shows the grid, after the change is made.
    virtual void ColumnasCambiadas() {}
    virtual void DatosCambiados() {}  // bound, unbound or bound again
    virtual void FilaCambiada() {}    // setFilaActual moved the cursor
    virtual void CursorMovido() {}    // the bound recordset's cursor was moved by other code

private:
    void CompruebaColumna(int indice) const;
    // The recordset's index of the column's data field (-1 without one); throws when unknown.
    int IndiceCampo(int columna) const;
    // Columns or data source changed: the field indices are looked up again.
    void OlvidaIndices() { indices_.clear(); }

    QList<ColumnaRejilla> columnas_;
    bd::Recordset* fuente_ = nullptr;
    std::shared_ptr<void> vigia_;  // the binding's watch on the cursor (Recordset::VigilaCursor)
    bool moviendo_ = false;        // setFilaActual's own move, told as FilaCambiada
    // The recordset's field index of each column's data field, looked up once per
    // binding (the first Valor after a change of columns or of data source, or
    // ReBind); -1 for a field not found then, looked up again on every read.
    mutable QList<int> indices_;
};

}  // namespace utilvex
