/*
 * Reads a date part by part from single key presses and sets each usable value on the QDateEdit at
 * once, so the box holds a valid date even halfway through typing. keyPressEvent sends digits to
 * Digito, moves to Selecciona and steps to Paso. Selecciona clears the pending digits and the mark
 * of a completed part, so Digito has to set either of them after calling it.
 */
#include "shell/CajaFecha.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace ledvora {

CajaFecha::CajaFecha(QWidget* padre) : QDateEdit(padre) {}

int CajaFecha::IndiceDia() const {
    for (int i = 0; i < sectionCount(); ++i)
        if (sectionAt(i) == DaySection) return i;
    return 0;
}

void CajaFecha::Selecciona(int indice) {
    tecleado_.clear();
    avanzo_ = false;
    if (sectionCount() == 0) return;
    parte_ = std::clamp(indice, 0, sectionCount() - 1);
    setCurrentSection(sectionAt(parte_));
    setSelectedSection(sectionAt(parte_));
}

// The whole date is stepped, so it carries over: from 31 January, Up on the day gives 1 February,
// and Up on the month gives the last day of February.
void CajaFecha::Paso(int paso) {
    const QDate antes = date();
    const Section parte = sectionAt(parte_);
    const QDate fecha = parte == DaySection     ? antes.addDays(paso)
                        : parte == MonthSection ? antes.addMonths(paso)
                        : parte == YearSection  ? antes.addYears(paso)
                                                : antes;
    if (fecha != antes) setDate(fecha);
    Selecciona(parte_);
}

void CajaFecha::Digito(int digito) {
    const int indice = parte_;
    const Section parte = sectionAt(indice);
    const QDate antes = date();
    QDate fecha = antes;
    tecleado_ += QChar(u'0' + digito);
    // A second digit that makes no day or month starts the part again with it.
    const int tope = parte == DaySection ? 31 : parte == MonthSection ? 12 : 9999;
    if (tecleado_.size() == 2 && parte != YearSection && (tecleado_.toInt() > tope || tecleado_.toInt() == 0))
        tecleado_ = tecleado_.right(1);
    const int valor = tecleado_.toInt();
    // A day typed past the month's end is kept for the month typed after it ("31/03" over April).
    const int dia = diaTecleado_ > 0 ? diaTecleado_ : antes.day();
    // A part is complete as soon as no further digit could belong to it: a day of "4" passes on at
    // once, while "3" waits for "30" or "31"; a month of "2" passes on, while "1" waits.
    bool completa = false;
    switch (parte) {
    case DaySection:
        completa = tecleado_.size() == 2 || valor > 3;
        if (valor >= 1) {
            // Kept as typed, before the bound to the month's length, so a later month or year can
            // still bring it back.
            diaTecleado_ = valor;
            fecha = QDate(antes.year(), antes.month(), std::min(valor, antes.daysInMonth()));
        }
        break;
    case MonthSection:
        completa = tecleado_.size() == 2 || valor > 1;
        if (valor >= 1) fecha = QDate(antes.year(), valor, std::min(dia, QDate(antes.year(), valor, 1).daysInMonth()));
        break;
    case YearSection:
        completa = tecleado_.size() == 4;
        // The year is applied only at four digits. Typing 29, 02, 2028 in a box showing 2026 gives
        // 28 February 2026 after the month and 29 February 2028 after the year.
        if (completa && valor >= 1)
            fecha = QDate(valor, antes.month(), std::min(dia, QDate(valor, antes.month(), 1).daysInMonth()));
        break;
    default: tecleado_.clear(); return;
    }
    if (fecha.isValid() && fecha != antes) setDate(fecha);
    if (completa) {
        // On the last part the index is bounded back to that same part, with its digits cleared,
        // so the next digit starts it afresh.
        Selecciona(indice + 1);
        avanzo_ = indice + 1 < sectionCount();
    } else {
        // Selecciona empties the digits, so they are saved around the call; otherwise the second
        // digit of "16" would be read as a lone 6.
        const QString pendiente = tecleado_;
        Selecciona(indice);
        tecleado_ = pendiente;
    }
}

void CajaFecha::focusInEvent(QFocusEvent* evento) {
    QDateEdit::focusInEvent(evento);
    tecleado_.clear();
    diaTecleado_ = 0;
    // With the mouse, the part is the one Qt has current, and mousePressEvent reads it again after
    // the click.
    if (evento->reason() != Qt::MouseFocusReason)
        Selecciona(IndiceDia());
    else
        parte_ = currentSectionIndex();
}

void CajaFecha::mousePressEvent(QMouseEvent* evento) {
    tecleado_.clear();
    QDateEdit::mousePressEvent(evento);
    parte_ = currentSectionIndex();
}

bool CajaFecha::focusNextPrevChild(bool siguiente) {
    // Tab leaves the box instead of walking its parts.
    tecleado_.clear();
    return QWidget::focusNextPrevChild(siguiente);
}

void CajaFecha::keyPressEvent(QKeyEvent* evento) {
    // Keypad and Shift are not counted as modifiers, so keypad digits are read like the others;
    // combinations with Ctrl or Alt go on to QDateEdit.
    const auto modificadores = evento->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Any key uses up the mark, so only a separator pressed directly after the completing digit is
    // passed over.
    const bool avanzo = std::exchange(avanzo_, false);
    if (modificadores == Qt::NoModifier) {
        const int tecla = evento->key();
        if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) {
            Digito(tecla - Qt::Key_0);
            return;
        }
        switch (tecla) {
        case Qt::Key_Slash:
        case Qt::Key_Minus:
        case Qt::Key_Period:
            // "16/11/2026": the separator after a part the digits completed is already passed.
            if (!avanzo) Selecciona(parte_ + 1);
            return;
        case Qt::Key_Right: Selecciona(parte_ + 1); return;
        case Qt::Key_Left: Selecciona(parte_ - 1); return;
        case Qt::Key_Up: Paso(1); return;
        case Qt::Key_Down: Paso(-1); return;
        // Only the pending digits are forgotten; a date already set from them stays.
        case Qt::Key_Backspace:
        case Qt::Key_Delete: tecleado_.clear(); return;
        default: break;
        }
        if (!evento->text().isEmpty() && evento->text().at(0).isPrint()) return;
    }
    tecleado_.clear();
    QDateEdit::keyPressEvent(evento);
}

}  // namespace ledvora
