/*
 * Builds a clsCnsAux query from the dialog's boxes and gives it to a new FrmCnsAuxiliares window.
 * Carga fills the controls and reads the departments into the navigator, Conecta then attaches the
 * checks and buttons, and Aceptar reads everything back. The account travels apart from its box:
 * SaleCuenta leaves its key in ctaSinFormato_, and Aceptar takes the key from there, not from the
 * text. EstadoDeptos depends on the navigator's row count, so it has to run after the departments
 * are read.
 */
#include "consultas/FrmParamCnsAux.h"

#include <QLocale>

#include "asentix/clsCnsAux.h"
#include "consultas/FrmCnsAuxiliares.h"
#include "shell/CajaCuenta.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RegistroVentanas.h"
#include "shell/RevisionSalida.h"
#include "ui_FrmParamCnsAux.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Rejilla.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {

const QString FrmParamCnsAux::kTitulo = QStringLiteral("Parámetros de consulta de auxiliares");

namespace {
// Runs while the program's static objects are initialised and only stores a factory; the dialog
// itself is built when the factory is called.
const bool registrado =
    RegistroVentanas::RegistraDialogo(QStringLiteral("FrmParamCnsAux"), [] { return new FrmParamCnsAux; });
}  // namespace

// The department list's grid: the navigator's buttons move its row, and its two
// boxes show the number and description of the row it stands on.
class FrmParamCnsAux::Navegador : public utilvex::Rejilla {
public:
    // Keeps a reference to the form, so the form must outlive the navigator; the dialog declares
    // ui_ before navegador_, which gives that order on destruction.
    explicit Navegador(Ui::FrmParamCnsAux& ui) : ui_(ui) {
        setColumnas({{QStringLiteral("NumDepto"), QStringLiteral("NumDepto")},
                     {QStringLiteral("Descripcion"), QStringLiteral("Descripcion")}});
    }
    // Out-of-range requests stop at the ends, so the buttons can ask for the row before or after
    // without checking: with 5 rows, Siguiente on row 4 asks for 5 and stays on 4. The empty grid
    // returns first because std::clamp needs an upper limit that is not below the lower one, and
    // here it would be -1.
    void Mueve(int fila) {
        if (NumFilas() == 0) return;
        setFilaActual(std::clamp(fila, 0, NumFilas() - 1));
    }

protected:
    void DatosCambiados() override { Muestra(); }
    void FilaCambiada() override { Muestra(); }

private:
    // A negative row means there is no current one, and both boxes are then emptied so that they
    // don't keep the values of an earlier row.
    void Muestra() {
        const int fila = FilaActual();
        ui_.txtNumDepto->setText(fila < 0 ? QString() : Valor(fila, 0).toString());
        ui_.txtDescripDepto->setText(fila < 0 ? QString() : Valor(fila, 1).toString().trimmed());
    }
    Ui::FrmParamCnsAux& ui_;
};

FrmParamCnsAux::FrmParamCnsAux(QWidget* padre)
    : QDialog(padre), ui_(std::make_unique<Ui::FrmParamCnsAux>()), salidas_(new RevisionSalida(this)) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmParamCnsAux"));
    HazDialogoFijo(*this);
    // Must exist before Carga, which reads its row count in EstadoDeptos and starts the catalog
    // that InitCtls connects to it.
    navegador_ = std::make_unique<Navegador>(*ui_);
    const QLocale espaniol(QLocale::Spanish, QLocale::Mexico);
    ui_->dtpFecDesde->setLocale(espaniol);
    ui_->dtpFecHasta->setLocale(espaniol);
    Carga();
    Conecta();
    CentraDialogo(*this);
}

FrmParamCnsAux::~FrmParamCnsAux() {
    // The grid lets go of its data source before the catalog is destroyed, while the navigator and
    // the form behind its boxes still exist.
    navegador_->setFuenteDatos(nullptr);
    deptos_.reset();
}

void FrmParamCnsAux::Carga() {
    // Without a current company the mask is empty, and the digits per level are worked out from
    // that.
    const QString mascara = EmpresaActual() ? EmpresaActual()->Mascara().toString() : QString();
    utilvex::BiblioFunc().DigitosxNivel(digitos_, mascara);
    PreparaCajaCuenta(*ui_->txtNumCta, mascara);
    utilvex::BiblioFunc().FormatNumCta(ctaConFormato_, ctaSinFormato_, digitos_, QString(21, u'0'), utilvex::OrgTabla);
    ui_->txtNumCta->setText(ctaConFormato_);
    // Shown, not checked: only a passed check gives the ledger its key.
    ctaConFormato_.clear();
    ctaSinFormato_.clear();

    deptos_ = std::make_unique<rolvane::clsCnsDeptos>(this);
    try {
        // The list is shown only when the catalog could start. An ErrorLdv is reported here and
        // goes no further, so the dates and the department controls below are still set.
        if (deptos_->Inicializa(EmpresaActual().get())) deptos_->Despliega();
    } catch (const utilvex::ErrorLdv& e) {
        Error(e.Numero(), e.Descripcion());
    }
    ui_->dtpFecDesde->setDate(PeriodoActual().FechaInicial());
    ui_->dtpFecHasta->setDate(PeriodoActual().FechaFinal());
    EstadoDeptos();
}

// The navigator is lent as a plain pointer and stays owned by the dialog; the recordset is not
// needed.
void FrmParamCnsAux::InitCtls(utilvex::bd::Recordset&) { deptos_->setGridDeptos(navegador_.get()); }

void FrmParamCnsAux::Error(long Numero, const QString& Descripcion) {
    MsgBox(QString::number(Numero) + QStringLiteral(": ") + Descripcion, kTitulo, QMessageBox::Warning);
}

