#pragma once
// One journal-entry type: its two-character key, its description and the last
// entry number used in each month of the fiscal year, the adjustment period's
// thirteenth. Texts are kept as given (read from the table, padded).
#include <QString>
#include <array>
#include <cstdint>

namespace rolvane {

class clsTipPol {
public:
    using Contadores = std::array<std::int32_t, 13>;

    QString Tipo() const { return tipo_; }
    void setTipo(const QString& v) { tipo_ = v; }
    QString Descripcion() const { return descripcion_; }
    void setDescripcion(const QString& v) { descripcion_ = v; }

    // The counter of month Mes (1 January ... 12 December, 13 the adjustment
    // period); any other Mes gives January's.
    std::int32_t UltNumPolMes(int Mes) const;
    // Sets the counter of month Mes; outside 1 to 13 nothing changes.
    void SetUltNumPolMes(int Mes, std::int32_t NumPol);
    // A copy of the thirteen counters, January first.
    Contadores UltNumPol() const { return contadores_; }

private:
    QString tipo_;
    QString descripcion_;
    Contadores contadores_{};
};

}  // namespace rolvane
