#include "shell/FrmDialAcceso.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/ClsVigilante.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {

FrmDialAcceso::FrmDialAcceso(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDialAcceso"));
    setWindowTitle(QStringLiteral("Acceso"));
    HazDialogoFijo(*this);
    setModal(true);

    auto* titulo = new QLabel(QStringLiteral("E M P R E S A S"), this);
    titulo->setObjectName(QStringLiteral("labEmpresas"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    titulo->setAutoFillBackground(true);
    titulo->setBackgroundRole(QPalette::Button);

    dgEmpresas_ = new RejillaQt(this);
    dgEmpresas_->setObjectName(QStringLiteral("dgEmpresas"));
    dgEmpresas_->setTitulo(titulo->text());
    dgEmpresas_->setColumnas({{QStringLiteral("Clave"), QStringLiteral("NumEmp"), 60, QString(), true},
                              {QStringLiteral("Nombre"), QStringLiteral("NomEmp"), 320, QString(), true}});
    dgEmpresas_->setMinimumSize(420, 180);

    auto* labClave = new QLabel(QStringLiteral("Clave de acceso:"), this);
    labClave->setObjectName(QStringLiteral("labClave"));
    txtClave_ = new QLineEdit(this);
    txtClave_->setObjectName(QStringLiteral("txtClave"));
    txtClave_->setEchoMode(QLineEdit::Password);
    txtClave_->setMaxLength(umbrava::kMaxCaracteresClave);
    txtClave_->setFixedWidth(110);
    labClave->setBuddy(txtClave_);

    btnAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnAceptar_->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar_->setDefault(true);
    btnCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));

    auto* fila = new QHBoxLayout;
    fila->addWidget(labClave);
    fila->addSpacing(6);
    fila->addWidget(txtClave_);
    fila->addStretch(1);
    fila->addWidget(btnAceptar_);
    fila->addWidget(btnCancelar_);
    auto* todo = new QVBoxLayout(this);
    todo->setSpacing(0);
    todo->addWidget(titulo);
    todo->addWidget(dgEmpresas_, 1);
    todo->addSpacing(10);
    todo->addLayout(fila);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(dgEmpresas_, txtClave_);
    setTabOrder(txtClave_, btnAceptar_);
    setTabOrder(btnAceptar_, btnCancelar_);

    connect(btnAceptar_, &QPushButton::clicked, this, &FrmDialAcceso::Aceptar);
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);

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
        dgEmpresas_->setFuenteDatos(rsEmpresas_.get());
    }
    txtClave_->setFocus();
    CentraDialogo(*this);
}

FrmDialAcceso::~FrmDialAcceso() {
    // The grid lets go of the list before the list is closed and released.
    dgEmpresas_->setFuenteDatos(nullptr);
    if (rsEmpresas_ && rsEmpresas_->EstaAbierto()) rsEmpresas_->Cerrar();
    rsEmpresas_.reset();
}

// A list that was never read counts as an empty one.
bool FrmDialAcceso::HayEmpresas() const {
    return rsEmpresas_ && rsEmpresas_->EstaAbierto() && rsEmpresas_->RecordCount() > 0 &&
           dgEmpresas_->FilaActual() >= 0;
}

void FrmDialAcceso::Aceptar() {
    if (!HayEmpresas()) {
        MsgBox(QStringLiteral("No existen empresas registradas"));
        dgEmpresas_->setFocus();
        return;
    }
    // An empty key is refused before any database work.
    if (!umbrava::NormalizaClave(txtClave_->text())) {
        MsgBox(umbrava::kTextoLongitudClave, QStringLiteral("Acceso"), QMessageBox::Warning);
        txtClave_->setFocus();
        return;
    }
    const int filaElegida = dgEmpresas_->FilaActual();
    const auto numEmp = static_cast<std::int16_t>(rsEmpresas_->Valor(QStringLiteral("NumEmp")).toInt());

    std::unique_ptr<umbrava::ClsUsuario> usuario;
    std::unique_ptr<umbrava::ClsEmpresa> empresa;
    umbrava::EnumResulAcceso r = umbrava::EMPRESAINVALIDA;
    try {
        r = Vigilante().SolicitoAcceso(txtClave_->text().trimmed(), numEmp, usuario, empresa);
    } catch (const utilvex::ErrorLdv& e) {
        // A failure reading the register is told; the dialog stays as it was.
        MsgBox(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion(), QStringLiteral("Acceso"),
               QMessageBox::Critical);
        dgEmpresas_->setFilaActual(filaElegida);
        dgEmpresas_->setFocus();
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
        dgEmpresas_->setFilaActual(filaElegida);
        txtClave_->setFocus();
        return;
    case umbrava::EMPRESAINVALIDA:
        MsgBox(QStringLiteral("Empresa inválida"), QStringLiteral("Acceso denegado"), QMessageBox::Warning);
        dgEmpresas_->setFilaActual(filaElegida);
        dgEmpresas_->setFocus();
        return;
    }
}

}  // namespace ledvora
