/*
 * Captures a new accounting entry or changes an existing one, and posts it through the query
 * object cns_. The caller sets the mode, and for a change also the entry and its previous state,
 * before the dialog is shown; the first show loads everything. The grid keeps no lines of its own:
 * its callbacks check a cell, then read, add, write or delete lines in pfoPolAct, while bloqueos_
 * holds the locked cells of each row. Rows are numbered from 0 in the grid and lines from 1 in the
 * entry, so callbacks add 1. Contabilizar repeats the header checks before posting, and both ways
 * of closing go through PuedeCerrar.
 */
#include "cuentas_polizas/FrmCnsDetPol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QToolBar>
#include <functional>

#include "asentix/clsCnsCabPol.h"
#include "asentix/clsPoliza.h"
#include "base/Reloj.h"
#include "cuentas_polizas/ModeloDetPol.h"
#include "cuentas_polizas/RejillaDetalle.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "ui_FrmCnsDetPol.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "utilvex/Moneda.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

const QString FrmCnsDetPol::kTitulo = QStringLiteral("Detalle de pólizas");
const QString FrmCnsDetPol::kTituloCaptura = QStringLiteral("Captura de pólizas");

namespace {

// Closes a look-up however the check that opened it ends.
class AlSalir {
public:
    // The action must be callable: the destructor runs it without a test, and an exception leaving
    // it there would end the program.
    explicit AlSalir(std::function<void()> accion) : accion_(std::move(accion)) {}
    // A copy would run the action twice, closing the same table again.
    AlSalir(const AlSalir&) = delete;
    AlSalir& operator=(const AlSalir&) = delete;
    ~AlSalir() { accion_(); }

private:
    std::function<void()> accion_;
};

// Returns nothing, so a caller inside a void function can warn and leave in one statement with
// "return Aviso(...)".
void Aviso(const QString& texto) { MsgBox(texto, FrmCnsDetPol::kTituloCaptura, QMessageBox::Warning); }

// Needs an open company; the pointer is used without a test.
umbrava::ClsEmpresa& Empresa() { return *EmpresaActual(); }

// Worked out from the company's mask at each call, so no stored copy can fall behind it.
utilvex::DigitosNivel Digitos() {
    utilvex::DigitosNivel d{};
    utilvex::BiblioFunc().DigitosxNivel(d, Empresa().Mascara().toString());
    return d;
}

// The stored key of an account as typed; nothing when it does not convert.
std::optional<QString> ClaveDe(const QString& cuenta) {
    // The conversion fills both forms, with and without format; the formatted one is dropped here.
    utilvex::DigitosNivel d = Digitos();
    QString con, sin;
    if (!utilvex::BiblioFunc().FormatNumCta(con, sin, d, cuenta, utilvex::OrgCaptura)) return std::nullopt;
    return sin;
}

double Numero(const QVariant& v, double defecto) {
    // The default stands in both for a missing value and for text that is not a number: with
    // default 1.0, an empty rate cell gives 1.0.
    if (!v.isValid()) return defecto;
    const auto n = NumeroDeTexto(v.toString());
    return n ? *n : defecto;
}

using utilvex::Moneda;

// An amount or rate of the grid as money; a value money cannot hold counts as none.
Moneda ComoMoneda(double valor, double defecto = 0.0) {
    // Falls back in two steps: the value, then the default, then zero money. Complemento passes
    // 1.0 for the rate, so a rate that money cannot hold acts as 1.
    return Moneda::DeDoble(valor).value_or(Moneda::DeDoble(defecto).value_or(Moneda()));
}
// A typed amount to whole cents; a value money cannot hold stays as it is.
double ACentavos(double valor) {
    const auto m = Moneda::CentavosDe(valor);
    return m ? m->Doble() : valor;
}
// The complement of an amount at a rate, as the line table stores it.
double Complemento(double importe, double tc) { return ComoMoneda(importe).Complemento(ComoMoneda(tc, 1.0)).Doble(); }

// The complements and national-currency equivalents from the rate and the amounts,
// as the line table computes them.
void Calcula(asentix::clsPartida& p) {
    // Each complement is stored before its equivalent because the equivalent reads it back from
    // the line. A debit of 100 with a complement of 50 gives an equivalent of 150.
    const double tc = p.TipoCambio();
    p.setCargoMovComp(Complemento(p.CargoMov(), tc));
    p.setCargoMovEquiMN((ComoMoneda(p.CargoMov()) + ComoMoneda(p.CargoMovComp())).Doble());
    p.setAbonoMovComp(Complemento(p.AbonoMov(), tc));
    p.setAbonoMovEquiMN((ComoMoneda(p.AbonoMov()) + ComoMoneda(p.AbonoMovComp())).Doble());
}

QString NombreUsuario() { return UsuarioActual() ? UsuarioActual()->Nombre() : QString(); }

}  // namespace

