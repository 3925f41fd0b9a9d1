#pragma once
// Amounts as the screens show them, with the display masks of the function library
// ("$#,##0.00;$-#,##0.00", "#,##0;-#,##0", "##0.00%;-##0.00%", ...).
//
// A mask is one or two sections separated by ";": the first for positive and zero
// values, the second for negative values, whose own "-" replaces the sign (with one
// section a negative value is shown with "-" in front). In a section:
//   "#"  a digit shown when present        "0"  a digit always shown
//   ","  thousands grouping                "."  the decimal point
//   "%"  shows the value times 100 (and stands as written)
// Any other character ("$", "-", blanks) stands as written, before or after the
// number. Further sections are ignored.
//
// The value is rounded half away from zero on its decimal value, to the decimals of
// the section that shows it (2.675 with two decimals shows 2.68, not the 2.67 of its
// binary double), and the section is chosen by the rounded value: a negative value
// that rounds to zero shows as zero (-0.004 with "$#,##0.00;$-#,##0.00" is "$0.00").
#include <QString>
#include <cstdint>

namespace utilvex {

// A double; its shortest decimal text is what gets rounded. Not-a-number and infinities give "".
// An empty mask gives that shortest decimal text.
QString FormateaNumero(double valor, const QString& mascara);

// A money value as the database layer holds it: the amount x 10,000 (Campo::MonedaEscalada),
// formatted exactly. An empty mask gives its decimal text without trailing zeros.
QString FormateaNumero(std::int64_t escalado, const QString& mascara);

}  // namespace utilvex
