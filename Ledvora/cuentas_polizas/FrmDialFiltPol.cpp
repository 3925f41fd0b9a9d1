/*
 * Edits the filter fields of a journal-entry query directly, through Item, and applies them when
 * the user accepts. The constructor connects the options, registers a leave check for the type
 * list and the number and date controls, fills the type list and lets MuestraFiltro show the
 * stored values. Option handlers write as soon as they run, while typed numbers and dates are
 * written by ValidaNumero and ValidaFecha after they pass. Stored values must be put into the
 * controls before the handlers run, because some handlers write back what the controls hold.
 */
#include "cuentas_polizas/FrmDialFiltPol.h"

#include <QGuiApplication>
#include <QScreen>

#include "asentix/clsCnsCabPol.h"
#include "cribalo/Valores.h"
#include "cribalo/clsCamposFiltrado.h"
#include "shell/Interaccion.h"
#include "ui_FrmDialFiltPol.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {

const QString FrmDialFiltPol::kTitulo = QStringLiteral("Filtrar pólizas");
const QString FrmDialFiltPol::kTituloOrden = QStringLiteral("Filtrar póliza");

namespace {

// The filter fields, by their 1-based position.
enum : int { kTipo = 1, kNumDesde, kNumHasta, kFecDesde, kFecHasta, kAudi, kCapDesde, kCapHasta };

// Shared marker for "no restriction" in the type and audited fields. The number range has no such
// marker and uses the fields' default values instead.
const QString kTodas = QStringLiteral("T");

void Aviso(const QString& texto, const QString& titulo) { MsgBox(texto, titulo, QMessageBox::Warning); }

}  // namespace

// Keeps a reference to the query, which must therefore outlive the dialog.
FrmDialFiltPol::FrmDialFiltPol(asentix::clsCnsCabPol& cns, QWidget* padre)
    : QDialog(padre), cns_(cns), ui_(std::make_unique<Ui::FrmDialFiltPol>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);

    connect(ui_->optTodTip, &QRadioButton::clicked, this, &FrmDialFiltPol::OptTodTipClick);
    connect(ui_->optTipEsp, &QRadioButton::clicked, this, &FrmDialFiltPol::OptTipEspClick);
    connect(ui_->optTodNum, &QRadioButton::clicked, this, &FrmDialFiltPol::OptTodNumClick);
    connect(ui_->optRanNum, &QRadioButton::clicked, this, &FrmDialFiltPol::OptRanNumClick);
    // The audited field takes "T", -1 or 0, the last two as 16-bit integers like the value
    // MuestraFiltro writes.
    connect(ui_->optAudiyNoAudi, &QRadioButton::clicked, this, [this] { AudiClick(kTodas); });
    connect(ui_->optAuditadas, &QRadioButton::clicked, this, [this] { AudiClick(std::int16_t{-1}); });
    connect(ui_->optNoAudi, &QRadioButton::clicked, this, [this] { AudiClick(std::int16_t{0}); });
    // The type list writes at a user's choice and when it is left.
    connect(ui_->cmbTipoPol, &QComboBox::activated, this, &FrmDialFiltPol::EscribeTipo);
    connect(ui_->btnAceptar, &QPushButton::clicked, this, &FrmDialFiltPol::Aceptar);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The date checks below hold this reference, so the period object has to stay alive as long as
    // the dialog.
    const umbrava::ClsPeriodo& per = *cns_.Periodo();
    std::int32_t ene = 0, dic = 0;
    // Gives the year used to limit the capture dates to 1 January through 31 December. The two
    // output arguments are not used afterwards.
    const int anio = per.EjedelPer(ene, dic);
    const QDate primero(anio, 1, 1), ultimo(anio, 12, 31);
    // Returns true in every case, so the type list can always be left; the call is there for its
    // write.
    validacion_.Vigila(ui_->cmbTipoPol, [this] {
        EscribeTipo();
        return true;
    });
    validacion_.Vigila(ui_->txtDesde, [this] { return ValidaNumero(true); });
    validacion_.Vigila(ui_->txtHasta, [this] { return ValidaNumero(false); });
    // Entry dates are limited by the period's first and last day, read again at each check,
    // whereas capture dates use the year limits fixed above.
    validacion_.Vigila(ui_->dtpFecDesde, [this, &per] {
        return ValidaFecha(ui_->dtpFecDesde, ui_->dtpFecHasta, true, per.FechaInicial(), per.FechaFinal(), kFecDesde);
    });
    validacion_.Vigila(ui_->dtpFecHasta, [this, &per] {
        return ValidaFecha(ui_->dtpFecHasta, ui_->dtpFecDesde, false, per.FechaInicial(), per.FechaFinal(), kFecHasta);
    });
    // The year limits are copied into the check because they are locals of the constructor and are
    // gone by the time it runs.
    validacion_.Vigila(ui_->dtpFecCapDesde, [this, primero, ultimo] {
        return ValidaFecha(ui_->dtpFecCapDesde, ui_->dtpFecCapHasta, true, primero, ultimo, kCapDesde);
    });
    validacion_.Vigila(ui_->dtpFecCapHasta, [this, primero, ultimo] {
        return ValidaFecha(ui_->dtpFecCapHasta, ui_->dtpFecCapDesde, false, primero, ultimo, kCapHasta);
    });
    // Leaving for Aceptar checks in Aceptar itself; leaving for Cancelar checks nothing.
    validacion_.Exenta(ui_->btnAceptar);
    validacion_.Exenta(ui_->btnCancelar);

    // The list must be filled first, since MuestraFiltro selects the stored type in it.
    LlenaTiposPol(*ui_->cmbTipoPol, cns_);
    MuestraFiltro();
    // Centred on the screen, not on its owner.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        // The final size is needed before the centre is computed. With a usable area of 1920 by
        // 1040 at the origin and a dialog of 400 by 300, the centres are (959, 519) and (199,
        // 149), so it moves to (760, 370).
        adjustSize();
        move(pantalla->availableGeometry().center() - rect().center());
    }
}

