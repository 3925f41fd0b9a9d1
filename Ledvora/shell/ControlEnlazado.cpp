/*
 * Shows a bound field's current value in a label or a text box. Refresca, also run by
 * DatosCambiados, reads the value and picks one of three ways: empty text, masked money with a
 * colour, or the grid's cell text.
 */
#include "shell/ControlEnlazado.h"

#include <QLabel>
#include <QLineEdit>

#include "shell/RejillaQt.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/Moneda.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {

ControlEnlazado::ControlEnlazado(QLabel* etiqueta) : etiqueta_(etiqueta) {}
ControlEnlazado::ControlEnlazado(QLineEdit* caja) : caja_(caja) {}

QWidget* ControlEnlazado::Control() const {
    if (etiqueta_) return etiqueta_;
    return caja_;
}

QString ControlEnlazado::TextoImporte(std::int64_t escalado, const QString& mascara) {
    return utilvex::Moneda::DeEscalado(escalado).ACentavos().Texto(mascara);
}

void ControlEnlazado::PintaImporte(QWidget& control, std::int64_t escalado) {
    QPalette paleta = control.palette();
    const QColor color = escalado < 0 ? QColor(255, 0, 0) : QColor(0, 0, 255);
    // Both roles are set because a label draws its text with WindowText and a line edit with Text.
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::Text, color);
    control.setPalette(paleta);
}

void ControlEnlazado::PonTexto(const QString& texto) {
    if (etiqueta_) etiqueta_->setText(texto);
    if (caja_) {
        caja_->setText(texto);
        // Brings the start of a text longer than the box into view.
        caja_->setCursorPosition(0);
    }
}

void ControlEnlazado::Refresca() {
    const QVariant valor = Valor();
    if (!valor.isValid()) {
        PonTexto(QString());
        return;
    }
    if (moneda_) {
        const std::int64_t escalado = FuenteDatos()->Campos(CampoDatos()).MonedaEscalada();
        PonTexto(TextoImporte(escalado, mascara_));
        // The sign is taken after rounding, so colour and text agree: a stored -40 (-0.004) rounds
        // to zero and is painted blue, not red.
        PintaImporte(*Control(), utilvex::Moneda::DeEscalado(escalado).ACentavos().Escalado());
        return;
    }
    PonTexto(RejillaQt::TextoCelda(valor, QString()));
}

}  // namespace ledvora
