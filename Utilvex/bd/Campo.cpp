/*
 * Reads one column of a recordset's current row, asking the recordset again at each read, so a
 * field follows the row as it moves. Value reads go through FilaDe, which turns the lack of a
 * current row into an error; the name and the declared type need no row. Money is handled as a
 * scaled integer and becomes a double only in Moneda.
 */
#include "utilvex/bd/Campo.h"

#include <cmath>

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {
// A negative row is the only sign of trouble; the closed test after it just picks which of the two
// errors is thrown.
int FilaDe(const Recordset* rs) {
    const int fila = rs->FilaActual();
    if (fila < 0) {
        if (!rs->EstaAbierto()) {
            throw ErrorLdv(kRecordsetCerrado,
                           QStringLiteral("No se permite la operación si el recordset está cerrado"));
        }
        throw ErrorLdv(kSinRegistroActual,
                       QStringLiteral("BOF o EOF es verdadero, o el registro actual se eliminó; la operación "
                                      "requiere un registro actual"));
    }
    return fila;
}
}  // namespace

QString Campo::Nombre() const { return rs_->NombreColumna(indice_); }
QString Campo::TipoDeclarado() const { return rs_->TipoColumna(indice_); }
QVariant Campo::Valor() const { return rs_->ValorTipado(FilaDe(rs_), indice_); }
QDate Campo::Fecha() const { return rs_->DiaTipado(FilaDe(rs_), indice_); }
bool Campo::EsNulo() const { return rs_->EsNuloCrudo(FilaDe(rs_), indice_); }

std::int64_t Campo::MonedaEscalada() const { return MonedaDeCrudo(rs_->ValorCrudo(FilaDe(rs_), indice_), Nombre()); }

// Null counts as 0. Integers are taken as already scaled, and a double is rounded to the nearest
// integer without scaling, halves away from zero: 12.5 gives 13. Other types are read as text: "
// 250 " gives 250, while "2.5" or a blank text throws kConversion naming the field.
std::int64_t Campo::MonedaDeCrudo(const QVariant& v, const QString& nombre) {
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::LongLong) return v.toLongLong();
    if (v.typeId() == QMetaType::Double) return std::llround(v.toDouble());
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok) {
        throw ErrorLdv(kConversion, QStringLiteral("El campo \"%1\" no contiene una cantidad").arg(nombre));
    }
    return n;
}

double Campo::Moneda() const { return MonedaADoble(MonedaEscalada()); }

}  // namespace utilvex::bd
