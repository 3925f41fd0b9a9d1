/*
 * Shows the company's periods in a grid and routes four tool bar actions to the list object or to
 * two modal dialogs. The first showEvent runs Carga, which makes the list object with this dialog
 * as the receiver of its events; InitCtls then sets the columns and hands over the grid.
 * listaLista_ keeps the result of that start and gates the actions. Protegido turns an ErrorLdv
 * raised on the way into a message, and Refresca rereads the list after a change.
 */
#include "consultas/FrmCnsPeriodos.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/Regional.h"
#include "consultas/FormatoColumna.h"
#include "consultas/FrmCreaSigPer.h"
#include "consultas/FrmDetPer.h"
#include "periflux/clsCreaSigPer.h"
#include "shell/AvisosConsulta.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RegistroVentanas.h"
#include "ui_FrmCnsPeriodos.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Campo.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {

const QString FrmCnsPeriodos::kTitulo = QStringLiteral("Consulta de períodos");

namespace {

const bool g_registrado =
    RegistroVentanas::RegistraDialogo(QStringLiteral("FrmCnsPeriodos"), [] { return new FrmCnsPeriodos; });

struct Boton {
    const char* clave;
    const char* texto;
    QStyle::StandardPixmap imagen;
};
// The keys become the actions' object names, which BotonPulsado compares, so a key changed here
// must change there too. The texts hold accented letters and are therefore read as UTF-8.
const Boton kBotones[] = {
    {"IDABRIR", "Abrir", QStyle::SP_DialogOpenButton},
    {"IDCERRAR", "Cerrar", QStyle::SP_DialogCloseButton},
    {"IDSIGPER", "Crear siguiente período", QStyle::SP_FileDialogNewFolder},
    {"IDMODIFICAR", "Modificar", QStyle::SP_FileDialogDetailedView},
};

// A stored date as the regional settings' short date.
void FechaCorta(QVariant& valor) {
    QDate fecha = valor.toDate();
    // When the value does not convert directly, its first ten characters are tried as an ISO date:
    // "2024-03-15 00:00:00" is read as 2024-03-15. A value that is still no date, such as a null,
    // stays as it came.
    if (!fecha.isValid()) fecha = QDate::fromString(valor.toString().left(10), Qt::ISODate);
    if (fecha.isValid()) valor = base::regional::FechaCorta(fecha);
}

}  // namespace

FrmCnsPeriodos::FrmCnsPeriodos(QWidget* padre) : QDialog(padre), ui_(std::make_unique<Ui::FrmCnsPeriodos>()) {
    (void)g_registrado;
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    ui_->labTitulo->setBackgroundRole(QPalette::Button);
    ui_->dgCnsPeriodos->setTitulo(ui_->labTitulo->text());
    // A tool bar has no place in a dialog's Designer form.
    tbCnsPeriodos_ = new QToolBar(this);
    tbCnsPeriodos_->setObjectName(QStringLiteral("tbCnsPeriodos"));
    tbCnsPeriodos_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbCnsPeriodos_->setIconSize(QSize(16, 16));
    for (const Boton& b : kBotones) {
        QAction* accion = tbCnsPeriodos_->addAction(style()->standardIcon(b.imagen), QString::fromUtf8(b.texto));
        accion->setObjectName(QString::fromLatin1(b.clave));
    }
    ui_->todo->insertWidget(0, tbCnsPeriodos_);
    connect(tbCnsPeriodos_, &QToolBar::actionTriggered, this, &FrmCnsPeriodos::BotonPulsado);
}

FrmCnsPeriodos::~FrmCnsPeriodos() {
    // The grid goes after the members: it must hold neither the list nor the data formats.
    ui_->dgCnsPeriodos->setFuenteDatos(nullptr);
    ui_->dgCnsPeriodos->QuitaColumnas();
    pfoCnsPeriodos.reset();
}

