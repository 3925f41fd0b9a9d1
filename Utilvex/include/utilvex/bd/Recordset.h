#pragma once
// Static client-side recordset: the whole result in memory.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "utilvex/bd/Campo.h"

namespace utilvex::bd {

class Conexion;

enum class DireccionBusqueda { Adelante, Atras };

class Recordset {
public:
    // Runs the query on the connection and fetches every row.
    Recordset(Conexion& cnn, QString sql, QVariantList parametros = {});
    ~Recordset();

    // Fields
    int NumCampos() const;
    Campo Campos(int indice) const;
    Campo Campos(const QString& nombre) const;     // name without regard to case; throws when unknown
    int IndiceCampo(const QString& nombre) const;  // -1 when unknown
    QVariant Valor(const QString& nombre) const { return Campos(nombre).Valor(); }

    // Navigation over the visible rows (after filter and sort). A new or requeried
    // recordset stands on its first row; with no rows BOF and EOF are both true.
    // MoveFirst and MoveLast with no rows leave it so; MoveNext at EOF and
    // MovePrevious at BOF throw kSinRegistroActual.
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    bool BOF() const;
    bool EOF_() const;             // EOF is a macro of <cstdio>
    int RecordCount() const;       // visible rows
    int AbsolutePosition() const;  // 1-based among the visible rows; -1 at BOF/EOF
    void setAbsolutePosition(int posicion);
    // Typed value (as Campo::Valor gives it) of column `columna` at the visible row
    // `posicion` (1-based, as AbsolutePosition), without moving the cursor: grids
    // read their rows this way. Throws ErrorLdv out of range.
    QVariant ValorEnPosicion(int posicion, int columna) const;
    // The same value read as money, x 10,000 (as Campo::MonedaEscalada).
    std::int64_t MonedaEnPosicion(int posicion, int columna) const;

    // Bookmarks: 1-based position of the row in the result as fetched.
    int Bookmark() const;         // throws at BOF/EOF
    void setBookmark(int marca);  // moves to that row; throws when it is not visible

    void Requery();  // runs the query again; filter and sort are kept
    void Cerrar();
    bool EstaAbierto() const;

    // Filter by a criterion text evaluated in memory ("" clears it); Sort by
    // "Col1 [ASC|DESC], Col2 ..." ("" clears it); Find one clause from the
    // current row (included) forward or backward.
    // Filter and Sort put the cursor on the first visible row; a Find that misses
    // leaves EOF (forward) or BOF (backward). Criterion syntax: bd/Criterio.h. A
    // refused text throws ErrorLdv (kCriterioInvalido, kColumnaDesconocida), enters
    // the connection's error list and leaves the recordset as it was.
    void setFilter(const QString& criterio);
    QString Filter() const;
    void setSort(const QString& orden);
    QString Sort() const;
    void Find(const QString& criterio, DireccionBusqueda direccion = DireccionBusqueda::Adelante);

    Conexion& ConexionActiva() const;

    // Calls `aviso` after every move of the cursor by a Move call, setAbsolutePosition,
    // setBookmark or Find, for as long as the returned token lives (a bound grid
    // follows the cursor this way). Filter, Sort and Requery tell nothing: whoever
    // shows the rows binds them again.
    std::shared_ptr<void> VigilaCursor(std::function<void()> aviso);

    // Internal: raw row access used by Campo and the criterion evaluator.
    QVariant ValorCrudo(int fila, int columna) const;   // fetched row index (0-based)
    QVariant ValorTipado(int fila, int columna) const;  // the same, typed as Campo::Valor gives it
    QDate DiaTipado(int fila, int columna) const;       // its day, as Campo::Fecha gives it
    bool EsNuloCrudo(int fila, int columna) const;      // whether it is null, without reading it
    int FilaActual() const;                             // fetched row index of the current row, -1 at BOF/EOF
    QString NombreColumna(int columna) const;
    QString TipoColumna(int columna) const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace utilvex::bd
