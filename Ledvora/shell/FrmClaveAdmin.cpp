#include "shell/FrmClaveAdmin.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Interaccion.h"
#include "umbrava/ClavesAcceso.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {
namespace {
const QString kTitulo = QStringLiteral("Clave del administrador");
}

FrmClaveAdmin::FrmClaveAdmin(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmClaveAdmin"));
    setWindowTitle(kTitulo);
    HazDialogoFijo(*this);
    setModal(true);

    txtClave_ = new QLineEdit(this);
    txtClave_->setObjectName(QStringLiteral("txtClave"));
    txtConfirma_ = new QLineEdit(this);
    txtConfirma_->setObjectName(QStringLiteral("txtConfirma"));
    for (QLineEdit* caja : {txtClave_, txtConfirma_}) {
        caja->setEchoMode(QLineEdit::Password);
        caja->setMaxLength(32);
        caja->setFixedWidth(140);
    }
    btnAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnAceptar_->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar_->setDefault(true);
    btnCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Clave del administrador:"), txtClave_);
    campos->addRow(QStringLiteral("Confirme la clave:"), txtConfirma_);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addSpacing(8);
    todo->addLayout(botones);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnAceptar_, &QPushButton::clicked, this, &FrmClaveAdmin::Aceptar);
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    txtClave_->setFocus();
    CentraDialogo(*this);
}

void FrmClaveAdmin::Aceptar() {
    const std::optional<QString> clave = umbrava::NormalizaClave(txtClave_->text());
    if (!clave) {
        MsgBox(umbrava::kTextoLongitudClave, kTitulo, QMessageBox::Warning);
        txtClave_->setFocus();
        txtClave_->selectAll();
        return;
    }
    if (umbrava::NormalizaClave(txtConfirma_->text()) != clave) {
        MsgBox(QStringLiteral("Las claves no coinciden"), kTitulo, QMessageBox::Warning);
        txtConfirma_->clear();
        txtConfirma_->setFocus();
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
