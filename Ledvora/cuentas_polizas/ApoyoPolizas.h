#pragma once
// What the journal-entry list view, its filter dialog, its search bar and the
// capture window share: the type list, the number reading of their boxes, the
// check run when a control is left, and the view's error box.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QWidget;

namespace asentix {
class clsCnsCabPol;
}

namespace ledvora {

// Titles the journal-entry screens share.
extern const QString kTituloErrorPolizas;  // "Error consulta de pólizas"
extern const QString kTituloCnsPolizas;    // "Consulta de pólizas"

// The type list: column 0 of every row of the query's RsTipPol in the set's
// order, the set put back on the row it was on, the first item selected. Filling
// the list raises no signal, so it writes nothing.
void LlenaTiposPol(QComboBox& lista, asentix::clsCnsCabPol& cns);
// Shows `tipo` in the list without raising a signal; a type the list lacks (a
// saved filter of another year, an entry whose type is gone) is added at its end.
void MuestraTipoPol(QComboBox& lista, const QString& tipo);

// The text as a number: blanks around it allowed, "." as decimal point; nothing
// for an empty text or any other text.
std::optional<double> NumeroDeTexto(const QString& texto);
// A number as a 32-bit integer, rounded to the nearest whole number with halves
// to even; nothing outside the 32-bit range.
std::optional<std::int32_t> Entero32(double numero);
// The same, to 16 bits.
std::optional<std::int16_t> Entero16(double numero);
// The Spanish description of a number outside the 32-bit range.
extern const QString kTextoFueraDeRango;  // "El número está fuera del rango permitido"

// A filter value as a date: a date or a date-time, or a text in base's short
// form (saved filters come back as text); nothing otherwise.
std::optional<QDate> FechaDeValor(const QVariant& valor);

// An error raised inside a handler of the journal-entry screens, shown as the
// list view shows the query object's errors: "n: desc", OK, exclamation icon,
// title "Error consulta de pólizas".
void MuestraErrorPolizas(long Numero, const QString& Descripcion);
// Runs `accion`; an error it raises is shown by MuestraErrorPolizas and answers false.
bool ProtegeAccion(const std::function<void()>& accion);

}  // namespace ledvora

namespace ledvora {
// An amount in base's money form with two decimals, rounded halves to the even cent.
QString TextoMoneda(double valor);
}  // namespace ledvora
