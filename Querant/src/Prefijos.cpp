/*
 * Serves a fixed table that ties each numeric prefix code to its short name and to the account
 * column it reads. The lookup by name scans the table and the lookup by code indexes it; both hand
 * out pointers into the same static storage and answer null for what the table lacks.
 */
#include "querant/Prefijos.h"

#include <array>

namespace querant {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::array<Prefijo, 20> kPrefijos{{
    {T, "T"_L1, "Tipo"_L1},
    {N, "N"_L1, "Naturaleza"_L1},
    {D, "D"_L1, "Descripcion"_L1},
    {SI, "SI"_L1, "SaldoIni"_L1},
    {SIC, "SIC"_L1, "SaldoIniComp"_L1},
    {SIEP, "SIEP"_L1, "SaldoIniEquiMN"_L1},
    {C, "C"_L1, "Debe"_L1},
    {CC, "CC"_L1, "DebeComp"_L1},
    {CEP, "CEP"_L1, "DebeEquiMN"_L1},
    {A, "A"_L1, "Haber"_L1},
    {AC, "AC"_L1, "HaberComp"_L1},
    {AEP, "AEP"_L1, "HaberEquiMN"_L1},
    {SF, "SF"_L1, "SaldoFin"_L1},
    {SFC, "SFC"_L1, "SaldoFinComp"_L1},
    {SFEP, "SFEP"_L1, "SaldoFinEquiMN"_L1},
    {PA, "PA"_L1, "PreAnual"_L1},
    {PM, "PM"_L1, "PreMen"_L1},
    {PACM, "PACM"_L1, "PreAcum"_L1},
    {M, "M"_L1, {}},
    {DEP, "DEP"_L1, {}},
}};

}  // namespace

std::span<const Prefijo> Prefijos() { return kPrefijos; }

const Prefijo* PrefijoDeNombre(const QString& nombre) {
    for (const Prefijo& p : kPrefijos) {
        if (nombre == p.nombre) return &p;
    }
    return nullptr;
}

const Prefijo* PrefijoDeCodigo(std::int32_t codigo) {
    if (codigo < T || codigo > DEP) return nullptr;
    // Holds only while the rows above keep the codes' numeric order, from T to DEP without gaps.
    return &kPrefijos[static_cast<std::size_t>(codigo - T)];
}

}  // namespace querant
