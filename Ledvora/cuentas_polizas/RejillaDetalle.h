#pragma once
// The view of the journal-entry capture grid: every cell is edited in a plain
// text box started from the line's held value; Delete (Supr) on a chosen line
// deletes it; and an open cell edit can be committed from outside (the posting
// button takes no focus, so the edit is still open when it is pressed).
//
// Keyboard: Tab and Shift+Tab go to the next (previous) cell the user can edit,
// past the locked ones and the national-currency columns, from the last cell of
// a line to the first of the next; a cell its check refused stays open with the
// typed text selected (Esc restores the old value), so the user corrects it where
// the message was about. Text cells take no more characters than their column holds.
#include <QTableView>

namespace ledvora {

class ModeloDetPol;

class RejillaDetalle : public QTableView {
    Q_OBJECT

public:
    explicit RejillaDetalle(QWidget* padre = nullptr);

    // Commits the cell being edited through its cell check: false when the check
    // refused it (the editor stays open on the old value's cell).
    bool ConfirmaEdicion();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;

private:
    ModeloDetPol* Modelo() const;
};

}  // namespace ledvora