// Only builds and connects the controls. The entry is not touched, since the caller fills in the
// mode and the records after construction.
FrmCnsDetPol::FrmCnsDetPol(asentix::clsCnsCabPol& cns, QWidget* padre)
    : QDialog(padre), cns_(cns), ui_(std::make_unique<Ui::FrmCnsDetPol>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    tbCnsDetPol_ = new QToolBar(this);
    tbCnsDetPol_->setObjectName(QStringLiteral("tbCnsDetPol"));
    QAction* grabar = tbCnsDetPol_->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
    grabar->setObjectName(QStringLiteral("IDGRABAR"));
    grabar->setToolTip(QStringLiteral("Contabilizar"));
    // The cast is unchecked and relies on the form's outer layout being a vertical one; position 0
    // puts the toolbar above the header.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, tbCnsDetPol_);
    connect(tbCnsDetPol_, &QToolBar::actionTriggered, this, &FrmCnsDetPol::Pulsado);

    // The activated signal comes from a choice by the user and not from code that sets the current
    // item, so loading the list proposes no number.
    connect(ui_->cmbTipoPol, &QComboBox::activated, this, [this] { ProtegeAccion([this] { TipoElegido(); }); });
    validacion_.Vigila(ui_->txtNumPol, [this] { return ValidaNumero(); });
    validacion_.Vigila(ui_->dpFechPol, [this] { return ValidaFecha(); });
    // The concept is stored as it stands and cannot be refused, hence the fixed true.
    validacion_.Vigila(ui_->txtConceptoGral, [this] {
        ConceptoDejado();
        return true;
    });
}

// The base class deletes the child widgets after this class's members are gone, so a grid still
// attached to its model could ask for lines that no longer exist.
FrmCnsDetPol::~FrmCnsDetPol() {
    // The grid lets go of its model before the lines go.
    ui_->dgDetalle->setModel(nullptr);
}

void FrmCnsDetPol::showEvent(QShowEvent* evento) {
    // Loading waits for the first show because the mode and the records must be in place by then.
    if (!cargada_) Carga();
    QDialog::showEvent(evento);
}

void FrmCnsDetPol::Carga() {
    if (cargada_) return;
    // Set before the work starts, so later shows do not reload and overwrite what the user has
    // typed.
    cargada_ = true;
    // The types come first because IniciaCabecera reads the chosen one to propose a number.
    ProtegeAccion([this] { LlenaTiposPol(*ui_->cmbTipoPol, cns_); });
    // The header comes before the model because for a new entry it creates pfoPolAct, which the
    // model's reads depend on.
    IniciaCabecera();
    modelo_ = new ModeloDetPol(*this, this);
    ui_->dgDetalle->setModel(modelo_);
    // Columns are hidden before the widths are set, since AnchosDeColumnas adds up the visible
    // ones.
    ui_->dgDetalle->setColumnHidden(colDepto, !Empresa().Departamentos());
    ui_->dgDetalle->setColumnHidden(colTipoCambio, !Empresa().MonedaExtranjera());
    AnchosDeColumnas();
    ui_->dgDetalle->setMinimumHeight(220);
    // Connected after setModel, which gives the view a new selection model; an earlier connection
    // would listen to the old one.
    connect(ui_->dgDetalle->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) { ProtegeAccion([&] { MuestraCuenta(actual.row()); }); });
    LineasCambiadas();
    // Centred on the screen.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        // The size is settled first, because the move centres the dialog by its current rectangle.
        adjustSize();
        move(pantalla->availableGeometry().center() - rect().center());
    }
}

void FrmCnsDetPol::AnchosDeColumnas() {
    // Widths from the font: every column in sight at once, no sideways scrolling while typing.
    RejillaDetalle& g = *ui_->dgDetalle;
    const QFontMetrics fm = g.fontMetrics();
    const auto ancho = [&fm](const char* muestra) { return fm.horizontalAdvance(QString::fromLatin1(muestra)) + 14; };
    const char* const muestras[kNumColumnasDetalle] = {"9999-999-99-99", "Dep.99",          "Concepto de la partida",
                                                       "WWWWWWW",        "$99.0000",        "$99,999,999.99",
                                                       "$99,999,999.99", "$999,999,999.99", "$999,999,999.99"};
    // Starts with what is not a column: row header, both frame edges and the vertical scroll bar.
    // The visible columns are added below to get the minimum width.
    int total = g.verticalHeader()->sizeHint().width() + 2 * g.frameWidth() +
                g.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (int c = 0; c < kNumColumnasDetalle; ++c) {
        g.setColumnWidth(c, ancho(muestras[c]));
        if (!g.isColumnHidden(c)) total += g.columnWidth(c);
    }
    // The concept column takes the spare width; its sample width still counts in the minimum.
    g.horizontalHeader()->setSectionResizeMode(colConcepto, QHeaderView::Stretch);
    g.setMinimumWidth(total);
}

