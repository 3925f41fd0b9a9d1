/*
 * Shows the movements of an account over a period, with details of the current line and running
 * totals. Carga obtains a query object, either built from the account or handed over ready, and
 * the query calls back InitCtls, which tells the grid and the bound controls which result fields
 * to show. After that, a change of the grid's current row refreshes the controls, while totals are
 * recomputed only for a choice by the user or a navigation key. The query works with pointers to
 * this window and to a period the window may own, so the order of release matters.
 */
#include "consultas/FrmCnsAuxiliares.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "asentix/clsCuenta.h"
#include "consultas/FrmCnsSldHist.h"
#include "shell/ControlEnlazado.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/PestaniasQt.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/Moneda.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

const QString FrmCnsAuxiliares::kMascaraTotales = QStringLiteral("$#,##0.00");

namespace {
// Initialising this constant registers the factory under the class name, so no function here has
// to do it.
const bool registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsAuxiliares"), [] { return new FrmCnsAuxiliares; });

// The grid's columns and the result's fields they show.
constexpr const char* kCamposRejilla[] = {"TipoPol", "NumPol",     "FechaPol", "ConcepMov", "Referencia",
                                          "Depto",   "TipoCambio", "CargoMov", "AbonoMov"};

// Only these four keys take the resend path in eventFilter; any other key goes straight to the
// base class.
bool EsTeclaDeMovimiento(int tecla) {
    return tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown;
}
}  // namespace

FrmCnsAuxiliares::FrmCnsAuxiliares(QWidget* padre) : FrmListaCnsCon(padre) {
    setObjectName(QStringLiteral("FrmCnsAuxiliares"));
    setWindowTitle(QStringLiteral("Consulta auxiliares"));
    setTag(QStringLiteral("10400"));
    DisenoVista diseno;
    diseno.barra = QStringLiteral("tbCnsAuxiliares");
    diseno.botones = {{"IDSLDHIST", "Saldos históricos", "Saldos históricos", QStyle::SP_FileDialogInfoView}};
    diseno.nombreTitulo = QStringLiteral("labTitulo");
    diseno.titulo = QStringLiteral("D E T A L L E    P O L I Z A S");
    diseno.rejilla = QStringLiteral("dgCnsAuxiliares");
    diseno.columnas = {QStringLiteral("Tipo"),       QStringLiteral("Número"),
                       QStringLiteral("Fecha"),      QStringLiteral("Concepto movimiento"),
                       QStringLiteral("Referencia"), QStringLiteral("Dep."),
                       QStringLiteral("T.C."),       QStringLiteral("Debe"),
                       QStringLiteral("Haber")};
    diseno.iconoError = QMessageBox::NoIcon;
    ArmaVista(diseno);
    tabPeriodos()->setObjectName(QStringLiteral("tabDetPol"));
    // One width per entry of diseno.columnas, in the same order; the loop runs over the grid's
    // columns, so a column added there needs a width here too.
    static constexpr int kAnchos[] = {40, 60, 80, 240, 100, 40, 60, 110, 110};
    for (int i = 0; i < Rejilla()->NumColumnas(); ++i) {
        // The column is edited as a local copy, and setColumna puts the change into the grid.
        utilvex::ColumnaRejilla c = Rejilla()->Columna(i);
        c.Ancho = kAnchos[i];
        Rejilla()->setColumna(i, c);
    }
    tabCnsConfig()->hide();  // no saved filters here
    ArmaInformacion();

    RejillaQt* grid = Rejilla();
    grid->installEventFilter(this);
    // Labels follow every change of the current row, whatever caused it, whereas the totals below
    // wait for a row chosen by the user.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RefrescaControles(); });
    connect(grid, &RejillaQt::FilaElegidaPorUsuario, this, [this] { Protegido([this] { Totales(); }); });
}

FrmCnsAuxiliares::~FrmCnsAuxiliares() {
    // The grid goes after this window's members: it must call nothing here any more.
    Rejilla()->selectionModel()->disconnect(this);
    Rejilla()->disconnect(this);
    DescargaVista(nullptr, nullptr);
    // The controls let go of their rows before the query is released, so none still refers to a
    // result when pfoCnsAux goes.
    for (ControlEnlazado* c : enlazados_) c->setFuenteDatos(nullptr);
    // Released by hand because periodoPropio_ is declared after pfoCnsAux and would otherwise be
    // destroyed first, while the query still held that period.
    pfoCnsAux.reset();
}

