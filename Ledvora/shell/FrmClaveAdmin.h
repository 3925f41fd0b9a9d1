#pragma once
// The first-start dialog: asks for the administrator access key of the
// installation (typed twice, shown as "*") when none is set, and stores only
// its hash in the settings file. Cancelar ends the run.
#include <QDialog>
#include <memory>

namespace Ui {
class FrmClaveAdmin;
}

namespace ledvora {

class FrmClaveAdmin : public QDialog {
    Q_OBJECT

public:
    explicit FrmClaveAdmin(QWidget* padre = nullptr);
    ~FrmClaveAdmin() override;

private:
    void Aceptar();

    std::unique_ptr<Ui::FrmClaveAdmin> ui_;  // the form, FrmClaveAdmin.ui
};

}  // namespace ledvora
