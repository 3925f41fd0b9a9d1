/*
 * Lists currencies with their exchange rate and opens the currency capture, blank or on the
 * current row. The window owns the catalog object made in Carga, which calls back through InitCtls
 * and supplies the record that CsDetalle passes to the dialog.
 */
#include "consultas/FrmCnsMonedas.h"

#include "consultas/FrmCapMonedas.h"
#include "shell/RegistroVentanas.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {
namespace {

const bool registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsMonedas"), [] { return new FrmCnsMonedas; });

}  // namespace

FrmCnsMonedas::FrmCnsMonedas(QWidget* padre)
    : FrmCnsCatalogo("FrmCnsMonedas", QStringLiteral("Divisas"), QStringLiteral("10700"), padre) {
    Q_UNUSED(registrada);
    // The toolbar's images stand for its image list (named ldiCnsDeptos too).
    ArmaLista(QStringLiteral("tbCnsMonedas"),
              {
                  {"IDAGREGAR", "Agregar", kTagAgregar, QStyle::SP_FileIcon},
                  {"IDMODIFICAR", "Modificar", kTagModificar, QStyle::SP_FileDialogDetailedView},
              },
              QStringLiteral("labCnsMonedas"), QStringLiteral("D I V I S A S"), QStringLiteral("dgCnsMonedas"));
}

FrmCnsMonedas::~FrmCnsMonedas() = default;

void FrmCnsMonedas::Carga() { CargaLista(CreaConsulta()); }

void FrmCnsMonedas::CsDetalle(const QVariant& RegAct, std::int16_t Opcion) {
    Q_UNUSED(RegAct);
    // Must come before Captura, which would let opcEliminar through and, with conRegistro false,
    // open the dialog without calling the lambda.
    if (Opcion == opcEliminar) return;
    Captura<FrmCapMonedas>(Opcion, Opcion == opcModificar, [this](FrmCapMonedas& dialogo) {
        auto moneda = consulta_->ObtMonAct();
        if (!moneda) return false;
        // The dialog owns a new object built from the row's record, so it does not depend on the
        // local moneda once the lambda returns.
        dialogo.pfoMoneda = std::make_unique<rolvane::clsMoneda>(*moneda);
        return true;
    });
}

void FrmCnsMonedas::InitCtls(utilvex::bd::Recordset& /*Campos*/) {
    Rejilla()->setColumnas(
        {{QStringLiteral("Moneda"), QStringLiteral("NumMoneda"), 60},
         {QStringLiteral("Descripción"), QStringLiteral("Nombre"), 200},
         {QStringLiteral("Tipo de cambio"), QStringLiteral("TipoCambio"), 110, utilvex::BiblioFunc().MascCanMon()}});
    consulta_->setGridMonedas(Rejilla());
}

}  // namespace ledvora
