#include "consultas/FrmCapMonedas.h"

#include <QFocusEvent>
#include <QLocale>
#include <QTimer>

#include "rolvane/clsCnsMonedas.h"
#include "shell/Interaccion.h"
#include "ui_FrmCapMonedas.h"
#include "umbrava/Esquema.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/bd/Valores.h"

namespace ledvora {
namespace {

const QString kTitulo = QStringLiteral("Captura de divisas");
const QString kTextoFalla = QStringLiteral("Ocurrío un error al intentar actualizar la moneda, intente de nuevo");

// A rate as the box shows it: four decimals, from its money value.
QString TextoTipoCambio(double tipoCambio) {
    return utilvex::FormateaNumero(utilvex::bd::DobleAMoneda(tipoCambio), QStringLiteral("0.0000"));
}

}  // namespace

const QString FrmCapMonedas::kTextoNoNumerico = QStringLiteral("Proporcione un valor númerico");
const QString FrmCapMonedas::kTextoMenorAUno = QStringLiteral("El tipo de cambio debe ser mayor o igual a uno");

FrmCapMonedas::FrmCapMonedas(rolvane::clsCnsMonedas& catalogo, QWidget* padre)
    : FrmCapCatalogo(padre), pfoCnsMonedas(catalogo), ui_(std::make_unique<Ui::FrmCapMonedas>()) {
    ui_->setupUi(this);
    ArmaBotones(ui_->btnAceptar, ui_->btnCancelar);
    // The box takes what the currencies table takes.
    ui_->txtDescripcion->setMaxLength(umbrava::esquema::DefTablaMon(0).Ancho(QStringLiteral("Nombre")));
    // Leaving the rate box runs its check.
    ui_->txtTipoCambio->installEventFilter(this);
}

FrmCapMonedas::~FrmCapMonedas() = default;

void FrmCapMonedas::IniciaCaptura() {
    if (pfintOpcion == opcAgregar) pfoMoneda = std::make_unique<rolvane::clsMoneda>();
    if (!pfoMoneda) return;
    if (pfintOpcion == opcModificar) {
        ui_->txtDescripcion->setText(SinRelleno(pfoMoneda->Descripcion()));
        // The national currency's rate is fixed.
        if (pfoMoneda->Moneda() == 1) ui_->txtTipoCambio->setEnabled(false);
    }
    ui_->dtpFechaAlta->setDateTime(pfoMoneda->FechaAlta());
    ui_->txtTipoCambio->setText(TextoTipoCambio(pfoMoneda->TipoDeCambio()));
}

std::optional<double> FrmCapMonedas::TipoCambioCapturado() const {
    bool ok = false;
    const double valor = QLocale::c().toDouble(ui_->txtTipoCambio->text().trimmed(), &ok);
    if (!ok) return std::nullopt;
    return utilvex::bd::MonedaADoble(utilvex::bd::DobleAMoneda(valor));
}

bool FrmCapMonedas::RevisaTipoCambio() {
    const std::optional<double> valor = TipoCambioCapturado();
    const QString* texto = !valor ? &kTextoNoNumerico : *valor < 1.0 ? &kTextoMenorAUno : nullptr;
    if (!texto) return true;
    revisando_ = true;
    MsgBox(*texto, kTitulo, QMessageBox::Warning);
    revisando_ = false;
    ui_->txtTipoCambio->setFocus();
    ui_->txtTipoCambio->selectAll();
    return false;
}

bool FrmCapMonedas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ui_->txtTipoCambio && evento->type() == QEvent::FocusOut && !revisando_ &&
        ui_->txtTipoCambio->isEnabled()) {
        // A message box, a pop-up or another window taking the focus is not a leave.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && isActiveWindow()) {
            // After the focus has moved on, so that it can be taken back.
            QTimer::singleShot(0, this, [this] { Protegido([this] { RevisaTipoCambio(); }); });
        }
    }
    return FrmCapCatalogo::eventFilter(objeto, evento);
}

void FrmCapMonedas::Aceptar() {
    if (!pfoMoneda) return;
    // A refusal on leaving the box does not stop the click that left it.
    if (ui_->txtTipoCambio->isEnabled() && !RevisaTipoCambio()) return;
    pfoMoneda->setDescripcion(ui_->txtDescripcion->text());
    pfoMoneda->setFechaAlta(ui_->dtpFechaAlta->dateTime());
    if (ui_->txtTipoCambio->isEnabled()) pfoMoneda->setTipoDeCambio(*TipoCambioCapturado());
    bool resultado = false;
    if (pfintOpcion == opcAgregar)
        resultado = pfoCnsMonedas.Agregar(*pfoMoneda);
    else if (pfintOpcion == opcModificar)
        resultado = pfoCnsMonedas.Modificar(*pfoMoneda);
    else
        return;
    Termina(resultado, [this] { pfoCnsMonedas.Refresca(); }, kTextoFalla, kTitulo);
}

}  // namespace ledvora