FrmDialFiltPol::~FrmDialFiltPol() = default;

// Single path for this dialog's writes; n is the field's position, counted from 1.
void FrmDialFiltPol::Item(int n, const QVariant& valor) { cns_.CamposDeFiltrado().Item(n).setValor(valor); }

// Brings the controls in line with the stored fields. Running the option handlers also sets which
// controls are enabled, at the cost of writing the shown values back.
void FrmDialFiltPol::MuestraFiltro() {
    cribalo::clsCamposFiltrado& campos = cns_.CamposDeFiltrado();
    // A checked option emits nothing when checked again: each handler runs here itself.
    const QVariant tipo = campos.Item(kTipo).Valor();
    if (tipo.toString() == kTodas) {
        ui_->optTodTip->setChecked(true);
        OptTodTipClick();
    } else {
        // The type is selected before the handler runs, because OptTipEspClick writes the list's
        // current entry; the other way round, the stored type could be replaced by another one.
        MuestraTipoPol(*ui_->cmbTipoPol, tipo.toString());
        ui_->optTipEsp->setChecked(true);
        OptTipEspClick();
    }

    const cribalo::clsCampoFiltrado& desde = campos.Item(kNumDesde);
    const cribalo::clsCampoFiltrado& hasta = campos.Item(kNumHasta);
    // Compares as numbers, so "5" and "05" match whatever type holds them. A value that cannot be
    // read as a number equals nothing, which leads to the range option.
    const auto igual = [](const QVariant& a, const QVariant& b) {
        const auto x = NumeroDeTexto(a.toString()), y = NumeroDeTexto(b.toString());
        return x && y && *x == *y;
    };
    // Both ends at their defaults means no number restriction. A range the user typed that happens
    // to equal the defaults therefore reopens as all numbers.
    if (igual(desde.Valor(), desde.Defecto()) && igual(hasta.Valor(), hasta.Defecto())) {
        ui_->optTodNum->setChecked(true);
        OptTodNumClick();
    } else {
        // The boxes are filled before OptRanNumClick, which reads them and stores what it finds.
        ui_->txtDesde->setText(desde.Valor().toString());
        ui_->txtHasta->setText(hasta.Valor().toString());
        ui_->optRanNum->setChecked(true);
        OptRanNumClick();
    }

    // A value that does not convert to a date leaves the control at the date it had.
    const auto fecha = [&campos](int n, QDateEdit* control) {
        if (const auto f = FechaDeValor(campos.Item(n).Valor())) control->setDate(*f);
    };
    fecha(kFecDesde, ui_->dtpFecDesde);
    fecha(kFecHasta, ui_->dtpFecHasta);
    fecha(kCapDesde, ui_->dtpFecCapDesde);
    fecha(kCapHasta, ui_->dtpFecCapHasta);

    const QVariant audi = campos.Item(kAudi).Valor();
    bool auditadas = false;
    if (audi.toString() != kTodas) {
        // EnteroDeValor throws ErrorLdv for a value it cannot read; that case is shown, and then
        // stored, as not audited. Integers other than -1 end the same way.
        try {
            auditadas = cribalo::EnteroDeValor(audi) == -1;
        } catch (const utilvex::ErrorLdv&) {
            auditadas = false;
        }
    }
    QRadioButton* opcion = audi.toString() == kTodas ? ui_->optAudiyNoAudi
                           : auditadas               ? ui_->optAuditadas
                                                     : ui_->optNoAudi;
    opcion->setChecked(true);
    AudiClick(opcion == ui_->optAudiyNoAudi ? QVariant(kTodas) : QVariant(std::int16_t(auditadas ? -1 : 0)));
}

