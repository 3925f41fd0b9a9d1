#pragma once
// The exit question of the main window: "Desea salir de Tovalix".
#include <QDialog>

class QPushButton;

namespace ledvora {

class FrmSalir : public QDialog {
    Q_OBJECT

public:
    explicit FrmSalir(QWidget* padre = nullptr);

    // True only after Aceptar; Cancelar and the window's close box leave it false.
    bool pfbolSalir = false;

private:
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
};

}  // namespace ledvora