void FrmCnsDetPol::IniciaCabecera() {
    // Any mode other than modify is treated as a new entry.
    const bool agregar = pfintOpcion != opcModificar;
    if (agregar) {
        pfoPolAct = std::make_unique<asentix::clsPoliza>();
        const QString tipo = ui_->cmbTipoPol->currentText();
        // The value -1 stays in the box when the next number cannot be obtained.
        std::int32_t numero = -1;
        ProtegeAccion([&] { numero = cns_.SigNumPol(tipo); });
        ui_->txtNumPol->setText(QString::number(numero));
        // A new entry is dated on the first day of the period, at midnight, so it starts with a
        // date that ValidaFecha accepts.
        pfoPolAct->Cabeza().Init(tipo, numero, QDateTime(cns_.Periodo()->FechaInicial(), QTime(0, 0)), NombreUsuario(),
                                 QString(), false);
        ui_->labTotCargos->setText(QStringLiteral("0"));
        ui_->labTotAbonos->setText(QStringLiteral("0"));
        // Without Secuencial nothing numbers the entry but the user, single series or not:
        // a disabled box would post every entry as number 0.
        ui_->txtNumPol->setEnabled(!Empresa().Secuencial());
    } else {
        // A changed entry keeps its own type, shown even when the year's list lacks it.
        MuestraTipoPol(*ui_->cmbTipoPol, pfoPolAct->Cabeza().Tipo());
        // The type and number of an existing entry are shown but locked, and Contabilizar leaves
        // both as they are.
        ui_->cmbTipoPol->setEnabled(false);
        ui_->txtNumPol->setText(QString::number(pfoPolAct->Cabeza().Numero()));
        ui_->txtNumPol->setEnabled(false);
    }
    // From here both modes fill the controls from the record, so a new entry shows exactly what
    // Init stored.
    const asentix::clsCabPol& c = pfoPolAct->Cabeza();
    ui_->dpFechPol->setDate(c.Fecha().date());
    ui_->txtConceptoGral->setText(c.Concepto());
    ui_->labNomUsuCap->setText(c.NomUsuCap().trimmed());
    ui_->dtpFecCap->setDate(c.FecCap().date());
    // One set of locks per line plus one for the new row. assign also clears old locks, which
    // matters when a new entry starts after a posting.
    bloqueos_.assign(static_cast<std::size_t>(NumLineas()) + 1, {});
    if (!agregar) ProtegeAccion([this] { BloqueosDeEntrada(); });
}

void FrmCnsDetPol::TipoElegido() {
    // Only a user's change of a new entry's type proposes its number again.
    if (pfintOpcion == opcModificar) return;
    const QString tipo = ui_->cmbTipoPol->currentText();
    // The number is asked for before either field is changed, so an error leaves the record's type
    // and number as they were.
    const std::int32_t numero = cns_.SigNumPol(tipo);
    pfoPolAct->Cabeza().setNumero(numero);
    pfoPolAct->Cabeza().setTipo(tipo);
    ui_->txtNumPol->setText(QString::number(numero));
}

bool FrmCnsDetPol::ValidaNumero() {
    // The text must first be a number and then fit a 32-bit integer. On refusal the record keeps
    // its previous number.
    const auto n = NumeroDeTexto(ui_->txtNumPol->text());
    const auto entero = n ? Entero32(*n) : std::nullopt;
    if (!entero) {
        Aviso(QStringLiteral("Capture un número de póliza"));
        return false;
    }
    pfoPolAct->Cabeza().setNumero(*entero);
    return true;
}

bool FrmCnsDetPol::ValidaFecha() {
    const QDate f = ui_->dpFechPol->date();
    // The first and the last day of the period are both allowed.
    if (f < cns_.Periodo()->FechaInicial() || f > cns_.Periodo()->FechaFinal()) {
        Aviso(QStringLiteral("Fecha inválida"));
        return false;
    }
    pfoPolAct->Cabeza().setFecha(QDateTime(f, QTime(0, 0)));
    return true;
}

void FrmCnsDetPol::ConceptoDejado() { pfoPolAct->Cabeza().setConcepto(ui_->txtConceptoGral->text()); }

// ---- Locks

void FrmCnsDetPol::PonBloqueo(int Marca, int Columna, bool Bloqueo) {
    // A negative row is ignored, and a row beyond the end makes the list grow with unlocked rows
    // in between.
    if (Marca < 0) return;
    if (bloqueos_.size() <= static_cast<std::size_t>(Marca)) bloqueos_.resize(static_cast<std::size_t>(Marca) + 1);
    bloqueos_[static_cast<std::size_t>(Marca)].set(static_cast<std::size_t>(Columna), Bloqueo);
}