void FrmParamCnsAux::Conecta() {
    // Each check answers false after showing its message; Aceptar stops when Pendiente answers
    // false.
    salidas_->Vigila(ui_->txtNumCta, [this] { return SaleCuenta(); });
    salidas_->Vigila(ui_->dtpFecDesde, [this] { return SaleFecha(true); });
    salidas_->Vigila(ui_->dtpFecHasta, [this] { return SaleFecha(false); });
    connect(ui_->chkAuxPorDepto, &QCheckBox::toggled, this, [this] { EstadoDeptos(); });
    connect(ui_->optDeptoEsp, &QRadioButton::toggled, this, [this] { EstadoDeptos(); });
    connect(ui_->btnPrimero, &QToolButton::clicked, this, [this] { navegador_->Mueve(0); });
    connect(ui_->btnAnterior, &QToolButton::clicked, this, [this] { navegador_->Mueve(navegador_->FilaActual() - 1); });
    connect(ui_->btnSiguiente, &QToolButton::clicked, this,
            [this] { navegador_->Mueve(navegador_->FilaActual() + 1); });
    connect(ui_->btnUltimo, &QToolButton::clicked, this, [this] { navegador_->Mueve(navegador_->NumFilas() - 1); });
    connect(ui_->btnAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// With the check box on and no departments, "all" can be chosen but a specific one can't. Only the
// enabled state changes here, so the chosen option is kept while the check box is off.
void FrmParamCnsAux::EstadoDeptos() {
    const bool porDepto = ui_->chkAuxPorDepto->isChecked();
    const bool hayDeptos = navegador_->NumFilas() > 0;
    ui_->optTodDeptos->setEnabled(porDepto);
    ui_->optDeptoEsp->setEnabled(porDepto && hayDeptos);
    ui_->dcDeptos->setEnabled(porDepto && ui_->optDeptoEsp->isChecked());
}

// Both texts are emptied before the check, so a refused account never leaves the previous one's
// key for Aceptar. They are emptied again on failure to drop whatever the conversion may have
// written.
bool FrmParamCnsAux::SaleCuenta() {
    ctaConFormato_.clear();
    ctaSinFormato_.clear();
    if (!utilvex::BiblioFunc().FormatNumCta(ctaConFormato_, ctaSinFormato_, digitos_, LeeCajaCuenta(*ui_->txtNumCta),
                                            utilvex::OrgCaptura)) {
        ctaConFormato_.clear();
        ctaSinFormato_.clear();
        MsgBox(QStringLiteral("El número de cuenta es inválido, capturelo de nuevo"), kTitulo, QMessageBox::Warning);
        return false;
    }
    return true;
}

// The order of the two dates is tested first, then only the date being left is tested against the
// period, whose first and last days are accepted. In a period of 1 to 31 March, with 20 February
// to 5 March in the boxes, leaving the initial date gives "Fecha inválida" while leaving the final
// date passes.
bool FrmParamCnsAux::SaleFecha(bool inicial) {
    const QDate desde = ui_->dtpFecDesde->date();
    const QDate hasta = ui_->dtpFecHasta->date();
    const QDate fecha = inicial ? desde : hasta;
    QString aviso;
    if (desde > hasta)
        aviso = inicial ? QStringLiteral("La fecha inicial debe ser menor o igual a la fecha final")
                        : QStringLiteral("La fecha final debe ser mayor o igual a la fecha inicial");
    else if (fecha < PeriodoActual().FechaInicial() || fecha > PeriodoActual().FechaFinal())
        aviso = QStringLiteral("Fecha inválida");
    if (aviso.isEmpty()) return true;
    MsgBox(aviso, kTitulo, QMessageBox::Warning);
    return false;
}

void FrmParamCnsAux::Aceptar() {
    if (!salidas_->Pendiente()) return;
    auto* ventana = new FrmCnsAuxiliares;
    ventana->DesdeOpcMenu = true;
    auto consulta = std::make_unique<asentix::clsCnsAux>();
    // The same key is both ends of the range, so the ledger covers one account.
    consulta->setCtaDesde(ctaSinFormato_);
    consulta->setCtaHasta(ctaSinFormato_);
    consulta->setFechaInicial(ui_->dtpFecDesde->date());
    consulta->setFechaFinal(ui_->dtpFecHasta->date());
    consulta->setConMovyoSaldo(ui_->chkConSaldoyoMovs->isChecked());
    if (!ui_->chkAuxPorDepto->isChecked()) {
        consulta->setPorDepto(false);
        consulta->setQueDepto(0);
    } else {
        consulta->setPorDepto(true);
        // While PorDepto is true, -1 stays when every department is wanted. The specific option
        // replaces it with the number in column 0 of the navigator's row, for example 12, or with
        // 0 when there is no current row.
        std::int16_t queDepto = -1;
        if (ui_->optDeptoEsp->isChecked()) {
            const int fila = navegador_->FilaActual();
            queDepto = fila < 0 ? 0 : static_cast<std::int16_t>(navegador_->Valor(fila, 0).toInt());
        }
        consulta->setQueDepto(queDepto);
    }
    ventana->setpfoCnsAux(std::move(consulta));
    // The dialog goes first; then the ledger is shown, or closed again when it found nothing.
    accept();
    if (FrmMainTovalix* principal = VentanaPrincipal()) {
        principal->MuestraNuevaHija(ventana);
        return;
    }
    // Without a main window its steps are done here. Carga has to run before EstaBien is asked,
    // and a window that is not shown is deleted because nothing else holds it.
    ventana->Carga();
    if (ventana->EstaBien())
        ventana->show();
    else
        delete ventana;
}

}  // namespace ledvora
