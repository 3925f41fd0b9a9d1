#include "shell/FrmCnsUsuarios.h"

#include "shell/FrmCaptUsuario.h"
#include "shell/OpcCaptura.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsUsuario.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

const bool registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsUsuarios"), [] { return new FrmCnsUsuarios; });

}  // namespace

FrmCnsUsuarios::FrmCnsUsuarios(QWidget* padre) : FrmListaCon(padre) {
    Q_UNUSED(registrada);
    setObjectName(QStringLiteral("FrmCnsUsuarios"));
    setWindowTitle(QStringLiteral("Catálogo de usuarios"));
    setTag(QStringLiteral("10100"));
    // The toolbar's images stand for the image list ldiUsuarios.
    ArmaLista(QStringLiteral("tbUsuarios"),
              {
                  {"IDAGREGAR", "Agregar", kTagAgregar, QStyle::SP_FileIcon},
                  {"IDMODIFICAR", "Modificar", kTagModificar, QStyle::SP_FileDialogDetailedView},
                  {"IDELIMINAR", "Eliminar", kTagEliminar, QStyle::SP_TrashIcon},
              },
              QStringLiteral("labUsuarios"), QStringLiteral("U S U A R I O S"), QStringLiteral("dgUsuarios"));
}

FrmCnsUsuarios::~FrmCnsUsuarios() {
    // The grid lets go of the list before the list object is released.
    Rejilla()->setFuenteDatos(nullptr);
    pfoCnsUsuarios_.reset();
}

void FrmCnsUsuarios::Carga() {
    pfoCnsUsuarios_ = std::make_unique<umbrava::clsCnsUsuarios>(this);
    CargaLista(*pfoCnsUsuarios_);
}

void FrmCnsUsuarios::CsDetalle(const QVariant& RegAct, std::int16_t Opcion) {
    Q_UNUSED(RegAct);
    if (!pfoCnsUsuarios_) return;
    if (Opcion != opcAgregar && Opcion != opcEliminar && Opcion != opcModificar) return;
    // Every opening starts with an empty profile and no photo file.
    CorreCaptura<FrmCaptUsuario>(*pfoCnsUsuarios_, Opcion, [this, Opcion](FrmCaptUsuario& dialogo) {
        if (Opcion == opcAgregar) return true;
        // Changing or deleting needs a user on the current row.
        if (Rejilla()->FilaActual() < 0) {
            MsgBox(QStringLiteral("La tabla está vacía"));
            return false;
        }
        return TomaRegistro(dialogo.pfclsUsuario, [this] { return pfoCnsUsuarios_->ObtUsuAct(); });
    });
}

// The grid's only column shows the field Nombre of the list; then the grid goes
// to the list object.
void FrmCnsUsuarios::InitCtls(utilvex::bd::Recordset& Campos) {
    const QString campo = Campos.IndiceCampo(QStringLiteral("Nombre")) >= 0 ? QStringLiteral("Nombre") : QString();
    Rejilla()->setColumnas({{QStringLiteral("Nombre"), campo, 360}});
    pfoCnsUsuarios_->setGridUsuarios(Rejilla());
}

}  // namespace ledvora
