/*
 * Accepts a new administrator key only after three steps in order: the key normalises, its
 * confirmation matches, and FijaClaveAdmin reports success. A refusal at any step shows a message
 * and leaves the dialog open for another try.
 */
#include "shell/FrmClaveAdmin.h"

#include "shell/Interaccion.h"
#include "ui_FrmClaveAdmin.h"
#include "umbrava/ClavesAcceso.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {
namespace {
// The window's title (FrmClaveAdmin.ui) is also the title of its messages.
const QString kTitulo = QStringLiteral("Clave del administrador");
}  // namespace

FrmClaveAdmin::FrmClaveAdmin(QWidget* padre) : QDialog(padre), ui_(std::make_unique<Ui::FrmClaveAdmin>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmClaveAdmin::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    ui_->txtClave->setFocus();
    CentraDialogo(*this);
}

// Defined here because unique_ptr must see the complete Ui class to delete it; the header only
// declares that class.
FrmClaveAdmin::~FrmClaveAdmin() = default;

void FrmClaveAdmin::Aceptar() {
    const std::optional<QString> clave = umbrava::NormalizaClave(ui_->txtClave->text());
    if (!clave) {
        MsgBox(umbrava::kTextoLongitudClave, kTitulo, QMessageBox::Warning);
        ui_->txtClave->setFocus();
        ui_->txtClave->selectAll();
        return;
    }
    // Compares normalised forms, not the raw text. A confirmation that NormalizaClave refuses
    // gives an empty optional, which never equals the key held in clave, so it too counts as a
    // mismatch.
    if (umbrava::NormalizaClave(ui_->txtConfirma->text()) != clave) {
        MsgBox(QStringLiteral("Las claves no coinciden"), kTitulo, QMessageBox::Warning);
        ui_->txtConfirma->clear();
        ui_->txtConfirma->setFocus();
        return;
    }
    try {
        if (!umbrava::FijaClaveAdmin(*clave)) {
            MsgBox(QStringLiteral("No fue posible guardar la clave del administrador en el archivo de "
                                  "configuración"),
                   kTitulo, QMessageBox::Critical);
            return;
        }
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(e.Descripcion(), kTitulo, QMessageBox::Critical);
        return;
    }
    accept();
}

}  // namespace ledvora
