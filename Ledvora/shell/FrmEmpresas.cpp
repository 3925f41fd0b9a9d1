#include "shell/FrmEmpresas.h"

#include "shell/FrmCaptEmpresa.h"
#include "shell/OpcCaptura.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

const bool registrada = RegistroVentanas::RegistraHija(QStringLiteral("FrmEmpresas"), [] { return new FrmEmpresas; });

}  // namespace

FrmEmpresas::FrmEmpresas(QWidget* padre) : FrmListaCon(padre) {
    Q_UNUSED(registrada);
    setObjectName(QStringLiteral("FrmEmpresas"));
    setWindowTitle(QStringLiteral("Empresas"));
    setTag(QStringLiteral("10000"));
    ArmaLista(QStringLiteral("tbEmpresas"),
              {
                  {"IDAGREGAR", "Agregar", kTagAgregar, QStyle::SP_FileIcon},
                  {"IDMODIFICAR", "Modificar", kTagModificar, QStyle::SP_FileDialogDetailedView},
              },
              QStringLiteral("labEmpresas"), QStringLiteral("E M P R E S A S"), QStringLiteral("dgEmpresas"));
    resize(560, 300);
}

FrmEmpresas::~FrmEmpresas() {
    // The grid lets go of the list before the list object is released.
    Rejilla()->setFuenteDatos(nullptr);
    pfoCnsEmpresas_.reset();
}

void FrmEmpresas::Carga() {
    pfoCnsEmpresas_ = std::make_unique<umbrava::clsCnsEmpresas>(this);
    CargaLista(*pfoCnsEmpresas_);
}

void FrmEmpresas::CsDetalle(const QVariant& RegAct, std::int16_t Opcion) {
    Q_UNUSED(RegAct);
    if (!pfoCnsEmpresas_) return;
    if (Opcion != opcAgregar && Opcion != opcModificar) return;  // companies are never deleted
    CorreCaptura<FrmCaptEmpresa>(*pfoCnsEmpresas_, Opcion, [this, Opcion](FrmCaptEmpresa& dialogo) {
        // Changing takes the company of the current row: without one (or with the
        // list lost) there is nothing to change.
        return Opcion != opcModificar ||
               TomaRegistro(dialogo.pfclsEmpresa, [this] { return pfoCnsEmpresas_->ObtEmpAct(); });
    });
}

// Columns "Clave", "Nombre" and "Dirección" on the fields NumEmp, NomEmp and
// Direccion of the list; then the grid goes to the list object.
void FrmEmpresas::InitCtls(utilvex::bd::Recordset& Campos) {
    auto campo = [&Campos](const char* nombre) {
        return Campos.IndiceCampo(QLatin1String(nombre)) >= 0 ? QString::fromLatin1(nombre) : QString();
    };
    Rejilla()->setColumnas({
        {QStringLiteral("Clave"), campo("NumEmp"), 60},
        {QStringLiteral("Nombre"), campo("NomEmp"), 280},
        {QStringLiteral("Dirección"), campo("Direccion")},
    });
    pfoCnsEmpresas_->setGridEmpresas(Rejilla());
}

}  // namespace ledvora
