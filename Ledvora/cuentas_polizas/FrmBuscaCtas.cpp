/*
 * Turns the field, operator and value boxes into a criterion and has the view's query object
 * search with it. The field list and the query's active column are kept in step by SaleCampo,
 * which also prepares the value box again for the new field. Busca makes sure that step has run,
 * builds the text with Criterio and passes it to Buscar.
 */
#include "cuentas_polizas/FrmBuscaCtas.h"

#include <QFocusEvent>
#include <QStyle>

#include "cuentas_polizas/FrmCnsCuentas.h"
#include "shell/CajaCuenta.h"
#include "shell/CajaImporte.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RejillaQt.h"
#include "ui_FrmBuscaCtas.h"
#include "umbrava/ClsEmpresa.h"

namespace ledvora {
namespace {

// Doubling the inner apostrophes keeps the value a single literal: d'oro becomes 'd''oro'.
QString EntreApostrofes(QString texto) {
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

}  // namespace

FrmBuscaCtas::FrmBuscaCtas(FrmCnsCuentas& vista, QWidget* padre)
    : QDialog(padre), vista_(vista), ui_(std::make_unique<Ui::FrmBuscaCtas>()) {
    ui_->setupUi(this);
    // A fixed tool window of the main window, without minimise and maximise.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The bar deletes itself when closed, so it must be created with new and a pointer to it is
    // not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    ui_->btnAtras->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ui_->btnAdelante->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(ui_->btnAtras, &QToolButton::clicked, this, [this] { Busca(-1); });
    connect(ui_->btnAdelante, &QToolButton::clicked, this, [this] { Busca(1); });
    ui_->cmbCampo->installEventFilter(this);

    RejillaQt* grid = vista_.dgCnsCuentas();
    // Items are added in column order because an item's index is used directly as the query's
    // ColumnaActiva.
    for (int i = 0; i < grid->NumColumnas(); ++i) ui_->cmbCampo->addItem(grid->Columna(i).Titulo);
    ui_->cmbCampo->setCurrentIndex(vista_.pfoCnsCtas->ColumnaActiva());
    ui_->cmbOperador->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">="),
                                QStringLiteral("<="), QStringLiteral("like")});
    ui_->cmbOperador->setCurrentIndex(0);
    PreparaValor();
}

FrmBuscaCtas::~FrmBuscaCtas() = default;

// Losing focus to another window or to a popup, such as the list's own drop-down, doesn't count as
// leaving the field. The event still goes on to the base class.
bool FrmBuscaCtas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ui_->cmbCampo && evento->type() == QEvent::FocusOut) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) SaleCampo();
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmBuscaCtas::SaleCampo() {
    // With nothing chosen the index is -1, and column 0 is used instead.
    vista_.pfoCnsCtas->setColumnaActiva(static_cast<std::int16_t>(std::max(0, ui_->cmbCampo->currentIndex())));
    PreparaValor();
}

void FrmBuscaCtas::PreparaValor() {
    QLineEdit& caja = *ui_->txtCriterio;
    // The amount behaviour of the previous field is removed first, since a description field
    // prepares nothing of its own.
    LiberaCajaImporte(caja);
    const QString campo = ui_->cmbCampo->currentText().trimmed();
    if (campo == QLatin1String("Cuenta"))
        PreparaCajaCuenta(caja, EmpresaActual()->Mascara().toString());
    else if (campo == QLatin1String("Saldo final"))
        PreparaCajaImporte(caja, utilvex::clsBiblioFunc().MascCanMon());
}

// The captions decide how the value is read, so they must match the grid's titles exactly. With
// "=" and a description of Bancos the result is = 'Bancos'.
QString FrmBuscaCtas::Criterio() const {
    QString criterio = ui_->cmbOperador->currentText().trimmed() + QLatin1Char(' ');
    const QString campo = ui_->cmbCampo->currentText().trimmed();
    const QLineEdit& caja = *ui_->txtCriterio;
    if (campo == QLatin1String("Cuenta")) {
        QString conFormato;
        QString sinFormato;
        if (utilvex::clsBiblioFunc().FormatNumCta(conFormato, sinFormato, vista_.DigitosNivel(), LeeCajaCuenta(caja),
                                                  utilvex::OrgCaptura))
            criterio += EntreApostrofes(sinFormato);
    } else if (campo == QLatin1String("Saldo final")) {
        bool numero = false;
        // Called only to learn whether the box holds a number; the text added comes from
        // TextoImporte.
        LeeImporte(caja, &numero);
        if (numero) criterio += TextoImporte(caja);
    } else {
        criterio += EntreApostrofes(caja.text());
    }
    return criterio;
}

void FrmBuscaCtas::Busca(int Sentido) {
    // The buttons take no focus: the field list's leave step runs first.
    if (focusWidget() == ui_->cmbCampo) SaleCampo();
    // Set only when Buscar returns, so a search that ends in an error is also reported as not
    // found.
    bool encontrado = false;
    vista_.Protegido([&] {
        encontrado = vista_.pfoCnsCtas->Buscar(
            Criterio(), Sentido < 0 ? utilvex::bd::DireccionBusqueda::Atras : utilvex::bd::DireccionBusqueda::Adelante);
    });
    if (!encontrado) MsgBox(QStringLiteral("El registro no fue encontrado"));
}

}  // namespace ledvora
