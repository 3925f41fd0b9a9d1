#pragma once
// The amount boxes of the screens (the filter's final balance, the search value,
// the account's balances and budget): a line edit that holds a plain number and
// shows it with a display mask of the function library (MascCanMon) while it
// does not have the focus; with the focus it shows the plain number to edit.
//
// Only a number can be typed: digits, one decimal point and a leading minus
// (never the shown "$" or ","). The number is read from the box's own value,
// never from the shown text; an empty box reads 0. The shown text is rounded to
// cents with halves to the even cent (utilvex::Moneda::TextoCentavos).
#include <QString>
#include <utility>

class QLineEdit;

namespace ledvora {

// Prepares the box with `mascara` (empty: the plain number is shown) and the value 0.
void PreparaCajaImporte(QLineEdit& caja, const QString& mascara);
// Gives the box a value (shown at once in the form its focus calls for).
void PonImporte(QLineEdit& caja, double valor);
// Takes the box back to a plain text box without mask, validator or value (the
// search bar changes its box with the field it searches).
void LiberaCajaImporte(QLineEdit& caja);
// The number the box holds; `valido` false when its text is not a number (the
// box then reads 0).
double LeeImporte(const QLineEdit& caja, bool* valido = nullptr);
// The plain number text of the box's value, with "." decimals, as a criterion takes it.
QString TextoImporte(const QLineEdit& caja);
// True when the box was prepared by PreparaCajaImporte.
bool EsCajaImporte(const QLineEdit& caja);

}  // namespace ledvora
