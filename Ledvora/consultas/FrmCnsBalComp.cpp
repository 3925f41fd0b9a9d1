/*
 * Shows the trial balance of the current company in a grid and reruns it when the filter or the
 * period changes. Carga builds the query, which calls back for the filter fields, their values and
 * the column setup. ArmaCriEvalFilt carries the filter values into the query, and InitCtls fits
 * the columns to the result. The totals panel is filled on request and hidden again as soon as the
 * user moves in the grid or another result arrives. After a filter dialog or a period change,
 * RevisaResultado clears the grid if no open result is left.
 */
#include "consultas/FrmCnsBalComp.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include "consultas/FrmDialFiltBalComp.h"
#include "cribalo/clsAdmFiltros.h"
#include "cribalo/clsCampoFiltrado.h"
#include "cribalo/clsCamposFiltrado.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "shell/PestaniasQt.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/Moneda.h"
#include "utilvex/bd/Valores.h"

namespace ledvora {

const QString FrmCnsBalComp::kTituloError = QStringLiteral("Error consulta de balanza de comprobación");

namespace {
const bool registrada =
    RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsBalComp"), [] { return new FrmCnsBalComp; });

// The eight option fields, in the order saved filters line them up.
struct CampoOpcion {
    const char* nombre;
    cribalo::TipoEnum tipo;
    cribalo::OperadorEnum operador;
    QVariant defecto;
};
// The list is built once, on the first call. ArmaCriEvalFilt reads the fields by position through
// the opc constants, so order here and constants there must agree. The default account range runs
// from twenty-one zeros to twenty-one nines, which takes in every number of 21 digits.
const QList<CampoOpcion>& CamposOpcion() {
    static const QList<CampoOpcion> campos = {
        {"CtaDesde", cribalo::tCadena, cribalo::opMayoroIgual, QString(21, u'0')},
        {"CtaHasta", cribalo::tCadena, cribalo::opMenoroIgual, QString(21, u'9')},
        {"Moneda", cribalo::tNumero, cribalo::opIgual, -1},
        {"MonEquiMN", cribalo::tBool, cribalo::opIgual, QStringLiteral("S")},
        {"PorDepto", cribalo::tBool, cribalo::opIgual, QStringLiteral("N")},
        {"QueDepto", cribalo::tNumero, cribalo::opIgual, -1},
        {"Nivel", cribalo::tNumero, cribalo::opIgual, 1},
        {"TipSaldos", cribalo::tNumero, cribalo::opIgual, 3},
    };
    return campos;
}

// "S" true, "N" false; any other value goes back to the field's default first.
bool SiNo(cribalo::clsCampoFiltrado& campo) {
    QString valor = campo.Valor().toString().trimmed();
    if (valor != QLatin1String("S") && valor != QLatin1String("N")) {
        campo.setValor(campo.Defecto());
        valor = campo.Defecto().toString();
    }
    return valor == QLatin1String("S");
}

constexpr int kF8 = Qt::Key_F8;
}  // namespace

FrmCnsBalComp::FrmCnsBalComp(QWidget* padre) : FrmListaCnsCon(padre) {
    setObjectName(QStringLiteral("FrmCnsBalComp"));
    setWindowTitle(QStringLiteral("Balanza de comprobación"));
    DisenoVista diseno;
    diseno.barra = QStringLiteral("tbCnsBalComp");
    diseno.botones = {
        {"IDFILTRAR", "Filtrar", "Filtrar", QStyle::SP_FileDialogContentsView},
        {"IDRESTAURAR", "Restaurar", "Restaurar", QStyle::SP_BrowserReload},
        {"IDBUSCAR", "Buscar", "Buscar", QStyle::SP_FileDialogStart},
        {"IDADMFILT", "Administrador de filtros", "Administrador de filtros", QStyle::SP_FileDialogListView},
        {"IDTOTACUM", "Totales acumulados", "Totales acumulados", QStyle::SP_ArrowDown}};
    diseno.primeraPestania = QStringLiteral("General");
    diseno.filtrosArriba = true;
    diseno.nombreTitulo = QStringLiteral("labTitulo");
    diseno.titulo = QStringLiteral("B A L A N Z A   D E  C O M P R O B A C I O N");
    diseno.rejilla = QStringLiteral("dgCnsBalComp");
    diseno.columnas = {QStringLiteral("Número"),        QStringLiteral("Depto"), QStringLiteral("Descripción"),
                       QStringLiteral("Saldo Inicial"), QStringLiteral("Debe"),  QStringLiteral("Haber"),
                       QStringLiteral("Saldo final")};
    diseno.tituloError = kTituloError;
    diseno.iconoError = QMessageBox::Warning;
    ArmaVista(diseno);
    // One width for each entry of diseno.columnas, in the same order.
    static constexpr int kAnchos[] = {110, 50, 280, 120, 120, 120, 120};
    for (int i = 0; i < Rejilla()->NumColumnas(); ++i) {
        utilvex::ColumnaRejilla c = Rejilla()->Columna(i);
        c.Ancho = kAnchos[i];
        Rejilla()->setColumna(i, c);
    }
    ArmaTotales();
    // The filter sees the keys before the grid does, which lets eventFilter hide the totals
    // without taking the key away.
    Rejilla()->installEventFilter(this);
    // A click on the grid hides the totals, as the navigation keys do.
    connect(Rejilla(), &QAbstractItemView::pressed, this, [this] { MuestraTotales(false); });
    // Totals of an earlier result never stand beside a new one.
    connect(Rejilla(), &RejillaQt::Reenlazada, this, [this] { MuestraTotales(false); });
    // The context limits F8 to the window that has the focus, itself or through a child, so other
    // open windows do not react to it.
    auto* f8 = new QShortcut(QKeySequence(kF8), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(f8, &QShortcut::activated, this, [this] { Protegido([this] { TotalesAcumulados(); }); });
}

FrmCnsBalComp::~FrmCnsBalComp() {
    // Comes first so that unloading the view cannot call MuestraTotales through the grid's
    // signals.
    Rejilla()->disconnect(this);
    // The filter manager is reached through the query, so the view must be unloaded before
    // pfoCnsBalComp is reset. A window that never loaded passes null.
    DescargaVista(nullptr, pfoCnsBalComp ? &pfoCnsBalComp->AdminFiltros() : nullptr);
    pfoCnsBalComp.reset();
    LimpiaPanel();
}

// Adds the totals row at the bottom of the window, hidden until TotalesAcumulados has figures for
// it. The boxes follow the order in which the query returns its sums: opening balance, debits,
// credits and closing balance.
void FrmCnsBalComp::ArmaTotales() {
    fraTotales_ = new QFrame(this);
    fraTotales_->setObjectName(QStringLiteral("fraTotales"));
    auto* capa = new QHBoxLayout(fraTotales_);
    capa->setContentsMargins(4, 2, 4, 2);
    labTotales_ = new QLabel(QStringLiteral("T O T A L E S"), fraTotales_);
    labTotales_->setObjectName(QStringLiteral("labTotales"));
    capa->addWidget(labTotales_, 1);
    const char* nombres[] = {"txtTotSalIni", "txtTotDebe", "txtTotHaber", "txtTotSalFin"};
    const char* ayudas[] = {"Saldo inicial", "Debe", "Haber", "Saldo final"};
    for (int i = 0; i < 4; ++i) {
        totales_[i] = new QLineEdit(fraTotales_);
        totales_[i]->setObjectName(QString::fromLatin1(nombres[i]));
        totales_[i]->setToolTip(QString::fromUtf8(ayudas[i]));
        totales_[i]->setReadOnly(true);
        totales_[i]->setAlignment(Qt::AlignRight);
        capa->addWidget(totales_[i]);
    }
    // The cast is unchecked and relies on the window's main layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(fraTotales_);
    MuestraTotales(false);
}

void FrmCnsBalComp::MuestraTotales(bool visibles) {
    labTotales_->setVisible(visibles);
    for (QLineEdit* caja : totales_) caja->setVisible(visibles);
    fraTotales_->setVisible(visibles);
}

void FrmCnsBalComp::Carga() {
    pfbolPrimeraVez = true;
    CargaVista(
        [this] {
            // Each load starts from a new query, built with this window as its events receiver
            // because the steps that follow call back into it.
            pfoCnsBalComp = std::make_unique<asentix::clsCnsBalComp>(this);
            // EjecCnsBalComp runs only if Inicializa succeeded; a false from either makes the
            // whole step false.
            return pfoCnsBalComp->Inicializa(EmpresaActual().get(), &PeriodoActual()) &&
                   pfoCnsBalComp->EjecCnsBalComp();
        },
        [this] {
            // The mask must be set before Despliega, because the account column writes its numbers
            // through lfoFormatNumCta.
            lfoFormatNumCta.setMascara(EmpresaActual()->Mascara().toString());
            pfoCnsBalComp->Despliega();
        });
    pfbolTodoEstaBien = TodoEstaBien;
}

// Declares the option fields with their defaults and gives the filter manager the tab strip to
// work with. The query must already exist, as its manager is used here.
void FrmCnsBalComp::IniCamposFiltrado(cribalo::clsCamposFiltrado& Campos, utilvex::bd::Recordset*) {
    for (const CampoOpcion& c : CamposOpcion())
        Campos.Add(QString::fromLatin1(c.nombre), c.tipo, c.operador, c.defecto);
    pfoCnsBalComp->AdminFiltros().setPestanias(tabCnsConfig());
}

// Fits the grid to the result about to be shown. It runs again for later results, so each property
// is set both ways instead of relying on what an earlier call left.
void FrmCnsBalComp::InitCtls(utilvex::bd::Recordset& Campos, bool PorDepto, std::int16_t QueDepto) {
    RejillaQt* grid = Rejilla();
    // The department column shows only when the balance is split by department and no single one
    // is chosen: QueDepto -1 shows it, 3 hides it.
    const bool conDepto = PorDepto && QueDepto < 1;
    const QString mascara = utilvex::BiblioFunc().MascCanMon();
    // The grid's columns: the account, its department, its description and the four
    // amounts, in its own currency or as national equivalents.
    static constexpr const char* kPropios[] = {"NumCta", "Depto", "Descripcion", "SaldoIni",
                                               "Debe",   "Haber", "SaldoFin"};
    static constexpr const char* kEquivalentes[] = {"NumCta",     "Depto",       "Descripcion",   "SaldoIniEquiMN",
                                                    "DebeEquiMN", "HaberEquiMN", "SaldoFinEquiMN"};
    // The result itself tells which set of amounts it carries: if it has a SaldoIni field the
    // plain names are used, otherwise the EquiMN ones.
    const char* const* nombres = Campos.IndiceCampo(QStringLiteral("SaldoIni")) >= 0 ? kPropios : kEquivalentes;
    for (int i = 0; i < grid->NumColumnas(); ++i) {
        utilvex::ColumnaRejilla c = grid->Columna(i);
        // The grid receives the address of a member, so lfoFormatNumCta has to outlive its use by
        // the column.
        c.Formato = i == 0 ? &lfoFormatNumCta : nullptr;
        c.Visible = i != 1 || conDepto;
        // The hidden department column is given no field name, so it asks nothing of a result that
        // may lack Depto.
        c.CampoDatos = i == 1 && !conDepto ? QString() : QString::fromLatin1(nombres[i]);
        // Columns 3 to 6 are the four amounts; the first three hold text and take no money mask.
        if (i >= 3) {
            c.FormatoNumero = mascara;
            c.Centavos = true;
        }
        grid->setColumna(i, c);
    }
    pfoCnsBalComp->setGridCnsBalComp(grid);
}

// Turns the filter into query settings, leaving the text parameter untouched. The two yes/no
// fields go through SiNo, which also repairs a bad value in the filter itself.
void FrmCnsBalComp::ArmaCriEvalFilt(cribalo::clsCamposFiltrado& Campos, QString&) {
    asentix::clsCnsBalComp& q = *pfoCnsBalComp;
    q.setNumCtaDesde(Campos[opcCtaDesde].Valor().toString());
    q.setNumCtaHasta(Campos[opcCtaHasta].Valor().toString());
    q.setMoneda(static_cast<std::int16_t>(Campos[opcMoneda].Valor().toInt()));
    q.setMonEquiMonNac(SiNo(Campos[opcMonEquiMN]));
    q.setPorDepto(SiNo(Campos[opcPorDepto]));
    q.setQueDepto(static_cast<std::int16_t>(Campos[opcQueDepto].Valor().toInt()));
    q.setNivel(static_cast<std::int16_t>(Campos[opcNivel].Valor().toInt()));
    q.setQueOpcDeSaldos(static_cast<std::int16_t>(Campos[opcTipSaldos].Valor().toInt()));
}

void FrmCnsBalComp::EnEditFilt() { CsFiltrar(); }

// The dialog works on the query directly, so once it closes the result may have changed or be
// gone, and the grid is checked either way.
void FrmCnsBalComp::CsFiltrar() {
    if (!pfoCnsBalComp) return;
    FrmDialFiltBalComp dialogo(*pfoCnsBalComp, this);
    CentraDialogo(dialogo);
    CorreModal(dialogo);
    RevisaResultado();
}

void FrmCnsBalComp::CsAdmFilt() {
    if (!pfoCnsBalComp) return;
    pfoCnsBalComp->AdminFiltros().ShowDlgAdm(true);
    RevisaResultado();
}

// Detaches the grid when the query has no open result, so that it does not go on showing rows of a
// closed one. Callers must have tested pfoCnsBalComp first.
void FrmCnsBalComp::RevisaResultado() {
    const utilvex::bd::Recordset* rs = pfoCnsBalComp->Resultado();
    if (!rs || !rs->EstaAbierto()) Rejilla()->setFuenteDatos(nullptr);
}

// Handles three of the five toolbar keys; the others fall through without effect in this method.
void FrmCnsBalComp::BotonVista(const QString& clave) {
    if (clave == QLatin1String("IDFILTRAR"))
        CsFiltrar();
    else if (clave == QLatin1String("IDADMFILT"))
        CsAdmFilt();
    else if (clave == QLatin1String("IDTOTACUM"))
        TotalesAcumulados();
}

// Asks the query for the four sums and shows them. If it cannot give them, the panel is hidden so
// that older figures are not taken for current ones.
void FrmCnsBalComp::TotalesAcumulados() {
    if (!pfoCnsBalComp) return;
    double importes[4] = {0, 0, 0, 0};
    if (!pfoCnsBalComp->Totales(importes[0], importes[1], importes[2], importes[3])) {
        MuestraTotales(false);
        return;
    }
    const QString mascara = utilvex::BiblioFunc().MascCanMon();
    for (int i = 0; i < 4; ++i) {
        // The sums as money, rounded again to the cent, written from the stored form.
        const auto importe = utilvex::Moneda::DeDoble(importes[i]).value_or(utilvex::Moneda());
        totales_[i]->setText(importe.ACentavos().Texto(mascara));
    }
    MuestraTotales(true);
}

// Gives the query a copy of the period, since nuevo belongs to the caller, and keeps that copy
// only if the change is accepted. The former one is freed after the query has left it.
bool FrmCnsBalComp::CambiaPeriodo(umbrava::ClsPeriodo& nuevo) {
    if (!pfoCnsBalComp) return false;
    pfbolPrimeraVez = false;
    // The query keeps the period it moves to: the window holds it from here on.
    auto periodo = std::make_unique<umbrava::ClsPeriodo>(nuevo);
    const bool cambiado = pfoCnsBalComp->CambPerActCon(*periodo);
    if (cambiado) periodoPropio_ = std::move(periodo);
    // Runs after a refusal as well, because a failed change can also leave the query without an
    // open result.
    RevisaResultado();
    return cambiado;
}

const umbrava::ClsPeriodo* FrmCnsBalComp::PeriodoConsulta() const {
    return pfoCnsBalComp ? pfoCnsBalComp->Periodo() : nullptr;
}

// Hides the totals on the four navigation keys and then lets the event go on, so the grid still
// moves. Other keys leave the totals in view.
bool FrmCnsBalComp::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Rejilla() && evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: MuestraTotales(false); break;
        default: break;
        }
    }
    return FrmListaCnsCon::eventFilter(objeto, evento);
}

}  // namespace ledvora
