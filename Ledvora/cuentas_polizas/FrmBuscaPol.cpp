/*
 * Lets the user name a journal entry by type, number and date, and moves the query object to it,
 * forwards or backwards. The constructor wires the two buttons to Buscar with 1 and -1, fills the
 * type list and then sets the starting values. Buscar checks the number and passes on just a
 * direction, so the controls must still hold the criterion while the query runs.
 */
#include "cuentas_polizas/FrmBuscaPol.h"

#include "asentix/clsCnsCabPol.h"
#include "shell/Interaccion.h"
#include "ui_FrmBuscaPol.h"

namespace ledvora {

const QString FrmBuscaPol::kTitulo = QStringLiteral("Buscar póliza");

FrmBuscaPol::FrmBuscaPol(asentix::clsCnsCabPol& cns, QWidget* padre)
    : QWidget(padre), cns_(cns), ui_(std::make_unique<Ui::FrmBuscaPol>()) {
    ui_->setupUi(this);
    // A fixed tool window over the main window: a title and a close box only.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    validacion_.Vigila(ui_->txtNumPol, [this] { return ValidaNumero(); });
    validacion_.Exenta(ui_->btnAtras);
    validacion_.Exenta(ui_->btnAdelante);
    connect(ui_->btnAdelante, &QToolButton::clicked, this, [this] { Buscar(1); });
    connect(ui_->btnAtras, &QToolButton::clicked, this, [this] { Buscar(-1); });
    LlenaTiposPol(*ui_->cmbTipoPol, cns_);
    IniciaBusqueda();
}

FrmBuscaPol::~FrmBuscaPol() = default;

QString FrmBuscaPol::TipoBuscado() const { return ui_->cmbTipoPol->currentText(); }
QString FrmBuscaPol::TextoNumero() const { return ui_->txtNumPol->text(); }
QDate FrmBuscaPol::FechaBuscada() const { return ui_->dtpFechaPol->date(); }

// A number too big for 32 bits also gives nothing: 3000000000 reads as a number but passes
// 2147483647, so ValidaNumero shows the range message and not the request for a number.
std::optional<std::int32_t> FrmBuscaPol::NumeroBuscado() const {
    const auto n = NumeroDeTexto(ui_->txtNumPol->text());
    return n ? Entero32(*n) : std::nullopt;
}

void FrmBuscaPol::IniciaBusqueda() {
    if (ui_->cmbTipoPol->count() > 0) ui_->cmbTipoPol->setCurrentIndex(0);
    ui_->txtNumPol->setText(QStringLiteral("1"));
    // Without a period the date box keeps the date it has.
    if (cns_.Periodo()) ui_->dtpFechaPol->setDate(cns_.Periodo()->FechaInicial());
}

bool FrmBuscaPol::ValidaNumero() {
    if (!NumeroDeTexto(ui_->txtNumPol->text())) {
        MsgBox(QStringLiteral("Capture un número de póliza"), kTitulo, QMessageBox::Warning);
        return false;
    }
    if (!NumeroBuscado()) {
        MsgBox(kTextoFueraDeRango, kTitulo, QMessageBox::Warning);
        return false;
    }
    return true;
}

void FrmBuscaPol::Buscar(int Sentido) {
    // The buttons may be pressed without leaving the box: its check runs again here.
    if (!ValidaNumero()) {
        ui_->txtNumPol->setFocus(Qt::OtherFocusReason);
        return;
    }
    bool encontrada = false;
    const auto sentido = Sentido < 0 ? utilvex::bd::DireccionBusqueda::Atras : utilvex::bd::DireccionBusqueda::Adelante;
    // After a failed search encontrada is still false; leaving here keeps it from being reported
    // as an entry that does not exist.
    if (!ProtegeAccion([&] { encontrada = cns_.Buscar(sentido); })) return;
    if (!encontrada) MsgBox(QStringLiteral("La póliza no existe"), kTitulo, QMessageBox::Warning);
}

}  // namespace ledvora
