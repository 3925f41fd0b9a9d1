#pragma once
// The view of the journal-entry capture grid: every cell is edited in a plain
// text box started from the line's held value; Delete (Supr) on a chosen line
// deletes it; and an open cell edit can be committed from outside (the posting
// button takes no focus, so the edit is still open when it is pressed).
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
};

}  // namespace ledvora
