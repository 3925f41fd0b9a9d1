#pragma once
// The exit question of the main window: "Desea salir de Tovalix".
#include <QDialog>
#include <memory>

namespace Ui {
class FrmSalir;
}

namespace ledvora {

class FrmSalir : public QDialog {
    Q_OBJECT

public:
    explicit FrmSalir(QWidget* padre = nullptr);
    ~FrmSalir() override;

    // True only after Aceptar; Cancelar and the window's close box leave it false.
    bool pfbolSalir = false;

private:
    std::unique_ptr<Ui::FrmSalir> ui_;  // the form, FrmSalir.ui
};

}  // namespace ledvora