// Makes a sunken value label; amounts are narrower and right-aligned so that their digits line up.
// The window is only the first parent: adding the label to a layout hands it to that layout's
// widget.
QLabel* FrmCnsAuxiliares::Valor(const char* nombre, bool importe) {
    auto* etiqueta = new QLabel(this);
    etiqueta->setObjectName(QString::fromLatin1(nombre));
    etiqueta->setMinimumWidth(importe ? 110 : 160);
    if (importe) etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return etiqueta;
}

// Builds the panels around the grid and one ControlEnlazado for each bound widget. propios_ owns
// those controls, while enlazados_ holds plain pointers to them in the order the query expects.
// The account number and the two totals stay out of both lists, since Carga and PonTotales write
// them directly.
void FrmCnsAuxiliares::ArmaInformacion() {
    const QString mascara = utilvex::BiblioFunc().MascCanMon();
    // Passing {} as the mask makes a null QString, which leaves the control without a money mask;
    // the eight amount labels pass the real one.
    auto enlaza = [this](QLabel* etiqueta, const QString& mascaraMoneda) {
        auto control = std::make_unique<ControlEnlazado>(etiqueta);
        if (!mascaraMoneda.isNull()) control->setMascaraMoneda(mascaraMoneda);
        ControlEnlazado* c = control.get();
        propios_.push_back(std::move(control));
        return c;
    };
    auto enlazaCaja = [this](QLineEdit* caja) {
        propios_.push_back(std::make_unique<ControlEnlazado>(caja));
        return propios_.back().get();
    };
    auto fila = [](QGridLayout* capa, int f, const QString& texto, QWidget* valor) {
        capa->addWidget(new QLabel(texto), f, 0);
        capa->addWidget(valor, f, 1);
    };

    auto* fraInfPolCtaSal = new QGroupBox(QStringLiteral("Información"), this);
    fraInfPolCtaSal->setObjectName(QStringLiteral("fraInfPolCtaSal"));
    auto* capaInf = new QHBoxLayout(fraInfPolCtaSal);

    auto* fraInfCta = new QGroupBox(QStringLiteral("Cuenta"), fraInfPolCtaSal);
    fraInfCta->setObjectName(QStringLiteral("fraInfCta"));
    auto* capaCta = new QGridLayout(fraInfCta);
    labNumCtaDin_ = Valor("labNumCtaDin");
    QLabel* labDescripcionDin = Valor("labDescripcionDin");
    QLabel* labMonDin = Valor("labMonDin");
    QLabel* labDeptoDin = Valor("labDeptoDin");
    fila(capaCta, 0, QStringLiteral("Numero:"), labNumCtaDin_);
    fila(capaCta, 1, QStringLiteral("Descripción:"), labDescripcionDin);
    fila(capaCta, 2, QStringLiteral("Moneda:"), labMonDin);
    fila(capaCta, 3, QStringLiteral("Departamento:"), labDeptoDin);
    capaInf->addWidget(fraInfCta, 1);

    auto* fraInfPol = new QGroupBox(QStringLiteral("Póliza"), fraInfPolCtaSal);
    fraInfPol->setObjectName(QStringLiteral("fraInfPol"));
    auto* capaPol = new QGridLayout(fraInfPol);
    auto* txtConcepto = new QLineEdit(this);
    txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    txtConcepto->setMaxLength(60);
    txtConcepto->setEnabled(false);
    QLabel* labFecCapPol = Valor("labFecCapPol");
    QLabel* labDinAuditada = Valor("labDinAuditada");
    auto* txtNomUsuCap = new QLineEdit(this);
    txtNomUsuCap->setObjectName(QStringLiteral("txtNomUsuCap"));
    txtNomUsuCap->setEnabled(false);
    fila(capaPol, 0, QStringLiteral("Concepto:"), txtConcepto);
    fila(capaPol, 1, QStringLiteral("Fecha captura:"), labFecCapPol);
    fila(capaPol, 2, QStringLiteral("Auditada:"), labDinAuditada);
    fila(capaPol, 3, QStringLiteral("Responsable:"), txtNomUsuCap);
    capaInf->addWidget(fraInfPol, 1);

    auto* fraSaldos = new QWidget(this);
    fraSaldos->setObjectName(QStringLiteral("fraSaldos"));
    auto* capaSaldos = new QHBoxLayout(fraSaldos);
    capaSaldos->setContentsMargins(0, 0, 0, 0);
    const char* nombresLoc[] = {"labSaldoIniDin", "labCargosDin", "labAbonosDin", "labSaldoFinDin"};
    const char* nombresExt[] = {"labSaldoIniExtDin", "labCargosExtDin", "labAbonosExtDin", "labSaldoFinExtDin"};
    const QString textos[] = {QStringLiteral("Saldo inicial:"), QStringLiteral("Cargos:"), QStringLiteral("Abonos:"),
                              QStringLiteral("Saldo final:")};
    // Positions 0 to 3 hold the amounts of the first frame and 4 to 7 the national-currency ones:
    // labAbonosExtDin, with lado 1 and i 2, lands at 6.
    QLabel* importes[8] = {};
    for (int lado = 0; lado < 2; ++lado) {
        auto* marco =
            new QGroupBox(lado == 0 ? QStringLiteral("Saldos") : QStringLiteral("Saldos moneda nacional"), fraSaldos);
        marco->setObjectName(lado == 0 ? QStringLiteral("fraSalMonLoc") : QStringLiteral("fraSalMonExt"));
        auto* capa = new QGridLayout(marco);
        for (int i = 0; i < 4; ++i) {
            QLabel* v = Valor(lado == 0 ? nombresLoc[i] : nombresExt[i], true);
            importes[lado * 4 + i] = v;
            // Two label and value pairs per row: i = 3 goes to row 1, with its text in column 2
            // and its amount in column 3.
            capa->addWidget(new QLabel(textos[i]), i / 2, (i % 2) * 2);
            capa->addWidget(v, i / 2, (i % 2) * 2 + 1);
        }
        capaSaldos->addWidget(marco, 1);
    }

    auto* totales = new QWidget(this);
    totales->setObjectName(QStringLiteral("fraTotales"));
    auto* capaTot = new QHBoxLayout(totales);
    capaTot->setContentsMargins(6, 2, 6, 2);
    capaTot->addWidget(new QLabel(QStringLiteral("T O T A L E S")));
    capaTot->addStretch(1);
    capaTot->addWidget(new QLabel(QStringLiteral("Cargos en moneda nacional:")));
    labTotCargosDin_ = Valor("labTotCargosDin", true);
    capaTot->addWidget(labTotCargosDin_);
    capaTot->addWidget(new QLabel(QStringLiteral("Abonos en moneda nacional:")));
    labTotAbonosDin_ = Valor("labTotAbonosDin", true);
    capaTot->addWidget(labTotAbonosDin_);

    // The cast is unchecked, so the window's main layout must be a QVBoxLayout. The two panels go
    // right after its first item, in this order, and the totals at the end.
    auto* todo = static_cast<QVBoxLayout*>(layout());
    todo->insertWidget(1, fraInfPolCtaSal);
    todo->insertWidget(2, fraSaldos);
    todo->addWidget(totales);

    // The fifteen controls in the order the query binds them.
    enlazados_ = {enlaza(labDescripcionDin, {}), enlaza(labMonDin, {}), enlaza(labDeptoDin, {})};
    // The amounts take positions 3 to 10 and the four entry fields 11 to 14; kCampos in InitCtls
    // lists its fields in the same order, so both must change together.
    for (QLabel* v : importes) enlazados_ << enlaza(v, mascara);
    enlazados_ << enlazaCaja(txtConcepto) << enlaza(labFecCapPol, {}) << enlaza(labDinAuditada, {})
               << enlazaCaja(txtNomUsuCap);
}