bool FrmCnsDetPol::Bloqueada(int Marca, int Columna) const {
    // The national-currency columns are calculated and locked in every row. This depends on them
    // being the last columns.
    if (Columna >= colDebeMN) return true;
    // A row without recorded locks counts as open.
    return Marca >= 0 && static_cast<std::size_t>(Marca) < bloqueos_.size() &&
           bloqueos_[static_cast<std::size_t>(Marca)].test(static_cast<std::size_t>(Columna));
}

void FrmCnsDetPol::BloqueosDeEntrada() {
    for (long i = 1; i <= pfoPolAct->Partidas().Count(); ++i) {
        const int marca = static_cast<int>(i - 1);
        const asentix::clsPartida& p = pfoPolAct->Partidas().Item(i);
        // A line with a debit locks the credit and the reverse; with both at zero both stay open.
        PonBloqueo(marca, colHaber, p.CargoMov() != 0);
        PonBloqueo(marca, colDebe, p.AbonoMov() != 0);
        // Both start locked and are opened only by a successful look-up. A departmental account in
        // currency 1 opens the department, if it has one assigned, and keeps the rate locked.
        bool depto = true, moneda = true;
        if (const auto clave = ClaveDe(p.NumCtaAfec())) {
            // Closes the table when this block ends, also on an exception. Guards declared inside
            // it run first, so the tables close in the reverse order of opening.
            AlSalir cierra([this] { cns_.CierraTablaCuentas(); });
            if (cns_.AbreTablaCuentas(*clave)) {
                utilvex::bd::Recordset& rs = *cns_.RsCuentas();
                if (rs.Valor(QStringLiteral("Deptal")).toBool()) {
                    AlSalir cierraDep([this] { cns_.CierraTablaCtasDeptales(); });
                    depto = !cns_.AbreTablaCtasDeptales(*clave);
                }
                const int mon = rs.Valor(QStringLiteral("Moneda")).toInt();
                // Codes up to 1 are not looked up and leave the rate locked.
                if (mon > 1) {
                    AlSalir cierraMon([this] { cns_.CierraTablaMonedas(); });
                    moneda = !cns_.AbreTablaMonedas(static_cast<std::int16_t>(mon));
                }
            }
        }
        PonBloqueo(marca, colDepto, depto);
        PonBloqueo(marca, colTipoCambio, moneda);
    }
}

// ---- The grid's callbacks

void FrmCnsDetPol::CambioDetalle() { lineasCambiadas_ = true; }

