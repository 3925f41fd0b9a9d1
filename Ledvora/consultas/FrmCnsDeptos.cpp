/*
 * Lists departments and opens their capture dialog. Carga makes the catalog object and starts it,
 * the InitCtls event sets the columns and hands over the grid, and CsDetalle later takes the
 * current row's department from that same object.
 */
#include "consultas/FrmCnsDeptos.h"

#include "consultas/FrmCapDeptos.h"
#include "shell/RegistroVentanas.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

// Initialised at namespace scope, so the factory is registered without an instance of the window
// having been made first.
const bool registrada = RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsDeptos"), [] { return new FrmCnsDeptos; });

}  // namespace

FrmCnsDeptos::FrmCnsDeptos(QWidget* padre)
    : FrmCnsCatalogo("FrmCnsDeptos", QStringLiteral("Departamentos"), QStringLiteral("10600"), padre) {
    Q_UNUSED(registrada);
    // The toolbar's images stand for the image list ldiCnsDeptos.
    ArmaLista(QStringLiteral("tbCnsDeptos"),
              {
                  {"IDAGREGAR", "Agregar", kTagAgregar, QStyle::SP_FileIcon},
                  {"IDMODIFICAR", "Modificar", kTagModificar, QStyle::SP_FileDialogDetailedView},
              },
              QStringLiteral("labCnsDeptos"), QStringLiteral("D E P A R T A M E N T O S"),
              QStringLiteral("dgCnsDeptos"));
}

FrmCnsDeptos::~FrmCnsDeptos() = default;

void FrmCnsDeptos::Carga() { CargaLista(CreaConsulta()); }

void FrmCnsDeptos::CsDetalle(const QVariant& RegAct, std::int16_t Opcion) {
    Q_UNUSED(RegAct);
    // Captura itself accepts opcEliminar, and since only opcModificar asks for a record here, it
    // would open the dialog with no department; deletion therefore has to end at this line.
    if (Opcion == opcEliminar) return;
    Captura<FrmCapDeptos>(Opcion, Opcion == opcModificar, [this](FrmCapDeptos& dialogo) {
        auto depto = consulta_->ObtDepAct();
        if (!depto) return false;
        dialogo.pfoDepto = std::make_unique<asentix::clsDepartamento>(*depto);
        return true;
    });
}

void FrmCnsDeptos::InitCtls(utilvex::bd::Recordset& /*Campos*/) {
    Rejilla()->setColumnas({{QStringLiteral("Depto"), QStringLiteral("NumDepto"), 60},
                            {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 300}});
    consulta_->setGridDeptos(Rejilla());
}

}  // namespace ledvora
