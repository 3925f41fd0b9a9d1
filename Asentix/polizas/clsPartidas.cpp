/*
 * Holds an entry's lines as an ordered list that owns each line on its own, and addresses them by
 * positions counted from 1. Lookups and deletions go through one position check that throws, so
 * the conversion to a zero-based index never runs on a bad position. Copying duplicates the lines
 * themselves, so two lists share none.
 */
#include "asentix/clsPartidas.h"

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace asentix {

clsPartidas::clsPartidas(const clsPartidas& otra) { *this = otra; }

// The copy is built aside and moved in at the end, so if a line fails to copy this list keeps its
// old contents. References to the old lines end here.
clsPartidas& clsPartidas::operator=(const clsPartidas& otra) {
    if (this == &otra) return *this;
    std::vector<std::unique_ptr<clsPartida>> copia;
    copia.reserve(otra.lineas_.size());
    for (const auto& l : otra.lineas_) copia.push_back(std::make_unique<clsPartida>(*l));
    lineas_ = std::move(copia);
    return *this;
}

clsPartida& clsPartidas::Add(const QString& NumCtaAfec, const QString& DescCuenta, const QString& TipoCuenta,
                             const QString& Naturaleza, const QString& DescMoneda, const QString& DescDepto,
                             double CargoMov, double AbonoMov, double CargoMovComp, double AbonoMovComp,
                             double CargoMovEquiMN, double AbonoMovEquiMN, std::int16_t NumDepto,
                             const QString& Referencia, const QString& Concepto, double TipoCamb) {
    auto l = std::make_unique<clsPartida>();
    l->setNumCtaAfec(NumCtaAfec);
    l->setDescCuenta(DescCuenta);
    l->setTipoCuenta(TipoCuenta);
    l->setNaturaleza(Naturaleza);
    l->setDescMoneda(DescMoneda);
    l->setDescDepto(DescDepto);
    l->setDepartamento(NumDepto);
    l->setReferencia(Referencia);
    l->setConcepto(Concepto);
    l->setTipoCambio(TipoCamb);
    l->setCargoMov(CargoMov);
    l->setAbonoMov(AbonoMov);
    l->setCargoMovComp(CargoMovComp);
    l->setAbonoMovComp(AbonoMovComp);
    l->setCargoMovEquiMN(CargoMovEquiMN);
    l->setAbonoMovEquiMN(AbonoMovEquiMN);
    lineas_.push_back(std::move(l));
    // The reference outlives later additions, because the vector moves only its pointers, but it
    // ends when the line is deleted.
    return *lineas_.back();
}

void clsPartidas::CompruebaPosicion(long Index) const {
    // An empty list refuses every position, since Count() is then 0.
    if (Index < 1 || Index > Count())
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("El argumento o la llamada al procedimiento no son válidos"));
}

void clsPartidas::Delete(long Index) {
    CompruebaPosicion(Index);
    lineas_.erase(lineas_.begin() + (Index - 1));
}

clsPartida& clsPartidas::Item(long Index) {
    CompruebaPosicion(Index);
    return *lineas_[static_cast<size_t>(Index - 1)];
}

const clsPartida& clsPartidas::Item(long Index) const {
    CompruebaPosicion(Index);
    return *lineas_[static_cast<size_t>(Index - 1)];
}

void clsPartidas::Clear() {
    while (!lineas_.empty()) lineas_.pop_back();
}

// Adds to the totals as received, so the caller must zero them first. With three lines, a PartLim
// of 5 adds all three, and 0 or less adds none.
void clsPartidas::TotCargosyAbonos(long PartLim, double& TotalCargos, double& TotalAbonos) const {
    const long n = PartLim > Count() ? Count() : PartLim;
    for (long i = 1; i <= n; ++i) {
        TotalCargos += lineas_[static_cast<size_t>(i - 1)]->CargoMovEquiMN();
        TotalAbonos += lineas_[static_cast<size_t>(i - 1)]->AbonoMovEquiMN();
    }
}

}  // namespace asentix
