/*
 * Edits the trial balance's filter: each control writes its choice straight into one position of
 * the query's filter fields, and Aceptar applies them with Filtrar. The constructor fills the
 * lists and shows the stored values before any signal is connected, so opening the dialog writes
 * nothing. Account numbers are the exception to immediate writing: they are checked and stored
 * when their box is left. Work that can raise ErrorLdv mostly goes through Protegido, which turns
 * it into a message.
 */
#include "consultas/FrmDialFiltBalComp.h"

#include <QSignalBlocker>

#include "asentix/clsCnsBalComp.h"
#include "consultas/FrmCnsBalComp.h"
#include "cribalo/clsCampoFiltrado.h"
#include "cribalo/clsCamposFiltrado.h"
#include "shell/CajaCuenta.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/RevisionSalida.h"
#include "ui_FrmDialFiltBalComp.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Recordset.h"

namespace ledvora {

const QString FrmDialFiltBalComp::kTitulo = QStringLiteral("Filtro de balanza de comprobación");

namespace {
QString Texto(const cribalo::clsCampoFiltrado& campo) { return campo.Valor().toString().trimmed(); }
int Numero(const cribalo::clsCampoFiltrado& campo) { return campo.Valor().toInt(); }

// The entry of `lista` whose item data is `numero` becomes current (none when absent).
void Posiciona(QComboBox* lista, int numero) { lista->setCurrentIndex(lista->findData(numero)); }
}  // namespace

FrmDialFiltBalComp::FrmDialFiltBalComp(asentix::clsCnsBalComp& consulta, QWidget* padre)
    : QDialog(padre),
      consulta_(consulta),
      ui_(std::make_unique<Ui::FrmDialFiltBalComp>()),
      salidas_(new RevisionSalida(this)) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    // Must come before Conecta: filling the lists moves their current index, which would otherwise
    // overwrite the stored filter.
    Protegido([this] { Carga(); });
    Conecta();
}

FrmDialFiltBalComp::~FrmDialFiltBalComp() = default;

// Qt does not support exceptions leaving a slot, so the handlers connected in Conecta run their
// work through here.
void FrmDialFiltBalComp::Protegido(const std::function<void()>& trabajo) {
    try {
        trabajo();
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(QStringLiteral("%1: %2").arg(e.Numero()).arg(e.Descripcion()), FrmCnsBalComp::kTituloError,
               QMessageBox::Warning);
    }
}

void FrmDialFiltBalComp::Carga() {
    const QString mascara = EmpresaActual() ? EmpresaActual()->Mascara().toString() : QString();
    // Fills digitos_, which formats the accounts in MuestraValores and checks them in SaleCuenta.
    utilvex::BiblioFunc().DigitosxNivel(digitos_, mascara);
    PreparaCajaCuenta(*ui_->txtNumCtaDesde, mascara);
    PreparaCajaCuenta(*ui_->txtNumCtaHasta, mascara);
    LlenaNiveles();
    LlenaMonedas();
    LlenaDeptos();
    // Last, because it selects entries by looking them up in the lists filled above.
    MuestraValores();
}

void FrmDialFiltBalComp::LlenaNiveles() {
    const int niveles = EmpresaActual() ? EmpresaActual()->Niveles() : 1;
    ui_->cmbNivel->addItem(QStringLiteral("Mayor"));
    // The position in the list plus one is the level number. Four levels give Mayor, Nivel1,
    // Nivel2 and Auxiliar; two give Mayor and Auxiliar; one gives Mayor alone.
    for (int n = 1; n <= niveles - 2; ++n) ui_->cmbNivel->addItem(QStringLiteral("Nivel") + QString::number(n));
    if (niveles > 1) ui_->cmbNivel->addItem(QStringLiteral("Auxiliar"));
}