void FrmCnsPeriodos::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A dialog hidden and shown again gets another show event. The flag is set before Carga, which
    // may open a message box and let further events in, so the load runs once even then; a failed
    // load is not retried.
    if (cargado_) return;
    cargado_ = true;
    CentraDialogo(*this);
    Carga();
}

void FrmCnsPeriodos::Carga() {
    pfoCnsPeriodos = std::make_unique<periflux::clsCnsPeriodos>(this);
    // Stays false when Inicializa throws, because Protegido swallows the ErrorLdv after showing
    // it. The general message below then follows the specific one.
    bool exito = false;
    Protegido([&] {
        exito = pfoCnsPeriodos->Inicializa(EmpresaActual().get(), &PeriodoActual());
        if (exito) pfoCnsPeriodos->Despliega();
    });
    listaLista_ = exito;
    if (!exito) MsgBox(QStringLiteral("Ocurrio un error al inicializar la consulta"), kTitulo, QMessageBox::Critical);
    // Without a list the buttons have nothing to work on.
    for (QAction* accion : tbCnsPeriodos_->actions()) accion->setEnabled(exito);
}

void FrmCnsPeriodos::InitCtls(utilvex::bd::Recordset& Campos) {
    // Gives the field's name only if the result has that field, otherwise an empty name, so a
    // column is never tied to a field that is not there.
    auto campo = [&Campos](const char* nombre) {
        return Campos.IndiceCampo(QLatin1String(nombre)) >= 0 ? QString::fromLatin1(nombre) : QString();
    };
    pfoFmtEjercicio_ = std::make_unique<FormatoColumna>([](QVariant& v) { v = v.toString().left(4); });
    // Year and month both come from IDPer, which is why two columns share that field with
    // different formats. "202403" gives "2024" and month 3; "202413" gives "2024" and "Ajuste",
    // since 13 is no calendar month and must not reach MesCompleto.
    pfoFmtMes_ = std::make_unique<FormatoColumna>([](QVariant& v) {
        const QString clave = v.toString();
        v = clave.right(2) == QLatin1String("13") ? QStringLiteral("Ajuste")
                                                  : base::regional::MesCompleto(clave.mid(4, 2).toInt());
    });
    pfoFmtEstado_ = std::make_unique<FormatoColumna>(
        [](QVariant& v) { v = v.toBool() ? QStringLiteral("Abierto") : QStringLiteral("Cerrado"); });
    fmtFecha_ = std::make_unique<FormatoColumna>(FechaCorta);
    QList<utilvex::ColumnaRejilla> columnas = {
        {QStringLiteral("Ejercicio"), campo("IDPer"), 80},     {QStringLiteral("Mes"), campo("IDPer"), 110},
        {QStringLiteral("Estado"), campo("Abierto"), 90},      {QStringLiteral("Fecha inicial"), campo("FecIni"), 110},
        {QStringLiteral("Fecha final"), campo("FecFin"), 110},
    };
    // The columns hold bare pointers to formats owned by this dialog. The formats must outlive the
    // columns, so the destructor removes the columns before the members go.
    columnas[0].Formato = pfoFmtEjercicio_.get();
    columnas[1].Formato = pfoFmtMes_.get();
    columnas[2].Formato = pfoFmtEstado_.get();
    columnas[3].Formato = fmtFecha_.get();
    columnas[4].Formato = fmtFecha_.get();
    ui_->dgCnsPeriodos->setColumnas(columnas);
    // Comes last, so that the list object receives a grid whose columns and formats are already in
    // place.
    pfoCnsPeriodos->setGridCnsPeriodos(ui_->dgCnsPeriodos);
}

void FrmCnsPeriodos::IniConsulta() { AvisaIniConsulta(); }

void FrmCnsPeriodos::FinConsulta(bool Exito) { AvisaFinConsulta(Exito); }