void FrmDialFiltPol::OptTodTipClick() {
    ui_->cmbTipoPol->setEnabled(false);
    Item(kTipo, kTodas);
}

void FrmDialFiltPol::OptTipEspClick() {
    ui_->cmbTipoPol->setEnabled(true);
    EscribeTipo();
}

// Called by the option, by a choice in the list and by the list's leave check. The test on the
// option keeps a leave check from replacing "T" with a type.
void FrmDialFiltPol::EscribeTipo() {
    // Only while a specific type is chosen does the list hold the field's value.
    if (ui_->optTipEsp->isChecked() && ui_->cmbTipoPol->currentIndex() >= 0)
        Item(kTipo, ui_->cmbTipoPol->currentText());
}

// Puts the defaults into both the boxes and the fields, which is how MuestraFiltro recognises this
// option later. The disabled boxes are then skipped by ValidaNumero.
void FrmDialFiltPol::OptTodNumClick() {
    cribalo::clsCamposFiltrado& campos = cns_.CamposDeFiltrado();
    ui_->txtDesde->setText(campos.Item(kNumDesde).Defecto().toString());
    ui_->txtHasta->setText(campos.Item(kNumHasta).Defecto().toString());
    ui_->txtDesde->setEnabled(false);
    ui_->txtHasta->setEnabled(false);
    Item(kNumDesde, campos.Item(kNumDesde).Defecto());
    Item(kNumHasta, campos.Item(kNumHasta).Defecto());
}

// Stores the two ends together or not at all: "5" with "abc" changes neither field. Coming from
// the all-numbers option, the boxes still hold the defaults, so the range starts out as wide as
// before.
void FrmDialFiltPol::OptRanNumClick() {
    ui_->txtDesde->setEnabled(true);
    ui_->txtHasta->setEnabled(true);
    // Boxes that do not both hold numbers leave the fields as they were; their checks tell the user.
    const auto d = NumeroDeTexto(ui_->txtDesde->text()), h = NumeroDeTexto(ui_->txtHasta->text());
    // NumeroDeTexto may yield nothing for text that is no number, and Entero32 nothing for one
    // that does not fit in 32 bits; both cases end as an empty optional.
    const auto di = d ? Entero32(*d) : std::nullopt, hi = h ? Entero32(*h) : std::nullopt;
    if (di && hi) {
        Item(kNumDesde, *di);
        Item(kNumHasta, *hi);
    }
}

