#pragma once
// One filter field: the column it tests, the type of its value, the comparison,
// a default value and the current value, and the criterion clause built from
// them. Its Id (C001, C002, ...) is given by the collection that creates it.
#include <QString>
#include <QVariant>
#include <cstdint>

#include "cribalo/Enumeraciones.h"

namespace cribalo {

class clsCampoFiltrado {
public:
    const QString& Id() const { return id_; }
    void setId(const QString& id) { id_ = id; }
    const QString& Nombre() const { return nombre_; }
    void setNombre(const QString& nombre) { nombre_ = nombre; }
    // Held as a 16-bit integer, as the field's type has always been stored.
    TipoEnum Tipo() const { return static_cast<TipoEnum>(tipo_); }
    void setTipo(TipoEnum tipo) { tipo_ = static_cast<std::int16_t>(tipo); }
    OperadorEnum Operador() const { return operador_; }
    void setOperador(OperadorEnum operador) { operador_ = operador; }
    // The screens put it back into Valor to reset the field; a new saved filter stores it.
    const QVariant& Defecto() const { return defecto_; }
    void setDefecto(const QVariant& defecto) { defecto_ = defecto; }
    // Any simple value: text, integer, boolean, date. Reloaded values are text;
    // the screens use "T" in text and boolean fields for "does not restrict".
    const QVariant& Valor() const { return valor_; }
    void setValor(const QVariant& valor) { valor_ = valor; }

    // The field as one clause of a recordset filter, built on each read: Nombre,
    // a blank, the operator text (none for an operator outside 1 to 7), then the
    // value as TextoDeValor writes it, between apostrophes for tCadena (its own
    // apostrophes doubled) or "#" for tFecha, bare otherwise: "NumCta >='110'",
    // "Moneda =2", "FechaPol <=#31/01/2000#". A tBool field's Valor first becomes
    // its 16-bit integer (EnteroDeValor) and keeps it afterwards; a value that is
    // neither a boolean nor a number throws ErrorLdv (kTipoNoCoincide).
    QString Criterio();

private:
    QString id_;
    QString nombre_;
    std::int16_t tipo_ = 0;
    OperadorEnum operador_ = static_cast<OperadorEnum>(0);
    QVariant defecto_;
    QVariant valor_;
};

}  // namespace cribalo
