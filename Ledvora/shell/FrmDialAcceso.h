#pragma once
// The login dialog: the companies of the register in a grid, the access key,
// Aceptar and Cancelar. It owns the recordset of companies for its lifetime.
// After an admission (result Accepted) the logged-in pair is in UsuarioActual
// and EmpresaActual.
#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace utilvex::bd {
class Recordset;
}

namespace ledvora {

class RejillaQt;

class FrmDialAcceso : public QDialog {
    Q_OBJECT

public:
    // Loads the list of companies (a failure is told and leaves the grid empty).
    explicit FrmDialAcceso(QWidget* padre = nullptr);
    ~FrmDialAcceso() override;

private:
    void Aceptar();
    bool HayEmpresas() const;

    RejillaQt* dgEmpresas_;
    QLineEdit* txtClave_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
    std::unique_ptr<utilvex::bd::Recordset> rsEmpresas_;
};

}  // namespace ledvora
