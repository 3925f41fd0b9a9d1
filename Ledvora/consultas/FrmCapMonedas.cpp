#include "consultas/FrmCapMonedas.h"

#include <QLocale>
#include <cmath>

#include "rolvane/clsCnsMonedas.h"
#include "shell/Interaccion.h"
#include "shell/RevisionSalida.h"
#include "ui_FrmCapMonedas.h"
#include "umbrava/Esquema.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/Moneda.h"
#include "utilvex/bd/Valores.h"

namespace ledvora {
namespace {

const QString kTitulo = QStringLiteral("Captura de divisas");
const QString kTextoFalla = QStringLiteral("Ocurrío un error al intentar actualizar la moneda, intente de nuevo");
// The largest rate the rate column (smallmoney) holds.
constexpr double kTipoCambioMaximo = 214748.3647;

// A rate as the box shows it: four decimals, from its money value.
QString TextoTipoCambio(double tipoCambio) {
    return utilvex::Moneda::DeDoble(tipoCambio).value_or(utilvex::Moneda()).Texto(QStringLiteral("0.0000"));
}

}  // namespace

const QString FrmCapMonedas::kTextoNoNumerico = QStringLiteral("Proporcione un valor númerico");
const QString FrmCapMonedas::kTextoMenorAUno = QStringLiteral("El tipo de cambio debe ser mayor o igual a uno");
const QString FrmCapMonedas::kTextoMayorAlMaximo =
    QStringLiteral("El tipo de cambio debe ser menor o igual a 214,748.3647");

FrmCapMonedas::FrmCapMonedas(rolvane::clsCnsMonedas& catalogo, QWidget* padre)
    : FrmCapCatalogo(padre), pfoCnsMonedas(catalogo), ui_(std::make_unique<Ui::FrmCapMonedas>()) {
    ui_->setupUi(this);
    ArmaBotones(ui_->btnAceptar, ui_->btnCancelar);
    // The box takes what the currencies table takes.
    ui_->txtDescripcion->setMaxLength(umbrava::esquema::DefTablaMon(0).Ancho(QStringLiteral("Nombre")));
    // Leaving the rate box runs its check.
    revision_ = new RevisionSalida(this);
    revision_->Vigila(ui_->txtTipoCambio, [this] { return RevisaTipoCambio(); });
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
    if (!ok || !std::isfinite(valor)) return std::nullopt;
    // A rate beyond the column is left as typed, for the check to refuse: money could not hold some.
    if (!(std::fabs(valor) <= kTipoCambioMaximo)) return valor;
    return utilvex::Moneda::DeDoble(valor).value_or(utilvex::Moneda()).Doble();
}

bool FrmCapMonedas::RevisaTipoCambio() {
    const std::optional<double> valor = TipoCambioCapturado();
    const QString* texto = !valor                       ? &kTextoNoNumerico
                           : *valor < 1.0               ? &kTextoMenorAUno
                           : *valor > kTipoCambioMaximo ? &kTextoMayorAlMaximo
                                                        : nullptr;
    if (!texto) return true;
    MsgBox(*texto, kTitulo, QMessageBox::Warning);
    ui_->txtTipoCambio->setFocus();
    ui_->txtTipoCambio->selectAll();
    return false;
}

void FrmCapMonedas::Aceptar() {
    if (!pfoMoneda) return;
    // A refusal on leaving the box does not stop the click that left it: the
    // check runs again, wherever the focus is.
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
    Termina(
        resultado, [this] { pfoCnsMonedas.Refresca(); }, kTextoFalla, kTitulo);
}

}  // namespace ledvora
