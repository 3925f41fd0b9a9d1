#pragma once
// The data grid of the screens: a table view that implements the grid
// interface of the query objects (utilvex::Rejilla). It shows the visible rows
// of its recordset through the columns set on it; the view's current row is the
// recordset's cursor, both ways: choosing a row moves the cursor, a row made
// current through the interface becomes the view's current row, and so does the
// row any other code moves the cursor to (shown once control returns to the
// event loop, so a loop that walks the rows does not redraw the view at each one).
#include <QTableView>
#include <cstdint>

#include "utilvex/Rejilla.h"

namespace ledvora {

class ModeloRejilla;

class RejillaQt : public QTableView, public utilvex::Rejilla {
    Q_OBJECT

public:
    explicit RejillaQt(QWidget* padre = nullptr);
    ~RejillaQt() override;

    // The grid's caption ("E M P R E S A S"), shown by the screen above the grid.
    QString Titulo() const { return titulo_; }
    void setTitulo(const QString& titulo) { titulo_ = titulo; }

    // The text shown in a cell: the value formatted by its column's number
    // format, blanks of fixed-width text removed at the right, a date as
    // dd/MM/yyyy (with hh:mm when it has a time).
    static QString TextoCelda(const QVariant& valor, const QString& formatoNumero);
    // The text of a money cell from its stored value (x 10,000): rounded to cents
    // first (an exact half to the even cent) when `centavos`, then written with
    // the column's number format.
    static QString TextoMoneda(std::int64_t escalado, const QString& formatoNumero, bool centavos);

signals:
    // The user made another row current (a click, a key); rows made current by
    // code or by a new binding do not raise it.
    void FilaElegidaPorUsuario(int fila);
    // The grid was bound, unbound or bound again (a new query, a filter, a requery).
    void Reenlazada();

protected:
    void ColumnasCambiadas() override;
    void DatosCambiados() override;
    void FilaCambiada() override;
    void CursorMovido() override;

private:
    void AplicaColumnas();
    void MuestraFilaActual();
    void FilaElegida(const QModelIndex& actual);

    ModeloRejilla* modelo_;
    QString titulo_;
    bool sincronizando_ = false;
    bool porMostrar_ = false;  // a cursor move waits to be shown at the next turn of the event loop
};

}  // namespace ledvora