void FrmDialFiltBalComp::LlenaMonedas() {
    if (!consulta_.AbreTablaMonedas()) return;
    utilvex::bd::Recordset* monedas = consulta_.TablaMonedas();
    // The currency number goes along as item data; it is what the filter stores and what Posiciona
    // searches for.
    for (monedas->MoveFirst(); !monedas->EOF_(); monedas->MoveNext())
        ui_->cmbMoneda->addItem(monedas->Valor(QStringLiteral("Nombre")).toString().trimmed(),
                                monedas->Valor(QStringLiteral("NumMoneda")).toInt());
    if (ui_->cmbMoneda->count() > 0) ui_->cmbMoneda->setCurrentIndex(0);
    consulta_.CierraTablaMonedas();
}

void FrmDialFiltBalComp::LlenaDeptos() {
    if (!consulta_.AbreTablaDeptos()) return;
    utilvex::bd::Recordset* deptos = consulta_.TablaDeptos();
    for (deptos->MoveFirst(); !deptos->EOF_(); deptos->MoveNext())
        ui_->cmbDeptos->addItem(deptos->Valor(QStringLiteral("Descripcion")).toString().trimmed(),
                                deptos->Valor(QStringLiteral("NumDepto")).toInt());
    if (ui_->cmbDeptos->count() > 0) ui_->cmbDeptos->setCurrentIndex(0);
    consulta_.CierraTablaDeptos();
}

// The stored values, shown with every signal blocked: nothing is written.
void FrmDialFiltBalComp::MuestraValores() {
    cribalo::clsCamposFiltrado& campos = consulta_.CamposDeFiltrado();
    const QList<QWidget*> controles = findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> bloqueos;
    // The blockers live until the method returns, so the setText, setChecked and setCurrentIndex
    // calls below reach no handler. For that reason the enabled states are also set by hand here.
    for (QWidget* control : controles) bloqueos.push_back(std::make_unique<QSignalBlocker>(control));

    for (auto [caja, posicion] : {std::pair{ui_->txtNumCtaDesde, FrmCnsBalComp::opcCtaDesde},
                                  std::pair{ui_->txtNumCtaHasta, FrmCnsBalComp::opcCtaHasta}}) {
        QString conFormato, sinFormato;
        utilvex::BiblioFunc().FormatNumCta(conFormato, sinFormato, digitos_, campos[posicion].Valor().toString(),
                                           utilvex::OrgTabla);
        caja->setText(conFormato);
    }

    const int moneda = Numero(campos[FrmCnsBalComp::opcMoneda]);
    // The stored currency is -1 for all, 1 for the national one and above 1 for a foreign one. A 3
    // checks optExtranjera and selects the entry whose data is 3.
    const bool extranjera = moneda > 1;
    ui_->optTodas->setChecked(moneda == -1);
    ui_->optSoloNac->setChecked(moneda == 1);
    ui_->optExtranjera->setChecked(extranjera);
    if (extranjera) {
        Posiciona(ui_->cmbMoneda, moneda);
        const bool equivalente = Texto(campos[FrmCnsBalComp::opcMonEquiMN]) == QLatin1String("S");
        ui_->optCanEnMonNac->setChecked(equivalente);
        ui_->optCanEnMonExt->setChecked(!equivalente);
    }
    // Without currencies to pick, the foreign option is disabled, unless the stored filter already
    // uses it.
    ui_->optExtranjera->setEnabled(ui_->cmbMoneda->count() > 0 || extranjera);
    ui_->cmbMoneda->setEnabled(extranjera);
    ui_->optCanEnMonExt->setEnabled(extranjera);
    ui_->optCanEnMonNac->setEnabled(extranjera);

    // Grayed at design; from here on the box is checked or not.
    ui_->chkPorDepto->setTristate(false);
    const bool porDepto = Texto(campos[FrmCnsBalComp::opcPorDepto]) == QLatin1String("S");
    ui_->chkPorDepto->setChecked(porDepto);
    if (porDepto) {
        const int queDepto = Numero(campos[FrmCnsBalComp::opcQueDepto]);
        // From 1 up the value is a department number, and -1 means all departments. Any other
        // value leaves the all-departments option unchecked.
        if (queDepto >= 1) {
            ui_->optDeptoEspecifico->setChecked(true);
            Posiciona(ui_->cmbDeptos, queDepto);
        } else {
            ui_->optTodosDeptos->setChecked(queDepto == -1);
            if (queDepto != -1) {
                // Qt does not let setChecked(false) clear the checked button of an exclusive
                // group, so exclusivity is lifted for the moment.
                ui_->optTodosDeptos->setAutoExclusive(false);
                ui_->optTodosDeptos->setChecked(false);
                ui_->optTodosDeptos->setAutoExclusive(true);
            }
        }
    }
    EstadoDeptos();

    // Undoes the plus one of the cmbNivel handler: level 1 is index 0, and a stored 0 gives -1, no
    // selection.
    ui_->cmbNivel->setCurrentIndex(Numero(campos[FrmCnsBalComp::opcNivel]) - 1);

    const int tipSaldos = Numero(campos[FrmCnsBalComp::opcTipSaldos]);
    QRadioButton* const saldos[] = {ui_->optConSalyoMov, ui_->optSinSalyoMov, ui_->optAmbos};
    // Values 1 to 3 match the array's order: a 2 checks only optSinSalyoMov, and a value outside
    // the range leaves all three clear. Exclusivity is off meanwhile so that each button can be
    // unchecked.
    for (int i = 0; i < 3; ++i) {
        saldos[i]->setAutoExclusive(false);
        saldos[i]->setChecked(tipSaldos == i + 1);
        saldos[i]->setAutoExclusive(true);
    }
}