void FrmCnsDetPol::RevisaCelda(int Marca, int ColIndex, const QVariant& /*OldValue*/, FilaDetalle& Fila, bool& Cancel) {
    Cancel = false;
    // The typed text is read before any branch writes the converted value back into the same cell.
    const QString texto = Fila.Celdas[ColIndex].toString();
    // With an empty text the cell is refused without a message, which is how rates and amounts are
    // turned down.
    const auto rechaza = [&Cancel](const QString& mensaje) {
        if (!mensaje.isEmpty()) Aviso(mensaje);
        Cancel = true;
    };
    switch (ColIndex) {
    case colCuenta: {
        // A new account is tested in steps: it must convert to a key, exist, be active and accept
        // movements. The first failure ends the check before the locks or the other cells change.
        const auto clave = ClaveDe(texto);
        if (!clave) return rechaza(QStringLiteral("Cuenta invalida"));
        AlSalir cierra([this] { cns_.CierraTablaCuentas(); });
        if (!cns_.AbreTablaCuentas(*clave)) return rechaza(QStringLiteral("El número de cuenta no existe"));
        utilvex::bd::Recordset& rs = *cns_.RsCuentas();
        if (!rs.Valor(QStringLiteral("Estatus")).toBool())
            return rechaza(QStringLiteral("La cuenta ha sido dada de baja"));
        if (!rs.Valor(QStringLiteral("Afectable")).toBool())
            return rechaza(QStringLiteral("La cuenta debe ser afectable"));
        // Department and rate belong to the account, so both are set again for the new one.
        // Without a departmental account the cell goes to 0 and is locked.
        bool deptoLibre = false;
        std::int16_t depto = 0;
        if (rs.Valor(QStringLiteral("Deptal")).toBool()) {
            AlSalir cierraDep([this] { cns_.CierraTablaCtasDeptales(); });
            if (cns_.AbreTablaCtasDeptales(*clave)) {
                deptoLibre = true;
                // Proposes the department on which the query stands after opening; the user can
                // still change it because the cell is left open.
                depto = static_cast<std::int16_t>(cns_.RsCtasDeptales()->Valor(QStringLiteral("Depto")).toInt());
            }
        }
        PonBloqueo(Marca, colDepto, !deptoLibre);
        Fila.Celdas[colDepto] = depto;
        bool tcLibre = false;
        // The rate is 1 and locked unless the account's currency has a code above 1 and is found;
        // then its stored rate is proposed and can be changed.
        double tc = 1.0;
        const int mon = rs.Valor(QStringLiteral("Moneda")).toInt();
        if (mon > 1) {
            AlSalir cierraMon([this] { cns_.CierraTablaMonedas(); });
            if (cns_.AbreTablaMonedas(static_cast<std::int16_t>(mon))) {
                tcLibre = true;
                tc = cns_.RsMonedas()->Valor(QStringLiteral("TipoCambio")).toDouble();
            }
        }
        PonBloqueo(Marca, colTipoCambio, !tcLibre);
        Fila.Celdas[colTipoCambio] = tc;
        return;
    }
    case colDepto: {
        const auto n = NumeroDeTexto(texto);
        // The department must be zero or more and fit in 16 bits: -1 and 40000 are both refused.
        const auto depto = n && *n >= 0 ? Entero16(*n) : std::nullopt;
        if (!depto) return rechaza(QStringLiteral("Número de departamento invalido"));
        AlSalir cierra([this] { cns_.CierraTablaDeptos(); });
        if (!cns_.AbreTablaDeptos(*depto)) return rechaza(QStringLiteral("El departamento no existe"));
        // For an existing line the account comes from the entry, for the new row from the cells
        // typed so far, since that row has no line yet.
        const QString cuenta = Marca < NumLineas() ? pfoPolAct->Partidas().Item(Marca + 1).NumCtaAfec()
                                                   : Fila.Celdas[colCuenta].toString();
        const auto clave = ClaveDe(cuenta);
        if (!clave) return rechaza(QStringLiteral("Verifique su número de cuenta"));
        AlSalir cierraDep([this] { cns_.CierraTablaCtasDeptales(); });
        // Opened with both account and department: a department that exists is still refused when
        // it is not assigned to this account.
        if (!cns_.AbreTablaCtasDeptales(*clave, *depto))
            return rechaza(QStringLiteral("La cuenta no existe o no tiene asignada este departamento"));
        Fila.Celdas[colDepto] = *depto;
        return;
    }
    case colTipoCambio: {
        const auto n = NumeroDeTexto(texto);
        // A rate below 1 is refused, so 0.5 does not pass and 1 does.
        if (!n || *n < 1) return rechaza(QString());
        Fila.Celdas[colTipoCambio] = *n;
        return;
    }
    case colDebe:
    case colHaber: {
        const auto n = NumeroDeTexto(texto);
        // An amount money cannot hold is no amount.
        if (!n || !Moneda::CentavosDe(*n)) return rechaza(QString());
        const int otra = ColIndex == colDebe ? colHaber : colDebe;
        // A line has a debit or a credit, never both.
        PonBloqueo(Marca, otra, *n != 0);
        // Typing 500 as debit in a row with a credit of 200 turns the credit to 0 and locks it.
        // Typing 0 opens the other side again and leaves its value alone.
        if (*n != 0) Fila.Celdas[otra] = 0.0;
        // Kept as typed; AgregaFila and EscribeFila round to cents when the row is stored.
        Fila.Celdas[ColIndex] = *n;
        return;
    }
    default: return;
    }
}

void FrmCnsDetPol::AgregaFila(const FilaDetalle& Fila, int& NuevaMarca) {
    const auto& c = Fila.Celdas;
    // Cells the user left empty get their defaults here: rate 1 and amounts 0.
    const double tc = Numero(c[colTipoCambio], 1.0);
    // Rounded before the complements are worked out, so these derive from the stored amount and
    // not from the typed one.
    const double cargo = ACentavos(Numero(c[colDebe], 0.0));
    const double abono = ACentavos(Numero(c[colHaber], 0.0));
    const double cargoComp = Complemento(cargo, tc), abonoComp = Complemento(abono, tc);
    // The reference is cut to 8 characters and the concept to 40. A department that does not fit
    // in 16 bits becomes 0.
    pfoPolAct->Partidas().Add(c[colCuenta].toString(), QString(), QString(), QString(), QString(), QString(), cargo,
                              abono, cargoComp, abonoComp, (ComoMoneda(cargo) + ComoMoneda(cargoComp)).Doble(),
                              (ComoMoneda(abono) + ComoMoneda(abonoComp)).Doble(),
                              Entero16(Numero(c[colDepto], 0.0)).value_or(0), c[colReferencia].toString().left(8),
                              c[colConcepto].toString().left(40), tc);
    // The line was added at the end, so its row is the count less one: the third line is row 2.
    NuevaMarca = static_cast<int>(pfoPolAct->Partidas().Count()) - 1;
    // The new row's locks stay with the line; a fresh new row follows it.
    bloqueos_.resize(static_cast<std::size_t>(NuevaMarca) + 2);
}

