#pragma once
// The company of the posting and ledger benchmarks, in a fresh database of the given
// server (a file of the data folder by default): catalogs (department 1 "Ventas"
// besides department 0), the journal types of 2026, and `meses` open periods from
// March 2026 on, each with the chart of 10 + 100 + 1000 accounts (mask 4-3-2, 10 x 10 x 10) and, for every detail
// account, its row of department 1; every balance 0. And a bare sqlite3 handle on such a file, with the layer's
// collation registered and the layer's journal and memory-mapped reads.
#include <sqlite3.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"

namespace bench {

inline constexpr std::int16_t kEmp = 1;
inline const QString kServidor = QStringLiteral("local");
inline constexpr int kDetalles = 1000;

// The period of March 2026 moved on by `k` months.
umbrava::ClsPeriodo Periodo(int k = 0);
// A company table's name for the period `k` (ArmaNomTabla), quoted.
QString Tabla(std::int32_t id, int k = 0);
// The shown form of detail account i (0 to 999) and the stored keys of its chain
// (the account, its parent, its level-1 ancestor).
QString Mostrada(int i);
std::array<QByteArray, 3> Cadena(int i);

void CreaEmpresa(const QString& nombre, int meses, const QString& servidor = kServidor);
// The company's record as the posting sees it (numbered per type, not on line).
umbrava::ClsEmpresa Empresa(const QString& nombre, const QString& servidor = kServidor);
// The file of a database of the data folder.
QByteArray Ruta(const QString& nombre);
sqlite3* AbreBare(const QString& nombre);

}  // namespace bench