void FrmCnsAuxiliares::setpfoCtaAct(std::unique_ptr<asentix::clsCuenta> cuenta) { pfoCtaAct = std::move(cuenta); }

// Takes ownership and points the query's events at this window, whoever built it, so that its
// InitCtls call arrives here. Null just releases the query held.
void FrmCnsAuxiliares::setpfoCnsAux(std::unique_ptr<asentix::clsCnsAux> consulta) {
    pfoCnsAux = std::move(consulta);
    if (pfoCnsAux) pfoCnsAux->setEventos(this);
}

void FrmCnsAuxiliares::Carga() {
    if (!pfoCtaAct && (!DesdeOpcMenu || !pfoCnsAux)) {
        TodoEstaBien = false;
        return;
    }
    const QString mascara = EmpresaActual() ? EmpresaActual()->Mascara().toString() : QString();
    // With no account object, the number to show is formatted from the query's own starting
    // account, using the digits per level read from the company's mask.
    if (!pfoCtaAct) {
        utilvex::DigitosNivel digitos{};
        utilvex::BiblioFunc().DigitosxNivel(digitos, mascara);
        QString conFormato, sinFormato;
        utilvex::BiblioFunc().FormatNumCta(conFormato, sinFormato, digitos, pfoCnsAux->CtaDesde(), utilvex::OrgTabla);
        labNumCtaDin_->setText(conFormato);
    } else {
        // Replaces any query handed over earlier, so all its settings are filled in again below.
        setpfoCnsAux(std::make_unique<asentix::clsCnsAux>(this));
        labNumCtaDin_->setText(pfoCtaAct->ObtCtaConFormato(mascara));
        // The same number at both ends narrows the range to this single account.
        pfoCnsAux->setCtaDesde(pfoCtaAct->Numero());
        pfoCnsAux->setCtaHasta(pfoCtaAct->Numero());
        pfoCnsAux->setFechaInicial(PeriodoActual().FechaInicial());
        pfoCnsAux->setFechaFinal(PeriodoActual().FechaFinal());
        pfoCnsAux->setPorDepto(pfoCtaAct->Departamental());
        pfoCnsAux->setQueDepto(pfoCtaAct->Departamental() ? -1 : 0);
        pfoCnsAux->setQueMoneda(pfoCtaAct->Moneda());
    }
    // CargaVista receives the work in two steps: the first returns whether the query could be
    // prepared, the second displays it.
    CargaVista([this] { return pfoCnsAux->Inicializa(EmpresaActual().get(), &PeriodoActual()); },
               [this] { pfoCnsAux->Despliega(); });
}

