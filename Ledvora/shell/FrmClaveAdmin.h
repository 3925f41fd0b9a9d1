#pragma once
// The first-start dialog: asks for the administrator access key of the
// installation (typed twice, shown as "*") when none is set, and stores only
// its hash in the settings file. Cancelar ends the run.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ledvora {

class FrmClaveAdmin : public QDialog {
    Q_OBJECT

public:
    explicit FrmClaveAdmin(QWidget* padre = nullptr);

private:
    void Aceptar();

    QLineEdit* txtClave_;
    QLineEdit* txtConfirma_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
};

}  // namespace ledvora
