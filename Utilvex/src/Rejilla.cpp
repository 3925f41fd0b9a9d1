/*
 * Joins a list of columns to a recordset and answers cell values by row and column, both counted
 * from 0. Each column names a field; IndiceCampo turns that name into a recordset index and keeps
 * it in indices_ for the value readers. Changes to the columns, the source or the current row end
 * in a hook call, so a derived class can react.
 */
#include "utilvex/Rejilla.h"

#include "utilvex/ErrorLdv.h"
#include "utilvex/FormatoDatos.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex {

void Rejilla::CompruebaColumna(int indice) const {
    if (indice < 0 || indice >= columnas_.size())
        throw ErrorLdv(errores::kArgumentoInvalido,
                       QStringLiteral("La columna %1 no existe en la rejilla").arg(indice));
}

int Rejilla::NumColumnas() const { return static_cast<int>(columnas_.size()); }

const ColumnaRejilla& Rejilla::Columna(int indice) const {
    CompruebaColumna(indice);
    return columnas_.at(indice);
}

void Rejilla::setColumna(int indice, const ColumnaRejilla& columna) {
    CompruebaColumna(indice);
    columnas_[indice] = columna;
    OlvidaIndices();
    ColumnasCambiadas();
}

void Rejilla::setCampoDatos(int indice, const QString& campo) {
    CompruebaColumna(indice);
    columnas_[indice].CampoDatos = campo;
    // A new field name leaves the column count as it was, so the size test in IndiceCampo would
    // not notice the change by itself.
    OlvidaIndices();
    ColumnasCambiadas();
}

int Rejilla::AgregaColumna(const ColumnaRejilla& columna) {
    columnas_.append(columna);
    OlvidaIndices();
    ColumnasCambiadas();
    return static_cast<int>(columnas_.size()) - 1;
}

void Rejilla::setColumnas(const QList<ColumnaRejilla>& columnas) {
    columnas_ = columnas;
    OlvidaIndices();
    ColumnasCambiadas();
}

void Rejilla::QuitaColumnas() {
    columnas_.clear();
    OlvidaIndices();
    ColumnasCambiadas();
}

void Rejilla::setFuenteDatos(bd::Recordset* rs) {
    fuente_ = rs;
    vigia_.reset();
    if (rs) {
        // Reports cursor moves made elsewhere. Moves made by setFilaActual are held back by
        // moviendo_, as that method calls its own hook.
        vigia_ = rs->VigilaCursor([this] {
            if (!moviendo_) CursorMovido();
        });
    }
    OlvidaIndices();
    DatosCambiados();
}

void Rejilla::ReBind() {
    OlvidaIndices();
    DatosCambiados();
}

int Rejilla::NumFilas() const {
    if (!fuente_ || !fuente_->EstaAbierto()) return 0;
    return fuente_->RecordCount();
}

int Rejilla::IndiceCampo(int columna) const {
    CompruebaColumna(columna);
    const QString& campo = columnas_.at(columna).CampoDatos;
    // Tested before the source, so an unbound column answers -1 even with no recordset attached.
    if (campo.isEmpty()) return -1;
    if (!fuente_) throw ErrorLdv(errores::kArgumentoInvalido, QStringLiteral("La rejilla no tiene origen de datos"));
    if (indices_.size() != columnas_.size()) {
        indices_.clear();
        indices_.reserve(columnas_.size());
        for (const ColumnaRejilla& c : columnas_)
            indices_.append(c.CampoDatos.isEmpty() ? -1 : fuente_->IndiceCampo(c.CampoDatos));
    }
    int& indice = indices_[columna];
    // A field not found earlier is looked up again, and a hit is kept through the reference.
    if (indice < 0) indice = fuente_->IndiceCampo(campo);
    if (indice < 0)
        throw ErrorLdv(errores::kCampoDesconocido,
                       QStringLiteral("El campo %1 no existe en el origen de datos de la rejilla").arg(campo));
    return indice;
}

QVariant Rejilla::Valor(int fila, int columna) const {
    const int indice = IndiceCampo(columna);
    if (indice < 0) return QVariant();
    // Rows count from 0 and recordset positions from 1: row 0 is position 1.
    return fuente_->ValorEnPosicion(fila + 1, indice);
}

bool Rejilla::EsMoneda(int columna) const {
    const int indice = IndiceCampo(columna);
    if (indice < 0) return false;
    // The rates (smallmoney) are stored x 10,000 as the amounts are.
    const QString tipo = fuente_->TipoColumna(indice);
    return tipo == QLatin1String("MONEY") || tipo == QLatin1String("SMALLMONEY");
}

// An unbound column gives 0, the same as a zero amount. At a scale of 10,000, 12.50 comes back as
// 125000.
std::int64_t Rejilla::MonedaEscalada(int fila, int columna) const {
    const int indice = IndiceCampo(columna);
    if (indice < 0) return 0;
    return fuente_->MonedaEnPosicion(fila + 1, indice);
}

QVariant Rejilla::ValorMostrado(int fila, int columna) const {
    QVariant valor = Valor(fila, columna);
    // Valor has already checked the column, and the format works on this local copy.
    if (FormatoDatos* formato = columnas_.at(columna).Formato) formato->Formatea(valor);
    return valor;
}

int Rejilla::FilaActual() const {
    if (!fuente_ || !fuente_->EstaAbierto()) return -1;
    const int posicion = fuente_->AbsolutePosition();
    return posicion < 1 ? -1 : posicion - 1;
}

void Rejilla::setFilaActual(int fila) {
    if (!fuente_) throw ErrorLdv(errores::kArgumentoInvalido, QStringLiteral("La rejilla no tiene origen de datos"));
    moviendo_ = true;
    try {
        fuente_->setAbsolutePosition(fila + 1);
    } catch (...) {
        // Left set, the flag would silence later moves made elsewhere. A failed move calls no
        // hook.
        moviendo_ = false;
        throw;
    }
    moviendo_ = false;
    FilaCambiada();
}

QVariant Rejilla::Bookmark() const {
    // A row of 0 or more proves that the source is set and open.
    if (FilaActual() < 0) return QVariant();
    return fuente_->Bookmark();
}

}  // namespace utilvex
