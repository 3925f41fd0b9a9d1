#pragma once
// The frame of the list views over a query object that works by period: the
// chart of accounts, the journal entries, the subsidiary ledger and the trial
// balance. Top to bottom: the toolbar (its buttons by key, the year picker
// dtpEjercicio on it), the month tabs tabPeriodos, the saved-filter tabs
// tabCnsConfig (the trial balance puts them above the months), the raised
// caption and the grid over the query's rows.
//
// - Load (CargaVista): the month tabs get "Ajuste" as a thirteenth tab when the
//   company keeps an adjustment period; the picker takes the year of the current
//   period and the tab of its month (13 for the adjustment period) is selected.
//   That selection is code's, so it switches nothing. Then the view creates and
//   starts its query object; when that answers true the view finishes its
//   set-up; TodoEstaBien tells the outcome. An ErrorLdv raised on the way is
//   shown in the view's error box.
// - Month tabs: a user's choice of a tab (a click on the selected one counts)
//   builds the period of that month of the picker's year (the adjustment period
//   for "Ajuste") and asks the view to move its query there (CambiaPeriodo).
//   When that fails, the picker and the tabs go back to the query's own period
//   (PeriodoConsulta) and that period is applied once more; when that fails too,
//   nothing more is tried. A new year alone changes nothing until a tab is chosen.
//   The view keeps the period object it moved the query to for as long as the
//   query works on it (a query may hold a reference to it).
// - Toolbar: a button's key goes to BotonVista: IDAGREGAR, IDMODIFICAR and
//   IDELIMINAR call CsDetalle with the grid's bookmark in modes 1, 3 and 2;
//   IDFILTRAR, IDRESTAURAR, IDBUSCAR and IDADMFILT call CsFiltrar, CsRestaurar,
//   CsBuscar and CsAdmFilt; a view adds its own keys by overriding BotonVista. A
//   double click on the grid calls CsDetalle in mode 3. Neither tests a right:
//   CsDetalle does, where its view says (TieneDerechoVista).
// - Every handler the toolkit calls (tabs, toolbar, double click) runs through
//   Protegido: an ErrorLdv raised inside is shown in the view's error box and
//   never reaches the event loop.
// - The query's events: IniConsulta and FinConsulta beep and write panel 1 as
//   FrmLista does; Error shows "<number>: <text>" with the view's icon and title.
// - Unload (DescargaVista, from the view's destructor, before it releases its
//   query object): the search bar closes, the filter administrator forgets the
//   query (Padre), the grid lets go of the query's rows; after the release the
//   view clears panel 1 (LimpiaPanel).
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStyle>
#include <functional>
#include <memory>

#include "shell/FrmLista.h"

class QDateEdit;
class QTabBar;
class QToolBar;
class QLabel;

namespace cribalo {
class clsAdmFiltros;
}
namespace umbrava {
class ClsPeriodo;
}

namespace ledvora {

class PestaniasQt;
class RejillaQt;

class FrmListaCns : public FrmLista {
    Q_OBJECT

public:
    // The twelve month captions, "Enero" to "Diciembre", and the adjustment tab's.
    static const QStringList& MesesVista();
    static const QString kPestaniaAjuste;  // "Ajuste"

    explicit FrmListaCns(QWidget* padre = nullptr);
    ~FrmListaCns() override;

    // The public procedures of every list view (the journal entries and the
    // accounts fill them; the ledgers and the trial balance use what they need).
    virtual void CsBuscar() {}
    virtual void CsFiltrar() {}
    virtual void CsRestaurar() {}
    virtual void CsAdmFilt() {}

    // Runs a handler (the view's and its dialogs'); an ErrorLdv raised inside is shown in the view's error box.
    // Answers false when one was.
    bool Protegido(const std::function<void()>& trabajo);
    // The view's error box.
    void ErrorVista(long Numero, const QString& Descripcion);

    // The month tabs' Click: a user's choice of a tab (see above).
    void ClickPeriodos();

    QToolBar* Barra() const { return barra_; }
    QDateEdit* dtpEjercicio() const { return dtpEjercicio_; }
    QTabBar* tabPeriodos() const { return tabPeriodos_; }
    PestaniasQt* tabCnsConfig() const { return tabCnsConfig_; }

protected:
    // A toolbar button: its key (the object name of its action), caption, tool tip and image.
    struct BotonBarra {
        const char* clave;
        const char* texto;
        const char* ayuda;  // nullptr: none
        QStyle::StandardPixmap imagen;
    };
    // How the view is laid out and titles its errors.
    struct DisenoVista {
        QString barra;  // "tbCnsCuentas"
        QList<BotonBarra> botones;
        QString formatoAnio = QStringLiteral("yyyy");  // the year picker's display format
        QString primeraPestania;                       // the saved-filter strip's own first tab ("General")
        bool filtrosArriba = false;                    // the saved-filter tabs above the month tabs
        QString nombreTitulo;                          // object name of the raised caption
        QString titulo;                                // "C U E N T A S"
        QString rejilla;                               // "dgCnsCuentas"
        QStringList columnas;                          // captions of the grid's design-time columns
        QString tituloError;                           // title of the error box ("" the program's)
        QMessageBox::Icon iconoError = QMessageBox::Warning;
    };

    void ArmaVista(const DisenoVista& diseno);

    // The load of the frame (see above): `inicia` creates and starts the query
    // object and answers its Inicializa; `termina` runs only when it answered true.
    void CargaVista(const std::function<bool()>& inicia, const std::function<void()>& termina);

    // The view's query object moves to `nuevo` (its CambPerActCon).
    virtual bool CambiaPeriodo(umbrava::ClsPeriodo& nuevo) = 0;
    // The query object's period (nullptr while there is none).
    virtual const umbrava::ClsPeriodo* PeriodoConsulta() const = 0;

    // A toolbar button was pressed (see above).
    virtual void BotonVista(const QString& clave);

    // The right of the view's Tag followed by an action's id; "No tiene derecho"
    // (OK, no icon) when it is denied.
    bool TieneDerechoVista(const QString& idAccion);

    // The unload of the frame, up to the release of the query object (see above).
    void DescargaVista(QWidget* barraBusqueda, cribalo::clsAdmFiltros* admin);
    void LimpiaPanel();

    // Puts the picker and the month tabs on `periodo`, switching nothing.
    void MuestraPeriodo(const umbrava::ClsPeriodo& periodo);

private:
    void ArmaPestaniasPeriodo();

    DisenoVista diseno_;
    QToolBar* barra_ = nullptr;
    QDateEdit* dtpEjercicio_ = nullptr;
    QTabBar* tabPeriodos_ = nullptr;
    PestaniasQt* tabCnsConfig_ = nullptr;
    QLabel* titulo_ = nullptr;
    // The period a tab moved the query to: a query may keep a reference to the
    // object it is given, so the view keeps it until the next successful move.
    std::unique_ptr<umbrava::ClsPeriodo> periodoVista_;
    bool restaurando_ = false;  // a failed switch is applying the query's period again
};

// A list view over a query object whose listener is `Eventos`: the query's start,
// end and errors are handled as the frame says.
template <class Eventos>
class FrmListaCnsCon : public FrmListaCns, public Eventos {
public:
    using FrmListaCns::FrmListaCns;

    void IniConsulta() override { IniciaConsulta(); }
    void FinConsulta(bool Exito) override { TerminaConsulta(Exito); }
    void Error(long Numero, const QString& Descripcion) override { ErrorVista(Numero, Descripcion); }
};

}  // namespace ledvora
