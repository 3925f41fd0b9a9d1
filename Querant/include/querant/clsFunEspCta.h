#pragma once
// Figures of the accounts of the company and period of the calling thread's start
// (ModVarGlb.h), read from the period's accounts table on the thread's read-only
// connection. Accounts are passed as typed: the digits of each level separated by
// "-", as the company's digits-per-level mask allows. Every failure is reported
// through QueError; nothing is shown and no exception leaves these members.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "querant/Enumeraciones.h"
#include "querant/Valor.h"

namespace querant {

class clsFunEspCta {
public:
    clsFunEspCta();  // runs the thread's start routine when it has not run yet

    // One figure of one account. Checks in order: the start (1), the account text
    // (2), the code (5: DEP, or any value outside 1 to 19, runs nothing), no row (4),
    // a failure (3). Codes 1 to 18 read their column; M (19) the name of the
    // account's currency. The read runs inside a transaction on the read-only
    // connection (a read snapshot). Texts come padded as stored. Empty unless 0.
    Valor Cta(const QString& NumCta, std::int32_t InfDeseada, ErrFunEspCns& QueError);

    // Several figures of every account from NumCtaDesde to NumCtaHasta (both
    // included), in key order: column 0 the key, column i the figure of the i-th
    // option. Opciones is split at every ",", nothing trimmed; each piece must be
    // one of the codes T to PACM exactly (M and DEP are not served; a repeated code
    // repeats its column). Checks in order: the start (1), options empty or blanks
    // (5), either limit (6), an option (5), a failure (3). No row, a failure, or
    // any code but 0: no rows.
    MatrizValores MatCta(const QString& NumCtaDesde, const QString& NumCtaHasta, const QString& Opciones,
                         std::int16_t& QueError);
    // The same cells handed over one by one, row after row, without a matrix between:
    // `dimensiones` hears the number of rows and columns before the first. On any code
    // but 0 whatever was handed over counts for nothing.
    void RecorreMatCta(const QString& NumCtaDesde, const QString& NumCtaHasta, const QString& Opciones,
                       std::int16_t& QueError, const std::function<void(std::size_t, std::size_t)>& dimensiones,
                       const std::function<void(Valor&&)>& celda);
};

}  // namespace querant
