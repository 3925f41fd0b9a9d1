/*
 * Builds and runs a list window whose query follows a fiscal year and a month tab. ArmaVista must
 * run first, as it creates the controls; CargaVista then shows the current period and starts the
 * query through the callables it is given. A tab choice makes a new ClsPeriodo and offers it to
 * CambiaPeriodo: if accepted, periodoVista_ keeps it alive for the query, otherwise the tabs
 * return to the query's own period. Toolbar presses, double clicks and period changes run inside
 * Protegido, which shows an ErrorLdv instead of letting it reach Qt's event loop.
 */
#include "shell/FrmListaCns.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "cribalo/clsAdmFiltros.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/PestaniasQt.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {
namespace {

constexpr int kMesAjuste = 13;  // the adjustment period's tab, by its 1-based index

}  // namespace

const QString FrmListaCns::kPestaniaAjuste = QStringLiteral("Ajuste");

const QStringList& FrmListaCns::MesesVista() {
    // The order matters: the name at index i is the tab of month i + 1, which ClickPeriodos and
    // MuestraPeriodo rely on.
    static const QStringList meses = {
        QStringLiteral("Enero"),   QStringLiteral("Febrero"),   QStringLiteral("Marzo"),
        QStringLiteral("Abril"),   QStringLiteral("Mayo"),      QStringLiteral("Junio"),
        QStringLiteral("Julio"),   QStringLiteral("Agosto"),    QStringLiteral("Septiembre"),
        QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    return meses;
}

FrmListaCns::FrmListaCns(QWidget* padre) : FrmLista(padre) {}

FrmListaCns::~FrmListaCns() = default;

void FrmListaCns::ArmaVista(const DisenoVista& diseno) {
    // Kept because ErrorVista reads the error title and icon from it after this call has ended.
    diseno_ = diseno;

    barra_ = new QToolBar(this);
    barra_->setObjectName(diseno.barra);
    barra_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barra_->setIconSize(QSize(16, 16));
    for (const BotonBarra& b : diseno.botones) {
        QAction* accion = barra_->addAction(style()->standardIcon(b.imagen), QString::fromUtf8(b.texto));
        accion->setObjectName(QString::fromLatin1(b.clave));
        // With a null tooltip Qt shows the action's text instead.
        accion->setToolTip(b.ayuda ? QString::fromUtf8(b.ayuda) : QString());
    }
    connect(barra_, &QToolBar::actionTriggered, this, [this](QAction* boton) {
        if (boton && !boton->objectName().isEmpty()) Protegido([&] { BotonVista(boton->objectName()); });
    });
    barra_->addSeparator();
    // The fiscal year of the month tabs; it has no handler: a tab applies it.
    dtpEjercicio_ = new QDateEdit(this);
    dtpEjercicio_->setObjectName(QStringLiteral("dtpEjercicio"));
    dtpEjercicio_->setDisplayFormat(diseno.formatoAnio);
    dtpEjercicio_->setCalendarPopup(true);
    barra_->addWidget(dtpEjercicio_);

    tabPeriodos_ = new QTabBar(this);
    tabPeriodos_->setObjectName(QStringLiteral("tabPeriodos"));
    tabPeriodos_->setExpanding(false);
    tabPeriodos_->setDrawBase(true);
    // The tabs are added before the connections below, because the first tab added becomes current
    // and emits currentChanged, which would run ClickPeriodos during construction.
    for (const QString& mes : MesesVista()) tabPeriodos_->addTab(mes);
    // Code moves the tabs with their signals blocked, so only a user's choice
    // arrives here; a click on the selected tab changes no index and comes apart.
    connect(tabPeriodos_, &QTabBar::currentChanged, this, [this](int) { ClickPeriodos(); });
    connect(tabPeriodos_, &QTabBar::tabBarClicked, this, [this](int indice) {
        // Qt emits the click before it moves the selection, so a click on another tab fails this
        // test and is handled once, by currentChanged. A click on the selected tab passes and
        // applies it again, which is how a newly chosen year takes effect on the same month.
        if (indice >= 0 && indice == tabPeriodos_->currentIndex()) ClickPeriodos();
    });

    tabCnsConfig_ = new PestaniasQt(this);
    tabCnsConfig_->setObjectName(QStringLiteral("tabCnsConfig"));
    tabCnsConfig_->setExpanding(false);
    tabCnsConfig_->setShape(QTabBar::RoundedNorth);
    tabCnsConfig_->Agrega(QString(), diseno.primeraPestania);

    titulo_ = new QLabel(diseno.titulo, this);
    titulo_->setObjectName(diseno.nombreTitulo);
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    titulo_->setAutoFillBackground(true);
    titulo_->setBackgroundRole(QPalette::Button);

    auto* rejilla = new RejillaQt(this);
    rejilla->setObjectName(diseno.rejilla);
    rejilla->setTitulo(diseno.titulo);
    QList<utilvex::ColumnaRejilla> columnas;
    for (const QString& c : diseno.columnas) columnas.append(utilvex::ColumnaRejilla(c));
    rejilla->setColumnas(columnas);
    // No right is tested on the way to CsDetalle here; TieneDerechoVista is the test offered to
    // the window's own handlers.
    connect(rejilla, &QAbstractItemView::doubleClicked, this,
            [this] { Protegido([this] { CsDetalle(Rejilla()->Bookmark(), opcModificar); }); });
    // From here on Rejilla() answers this grid; BotonVista and DescargaVista reach it that way.
    setRejilla(rejilla);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(0);
    todo->addWidget(barra_);
    if (diseno.filtrosArriba) {
        todo->addWidget(tabCnsConfig_);
        todo->addWidget(tabPeriodos_);
    } else {
        todo->addWidget(tabPeriodos_);
        todo->addWidget(tabCnsConfig_);
    }
    todo->addWidget(titulo_);
    todo->addWidget(rejilla, 1);
}

void FrmListaCns::ArmaPestaniasPeriodo() {
    const QSignalBlocker bloqueo(tabPeriodos_);
    const umbrava::ClsEmpresa* empresa = EmpresaActual().get();
    // The count test keeps a second call from adding the tab twice: 12 tabs become 13, and 13 stay
    // as they are.
    if (empresa && empresa->PerAjuste() && tabPeriodos_->count() < kMesAjuste) tabPeriodos_->addTab(kPestaniaAjuste);
}

void FrmListaCns::MuestraPeriodo(const umbrava::ClsPeriodo& periodo) {
    const QSignalBlocker bloqueoAnio(dtpEjercicio_);
    const QSignalBlocker bloqueoMes(tabPeriodos_);
    // Only the year of this date is read back, so 1 January stands for the whole year.
    dtpEjercicio_->setDate(QDate(periodo.FechaInicial().year(), 1, 1));
    int indice = periodo.FechaInicial().month();
    // A period starting in March gives 3 and selects index 2; an adjustment period gives 13 and
    // selects index 12. If the adjustment tab is absent, the month of the period's first date is
    // selected instead.
    if (periodo.EsPerAjt() && tabPeriodos_->count() >= kMesAjuste) indice = kMesAjuste;
    tabPeriodos_->setCurrentIndex(indice - 1);
}

void FrmListaCns::CargaVista(const std::function<bool()>& inicia, const std::function<void()>& termina) {
    ArmaPestaniasPeriodo();
    // The load's own selection: made with the signals blocked, it switches nothing.
    MuestraPeriodo(PeriodoActual());
    bool exito = false;
    try {
        exito = inicia();
        if (exito) termina();
    } catch (const utilvex::ErrorLdv& e) {
        ErrorVista(e.Numero(), e.Descripcion());
        exito = false;
    }
    TodoEstaBien = exito;
}

void FrmListaCns::ClickPeriodos() {
    // Qt answers -1 when no tab is current, which gives 0 here and leaves the query alone.
    const int indice = tabPeriodos_->currentIndex() + 1;
    if (indice < 1) return;
    const umbrava::ClsEmpresa* empresa = EmpresaActual().get();
    auto nuevo = std::make_unique<umbrava::ClsPeriodo>();
    const int anio = dtpEjercicio_->date().year();
    if (indice == kMesAjuste && empresa && empresa->PerAjuste()) {
        nuevo->CreaPerAjt(anio);
    } else {
        // The query's period test replaces both dates with the stored ones.
        const QDate dia(anio, indice, 1);
        // The tab "Mayo" with the year 2021 passes 1 May 2021 as both dates.
        nuevo->CreaConFIniyFFin(dia, dia);
    }
    // An error raised by CambiaPeriodo counts as a refusal. A refused period is destroyed when
    // this method ends, so an override that answers false must not leave the query pointing at it.
    bool cambiado = false;
    if (!Protegido([&] { cambiado = CambiaPeriodo(*nuevo); })) cambiado = false;
    if (cambiado) {
        // The query works on this object now; the one it left is released.
        periodoVista_ = std::move(nuevo);
        return;
    }
    // Without a period in the query there is nothing to go back to, and the tabs stay on the
    // user's choice.
    const umbrava::ClsPeriodo* actual = PeriodoConsulta();
    if (!actual) return;
    MuestraPeriodo(*actual);
    // The restored period is applied once more; when that fails too, nothing more is tried.
    if (restaurando_) return;
    // Limits the retry to one level: if April is refused, March is shown and applied by the inner
    // call; if March is refused too, the inner call stops at the test above. The guard object
    // clears the flag on every way out, exceptions included, so later choices can retry again.
    restaurando_ = true;
    struct Fin {
        bool& bandera;
        ~Fin() { bandera = false; }
    } fin{restaurando_};
    // Called explicitly because MuestraPeriodo moves the tabs with their signals blocked and so
    // applies nothing itself.
    ClickPeriodos();
}

// An unlisted key does nothing. The toolbar connection wraps this call in Protegido, so the
// handlers may let an ErrorLdv escape.
void FrmListaCns::BotonVista(const QString& clave) {
    if (clave == QLatin1String("IDAGREGAR"))
        CsDetalle(Rejilla()->Bookmark(), opcAgregar);
    else if (clave == QLatin1String("IDMODIFICAR"))
        CsDetalle(Rejilla()->Bookmark(), opcModificar);
    else if (clave == QLatin1String("IDELIMINAR"))
        CsDetalle(Rejilla()->Bookmark(), opcEliminar);
    else if (clave == QLatin1String("IDFILTRAR"))
        CsFiltrar();
    else if (clave == QLatin1String("IDRESTAURAR"))
        CsRestaurar();
    else if (clave == QLatin1String("IDBUSCAR"))
        CsBuscar();
    else if (clave == QLatin1String("IDADMFILT"))
        CsAdmFilt();
}

// False means that an ErrorLdv was caught and already shown, so callers need not report it again.
// Other exception types pass through.
bool FrmListaCns::Protegido(const std::function<void()>& trabajo) {
    try {
        trabajo();
    } catch (const utilvex::ErrorLdv& e) {
        ErrorVista(e.Numero(), e.Descripcion());
        return false;
    }
    return true;
}

void FrmListaCns::ErrorVista(long Numero, const QString& Descripcion) {
    MuestraError(Numero, Descripcion, diseno_.tituloError, diseno_.iconoError);
}

// With the Tag "10200" and the action "020300" the right is "10200020300". A refusal has already
// been told when this answers false.
bool FrmListaCns::TieneDerechoVista(const QString& idAccion) {
    if (TengoDerechoActual(Tag() + idAccion)) return true;
    MsgBox(QStringLiteral("No tiene derecho"));
    return false;
}

void FrmListaCns::DescargaVista(QWidget* barraBusqueda, cribalo::clsAdmFiltros* admin) {
    delete barraBusqueda;
    // The filter administrator is only detached from its parent here, not deleted; the search bar
    // above is deleted, and a null one is harmless.
    if (admin) admin->setPadre(nullptr);
    // The grid lets go of the query's rows and formats before the query goes.
    if (RejillaQt* rejilla = Rejilla()) {
        rejilla->setFuenteDatos(nullptr);
        for (int i = 0; i < rejilla->NumColumnas(); ++i) {
            // The column is changed in a local copy, so clearing Formato takes effect only once
            // setColumna writes it back.
            utilvex::ColumnaRejilla c = rejilla->Columna(i);
            c.Formato = nullptr;
            rejilla->setColumna(i, c);
        }
    }
}

void FrmListaCns::LimpiaPanel() { EscribePanelMensajes(QString()); }

}  // namespace ledvora
