/*
 * Presents the entry list and turns its toolbar actions into calls on one query object, which the
 * load creates and the destructor releases. That object calls back into the view to set up the
 * grid, fill in the default filter items, build the filter and search criteria as text, and report
 * how a posting went. The filter items are read back by position, so the method that adds them and
 * the one that joins their criteria must change together. Actions do nothing while the query
 * object is null, and their work runs through Protegido.
 */
#include "cuentas_polizas/FrmCnsPolizas.h"

#include <QApplication>

#include "base/Regional.h"
#include "cribalo/clsCamposFiltrado.h"
#include "cuentas_polizas/ApoyoPolizas.h"
#include "cuentas_polizas/FrmBuscaPol.h"
#include "cuentas_polizas/FrmCnsDetPol.h"
#include "cuentas_polizas/FrmDialFiltPol.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/PestaniasQt.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "utilvex/Rejilla.h"

namespace ledvora {

const QString FrmCnsPolizas::kTitulo = QStringLiteral("Pólizas");

namespace {

// Initialising this constant registers the factory under the window's name as a side effect; the
// value itself carries no data. The constructor's cast to void counts as a use of it.
const bool g_registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsPolizas"), [] { return new FrmCnsPolizas; });

const QString kTodas = QStringLiteral("T");

// The header fields the view shows, in the grid's column order, and the two it filters on besides.
enum : int { kTipoPol = 0, kNumPol, kFechaPol, kConcepto, kBandAudi, kNomUsuCap, kFechaCapt };

// The index is not checked, so the array must keep the order of the enum above. The names serve
// both as grid data fields and as field names inside the criteria text.
QString NombreCampo(int indice) {
    static const char* const nombres[] = {"TipoPol",  "NumPol",    "FechaPol", "Concepto",
                                          "BandAudi", "NomUsuCap", "FechaCapt"};
    return QString::fromLatin1(nombres[indice]);
}

}  // namespace

FrmCnsPolizas::FrmCnsPolizas(QWidget* padre) : FrmListaCnsCon<asentix::clsCnsCabPolEventos>(padre) {
    (void)g_registrada;
    setTag(QStringLiteral("10300"));
    setWindowTitle(kTitulo);
    DisenoVista d;
    d.barra = QStringLiteral("tbCnsPolizas");
    d.botones = {{"IDAGREGAR", "Agregar", nullptr, QStyle::SP_FileIcon},
                 {"IDMODIFICAR", "Modificar", nullptr, QStyle::SP_FileDialogDetailedView},
                 {"IDELIMINAR", "Eliminar", nullptr, QStyle::SP_TrashIcon},
                 {"IDFILTRAR", "Filtrar", "Filtrar", QStyle::SP_FileDialogContentsView},
                 {"IDRESTAURAR", "Restaurar", "Restaurar", QStyle::SP_BrowserReload},
                 {"IDBUSCAR", "Buscar", "Buscar", QStyle::SP_FileDialogStart},
                 {"IDADMFILT", "Administrador de filtros", "Administrador de filtros", QStyle::SP_FileDialogListView}};
    d.formatoAnio = QStringLiteral("yyyy");
    d.primeraPestania = QStringLiteral("Todas");
    d.nombreTitulo = QStringLiteral("labCnsPolizas");
    d.titulo = QStringLiteral("P O L I Z A S");
    d.rejilla = QStringLiteral("dgCnsPolizas");
    // InitCtls binds columns 0 to 4 by index, so these five titles must stay in step with the
    // first five enum values and with its width table.
    d.columnas = {QStringLiteral("Tipo"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Concepto"),
                  QStringLiteral("Auditada")};
    d.tituloError = kTituloErrorPolizas;
    d.iconoError = QMessageBox::Warning;
    ArmaVista(d);
}

// The filter manager belongs to the query object, so the view is unloaded while that object still
// exists and the reset comes after. Either pointer passed here can be null: the search bar if it
// was never opened, the manager if nothing was loaded.
FrmCnsPolizas::~FrmCnsPolizas() {
    DescargaVista(frmBuscaPol_.data(), pfoCnsCabPol ? &pfoCnsCabPol->AdminFiltros() : nullptr);
    pfoCnsCabPol.reset();
    LimpiaPanel();
}

void FrmCnsPolizas::Carga() {
    CargaVista(
        [this] {
            // The member is assigned before Inicializa is called because handlers such as InitCtls
            // dereference it without a null check.
            pfoCnsCabPol = std::make_unique<asentix::clsCnsCabPol>(this);
            return pfoCnsCabPol->Inicializa(EmpresaActual().get(), &PeriodoActual());
        },
        [this] { pfoCnsCabPol->Despliega(); });
}

bool FrmCnsPolizas::CambiaPeriodo(umbrava::ClsPeriodo& nuevo) {
    return pfoCnsCabPol && pfoCnsCabPol->CambPerActCon(nuevo);
}

const umbrava::ClsPeriodo* FrmCnsPolizas::PeriodoConsulta() const {
    return pfoCnsCabPol ? pfoCnsCabPol->Periodo() : nullptr;
}

// ---- Events

void FrmCnsPolizas::InitCtls(utilvex::bd::Recordset& /*Campos*/) {
    pfoFmtBandAudi = std::make_unique<FormatoSiNo>();
    RejillaQt* rejilla = Rejilla();
    static const int anchos[] = {50, 80, 90, 420, 70};
    for (int i = kTipoPol; i <= kBandAudi; ++i) {
        // The column is edited as a local value and takes effect through setColumna. For i = 3 the
        // field becomes Concepto and the width 420.
        utilvex::ColumnaRejilla c = rejilla->Columna(i);
        c.CampoDatos = NombreCampo(i);
        c.Ancho = anchos[i];
        rejilla->setColumna(i, c);
    }
    utilvex::ColumnaRejilla audi = rejilla->Columna(kBandAudi);
    // The column gets a raw pointer; the view keeps ownership through pfoFmtBandAudi, so the
    // formatter must live as long as the grid uses it.
    audi.Formato = pfoFmtBandAudi.get();
    rejilla->setColumna(kBandAudi, audi);
    pfoCnsCabPol->setGridCnsCabPol(rejilla);
    pfoCnsCabPol->AdminFiltros().setPestanias(tabCnsConfig());
}

void FrmCnsPolizas::IniCamposFiltrado(cribalo::clsCamposFiltrado& Campos, utilvex::bd::Recordset* /*CamposTabla*/) {
    const umbrava::ClsPeriodo& per = *pfoCnsCabPol->Periodo();
    std::int32_t ene = 0, dic = 0;
    // Only the returned year is used, for the capture-date limits below; ene and dic just receive
    // the output arguments.
    const auto anio = static_cast<std::int16_t>(per.EjedelPer(ene, dic));
    using cribalo::OperadorEnum;
    using cribalo::TipoEnum;
    // The order of these calls fixes the item numbers ArmaCriEvalFilt reads: 1 type, 2 and 3
    // number, 4 and 5 entry date, 6 audited flag, 7 and 8 capture date. Inserting or moving one
    // shifts the later numbers and would attach criteria to the wrong groups.
    Campos.Add(NombreCampo(kTipoPol), TipoEnum::tCadena, OperadorEnum::opIgual, kTodas);
    Campos.Add(NombreCampo(kNumPol), TipoEnum::tNumero, OperadorEnum::opMayoroIgual, std::int16_t{1});
    Campos.Add(NombreCampo(kNumPol), TipoEnum::tNumero, OperadorEnum::opMenoroIgual, std::int32_t{2147483646});
    Campos.Add(NombreCampo(kFechaPol), TipoEnum::tFecha, OperadorEnum::opMayoroIgual, per.FechaInicial());
    Campos.Add(NombreCampo(kFechaPol), TipoEnum::tFecha, OperadorEnum::opMenoroIgual, per.FechaFinal());
    Campos.Add(NombreCampo(kBandAudi), TipoEnum::tBool, OperadorEnum::opIgual, kTodas);
    Campos.Add(NombreCampo(kFechaCapt), TipoEnum::tFecha, OperadorEnum::opMayoroIgual, QDate(anio, 1, 1));
    Campos.Add(NombreCampo(kFechaCapt), TipoEnum::tFecha, OperadorEnum::opMenoroIgual, QDate(anio, 12, 31));
}

void FrmCnsPolizas::ArmaCriEvalFilt(cribalo::clsCamposFiltrado& Campos, QString& lcstrCriEvalFilt) {
    const auto c = [&Campos](int n) { return Campos.Item(n).Criterio(); };
    // The three ranges are always present, so the text starts with a condition and each optional
    // part can simply append " And (...)". With type and audited flag both at "T" the result has
    // three groups; setting both gives five, the flag before the type.
    lcstrCriEvalFilt = QStringLiteral("(") + c(2) + QStringLiteral(" And ") + c(3) + QStringLiteral(")");
    lcstrCriEvalFilt += QStringLiteral(" And (") + c(4) + QStringLiteral(" And ") + c(5) + QStringLiteral(")");
    lcstrCriEvalFilt += QStringLiteral(" And (") + c(7) + QStringLiteral(" And ") + c(8) + QStringLiteral(")");
    // The "T" of an item that sets no condition is no criterion: those items are read only when set.
    if (Campos.Item(6).Valor().toString() != kTodas)
        lcstrCriEvalFilt += QStringLiteral(" And (") + c(6) + QStringLiteral(")");
    if (Campos.Item(1).Valor().toString() != kTodas)
        lcstrCriEvalFilt += QStringLiteral(" And (") + c(1) + QStringLiteral(")");
}

void FrmCnsPolizas::ArmaCriEvalBusc(utilvex::bd::Recordset& /*Campos*/, QString& lcstrCriEvalBusc) {
    FrmBuscaPol* barra = frmBuscaPol_.data();
    // Without a search bar the output string is left as the caller passed it.
    if (!barra) return;
    // Values as values: the type quoted with its apostrophes doubled, the number only
    // as a 32-bit integer (-1, which no entry has, otherwise), the date in the short form.
    QString tipo = barra->TipoBuscado();
    tipo.replace(QLatin1Char('\''), QStringLiteral("''"));
    const std::int32_t numero = barra->NumeroBuscado().value_or(-1);
    // All three values must match. Type D and number 15 give TipoPol='D' And NumPol=15 And
    // FechaPol=#...#, with the short date between the hash signs.
    lcstrCriEvalBusc = NombreCampo(kTipoPol) + QStringLiteral("='") + tipo + QStringLiteral("' And ") +
                       NombreCampo(kNumPol) + QStringLiteral("=") + QString::number(numero) + QStringLiteral(" And ") +
                       NombreCampo(kFechaPol) + QStringLiteral("=#") +
                       base::regional::FechaCorta(barra->FechaBuscada()) + QStringLiteral("#");
}

void FrmCnsPolizas::EnEditFilt() { CsFiltrar(); }

void FrmCnsPolizas::IniContabilizacion() {
    QApplication::beep();
    EscribePanelMensajes(QStringLiteral("Contabilizando ..."));
}

void FrmCnsPolizas::FinContabilizacion(bool Exito) {
    QApplication::beep();
    EscribePanelMensajes(Exito ? QStringLiteral("¡Movimiento registrado con exito!")
                               : QStringLiteral("¡Ocurrio un error ... !"));
}

// ---- Public procedures

void FrmCnsPolizas::CsDetalle(const QVariant& /*RegAct*/, std::int16_t Opcion) {
    if (!pfoCnsCabPol) return;
    // An option other than these three yields an empty id and leaves before anything is opened, so
    // the final else below handles opcModificar alone.
    const QString id = Opcion == opcAgregar     ? QStringLiteral("020100")
                       : Opcion == opcModificar ? QStringLiteral("020200")
                       : Opcion == opcEliminar  ? QStringLiteral("020300")
                                                : QString();
    if (id.isEmpty() || !TieneDerechoVista(id)) return;
    asentix::clsCnsCabPol& cns = *pfoCnsCabPol;
    const auto vacia = [] { MsgBox(QStringLiteral("La tabla está vacía"), kTituloCnsPolizas, QMessageBox::Warning); };
    Protegido([&] {
        if (Opcion == opcAgregar) {
            // The preparation callback sets nothing, so the window starts with both entry pointers
            // null and has to build its own entry.
            CorreCaptura<FrmCnsDetPol>(cns, Opcion, [](FrmCnsDetPol&) { return true; });
        } else if (Opcion == opcEliminar) {
            // The current entry is fetched before the question is asked, so an empty list gets its
            // message instead of a confirmation. The list is refreshed only when the posting
            // succeeds; on failure it stays as it was.
            std::unique_ptr<asentix::clsPoliza> pol = cns.ObtPolAct();
            if (!pol) return vacia();
            if (MsgBox(QStringLiteral("¿Esta seguro de que desea eliminar la póliza?"), QString(),
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return;
            if (cns.ContabyGrabaPolM2(*pol))
                cns.Refresca();
            else
                MsgBox(QStringLiteral("Ocurrio un error al intentar eliminar la póliza"));
        } else {
            // Two separate copies: the first is edited, the second keeps the entry as it was.
            std::unique_ptr<asentix::clsPoliza> act = cns.ObtPolAct();
            if (!act) return vacia();
            std::unique_ptr<asentix::clsPoliza> ant = cns.ObtPolAct();
            // Ownership of both copies moves into the window here. The locals are null afterwards,
            // so this callback can supply the entries only once.
            CorreCaptura<FrmCnsDetPol>(cns, Opcion, [&](FrmCnsDetPol& dlg) {
                dlg.pfoPolAct = std::move(act);
                dlg.pfoPolAnt = std::move(ant);
                return true;
            });
        }
    });
}

void FrmCnsPolizas::CsFiltrar() {
    if (!pfoCnsCabPol) return;
    Protegido([this] {
        // The dialog lives on the stack and ends with this lambda, holding the query object by
        // reference only for that time.
        FrmDialFiltPol dialogo(*pfoCnsCabPol, DuenoDialogos());
        CorreModal(dialogo);
    });
}

void FrmCnsPolizas::CsBuscar() {
    if (!pfoCnsCabPol) return;
    Protegido([this] {
        // The QPointer turns null when the bar is destroyed, so the next search builds a new one;
        // otherwise the existing bar is shown again and brought to the front. Its owner is the
        // main window when there is one, so destroying this view does not by itself delete the
        // bar, and the destructor passes it to DescargaVista.
        if (!frmBuscaPol_) {
            QWidget* dueno = VentanaPrincipal() ? static_cast<QWidget*>(VentanaPrincipal()) : this;
            frmBuscaPol_ = new FrmBuscaPol(*pfoCnsCabPol, dueno);
        }
        frmBuscaPol_->show();
        frmBuscaPol_->raise();
        frmBuscaPol_->activateWindow();
    });
}

void FrmCnsPolizas::CsRestaurar() {
    if (pfoCnsCabPol) Protegido([this] { pfoCnsCabPol->Restaurar(); });
}

void FrmCnsPolizas::CsAdmFilt() {
    if (pfoCnsCabPol) Protegido([this] { pfoCnsCabPol->AdminFiltros().ShowDlgAdm(true); });
}

}  // namespace ledvora