void FrmCnsDetPol::EscribeFila(const FilaDetalle& Fila, int Marca) {
    QApplication::beep();
    // Marca must be the row of an existing line; the new row goes through AgregaFila.
    asentix::clsPartida& p = pfoPolAct->Partidas().Item(Marca + 1);
    const auto& c = Fila.Celdas;
    bool importes = false;
    // An invalid cell means it was not changed, so the line keeps its value. A valid but empty
    // text is written.
    if (c[colCuenta].isValid()) p.setNumCtaAfec(c[colCuenta].toString());
    if (c[colDepto].isValid()) p.setDepartamento(Entero16(Numero(c[colDepto], 0.0)).value_or(0));
    if (c[colConcepto].isValid()) p.setConcepto(c[colConcepto].toString().left(40));
    if (c[colReferencia].isValid()) p.setReferencia(c[colReferencia].toString().left(8));
    if (c[colTipoCambio].isValid()) {
        p.setTipoCambio(Numero(c[colTipoCambio], 1.0));
        importes = true;
    }
    // Amounts to cents, as a new line gets them: the lines posted are the lines shown.
    if (c[colDebe].isValid()) {
        p.setCargoMov(ACentavos(Numero(c[colDebe], 0.0)));
        importes = true;
    }
    if (c[colHaber].isValid()) {
        p.setAbonoMov(ACentavos(Numero(c[colHaber], 0.0)));
        importes = true;
    }
    // Run once after every changed value is in, because the complements depend on the rate and the
    // amounts together.
    if (importes) Calcula(p);
}

void FrmCnsDetPol::BorraFila(int Marca) {
    pfoPolAct->Partidas().Delete(Marca + 1);
    // The later locks move up together with their lines: after row 1 is deleted, the locks of row
    // 2 belong to row 1. Without this they would stay on the wrong lines.
    if (static_cast<std::size_t>(Marca) < bloqueos_.size()) bloqueos_.erase(bloqueos_.begin() + Marca);
}

void FrmCnsDetPol::LeeFilas(BufferDetalle& Buffer, std::optional<int> MarcaInicio, bool Atras) {
    const long total = NumLineas();
    // The start row itself is not included. With 5 lines, forward from row 2 begins at 3 and
    // backward at 1; with no start row, forward begins at 0 and backward at 4.
    long s = MarcaInicio ? (Atras ? *MarcaInicio - 1 : *MarcaInicio + 1) : (Atras ? total - 1 : 0);
    Buffer.Filas.clear();
    // Ends at the requested number of rows or at either end of the entry. An entry without lines
    // gives no rows.
    for (int i = 0; i < Buffer.RowCount && s >= 0 && s < total; ++i) {
        const asentix::clsPartida& p = pfoPolAct->Partidas().Item(s + 1);
        FilaDetalle f;
        // The values must follow the column order, because cells are addressed by column number
        // elsewhere.
        f.Celdas = {p.NumCtaAfec(),
                    p.Departamento(),
                    p.Concepto(),
                    p.Referencia(),
                    p.TipoCambio(),
                    ACentavos(p.CargoMov()),
                    ACentavos(p.AbonoMov()),
                    ACentavos(p.CargoMovEquiMN()),
                    ACentavos(p.AbonoMovEquiMN())};
        f.Marca = static_cast<int>(s);
        Buffer.Filas.push_back(f);
        s += Atras ? -1 : 1;
    }
    // On return RowCount holds the rows delivered, which may be fewer than those asked for.
    Buffer.RowCount = static_cast<int>(Buffer.Filas.size());
}

long FrmCnsDetPol::NumLineas() const { return pfoPolAct ? pfoPolAct->Partidas().Count() : 0; }

QVariant FrmCnsDetPol::LeeCelda(int Marca, int Columna) const {
    // The new row and any row outside the entry show the initial values instead of reading a line.
    if (Marca < 0 || Marca >= NumLineas()) return ValorInicial(Columna);
    const asentix::clsPartida& p = pfoPolAct->Partidas().Item(Marca + 1);
    switch (Columna) {
    case colCuenta: return p.NumCtaAfec();
    case colDepto: return p.Departamento();
    case colConcepto: return p.Concepto();
    case colReferencia: return p.Referencia();
    case colTipoCambio: return p.TipoCambio();
    case colDebe: return p.CargoMov();
    case colHaber: return p.AbonoMov();
    case colDebeMN: return p.CargoMovEquiMN();
    case colHaberMN: return p.AbonoMovEquiMN();
    default: return {};
    }
}

QVariant FrmCnsDetPol::ValorInicial(int Columna) {
    switch (Columna) {
    // The same 16-bit type as a department, and a rate of 1, so an untouched new row already holds
    // usable values.
    case colDepto: return std::int16_t{0};
    case colTipoCambio: return 1.0;
    case colDebe:
    case colHaber:
    case colDebeMN:
    case colHaberMN: return 0.0;
    default: return QString();
    }
}

QString FrmCnsDetPol::TextoCelda(int Columna, const QVariant& Valor) {
    if (!Valor.isValid()) return {};
    if (Columna == colDepto) return QString::number(Valor.toInt());
    // Covers the rate and every amount, which relies on the text columns coming before
    // colTipoCambio.
    if (Columna >= colTipoCambio) return TextoMoneda(Valor.toDouble());
    return Valor.toString();
}

