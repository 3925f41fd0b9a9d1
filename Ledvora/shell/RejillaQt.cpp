/*
 * Shows a grid in a QTableView and keeps the view's current row and the recordset's cursor in
 * step. Changes on the grid's side end in MuestraFilaActual, while a row chosen in the view goes
 * the other way through FilaElegida. Both set sincronizando_ while they work, so that one
 * direction does not set off the other.
 */
#include "shell/RejillaQt.h"

#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "shell/ModeloRejilla.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/Moneda.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {

RejillaQt::RejillaQt(QWidget* padre) : QTableView(padre), modelo_(new ModeloRejilla(*this, this)) {
    setModel(modelo_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(fontMetrics().height());
    horizontalHeader()->setHighlightSections(false);
    // Connected after setModel, because setModel installs a new selection model and a connection
    // to an earlier one would be lost.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual, const QModelIndex&) { FilaElegida(actual); });
}

RejillaQt::~RejillaQt() = default;

QString RejillaQt::TextoCelda(const QVariant& valor, const QString& formatoNumero) {
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::Double: return utilvex::FormateaNumero(valor.toDouble(), formatoNumero);
    case QMetaType::LongLong:
    case QMetaType::Int:
        // Integers are formatted only when the column has a format; doubles go through
        // FormateaNumero even with an empty one.
        if (!formatoNumero.isEmpty()) return utilvex::FormateaNumero(valor.toDouble(), formatoNumero);
        return valor.toString();
    case QMetaType::QString: {
        QString texto = valor.toString();
        // Only trailing blanks go: " AB  " becomes " AB".
        qsizetype fin = texto.size();
        while (fin > 0 && texto.at(fin - 1) == u' ') --fin;
        texto.truncate(fin);
        return texto;
    }
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QDateTime: {
        // smalldatetime: the day, and the time only when there is one
        const QDateTime momento = valor.toDateTime();
        // Exactly midnight counts as no time: 5 March at 00:00 ends after the year, at 14:30 it
        // adds "14:30".
        return momento.toString(momento.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy")
                                                              : QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    default: return valor.toString();
    }
}

QString RejillaQt::TextoMoneda(std::int64_t escalado, const QString& formatoNumero, bool centavos) {
    const utilvex::Moneda importe = utilvex::Moneda::DeEscalado(escalado);
    return (centavos ? importe.ACentavos() : importe).Texto(formatoNumero);
}

void RejillaQt::ColumnasCambiadas() {
    modelo_->Reinicia();
    AplicaColumnas();
    MuestraFilaActual();
}

void RejillaQt::DatosCambiados() {
    // The reset clears the view's current row, so MuestraFilaActual has to follow it.
    modelo_->Reinicia();
    AplicaColumnas();
    MuestraFilaActual();
    emit Reenlazada();
}

void RejillaQt::FilaCambiada() {
    if (!sincronizando_) MuestraFilaActual();
}

void RejillaQt::CursorMovido() {
    // Several cursor moves before the event loop runs again share one queued update, which shows
    // the row the cursor ended on. Since this is the call's context object, Qt drops the call if
    // the grid is destroyed first.
    if (sincronizando_ || porMostrar_) return;
    porMostrar_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            porMostrar_ = false;
            MuestraFilaActual();
        },
        Qt::QueuedConnection);
}

void RejillaQt::AplicaColumnas() {
    for (int i = 0; i < NumColumnas(); ++i) {
        const utilvex::ColumnaRejilla& c = Columna(i);
        setColumnHidden(i, !c.Visible);
        // A negative Ancho leaves the column's present width alone.
        if (c.Ancho >= 0) setColumnWidth(i, c.Ancho);
    }
    horizontalHeader()->setStretchLastSection(true);
}

// The cursor's row becomes the view's current row (nothing is current at BOF/EOF).
void RejillaQt::MuestraFilaActual() {
    sincronizando_ = true;
    const int fila = FilaActual();
    if (fila < 0 || NumColumnas() == 0) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        // The current cell goes to the first visible column: with columns 0 and 1 hidden it is 2.
        // The bound keeps the index valid when all are hidden, ending on the last.
        int columna = 0;
        while (columna < NumColumnas() - 1 && isColumnHidden(columna)) ++columna;
        const QModelIndex indice = modelo_->index(fila, columna);
        selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(indice);
    }
    sincronizando_ = false;
}

// A row chosen in the view moves the recordset's cursor there.
void RejillaQt::FilaElegida(const QModelIndex& actual) {
    if (sincronizando_ || !actual.isValid()) return;
    // Choosing the row the cursor is already on moves nothing and emits no signal.
    if (actual.row() == FilaActual()) return;
    sincronizando_ = true;
    setFilaActual(actual.row());
    sincronizando_ = false;
    // Emitted after the flag is cleared, so a slot that moves the cursor again still gets the view
    // updated.
    emit FilaElegidaPorUsuario(actual.row());
}

}  // namespace ledvora
