#pragma once
// The date box of every screen: a date edit that keeps a typed date's habits.
//
// It takes the keyboard with its day part selected (its first part when it shows
// no day). Digits fill the selected part and pass to the next one once the part
// is complete ("16" for a day, "11" for a month shown by name or in digits,
// "2026" for a year); a separator ("/", "-", ".") or Right passes to the next
// part (a separator right after a part so completed is passed over, so
// "16/11/2026" reads as typed) and Left to the previous one. Tab and Shift+Tab leave the box, so the
// screen's own check of the box runs as it is left. Up and Down step the part
// selected; other text typed is ignored.
#include <QDateEdit>
#include <QString>

namespace ledvora {

class CajaFecha : public QDateEdit {
    Q_OBJECT

public:
    explicit CajaFecha(QWidget* padre = nullptr);

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    void Digito(int digito);
    // Selects the part at `indice` (bounded to the parts shown); typed digits start afresh.
    void Selecciona(int indice);
    int IndiceDia() const;
    // Up and Down: the selected part one step up or down.
    void Paso(int paso);

    int parte_ = 0;        // the part selected, by its index among the parts shown
    QString tecleado_;     // digits typed into the selected part so far
    bool avanzo_ = false;  // the last digit completed a part and passed to the next
    int diaTecleado_ = 0;  // the day typed since the box took the focus (0: none)
};

}  // namespace ledvora
