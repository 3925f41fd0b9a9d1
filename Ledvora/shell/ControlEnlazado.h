#pragma once
// A label or a text box of a query screen bound to one field of a recordset
// (utilvex::CampoEnlazado over the widget): it shows the field's value in the
// current row, and the screen calls Refresca when its grid's row moves.
//
// Text as the grid writes a cell (RejillaQt::TextoCelda). A money control (setMascaraMoneda) shows its field's stored
// value rounded to cents (halves to the even cent) with the mask, and paints
// itself from that value: red below zero, blue from zero on. Off the rows the
// text is "" and the colour stays as it was.
#include <QString>
#include <cstdint>

#include "utilvex/CampoEnlazado.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace ledvora {

class ControlEnlazado : public utilvex::CampoEnlazado {
public:
    explicit ControlEnlazado(QLabel* etiqueta);
    explicit ControlEnlazado(QLineEdit* caja);

    void setMascaraMoneda(const QString& mascara) {
        mascara_ = mascara;
        moneda_ = true;
    }
    QWidget* Control() const;
    // Shows the current row's value again.
    void Refresca();

    // The text of an amount (x 10,000) rounded to cents with `mascara`, and its colour on `control`.
    static QString TextoImporte(std::int64_t escalado, const QString& mascara);
    static void PintaImporte(QWidget& control, std::int64_t escalado);

protected:
    void DatosCambiados() override { Refresca(); }

private:
    void PonTexto(const QString& texto);

    QLabel* etiqueta_ = nullptr;
    QLineEdit* caja_ = nullptr;
    QString mascara_;
    bool moneda_ = false;
};

}  // namespace ledvora
