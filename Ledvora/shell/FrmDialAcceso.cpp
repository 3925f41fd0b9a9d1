#include "shell/FrmDialAcceso.h"

#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RejillaQt.h"
#include "ui_FrmDialAcceso.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/ClsVigilante.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {

FrmDialAcceso::FrmDialAcceso(QWidget* padre) : QDialog(padre), ui_(std::make_unique<Ui::FrmDialAcceso>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // The title over the grid takes the colour of a button, as a raised panel.
    ui_->labEmpresas->setBackgroundRole(QPalette::Button);
    ui_->dgEmpresas->setTitulo(ui_->labEmpresas->text());
    ui_->dgEmpresas->setColumnas({{QStringLiteral("Clave"), QStringLiteral("NumEmp"), 60, QString(), true},
                                  {QStringLiteral("Nombre"), QStringLiteral("NomEmp"), 320, QString(), true}});
    ui_->txtClave->setMaxLength(umbrava::kMaxCaracteresClave);

    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmDialAcceso::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The companies of the register; the grid starts on the first one (the last
    // company chosen is not preselected).
    umbrava::EnumErrorVigil r = umbrava::OBJINVALIDO;
    try {
        r = Vigilante().QueEmpresas(rsEmpresas_);
    } catch (const utilvex::ErrorLdv&) {
        r = umbrava::OBJINVALIDO;
    }
    if (r != umbrava::NOERROR || !rsEmpresas_) {
        rsEmpresas_.reset();
        MsgBox(QStringLiteral("No se establecio la conexion a la base de datos global"));
    } else {
        if (rsEmpresas_->RecordCount() > 0) rsEmpresas_->MoveFirst();
        ui_->dgEmpresas->setFuenteDatos(rsEmpresas_.get());
    }
    ui_->txtClave->setFocus();
    CentraDialogo(*this);
}

FrmDialAcceso::~FrmDialAcceso() {
    // The grid lets go of the list before the list is closed and released.
    ui_->dgEmpresas->setFuenteDatos(nullptr);
    if (rsEmpresas_ && rsEmpresas_->EstaAbierto()) rsEmpresas_->Cerrar();
    rsEmpresas_.reset();
}

// A list that was never read counts as an empty one.
bool FrmDialAcceso::HayEmpresas() const {
    return rsEmpresas_ && rsEmpresas_->EstaAbierto() && rsEmpresas_->RecordCount() > 0 &&
           ui_->dgEmpresas->FilaActual() >= 0;
}

void FrmDialAcceso::Aceptar() {
    if (!HayEmpresas()) {
        MsgBox(QStringLiteral("No existen empresas registradas"));
        ui_->dgEmpresas->setFocus();
        return;
    }
    // An empty key is refused before any database work.
    if (!umbrava::NormalizaClave(ui_->txtClave->text())) {
        MsgBox(umbrava::kTextoLongitudClave, QStringLiteral("Acceso"), QMessageBox::Warning);
        ui_->txtClave->setFocus();
        return;
    }
    const int filaElegida = ui_->dgEmpresas->FilaActual();
    const auto numEmp = static_cast<std::int16_t>(rsEmpresas_->Valor(QStringLiteral("NumEmp")).toInt());

    std::unique_ptr<umbrava::ClsUsuario> usuario;
    std::unique_ptr<umbrava::ClsEmpresa> empresa;
    umbrava::EnumResulAcceso r = umbrava::EMPRESAINVALIDA;
    try {
        r = Vigilante().SolicitoAcceso(ui_->txtClave->text().trimmed(), numEmp, usuario, empresa);
    } catch (const utilvex::ErrorLdv& e) {
        // A failure reading the register is told; the dialog stays as it was.
        MsgBox(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion(), QStringLiteral("Acceso"),
               QMessageBox::Critical);
        ui_->dgEmpresas->setFilaActual(filaElegida);
        ui_->dgEmpresas->setFocus();
        return;
    }
    switch (r) {
    case umbrava::ACCESOPERMITIDO:
        UsuarioActual() = std::move(usuario);
        EmpresaActual() = std::move(empresa);
        accept();
        return;
    case umbrava::CLAVEINVALIDA:
        MsgBox(QStringLiteral("Clave inválida"), QStringLiteral("Acceso denegado"), QMessageBox::Warning);
        ui_->dgEmpresas->setFilaActual(filaElegida);
        ui_->txtClave->setFocus();
        return;
    case umbrava::EMPRESAINVALIDA:
        MsgBox(QStringLiteral("Empresa inválida"), QStringLiteral("Acceso denegado"), QMessageBox::Warning);
        ui_->dgEmpresas->setFilaActual(filaElegida);
        ui_->dgEmpresas->setFocus();
        return;
    }
}

}  // namespace ledvora
