#include "cuentas_polizas/RejillaDetalle.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "cuentas_polizas/FilaDetalle.h"
#include "cuentas_polizas/ModeloDetPol.h"
#include "umbrava/Esquema.h"

namespace ledvora {
namespace {

// The characters the line's table holds for a text cell; 0 for no limit.
int LargoColumna(int columna) {
    const QString campo = columna == colConcepto     ? QStringLiteral("ConcepMov")
                          : columna == colReferencia ? QStringLiteral("Referencia")
                                                     : QString();
    return campo.isEmpty() ? 0 : umbrava::esquema::DefTablaDpz(0, QString()).Ancho(campo);
}

// A text box for every cell: numbers are typed as text and checked by the window.
class EditorTexto : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& indice) const override {
        auto* caja = new QLineEdit(padre);
        caja->setFrame(false);
        if (const int largo = LargoColumna(indice.column()); largo > 0) caja->setMaxLength(largo);
        return caja;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        const QVariant v = indice.data(Qt::EditRole);
        const bool numero = v.metaType().id() == QMetaType::Double;
        static_cast<QLineEdit*>(editor)->setText(numero ? QString::number(v.toDouble(), 'g', 15) : v.toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
        modelo->setData(indice, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // A message box or a pop-up taking the focus (the cell check's own message
        // among them) neither commits nor closes the cell being typed.
        if (evento->type() == QEvent::FocusOut) {
            const auto razon = static_cast<QFocusEvent*>(evento)->reason();
            if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return false;
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }
};

}  // namespace

RejillaDetalle::RejillaDetalle(QWidget* padre) : QTableView(padre) {
    setItemDelegate(new EditorTexto(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

ModeloDetPol* RejillaDetalle::Modelo() const { return qobject_cast<ModeloDetPol*>(model()); }

bool RejillaDetalle::ConfirmaEdicion() {
    if (state() != QAbstractItemView::EditingState) return true;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) editor = QApplication::focusWidget();
    if (!editor || !isAncestorOf(editor)) return true;
    ModeloDetPol* modelo = Modelo();
    commitData(editor);
    const bool bien = !modelo || !modelo->UltimaRechazada();
    if (bien) closeEditor(editor, QAbstractItemDelegate::NoHint);
    return bien;
}

void RejillaDetalle::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        if (ModeloDetPol* modelo = Modelo()) modelo->BorraLinea(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(evento);
}

QModelIndex RejillaDetalle::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) {
    if ((accion != MoveNext && accion != MovePrevious) || !model() || !currentIndex().isValid())
        return QTableView::moveCursor(accion, modificadores);
    // Tab walks the cells a user types in, line after line; a locked or shown-only
    // cell is passed by. Past the grid's last (first) such cell the cursor stays.
    const int columnas = model()->columnCount(), filas = model()->rowCount();
    const int paso = accion == MoveNext ? 1 : -1;
    int celda = currentIndex().row() * columnas + currentIndex().column();
    for (celda += paso; celda >= 0 && celda < filas * columnas; celda += paso) {
        const QModelIndex i = model()->index(celda / columnas, celda % columnas);
        if (!isColumnHidden(i.column()) && (i.flags() & Qt::ItemIsEditable)) return i;
    }
    return currentIndex();
}

void RejillaDetalle::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) {
    // A refused cell stays open with the typed text selected, to be corrected; Esc
    // leaves it with the old value.
    const ModeloDetPol* modelo = Modelo();
    if (modelo && modelo->UltimaRechazada() && pista != QAbstractItemDelegate::RevertModelCache) {
        if (auto* caja = qobject_cast<QLineEdit*>(editor)) {
            caja->setFocus(Qt::OtherFocusReason);
            caja->selectAll();
            return;
        }
    }
    QTableView::closeEditor(editor, pista);
}

}  // namespace ledvora
