#pragma once
// The photo box of a form: the picture stretched to the box inside its border,
// drawn as it is also while the box is disabled (a dialog in delete mode shows
// the photo it locks).
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace ledvora {

class CuadroFoto : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        drawFrame(&pintor);
        const QPixmap foto = pixmap();
        if (!foto.isNull()) pintor.drawPixmap(contentsRect(), foto);
    }
};

}  // namespace ledvora
