#pragma once
// The company dialog: a modal dialog with two tabs that captures a new company
// (mode 1) or changes one (mode 3), and writes it through the company list
// object of the list window.
//
// Checks: the database name of a new company must be given and be neither in
// the register nor on the server; the digits-per-level mask must have every
// level typed, 1 to 20 digits in all, and no level after an unused one; a
// company that already has periods keeps its mask. The mask is checked when its
// box is left and again on Aceptar; the company's level count follows the mask.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class FrmCaptEmpresa;
}

namespace umbrava {
class ClsEmpresa;
class clsCnsEmpresas;
}  // namespace umbrava

namespace ledvora {

class FrmCaptEmpresa : public QDialog {
    Q_OBJECT

public:
    // `lista`: the list window's list object, which writes the company and
    // queries the list again after a write.
    explicit FrmCaptEmpresa(umbrava::clsCnsEmpresas& lista, QWidget* padre = nullptr);
    ~FrmCaptEmpresa() override;

    // Capture mode (EnumOpcCaptura), set before the dialog is shown.
    std::int16_t pfintOpcion = 0;
    // The company being captured: set before the dialog is shown for a change,
    // created by the dialog for a new company; released with the dialog.
    std::unique_ptr<umbrava::ClsEmpresa> pfclsEmpresa;

    // The load of the dialog: runs once, when it is first shown.
    void Carga();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The connections of the form's controls to the steps below.
    void Conecta();
    void IniciaCaptura();
    void MuestraPestania(int indice);  // 1 "Datos generales", 2 "Parámetros de configuración"
    void MuestraEmpresa();
    void AsignaEmpresa();
    bool ValidaNomBD(const QString& nombre);
    bool ValidaMascara(const QString& mascara);
    // The mask may change: unchanged, or the company has no period yet.
    bool MascaraModificable();
    // Periods created in the company's database (0 without a database);
    // std::nullopt when it cannot be told.
    std::optional<int> PeriodosDeLaEmpresa();
    // The register already holds a company with this database name (trimmed,
    // without regard to case); std::nullopt when it cannot be read.
    std::optional<bool> NombreEnRegistro(const QString& nombre);
    void FocoEnPestania2(QLineEdit* caja);
    // Agregar (nueva) or Modificar through the list object.
    bool Escribe(bool nueva);

    void PestaniaElegida(int indiceQt);
    void SecuencialCambiado();
    void SaleDeNomBaseDatos();
    void SaleDeMascara();
    void Aceptar();

    umbrava::clsCnsEmpresas& lista_;
    bool cargada_ = false;
    bool revisando_ = false;   // a check on leaving a box is running
    QString mascaraGuardada_;  // the mask as stored when the dialog opened

    std::unique_ptr<Ui::FrmCaptEmpresa> ui_;  // the form, FrmCaptEmpresa.ui
};

}  // namespace ledvora