QString FrmCnsDetPol::TituloColumna(int Columna) {
    static const char* const titulos[kNumColumnasDetalle] = {"Cuenta", "Dep.",  "Concepto",  "Ref.",      "T.C.",
                                                             "Debe",   "Haber", "Debe M.N.", "Haber M.N."};
    return Columna >= 0 && Columna < kNumColumnasDetalle ? QString::fromUtf8(titulos[Columna]) : QString();
}

void FrmCnsDetPol::LineasCambiadas() {
    double cargos = 0, abonos = 0;
    // Totals are computed over all lines; without an entry both stay at zero.
    if (pfoPolAct) pfoPolAct->Partidas().TotCargosyAbonos(NumLineas(), cargos, abonos);
    // An entry without lines shows the totals as a new entry starts them.
    const bool vacia = NumLineas() == 0;
    ui_->labTotCargos->setText(vacia ? QStringLiteral("0") : TextoMoneda(cargos));
    ui_->labTotAbonos->setText(vacia ? QStringLiteral("0") : TextoMoneda(abonos));
    // Before the model exists there is no row to describe. With no current cell the row is -1, and
    // MuestraCuenta then empties the labels.
    if (modelo_) ProtegeAccion([this] { MuestraCuenta(ui_->dgDetalle->currentIndex().row()); });
}

void FrmCnsDetPol::MuestraCuenta(int Marca) {
    // All five texts start empty and are written at the end whatever was found, so data of the
    // previous line does not stay on the screen.
    QString desc, tipo, naturaleza, moneda, depto;
    if (Marca >= 0 && Marca < NumLineas()) {
        const asentix::clsPartida& p = pfoPolAct->Partidas().Item(Marca + 1);
        if (const auto clave = ClaveDe(p.NumCtaAfec())) {
            AlSalir cierra([this] { cns_.CierraTablaCuentas(); });
            if (cns_.AbreTablaCuentas(*clave)) {
                utilvex::bd::Recordset& rs = *cns_.RsCuentas();
                desc = rs.Valor(QStringLiteral("Descripcion")).toString().trimmed();
                tipo = rs.Valor(QStringLiteral("Tipo")).toString().trimmed();
                const QString nat = rs.Valor(QStringLiteral("Naturaleza")).toString().trimmed();
                // A nature other than D or A is shown as stored.
                naturaleza = nat == QStringLiteral("D")   ? QStringLiteral("Deudora")
                             : nat == QStringLiteral("A") ? QStringLiteral("Acreedora")
                                                          : nat;
                // Unlike the rate locks, the name is looked up for every currency code, 1
                // included.
                const int mon = rs.Valor(QStringLiteral("Moneda")).toInt();
                AlSalir cierraMon([this] { cns_.CierraTablaMonedas(); });
                if (cns_.AbreTablaMonedas(static_cast<std::int16_t>(mon)))
                    moneda = cns_.RsMonedas()->Valor(QStringLiteral("Nombre")).toString().trimmed();
            }
        }
        // The department is looked up outside the account's block, so its name appears even when
        // the account does not convert or is not found.
        AlSalir cierraDep([this] { cns_.CierraTablaDeptos(); });
        if (cns_.AbreTablaDeptos(p.Departamento()))
            depto = cns_.RsDepartamentos()->Valor(QStringLiteral("Descripcion")).toString().trimmed();
    }
    ui_->labDescCuentaDin->setText(desc);
    ui_->labTipoCuentaDin->setText(tipo);
    ui_->labNaturalezaDin->setText(naturaleza);
    ui_->labMonedaDin->setText(moneda);
    ui_->labDepartamentoDin->setText(depto);
}

// ---- Posting and closing

void FrmCnsDetPol::Pulsado(QAction* boton) {
    if (boton->objectName() == QStringLiteral("IDGRABAR")) Contabilizar();
}

