#pragma once
// The lines of one journal entry, in the order they were added, reached by
// 1-based position; a removed line closes the gap. A line handed out by Add or
// Item stays valid (and is the stored line itself) until it is removed, however
// many lines are added meanwhile. Copying copies every line.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "asentix/clsPartida.h"

namespace asentix {

class clsPartidas {
public:
    clsPartidas() = default;
    clsPartidas(const clsPartidas& otra);
    clsPartidas& operator=(const clsPartidas& otra);
    clsPartidas(clsPartidas&&) noexcept = default;
    clsPartidas& operator=(clsPartidas&&) noexcept = default;

    // Appends a line with these values and returns it.
    clsPartida& Add(const QString& NumCtaAfec, const QString& DescCuenta, const QString& TipoCuenta,
                    const QString& Naturaleza, const QString& DescMoneda, const QString& DescDepto, double CargoMov,
                    double AbonoMov, double CargoMovComp, double AbonoMovComp, double CargoMovEquiMN,
                    double AbonoMovEquiMN, std::int16_t NumDepto = 0, const QString& Referencia = QString(),
                    const QString& Concepto = QString(), double TipoCamb = 1.0);
    // Removes the line at `Index`; the later lines move up. A position outside
    // 1 to Count throws ErrorLdv (kArgumentoInvalido).
    void Delete(long Index);
    // The line at `Index`; outside 1 to Count throws ErrorLdv (kArgumentoInvalido).
    clsPartida& Item(long Index);
    const clsPartida& Item(long Index) const;
    clsPartida& operator()(long Index) { return Item(Index); }
    long Count() const { return static_cast<long>(lineas_.size()); }
    // Removes every line, the last one first.
    void Clear();
    // Adds to the totals passed in the national-currency debit and credit of the
    // first n lines: n is 0 for PartLim -1 (or any value below 1), Count when
    // PartLim exceeds it, else PartLim. The totals are not reset; nothing is rounded.
    void TotCargosyAbonos(long PartLim, double& TotalCargos, double& TotalAbonos) const;

private:
    void CompruebaPosicion(long Index) const;

    std::vector<std::unique_ptr<clsPartida>> lineas_;
};

}  // namespace asentix