// Called through the query's events to name the fields before rows are shown. It sets up the
// columns first, then the bound controls, clears the totals and hands the grid over last, when its
// columns are complete.
void FrmCnsAuxiliares::InitCtls(utilvex::bd::Recordset& /*Campos*/) {
    RejillaQt* grid = Rejilla();
    const QString mascara = utilvex::BiblioFunc().MascCanMon();
    for (int i = 0; i < grid->NumColumnas(); ++i) {
        utilvex::ColumnaRejilla c = grid->Columna(i);
        c.CampoDatos = QString::fromLatin1(kCamposRejilla[i]);
        // Columns 7 and 8 are CargoMov and AbonoMov, the only ones in money; the exchange rate in
        // column 6 keeps its own format.
        if (i >= 7) {
            c.FormatoNumero = mascara;
            c.Centavos = true;
        }
        grid->setColumna(i, c);
    }
    // Fields of the fifteen controls.
    static constexpr const char* kCampos[] = {"Descripcion", "Nombre",      "DescDepto",      "SaldoIni",
                                              "Debe",        "Haber",       "SaldoFin",       "SaldoIniEquiMN",
                                              "DebeEquiMN",  "HaberEquiMN", "SaldoFinEquiMN", "Concepto",
                                              "FechaCapt",   "BandAudi",    "NomUsuCap"};
    // The index joins three things: the control, its field and its place in the query. For
    // example, 3 is labSaldoIniDin with SaldoIni, and 11 is txtConcepto with Concepto.
    for (int i = 0; i < enlazados_.size(); ++i) {
        enlazados_[i]->setCampoDatos(QString::fromLatin1(kCampos[i]));
        pfoCnsAux->setControlEn(i, enlazados_[i]);
    }
    PonTotales(0, 0);
    pfoCnsAux->setGridCnsAux(grid);
}

// The row can also change while a new result is being bound, when some controls still have the
// former source; hence the comparison for each control.
void FrmCnsAuxiliares::RefrescaControles() {
    const utilvex::bd::Recordset* filas = Rejilla()->FuenteDatos();
    for (ControlEnlazado* c : enlazados_) {
        // A control not yet bound to the grid's rows (the query rebinds it next) is left alone.
        if (c->FuenteDatos() != filas) continue;
        // The try is inside the loop so that one failing field does not keep the remaining
        // controls from being refreshed.
        try {
            c->Refresca();
        } catch (const utilvex::ErrorLdv&) {
            // a field the result lacks leaves its control empty
        }
    }
}

