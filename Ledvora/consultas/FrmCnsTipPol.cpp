/*
 * Shows the journal-entry types in a catalog window and opens their capture dialog. The
 * constructor only builds the toolbar and grid; Carga creates the query, and the other methods use
 * it through consulta_, so they need Carga to have run.
 */
#include "consultas/FrmCnsTipPol.h"

#include "consultas/FrmCapTipPol.h"
#include "shell/ModTovaLib.h"
#include "shell/RegistroVentanas.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {
namespace {

// The initializer registers the window's factory under its name during static initialization,
// before any window is made.
const bool registrada = RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsTipPol"), [] { return new FrmCnsTipPol; });

}  // namespace

FrmCnsTipPol::FrmCnsTipPol(QWidget* padre)
    : FrmCnsCatalogo("FrmCnsTipPol", QStringLiteral("Tipos de póliza"), QStringLiteral("10500"), padre) {
    Q_UNUSED(registrada);
    // The toolbar's images stand for the image list ldiCnsTipPol.
    ArmaLista(QStringLiteral("tbCnsTipPol"),
              {
                  {"IDAGREGAR", "Agregar", kTagAgregar, QStyle::SP_FileIcon},
                  {"IDMODIFICAR", "Modificar", kTagModificar, QStyle::SP_FileDialogDetailedView},
                  {"IDELIMINAR", "Eliminar", kTagEliminar, QStyle::SP_TrashIcon},
              },
              QStringLiteral("labCnsTipPol"), QStringLiteral("T I P O S   D E  P O L I Z A"),
              QStringLiteral("dgCnsTipPol"));
}

FrmCnsTipPol::~FrmCnsTipPol() = default;

void FrmCnsTipPol::Carga() { CargaLista(CreaConsulta(), &PeriodoActual()); }

void FrmCnsTipPol::CsDetalle(const QVariant& RegAct, std::int16_t Opcion) {
    Q_UNUSED(RegAct);
    // Modify and delete pass true because they work on an existing type. The dialog receives its
    // own copy of the current one, and the lambda returns false when there is none.
    Captura<FrmCapTipPol>(Opcion, Opcion != opcAgregar, [this](FrmCapTipPol& dialogo) {
        auto tipo = consulta_->ObtTipPolAct();
        if (!tipo) return false;
        dialogo.pfoTipPol = std::make_unique<rolvane::clsTipPol>(*tipo);
        return true;
    });
}

void FrmCnsTipPol::InitCtls(utilvex::bd::Recordset& /*Campos*/) {
    Rejilla()->setColumnas({{QStringLiteral("Tipo"), QStringLiteral("TipoPol"), 60},
                            {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 240}});
    consulta_->setGridTipPol(Rejilla());
}

}  // namespace ledvora
