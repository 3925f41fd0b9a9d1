/*
 * Shows the accounts of one period in a grid and starts every action on them: capture, filter,
 * search, and the ledger of the current account. Carga creates the query object with this view as
 * its event receiver. The query object then calls back into InitCtls, IniCamposFiltrado,
 * ArmaCriEvalFilt and FmtNumCta to bind the columns, declare the filter, turn it into a criterion
 * and format each key. The public procedures do nothing until pfoCnsCtas exists, and most of them
 * run their work inside Protegido. Filter items are read by position, so declaration and
 * evaluation must keep the same order.
 */
#include "cuentas_polizas/FrmCnsCuentas.h"

#include <QApplication>
#include <QTimer>

#include "cribalo/clsCamposFiltrado.h"
#include "cuentas_polizas/FrmBuscaCtas.h"
#include "cuentas_polizas/FrmCaptCuentas.h"
#include "cuentas_polizas/FrmDialFiltCta.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/PestaniasQt.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "shell/VentanaDeCuenta.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/bd/Campo.h"

namespace ledvora {
namespace {

// Registered during static initialization, so the view can be made from its name alone. Only the
// side effect counts and nobody reads the variable.
[[maybe_unused]] const bool registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsCuentas"), [] { return new FrmCnsCuentas; });

// The id of the Edit-menu item of each capture mode, after the view's Tag.
QString IdAccion(std::int16_t opcion) {
    // A mode that is neither add nor delete takes the right of modify.
    switch (opcion) {
    case opcAgregar: return FrmLista::kTagAgregar;
    case opcEliminar: return FrmLista::kTagEliminar;
    default: return FrmLista::kTagModificar;
    }
}

// A filter item's value compared with a text ("T") or a number (0), whether the
// item holds it as a number or as text (saved filters come back as text).
bool EsTexto(const QVariant& valor, const QString& texto) {
    // Spaces and case are ignored, so " t " read back from a saved filter still counts as "T".
    return valor.toString().trimmed().compare(texto, Qt::CaseInsensitive) == 0;
}
bool EsCero(const QVariant& valor) {
    // Text that is not a number, the empty text included, is not zero: "0.00" gives true, "abc"
    // gives false.
    bool numero = false;
    const double v = valor.toString().trimmed().toDouble(&numero);
    return numero && v == 0;
}

}  // namespace

const QString FrmCnsCuentas::kTitulo = QStringLiteral("Catálogo de cuentas");
const QString FrmCnsCuentas::kTituloError = QStringLiteral("Error consulta de cuentas");

FrmCnsCuentas::FrmCnsCuentas(QWidget* padre) : FrmListaCnsCon(padre) {
    setObjectName(QStringLiteral("FrmCnsCuentas"));
    setWindowTitle(kTitulo);
    setTag(QStringLiteral("10200"));
    DisenoVista d;
    d.barra = QStringLiteral("tbCnsCuentas");
    // The first text of each entry is the key that BotonVista receives. IDCNSAUXILIAR is handled
    // in this class and the other keys go on to the base class.
    d.botones = {
        {"IDAGREGAR", "Agregar", "Agregar", QStyle::SP_FileIcon},
        {"IDMODIFICAR", "Modificar", "Modificar", QStyle::SP_FileDialogDetailedView},
        {"IDELIMINAR", "Eliminar", "Eliminar", QStyle::SP_TrashIcon},
        {"IDFILTRAR", "Filtrar", "Filtrar", QStyle::SP_FileDialogContentsView},
        {"IDRESTAURAR", "Restaurar", "Restaurar", QStyle::SP_BrowserReload},
        {"IDBUSCAR", "Buscar", "Buscar", QStyle::SP_FileDialogStart},
        {"IDADMFILT", "Administrador de filtros", "Administrador de filtros", QStyle::SP_FileDialogListView},
        {"IDCNSAUXILIAR", "Auxiliar", "Auxiliar", QStyle::SP_DirOpenIcon},
    };
    d.primeraPestania = QStringLiteral("General");
    d.nombreTitulo = QStringLiteral("labCuentas");
    d.titulo = QStringLiteral("C U E N T A S");
    d.rejilla = QStringLiteral("dgCnsCuentas");
    // Titles only; InitCtls binds these three columns to fields by the same positions 0, 1 and 2.
    d.columnas = {QStringLiteral("Cuenta"), QStringLiteral("Descripción"), QStringLiteral("Saldo final")};
    d.tituloError = kTituloError;
    d.iconoError = QMessageBox::Warning;
    ArmaVista(d);
    resize(620, 420);
}

// The order matters: the search window and the filter manager are let go while the query object is
// still alive, then the query object goes while the grid and the event receiver it was given still
// exist.
FrmCnsCuentas::~FrmCnsCuentas() {
    DescargaVista(busca_, pfoCnsCtas ? &pfoCnsCtas->AdminFiltros() : nullptr);
    pfoCnsCtas.reset();
    LimpiaPanel();
}

void FrmCnsCuentas::Carga() {
    // Two steps are handed over: the first creates the query and returns the result of Inicializa,
    // the second prepares the key format and shows the accounts.
    CargaVista(
        [this] {
            pfoCnsCtas = std::make_unique<asentix::clsCnsCtas>(this);
            return pfoCnsCtas->Inicializa(EmpresaActual().get(), &PeriodoActual());
        },
        [this] {
            // The digits per level must be filled before Despliega, because painting the account
            // column calls FmtNumCta, which splits the key with them.
            utilvex::clsBiblioFunc().DigitosxNivel(digitos_, EmpresaActual()->Mascara().toString());
            pfoCnsCtas->Despliega();
        });
}

// Without a query object the change of period is refused with false.
bool FrmCnsCuentas::CambiaPeriodo(umbrava::ClsPeriodo& nuevo) { return pfoCnsCtas && pfoCnsCtas->CambPerActCon(nuevo); }

const umbrava::ClsPeriodo* FrmCnsCuentas::PeriodoConsulta() const {
    return pfoCnsCtas ? pfoCnsCtas->Periodo() : nullptr;
}

void FrmCnsCuentas::BotonVista(const QString& clave) {
    if (clave == QLatin1String("IDCNSAUXILIAR"))
        CsAuxiliar();
    else
        FrmListaCns::BotonVista(clave);
}

// ---- Events of the query object

void FrmCnsCuentas::InitCtls(utilvex::bd::Recordset& /*Campos*/) {
    // Each column is copied out, changed and put back with setColumna; changing the local copy
    // alone would leave the grid as it was.
    RejillaQt* rejilla = dgCnsCuentas();
    utilvex::ColumnaRejilla cuenta = rejilla->Columna(0);
    cuenta.CampoDatos = QStringLiteral("NumCta");
    // The column keeps an address obtained from the query object, so the grid must not format
    // cells once pfoCnsCtas is gone.
    cuenta.Formato = &pfoCnsCtas->FmtNumCta();
    cuenta.Ancho = 130;
    rejilla->setColumna(0, cuenta);
    utilvex::ColumnaRejilla descripcion = rejilla->Columna(1);
    descripcion.CampoDatos = QStringLiteral("Descripcion");
    descripcion.Ancho = 300;
    rejilla->setColumna(1, descripcion);
    utilvex::ColumnaRejilla saldo = rejilla->Columna(2);
    saldo.FormatoNumero = utilvex::clsBiblioFunc().MascCanMon();
    saldo.Centavos = true;
    saldo.CampoDatos = QStringLiteral("SaldoFin");
    rejilla->setColumna(2, saldo);
    // The query gets the grid after its columns are bound, and the filter manager gets the tabs of
    // this view.
    pfoCnsCtas->setGrid(rejilla);
    pfoCnsCtas->AdminFiltros().setPestanias(tabCnsConfig());
}

void FrmCnsCuentas::IniCamposFiltrado(cribalo::clsCamposFiltrado& Campos, utilvex::bd::Recordset* CamposTabla) {
    // Without the table's fields nothing is declared, and the positions ArmaCriEvalFilt reads
    // would not exist.
    if (!CamposTabla) return;
    auto nombre = [](const char* campo) { return QString::fromLatin1(campo); };
    using namespace cribalo;
    // Items are counted from 1 in the order added here: 1 and 2 are the key range, 3 to 6 the "T"
    // fields, 7 the balance and 8 the currency. A field inserted in between shifts the numbers
    // ArmaCriEvalFilt uses. The range starts as 21 zeros to 21 nines, which lets every 21-digit
    // key through.
    Campos.Add(nombre("NumCta"), tCadena, opMayoroIgual, QString(21, QLatin1Char('0')));
    Campos.Add(nombre("NumCta"), tCadena, opMenoroIgual, QString(21, QLatin1Char('9')));
    Campos.Add(nombre("Tipo"), tCadena, opIgual, QStringLiteral("T"));
    Campos.Add(nombre("Naturaleza"), tCadena, opIgual, QStringLiteral("T"));
    Campos.Add(nombre("Afectable"), tBool, opIgual, QStringLiteral("T"));
    Campos.Add(nombre("Deptal"), tBool, opIgual, QStringLiteral("T"));
    Campos.Add(nombre("SaldoFin"), tNumero, opIgual, QVariant::fromValue<std::int16_t>(0));
    Campos.Add(nombre("Moneda"), tNumero, opIgual, QVariant::fromValue<std::int16_t>(0));
}

void FrmCnsCuentas::ArmaCriEvalFilt(cribalo::clsCamposFiltrado& Campos, QString& lcstrCriEvalFilt) {
    // The number is wrapped in a QVariant because the collection is indexed with one; positions
    // start at 1.
    auto item = [&Campos](int n) -> cribalo::clsCampoFiltrado& { return Campos[QVariant(n)]; };
    // The key range is part of every criterion, so the text is never empty and later conditions
    // can simply be added with " And ". With only the type chosen the result has the shape "(c1
    // And c2) And (c3)".
    lcstrCriEvalFilt =
        QStringLiteral("(") + item(1).Criterio() + QStringLiteral(" And ") + item(2).Criterio() + QStringLiteral(")");
    // A criterion is taken only from an item that sets a condition ("T" sets none).
    for (int n : {3, 4, 5, 6})
        if (!EsTexto(item(n).Valor(), QStringLiteral("T")))
            lcstrCriEvalFilt += QStringLiteral(" And (") + item(n).Criterio() + QStringLiteral(")");
    // The final balance counts only within a chosen currency.
    if (!EsCero(item(8).Valor())) {
        // Currency 0 drops both conditions, even if a balance was typed. With currency 2 and
        // balance 500, items 7 and 8 are both added, in that order.
        lcstrCriEvalFilt += QStringLiteral(" And (") + item(7).Criterio() + QStringLiteral(")");
        lcstrCriEvalFilt += QStringLiteral(" And (") + item(8).Criterio() + QStringLiteral(")");
    }
}

void FrmCnsCuentas::FmtNumCta(QVariant& DataValue) {
    // The key is replaced in place by its formatted text. The assignment comes after the
    // conversion, so an exception leaves DataValue untouched.
    try {
        QString conFormato;
        QString sinFormato;
        utilvex::clsBiblioFunc().FormatNumCta(conFormato, sinFormato, digitos_, DataValue.toString(),
                                              utilvex::OrgTabla);
        DataValue = conFormato;
    } catch (const utilvex::ErrorLdv& e) {
        // The cell keeps the stored text; a box inside painting would paint again,
        // so the failure is told once, after it.
        if (errorFormatoVisto_) return;
        // The flag is set before the message is queued, so further failing cells of the same
        // painting queue no more boxes.
        errorFormatoVisto_ = true;
        const long numero = e.Numero();
        const QString descripcion = e.Descripcion();
        // Number and text are copied because the exception is gone when the timer fires. With the
        // view as context, the call is dropped if the view is destroyed first.
        QTimer::singleShot(0, this, [this, numero, descripcion] { ErrorVista(numero, descripcion); });
    }
}

void FrmCnsCuentas::IniActulizacion() {
    QApplication::beep();
    // With no company open the wording for a single period is used; posting online updates several
    // periods, hence the plural.
    const bool enLinea = EmpresaActual() && EmpresaActual()->ContabilizarEnLinea();
    EscribePanelMensajes(enLinea ? QStringLiteral("Actualizando períodos ....")
                                 : QStringLiteral("Actualizando el período"));
}

void FrmCnsCuentas::FinActualizacion(bool Exito) {
    QApplication::beep();
    const bool enLinea = EmpresaActual() && EmpresaActual()->ContabilizarEnLinea();
    if (!Exito)
        EscribePanelMensajes(QStringLiteral("!Ocurrio un error ... ¡"));
    else
        EscribePanelMensajes(enLinea ? QStringLiteral("!Períodos actualizados con exito¡")
                                     : QStringLiteral("!Período actualizado¡"));
}

// ---- Public procedures

void FrmCnsCuentas::CsDetalle(const QVariant& /*RegAct*/, std::int16_t Opcion) {
    if (!pfoCnsCtas) return;
    Protegido([&] {
        std::int16_t opcion = Opcion;
        // The returned account is owned here, and null means there is no current account.
        std::unique_ptr<asentix::clsCuenta> cuenta = pfoCnsCtas->ObtCtaAct();
        if (!cuenta) {
            if (opcion != opcAgregar) {
                MsgBox(QStringLiteral("El catálogo está vacío, la opción ha cambiado al registro de una nueva cuenta"),
                       QStringLiteral("Consulta de cuentas"), QMessageBox::Information);
                // Modify and delete both turn into add when there is no account to work on. The
                // change is made before the rights test, so the user needs the right to add and
                // not the one first asked for.
                opcion = opcAgregar;
            }
            cuenta = std::make_unique<asentix::clsCuenta>();
        }
        if (!TieneDerechoVista(IdAccion(opcion))) return;
        FrmCaptCuentas captura(*this, DuenoDialogos());
        captura.pfintOpcion = opcion;
        if (opcion == opcAgregar) {
            // The proposal is worked out from the current account and written into the same
            // record. When the company does not want it, a blank record replaces the current
            // account so that none of its data reaches the new one.
            if (EmpresaActual()->SugSigNumCta())
                pfoCnsCtas->SigCtaProp(*cuenta);
            else
                cuenta = std::make_unique<asentix::clsCuenta>();
        } else if (opcion == opcModificar) {
            // The capture rebuilds the account's departments from its list.
            for (const asentix::clsDepartamento& d : cuenta->Departamentos())
                captura.pfoDeptosOrig().Add(d.ID(), QString());
            // Cleared after the loop has copied the identifiers to the dialog; the other way round
            // the original departments would be lost.
            cuenta->Departamentos().Clear();
        }
        // The dialog takes ownership, so cuenta is empty from here on.
        captura.pfoCtaAct = std::move(cuenta);
        CorreModal(captura);
    });
}

void FrmCnsCuentas::CsAuxiliar() {
    if (!pfoCnsCtas) return;
    // The ledger is the window of the menu entry "Au&xiliares": its rights, wherever it is opened from.
    if (!FrmMainTovalix::TieneDerechoOpcion(QStringLiteral("060100"))) {
        MsgBox(QStringLiteral("No tiene derecho"));
        return;
    }
    Protegido([this] {
        // One more ledger window at each call, made before the account is read.
        std::unique_ptr<FrmHija> ventana;
        // The factory may be missing from the registry. The account is still checked and its
        // messages shown, and only then does the null window end the call.
        if (const RegistroVentanas::FabricaHija fabrica = RegistroVentanas::Hija(QStringLiteral("FrmCnsAuxiliares")))
            ventana.reset(fabrica());
        if (ventana && ventana->objectName().isEmpty()) ventana->setObjectName(QStringLiteral("FrmCnsAuxiliares"));
        std::unique_ptr<asentix::clsCuenta> cuenta = pfoCnsCtas->ObtCtaAct();
        if (!cuenta) {
            MsgBox(QStringLiteral("El catálogo de cuentas está vacío"), kTitulo, QMessageBox::Warning);
            return;
        }
        // Only a detail account carries movements. The window made above is destroyed by its
        // unique_ptr on this return and on the one before.
        if (!cuenta->Detalle()) {
            MsgBox(QStringLiteral("No se registran movimientos en cuentas acumulativas"));
            return;
        }
        if (!ventana) return;
        // The account is handed over before the window is shown. A window that does not implement
        // VentanaDeCuenta is shown without one.
        if (auto* receptor = dynamic_cast<VentanaDeCuenta*>(ventana.get())) receptor->setpfoCtaAct(std::move(cuenta));
        // Ownership passes to the main window through release; with no main window the unique_ptr
        // deletes the ledger unseen.
        if (FrmMainTovalix* principal = VentanaPrincipal()) principal->MuestraNuevaHija(ventana.release());
    });
}

void FrmCnsCuentas::CsBuscar() {
    if (!pfoCnsCtas) return;
    Protegido([this] {
        // One search window is reused while it lives. busca_ is a QPointer, so it turns null when
        // the window is deleted and the next call makes a new one.
        if (!busca_) busca_ = new FrmBuscaCtas(*this, DuenoDialogos());
        busca_->show();
        busca_->raise();
        busca_->activateWindow();
    });
}

void FrmCnsCuentas::CsFiltrar() {
    if (!pfoCnsCtas) return;
    Protegido([this] {
        FrmDialFiltCta dialogo(*this, DuenoDialogos());
        CorreModal(dialogo);
    });
}

void FrmCnsCuentas::CsRestaurar() {
    if (!pfoCnsCtas) return;
    Protegido([this] { pfoCnsCtas->Restaurar(); });
}

void FrmCnsCuentas::CsAdmFilt() {
    if (!pfoCnsCtas) return;
    Protegido([this] { pfoCnsCtas->AdminFiltros().ShowDlgAdm(true); });
}

}  // namespace ledvora
