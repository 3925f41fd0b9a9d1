#pragma once
// The login dialog: the companies of the register in a grid, the access key,
// Aceptar and Cancelar. It owns the recordset of companies for its lifetime.
// After an admission (result Accepted) the logged-in pair is in UsuarioActual
// and EmpresaActual.
#include <QDialog>
#include <memory>

namespace Ui {
class FrmDialAcceso;
}

namespace utilvex::bd {
class Recordset;
}

namespace ledvora {

class FrmDialAcceso : public QDialog {
    Q_OBJECT

public:
    // Loads the list of companies (a failure is told and leaves the grid empty).
    explicit FrmDialAcceso(QWidget* padre = nullptr);
    ~FrmDialAcceso() override;

private:
    void Aceptar();
    bool HayEmpresas() const;

    std::unique_ptr<Ui::FrmDialAcceso> ui_;  // the form, FrmDialAcceso.ui
    std::unique_ptr<utilvex::bd::Recordset> rsEmpresas_;
};

}  // namespace ledvora
