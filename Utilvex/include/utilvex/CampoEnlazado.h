#pragma once
// A control bound to one field of a recordset (a label or a text box of a query
// screen): it shows the value of its data field in the recordset's current row,
// so it follows the row that the grid over the same recordset makes current.
//
// The screens implement it over their widgets (refreshing them when the grid's
// row moves); tests use CampoEnlazadoRegistro. A query object holds its controls
// without owning them, and a control holds its recordset without owning it.
#include <QString>
#include <QVariant>

namespace utilvex {

namespace bd {
class Recordset;
}

class CampoEnlazado {
public:
    CampoEnlazado() = default;
    CampoEnlazado(const CampoEnlazado&) = delete;
    CampoEnlazado& operator=(const CampoEnlazado&) = delete;
    virtual ~CampoEnlazado() = default;

    // The data field (the screen chooses it, usually in InitCtls).
    const QString& CampoDatos() const { return campo_; }
    void setCampoDatos(const QString& campo) { campo_ = campo; }
    // The data source; nullptr unbinds.
    void setFuenteDatos(bd::Recordset* rs);
    bd::Recordset* FuenteDatos() const { return fuente_; }

    // The data field's value in the source's current row; an invalid QVariant
    // without a source, without a data field or off the rows (BOF, EOF, empty).
    // An unknown data field throws ErrorLdv.
    QVariant Valor() const;

protected:
    virtual void DatosCambiados() {}  // bound, unbound or bound again

private:
    QString campo_;
    bd::Recordset* fuente_ = nullptr;
};

}  // namespace utilvex
