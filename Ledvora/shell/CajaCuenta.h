#pragma once
// The account boxes of every screen (ranges, search values, ledger parameters):
// a line edit with the input mask of the company's digits per level, read back
// as the dashed form that FormatNumCta takes with OrgCaptura.
//
// The library's mask ("####-###-##": "#" an optional digit) becomes Qt's
// "0000-000-00" (Qt's "#" would also take "+" and "-", and "9" would make every
// digit required, so a short segment would never finish). Qt fills what is not
// typed with blanks and text() drops them at the end of a segment ("1000-5-"):
// the reading trims each segment and drops the empty segments at the end, so
// "1000-5-" reads "1000-5" and an empty middle segment ("1000--01") stays for
// FormatNumCta to refuse.
#include <QString>

class QLineEdit;

namespace ledvora {

// Qt's input mask for the company's digits-per-level text ("4-3-2-0-0-0-0-0-0").
QString MascaraQtCuenta(const QString& mascaraEmpresa);
// Puts that mask on the box (its text emptied).
void PreparaCajaCuenta(QLineEdit& caja, const QString& mascaraEmpresa);
// The typed account in dashed form, as said above.
QString LeeCajaCuenta(const QLineEdit& caja);
// The same reading of a text as a masked box gives it.
QString LimpiaTextoCuenta(const QString& texto);

}  // namespace ledvora
