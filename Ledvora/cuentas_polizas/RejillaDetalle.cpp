#include "cuentas_polizas/RejillaDetalle.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "cuentas_polizas/ModeloDetPol.h"

namespace ledvora {
namespace {

// A text box for every cell: numbers are typed as text and checked by the window.
class EditorTexto : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* caja = new QLineEdit(padre);
        caja->setFrame(false);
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

bool RejillaDetalle::ConfirmaEdicion() {
    if (state() != QAbstractItemView::EditingState) return true;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) editor = QApplication::focusWidget();
    if (!editor || !isAncestorOf(editor)) return true;
    auto* modelo = qobject_cast<ModeloDetPol*>(model());
    commitData(editor);
    const bool bien = !modelo || !modelo->UltimaRechazada();
    if (bien) closeEditor(editor, QAbstractItemDelegate::NoHint);
    return bien;
}

void RejillaDetalle::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        if (auto* modelo = qobject_cast<ModeloDetPol*>(model())) modelo->BorraLinea(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(evento);
}

}  // namespace ledvora