void FrmCnsPeriodos::Error(long Numero, const QString& Descripcion) {
    MsgBox(QString::number(Numero) + QStringLiteral(": ") + Descripcion, kTitulo, QMessageBox::Warning);
}

// Catches ErrorLdv only; other exception types pass through. When calls nest, as BotonPulsado into
// CsDetalle, the inner one handles the error and it is shown once.
void FrmCnsPeriodos::Protegido(const std::function<void()>& paso) {
    try {
        paso();
    } catch (const utilvex::ErrorLdv& e) {
        Error(e.Numero(), e.Descripcion());
    }
}

void FrmCnsPeriodos::BotonPulsado(QAction* boton) {
    if (!boton || !listaLista_) return;
    const QString clave = boton->objectName();
    Protegido([&] {
        if (clave == QLatin1String("IDABRIR")) {
            // The list is reread only when the call answers true; otherwise the grid keeps its
            // rows.
            if (pfoCnsPeriodos->AbrirPeriodo()) pfoCnsPeriodos->Refresca();
        } else if (clave == QLatin1String("IDCERRAR")) {
            if (pfoCnsPeriodos->CerrarPeriodo()) pfoCnsPeriodos->Refresca();
        } else if (clave == QLatin1String("IDSIGPER")) {
            CreaSiguiente();
        } else if (clave == QLatin1String("IDMODIFICAR")) {
            CsDetalle(ui_->dgCnsPeriodos->Bookmark(), opcModificar);
        }
    });
}

// The dialog exists before its process object starts, so that the object's
// errors at the start reach the dialog's own handler.
void FrmCnsPeriodos::CreaSiguiente() {
    FrmCreaSigPer dialogo(this);
    dialogo.pfoCreaSigPer = std::make_unique<periflux::clsCreaSigPer>(&dialogo);
    // This method has no guard of its own: an ErrorLdv raised here unwinds the dialog and is shown
    // by the Protegido in BotonPulsado.
    if (dialogo.pfoCreaSigPer->Inicializa(EmpresaActual().get(), &PeriodoActual())) {
        CorreModal(dialogo);
        if (dialogo.pfbolTodoBien) pfoCnsPeriodos->Refresca();
    } else {
        MsgBox(QStringLiteral("Ocurrío un error al intentar inicializar el objeto"), QStringLiteral("Periodos"),
               QMessageBox::Critical);
    }
    // The process object was given the dialog's address as its event receiver, so it is released
    // while the dialog is still whole.
    dialogo.pfoCreaSigPer.reset();
}

void FrmCnsPeriodos::CsDetalle(const QVariant& /*RegAct*/, std::int16_t Opcion) {
    // Needed besides the check in BotonPulsado because this method is public and can be called
    // directly, even before the list has started.
    if (!listaLista_) return;
    Protegido([&] {
        if (Opcion == opcModificar) {
            bool abierto = false, sigPerCre = false, perMod = false;
            // One call yields the period and its three flags, so they all describe the same row;
            // the dialog receives them together below.
            std::optional<umbrava::ClsPeriodo> periodo = pfoCnsPeriodos->ObtPerAct(&abierto, &sigPerCre, &perMod);
            // An empty list has no period to show.
            if (periodo) {
                // The detail dialog works on this window's own list object by reference, but owns
                // a separate copy of the period.
                FrmDetPer dialogo(*pfoCnsPeriodos, this);
                dialogo.pfintOpcion = Opcion;
                dialogo.pfoPerAct = std::make_unique<umbrava::ClsPeriodo>(*periodo);
                dialogo.pfbolEdoPer = abierto;
                dialogo.pfbolSigPerCre = sigPerCre;
                dialogo.pfbolPerMod = perMod;
                CorreModal(dialogo);
            }
        }
        // Reached however the dialog was closed, and also when none was opened; an ErrorLdv raised
        // above skips it.
        pfoCnsPeriodos->Refresca();
    });
}

}  // namespace ledvora