void FrmDialFiltPol::AudiClick(const QVariant& valor) { Item(kAudi, valor); }

// Checks one end of the range against the other and stores just that end. To go from 1-100 to
// 200-300 the final number must be changed first, since 200 is refused while the other box still
// holds 100. Each refusal returns false before the field is touched.
bool FrmDialFiltPol::ValidaNumero(bool desde) {
    QLineEdit* propio = desde ? ui_->txtDesde : ui_->txtHasta;
    // Disabled boxes show the defaults of the all-numbers option, which are not the user's input.
    if (!propio->isEnabled()) return true;
    if (!NumeroDeTexto(propio->text())) {
        Aviso(QStringLiteral("Capture un número de póliza"), kTitulo);
        return false;
    }
    QLineEdit* otro = desde ? ui_->txtHasta : ui_->txtDesde;
    // Dereferencing is valid here because the test above has already returned for text that is no
    // number.
    const auto leido = Entero32(*NumeroDeTexto(propio->text()));
    if (!leido) {
        Aviso(kTextoFueraDeRango, kTitulo);
        return false;
    }
    const auto otroNumero = NumeroDeTexto(otro->text());
    // The other end must be readable too, or there would be no limit to compare with.
    const auto otroLeido = otroNumero ? Entero32(*otroNumero) : std::nullopt;
    if (!otroLeido) {
        Aviso(desde ? QStringLiteral("El número final no es un número de póliza válido")
                    : QStringLiteral("El número inicial no es un número de póliza válido"),
              kTitulo);
        return false;
    }
    const std::int32_t numero = *leido, limite = *otroLeido;
    if (numero <= 0) {
        Aviso(QStringLiteral("El número de una póliza tiene que ser mayor que cero"), kTituloOrden);
        return false;
    }
    // Equal ends pass in both directions, so 7 to 7 selects a single number.
    if (desde && numero > limite) {
        Aviso(QStringLiteral("El número inicial de la póliza debe ser menor o igual al número final"), kTituloOrden);
        return false;
    }
    if (!desde && numero < limite) {
        Aviso(QStringLiteral("El número final de la póliza debe ser mayor o igual al número inicial"), kTituloOrden);
        return false;
    }
    Item(desde ? kNumDesde : kNumHasta, numero);
    return true;
}

// Same pattern as ValidaNumero for a pair of dates: order against the other control first, then
// the allowed limits, and the field is written last. Equal dates are accepted and both limits are
// inclusive.
bool FrmDialFiltPol::ValidaFecha(QDateEdit* control, QDateEdit* otro, bool inicial, const QDate& primero,
                                 const QDate& ultimo, int item) {
    const QDate f = control->date();
    if (inicial && f > otro->date()) {
        Aviso(QStringLiteral("La fecha inicial debe ser menor o igual a la fecha final"), kTitulo);
        return false;
    }
    if (!inicial && f < otro->date()) {
        Aviso(QStringLiteral("La fecha final debe ser mayor o igual a la fecha inicial"), kTitulo);
        return false;
    }
    // Needed besides the order check, as two dates in the right order can both lie outside the
    // limits.
    if (f < primero || f > ultimo) {
        Aviso(QStringLiteral("Fecha inválida"), kTitulo);
        return false;
    }
    Item(item, f);
    return true;
}

void FrmDialFiltPol::Aceptar() {
    // Leaving a control for this button is exempt from checking, so the postponed check runs here;
    // a refusal keeps the dialog open and nothing is filtered.
    if (!validacion_.Pendiente()) return;
    ProtegeAccion([this] { cns_.Filtrar(); });
    accept();
}

}  // namespace ledvora
