#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace utilvex::bd {

class Recordset;

// A field of the current row of a recordset. Values come typed by the column's
// declared type: MONEY -> double, BIT -> bool, CHAR(n) -> text padded to n,
// SMALLDATETIME -> QDateTime, integers -> qlonglong, text -> QString,
// blobs -> QByteArray, NULL -> a null QVariant.
class Campo {
public:
    Campo(const Recordset* rs, int indice) : rs_(rs), indice_(indice) {}
    QString Nombre() const;
    QString TipoDeclarado() const;  // as declared, upper case ("MONEY", "CHAR(20)", ...)
    QVariant Valor() const;         // throws when there is no current row
    // The day of Valor().toDateTime() (null for NULL), without the local time a QDateTime works out.
    QDate Fecha() const;
    bool EsNulo() const;
    // Explicit money reading of an expression column (SUM, arithmetic over money).
    double Moneda() const;
    std::int64_t MonedaEscalada() const;
    // The money reading of a stored value (0 for NULL) of the field named `nombre`.
    static std::int64_t MonedaDeCrudo(const QVariant& crudo, const QString& nombre);
    int Indice() const { return indice_; }

private:
    const Recordset* rs_;
    int indice_;
};

}  // namespace utilvex::bd