// Shared by the initial display and the check box. The department list needs both the box and the
// specific option; that option in turn needs a department to offer, or to be chosen already.
void FrmDialFiltBalComp::EstadoDeptos() {
    const bool porDepto = ui_->chkPorDepto->isChecked();
    ui_->optTodosDeptos->setEnabled(porDepto);
    ui_->optDeptoEspecifico->setEnabled(porDepto &&
                                        (ui_->cmbDeptos->count() > 0 || ui_->optDeptoEspecifico->isChecked()));
    ui_->cmbDeptos->setEnabled(porDepto && ui_->optDeptoEspecifico->isChecked());
}

void FrmDialFiltBalComp::Escribe(int posicion, const QVariant& valor) {
    consulta_.CamposDeFiltrado()[posicion].setValor(valor);
}

void FrmDialFiltBalComp::Conecta() {
    salidas_->Vigila(ui_->txtNumCtaDesde,
                     [this] { return SaleCuenta(ui_->txtNumCtaDesde, FrmCnsBalComp::opcCtaDesde); });
    salidas_->Vigila(ui_->txtNumCtaHasta,
                     [this] { return SaleCuenta(ui_->txtNumCtaHasta, FrmCnsBalComp::opcCtaHasta); });
    // toggled also fires for the button that loses the selection; only the newly chosen one runs
    // its effect.
    auto alElegir = [this](QRadioButton* opcion, std::function<void()> efecto) {
        connect(opcion, &QRadioButton::toggled, this, [this, efecto](bool elegida) {
            if (elegida) Protegido(efecto);
        });
    };
    alElegir(ui_->optTodas, [this] { EligeMoneda(-1); });
    alElegir(ui_->optSoloNac, [this] { EligeMoneda(1); });
    alElegir(ui_->optExtranjera, [this] { EligeExtranjera(); });
    alElegir(ui_->optCanEnMonExt, [this] { Escribe(FrmCnsBalComp::opcMonEquiMN, QStringLiteral("N")); });
    alElegir(ui_->optCanEnMonNac, [this] { Escribe(FrmCnsBalComp::opcMonEquiMN, QStringLiteral("S")); });
    alElegir(ui_->optTodosDeptos, [this] {
        ui_->cmbDeptos->setEnabled(false);
        Escribe(FrmCnsBalComp::opcQueDepto, -1);
    });
    alElegir(ui_->optDeptoEspecifico, [this] {
        ui_->cmbDeptos->setEnabled(true);
        Escribe(FrmCnsBalComp::opcQueDepto, ui_->cmbDeptos->currentData());
    });
    alElegir(ui_->optConSalyoMov, [this] { Escribe(FrmCnsBalComp::opcTipSaldos, 1); });
    alElegir(ui_->optSinSalyoMov, [this] { Escribe(FrmCnsBalComp::opcTipSaldos, 2); });
    alElegir(ui_->optAmbos, [this] { Escribe(FrmCnsBalComp::opcTipSaldos, 3); });
    connect(ui_->chkPorDepto, &QCheckBox::toggled, this,
            [this](bool marcado) { Protegido([this, marcado] { CambiaPorDepto(marcado); }); });
    // An index of -1 means that no entry is current, and the stored currency is then kept.
    connect(ui_->cmbMoneda, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0) Protegido([this] { Escribe(FrmCnsBalComp::opcMoneda, ui_->cmbMoneda->currentData()); });
    });
    connect(ui_->cmbDeptos, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0) Protegido([this] { Escribe(FrmCnsBalComp::opcQueDepto, ui_->cmbDeptos->currentData()); });
    });
    connect(ui_->cmbNivel, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0) Protegido([this, indice] { Escribe(FrmCnsBalComp::opcNivel, indice + 1); });
    });
    connect(ui_->btnAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The box's text must fit the level digits. What gets stored is the form without format, which
// MuestraValores formats again on the next opening; a false result tells salidas_ that the check
// was refused.
bool FrmDialFiltBalComp::SaleCuenta(QLineEdit* caja, int posicion) {
    QString conFormato, sinFormato;
    if (!utilvex::BiblioFunc().FormatNumCta(conFormato, sinFormato, digitos_, LeeCajaCuenta(*caja),
                                            utilvex::OrgCaptura)) {
        MsgBox(QStringLiteral("Cuenta es inválida, capturela de nuevo"), kTitulo, QMessageBox::Critical);
        return false;
    }
    Escribe(posicion, sinFormato);
    return true;
}

void FrmDialFiltBalComp::EligeMoneda(std::int16_t moneda) {
    ui_->cmbMoneda->setEnabled(false);
    ui_->optCanEnMonExt->setEnabled(false);
    ui_->optCanEnMonNac->setEnabled(false);
    // All currencies and the national one are always shown in national money, so the equivalent is
    // forced while its buttons are disabled.
    ui_->optCanEnMonNac->setChecked(true);
    // Written here too: an equivalent already selected raises nothing.
    Escribe(FrmCnsBalComp::opcMonEquiMN, QStringLiteral("S"));
    Escribe(FrmCnsBalComp::opcMoneda, moneda);
}

void FrmDialFiltBalComp::EligeExtranjera() {
    ui_->cmbMoneda->setEnabled(true);
    ui_->optCanEnMonExt->setEnabled(true);
    ui_->optCanEnMonNac->setEnabled(true);
    // The list may already stand on the wanted currency and then raises no change, so its number
    // is written here. After EligeMoneda the equivalent is "S", and it stays so until the user
    // picks optCanEnMonExt.
    Escribe(FrmCnsBalComp::opcMoneda, ui_->cmbMoneda->currentData());
    Escribe(FrmCnsBalComp::opcMonEquiMN, ui_->optCanEnMonExt->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
}

// Only the yes/no field changes; the department chosen earlier stays in its own field and is still
// selected if the box is checked again.
void FrmDialFiltBalComp::CambiaPorDepto(bool marcado) {
    EstadoDeptos();
    Escribe(FrmCnsBalComp::opcPorDepto, marcado ? QStringLiteral("S") : QStringLiteral("N"));
}

void FrmDialFiltBalComp::Aceptar() {
    // Aceptar can be triggered while an account box still has the focus, so its check runs first;
    // a refusal stops before filtering.
    if (!salidas_->Pendiente()) return;
    Protegido([this] { consulta_.Filtrar(); });
    accept();
}

}  // namespace ledvora
