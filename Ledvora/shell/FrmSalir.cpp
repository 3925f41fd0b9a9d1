#include "shell/FrmSalir.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/Interaccion.h"

namespace ledvora {

FrmSalir::FrmSalir(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmSalir"));
    setWindowTitle(QStringLiteral("Salir"));
    HazDialogoFijo(*this);
    setModal(true);

    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("imgPregunta"));
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(lado, lado));
    auto* texto = new QLabel(QStringLiteral("Desea salir de Tovalix"), this);
    texto->setObjectName(QStringLiteral("labPregunta"));

    btnAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnAceptar_->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar_->setDefault(true);
    btnCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(imagen);
    arriba->addSpacing(12);
    arriba->addWidget(texto, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    botones->addStretch(1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addSpacing(8);
    todo->addLayout(botones);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnAceptar_, &QPushButton::clicked, this, [this] {
        pfbolSalir = true;
        accept();
    });
    connect(btnCancelar_, &QPushButton::clicked, this, [this] {
        pfbolSalir = false;
        reject();
    });

    // Centred on the screen.
    adjustSize();
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

}  // namespace ledvora