bool FrmCnsDetPol::Contabilizar() {
    // One posting at a time: a click or a close while one runs does nothing.
    if (contabilizando_ || !pfoPolAct) return false;
    contabilizando_ = true;
    // Clears the flag on every way out, exceptions included; a flag left set would block posting
    // and closing from then on.
    AlSalir termina([this] { contabilizando_ = false; });
    // A cell still being edited must be accepted first, otherwise its value would be missing from
    // the posted lines.
    if (!ui_->dgDetalle->ConfirmaEdicion()) return false;
    // Stays false on every early return below, so PuedeCerrar keeps the dialog open when nothing
    // was posted.
    bool hecho = false;
    ProtegeAccion([&] {
        const bool agregar = pfintOpcion != opcModificar;
        // The button takes no focus: the header's checks run here again.
        if (agregar && !ValidaNumero()) return;
        if (!ValidaFecha()) return;
        asentix::clsCabPol& c = pfoPolAct->Cabeza();
        // A changed entry keeps its own type and number.
        if (agregar) c.setTipo(ui_->cmbTipoPol->currentText());
        // Taken from the box again, since a click on the button does not make the box report that
        // it was left.
        c.setConcepto(ui_->txtConceptoGral->text());
        asentix::clsPartidas& lineas = pfoPolAct->Partidas();
        if (lineas.Count() <= 0) return Aviso(QStringLiteral("La póliza no tiene partidas"));
        for (long i = 1; i <= lineas.Count(); ++i)
            if (!ClaveDe(lineas.Item(i).NumCtaAfec())) {
                // Puts the cursor on the first line whose account does not convert, so the user
                // sees which one the message means.
                ui_->dgDetalle->setCurrentIndex(modelo_->index(static_cast<int>(i - 1), colCuenta));
                return Aviso(QStringLiteral("Cuenta invalida"));
            }
        // Balance is tested last, once there are lines and their accounts convert.
        if (!pfoPolAct->Cuadra()) return Aviso(QStringLiteral("La póliza no cuadra"));
        if (agregar) {
            if (!cns_.ContabyGrabaPolM1(*pfoPolAct)) return;
            // Set as soon as the entry is posted. The refresh has its own ProtegeAccion, so an
            // error in it does not make a posted entry look unposted.
            hecho = true;
            pfoPolAct->LimpiaPartidas();
            ProtegeAccion([this] { cns_.Refresca(); });
            // Creates a fresh entry with the next number, and the model is reloaded after it so
            // that the grid reads the new, empty lines.
            IniciaCabecera();
            modelo_->Recarga();
            // The next entry's first account is where typing goes on.
            ui_->dgDetalle->setCurrentIndex(modelo_->index(0, colCuenta));
        } else {
            // The user and day of the change replace those of the first capture; a new entry got
            // its user from Init.
            c.setNomUsuCap(NombreUsuario());
            c.setFecCap(QDateTime(base::Hoy(), QTime(0, 0)));
            // Both states go along, the previous entry and the changed one, so pfoPolAnt must have
            // been set for a change. On false the dialog stays open with the changes.
            if (!cns_.ContabyGrabaPolM3(*pfoPolAnt, *pfoPolAct)) return;
            hecho = true;
            ProtegeAccion([this] { cns_.Refresca(); });
            // Set before accept so that closing asks nothing about changes just posted.
            cerrando_ = true;
            accept();
        }
    });
    return hecho;
}

bool FrmCnsDetPol::PuedeCerrar() {
    // A dialog already on its way out, or one that was never loaded, has nothing to ask about.
    if (cerrando_ || !cargada_) return true;
    // Closing is refused while a posting runs, for instance when a message box of that posting is
    // open.
    if (contabilizando_) return false;
    // Stays empty when there is nothing to lose, and an empty question lets the dialog close at
    // once.
    QString pregunta;
    if (pfintOpcion != opcModificar) {
        // A new entry without lines is dropped unasked, even if its header was filled in.
        if (NumLineas() >= 1)
            pregunta = QStringLiteral("La póliza no ha sido contabilizada, ¿Desea contabilizarla y guardarla?");
    } else if (pfoPolAnt) {
        const asentix::clsCabPol& ant = pfoPolAnt->Cabeza();
        // Type and number are not compared, being locked in a change. Concepts are compared
        // without outer spaces. lineasCambiadas_ catches edits that leave the number of lines the
        // same.
        const bool cambio = ui_->dpFechPol->date() != ant.Fecha().date() ||
                            ui_->txtConceptoGral->text().trimmed() != ant.Concepto().trimmed() ||
                            NumLineas() != pfoPolAnt->Partidas().Count() || lineasCambiadas_;
        if (cambio)
            pregunta = QStringLiteral("La póliza ha sido modificada, ¿Desea contabilizar los cambios y guardarla?");
    }
    if (pregunta.isEmpty()) return true;
    if (MsgBox(pregunta, kTituloCaptura, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return true;  // No discards the entry
    // Yes: an entry that could not be posted stays on the screen.
    return Contabilizar();
}

void FrmCnsDetPol::reject() {
    // On refusal the dialog just stays open; otherwise cerrando_ keeps a following close event
    // from asking again.
    if (!PuedeCerrar()) return;
    cerrando_ = true;
    if (isVisible()) QDialog::reject();
}

void FrmCnsDetPol::closeEvent(QCloseEvent* evento) {
    // If the question was already answered through reject it is not put a second time.
    if (!cerrando_ && !PuedeCerrar()) {
        evento->ignore();
        return;
    }
    // Set before the base class is called, because QDialog's close event calls reject on a visible
    // dialog, which would ask again.
    cerrando_ = true;
    QDialog::closeEvent(evento);
}

}  // namespace ledvora