// Asks the query for the sums up to the grid's current bookmark. With no query, no result or no
// valid bookmark, the figures already on screen stay as they are.
void FrmCnsAuxiliares::Totales() {
    if (!pfoCnsAux || !pfoCnsAux->RsCnsAux()) return;
    const QVariant marca = Rejilla()->Bookmark();
    if (!marca.isValid()) return;
    double cargos = 0, abonos = 0;
    // A neutral key: the totals reach the line the grid stands on now.
    pfoCnsAux->TotCargosyAbonos(marca, 0, cargos, abonos);
    PonTotales(cargos, abonos);
}

// Text and colour both come from the same scaled integer, so the colour always agrees with the
// rounded figure. An amount that DeDoble cannot convert falls back to a default Moneda.
void FrmCnsAuxiliares::PonTotales(double cargos, double abonos) {
    for (auto [etiqueta, importe] : {std::pair{labTotCargosDin_, cargos}, std::pair{labTotAbonosDin_, abonos}}) {
        // The sums become money before anything is rounded or written.
        const std::int64_t escalado =
            utilvex::Moneda::DeDoble(importe).value_or(utilvex::Moneda()).ACentavos().Escalado();
        etiqueta->setText(ControlEnlazado::TextoImporte(escalado, kMascaraTotales));
        ControlEnlazado::PintaImporte(*etiqueta, escalado);
    }
}

bool FrmCnsAuxiliares::eventFilter(QObject* objeto, QEvent* evento) {
    // sendEvent passes through this filter again, and reenviando_ makes that second pass skip this
    // branch and reach the base filter and then the grid.
    if (objeto == Rejilla() && evento->type() == QEvent::KeyPress && !reenviando_ &&
        EsTeclaDeMovimiento(static_cast<QKeyEvent*>(evento)->key())) {
        // The grid moves first; the totals then follow the line it stands on, moved or not.
        reenviando_ = true;
        // Delivery is synchronous, so by the time it returns the grid has already handled the key
        // and its bookmark is the new one.
        QCoreApplication::sendEvent(objeto, evento);
        reenviando_ = false;
        Protegido([this] { Totales(); });
        // The grid has already had this key; returning false would deliver it again and move the
        // line twice.
        return true;
    }
    return FrmListaCnsCon::eventFilter(objeto, evento);
}

// The key is not examined because IDSLDHIST is the only button this window adds to its toolbar.
void FrmCnsAuxiliares::BotonVista(const QString&) { CsSaldosHistoricos(); }

// Copies the account range, period and department settings of the current query into the dialog's
// own query. They must be in place before CorreModal runs the dialog.
void FrmCnsAuxiliares::CsSaldosHistoricos() {
    if (!pfoCnsAux) return;
    FrmCnsSldHist dialogo(DuenoDialogos());
    asentix::clsCnsSldHist& hist = *dialogo.pfoCnsSldHist;
    hist.setCtaDesde(pfoCnsAux->CtaDesde());
    hist.setCtaHasta(pfoCnsAux->CtaHasta());
    hist.setPerIniCon(pfoCnsAux->Periodo());
    hist.setPorDepto(pfoCnsAux->PorDepto());
    hist.setQueDepto(pfoCnsAux->QueDepto());
    CorreModal(dialogo);
}

// The query gets a copy, since nuevo belongs to the caller. If it refuses, the copy is dropped and
// the former period stays in force.
bool FrmCnsAuxiliares::CambiaPeriodo(umbrava::ClsPeriodo& nuevo) {
    if (!pfoCnsAux) return false;
    // The query keeps the period it moves to: the window holds it from here on.
    auto periodo = std::make_unique<umbrava::ClsPeriodo>(nuevo);
    if (!pfoCnsAux->CambPerActCon(*periodo)) return false;
    // The copy held from an earlier change is freed only here, once the query has moved to the new
    // one.
    periodoPropio_ = std::move(periodo);
    return true;
}

// Null until a query exists, so callers must allow for a window that has not loaded.
const umbrava::ClsPeriodo* FrmCnsAuxiliares::PeriodoConsulta() const {
    return pfoCnsAux ? pfoCnsAux->Periodo() : nullptr;
}

}  // namespace ledvora
