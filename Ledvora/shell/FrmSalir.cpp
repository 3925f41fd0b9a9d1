/*
 * Asks the exit question in a fixed-size dialog whose two buttons store the answer in pfbolSalir
 * before closing it, so the opener can read the flag after the modal run.
 */
#include "shell/FrmSalir.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "shell/Interaccion.h"
#include "ui_FrmSalir.h"

namespace ledvora {

FrmSalir::FrmSalir(QWidget* padre) : QDialog(padre), ui_(std::make_unique<Ui::FrmSalir>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // The question mark of the style's message boxes, at their size.
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    ui_->imgPregunta->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(lado, lado));

    connect(ui_->btnAceptar, &QPushButton::clicked, this, [this] {
        pfbolSalir = true;
        accept();
    });
    connect(ui_->btnCancelar, &QPushButton::clicked, this, [this] {
        pfbolSalir = false;
        reject();
    });

    // Centred on the screen.
    adjustSize();
    // adjustSize has to come first, since the offset is half of the dialog's final size; without a
    // primary screen the dialog is not moved.
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

FrmSalir::~FrmSalir() = default;

}  // namespace ledvora
