#pragma once
// The filter administrator of one query object: it loads the company's saved
// filters of that query from the filter file and shows each as a tab of the
// query screen's tab strip, after the screen's own first tab (empty key); a tab's
// Click applies its filter (the first tab's drops the filter); and its window
// (FrmAdmFiltros, private to the component) adds, edits, renames and deletes
// saved filters.
//
// Use, as the query objects do in their initialisation: the screen declares the
// fields in the query's CamposDeFiltrado and hands its strip over (setPestanias);
// the query sets ClaveEmpresa, NomCnsAdm (its class name) and Padre (itself), then
// calls InitFiltros. The screen's tool-bar button calls ShowDlgAdm(true), and the
// screen sets Padre to nullptr when it closes, before it releases the query.
//
// Padre, the strip and the listener are held, not owned. A missing Padre or strip
// throws ErrorLdv (kObjetoRequerido) when it is needed. Every read and write goes
// through the component's filter-file object of the thread (IniFiltPers). A write
// of the file that fails changes nothing: filters, tabs and the window's list
// stay as they were, and the handler answers False.
#include <QString>
#include <cstdint>
#include <memory>

#include "cribalo/ConsultaFiltrable.h"
#include "cribalo/Pestanias.h"
#include "cribalo/clsArchIniFilt.h"
#include "cribalo/clsFiltrosConfig.h"

namespace cribalo {

class FrmAdmFiltros;

// The administrator's event.
class clsAdmFiltrosEventos {
public:
    virtual ~clsAdmFiltrosEventos() = default;
    // The user edits the saved filter's values: the query copies Filtro.Campos
    // into its own fields by position, lets its screen edit them, and copies them
    // back into Filtro.Campos; the administrator then stores them.
    virtual void Editar(clsFiltroConfig& /*Filtro*/) {}
};

class clsAdmFiltros : private PestaniasEventos {
public:
    explicit clsAdmFiltros(clsAdmFiltrosEventos* eventos = nullptr);
    ~clsAdmFiltros() override;
    clsAdmFiltros(const clsAdmFiltros&) = delete;
    clsAdmFiltros& operator=(const clsAdmFiltros&) = delete;

    void setEventos(clsAdmFiltrosEventos* eventos) { eventos_ = eventos; }

    // The query's active saved filters, in file order.
    clsFiltrosConfig& Filtros() { return filtros_; }
    clsArchIniFilt& IniFiltPers() { return ArchIniFiltDelHilo(); }
    // The screen's tab strip (the member keeps its name; the type is written qualified).
    cribalo::Pestanias* Pestanias() const { return pestanias_; }
    void setPestanias(cribalo::Pestanias* pestanias);
    const QString& NomCnsAdm() const { return nomCnsAdm_; }
    void setNomCnsAdm(const QString& nombre) { nomCnsAdm_ = nombre; }
    std::int16_t ClaveEmpresa() const { return claveEmpresa_; }
    void setClaveEmpresa(std::int16_t clave) { claveEmpresa_ = clave; }
    ConsultaFiltrable* Padre() const { return padre_; }
    void setPadre(ConsultaFiltrable* padre) { padre_ = padre; }

    // Points the filter-file object at the company's file. A missing file is
    // created with TotFilt=0 in the query's section, and nothing more is done.
    // Otherwise every section <NomCnsAdm>F<n> up to TotFilt (n with at least three
    // digits) whose Activo is exactly "A" becomes a saved filter with the legend,
    // description and one field per field of Padre (copied from it, its value the
    // text read: an empty key gives "", a missing one the field's Defecto), and a
    // tab at the end of the strip (key the section, caption the legend, tool tip
    // the description). A TotFilt that is not a whole number counts as the highest
    // number among the query's sections. The file is read once. Always False.
    bool InitFiltros();

    // Copies the filter's values by position into Padre's fields, then Padre.Filtrar.
    void EjecutaFiltro(clsFiltroConfig& QueFiltro);

    // Lists the saved filters in the window, from its state at load, and shows it
    // (modal by default, through InteraccionFiltros).
    void ShowDlgAdm(bool Modal = true);

    // ---- The window's events, in the order it raises them. Each answers whether
    // it changed anything (False: the file could not be written).

    // A new saved filter holding the defaults of Padre's fields (not the values in
    // use), numbered 1 + the larger of TotFilt and the highest number among the
    // query's sections: its section (Leyenda, Descripcion, Activo=A, the fields)
    // and TotFilt in one write, then the filter and its tab. IdFiltro gets its Id.
    bool Guardar(const QString& Leyenda, const QString& Descripcion, QString& IdFiltro);
    // Selects the filter's tab (which applies it when the selection changes),
    // raises Editar, then writes every field's value in one write; when that
    // fails the filter's values go back to what they were.
    bool Editar(const QString& IdFiltro);
    // Marks the section Activo=I (it stays in the file), removes the filter and its
    // tab, and selects the first tab (whose Click restores the query).
    bool Eliminar(const QString& IdFiltro);
    // Puts the filter's legend and description into the window's boxes.
    void RefrescaLeyenyDescrip(const QString& IdFiltro);
    // Writes the new legend and description in one write, then sets them on the
    // filter and as its tab's caption and tool tip.
    bool CamLeyenyDescrip(const QString& IdFiltro, const QString& NvaLeyenda, const QString& NvaDescripcion);

    // The strip's Click: the selected tab's filter is applied (EjecutaFiltro), or
    // for the first tab (empty key) Padre.Restaurar. An error is shown as
    // "<number>: <description>" (title "Administrador de filtros") and goes no further.
    void Click();

private:
    void Click(cribalo::Pestanias& pestanias) override;
    void PestaniasLiberadas(cribalo::Pestanias& pestanias) override;
    ConsultaFiltrable& PadreRequerido() const;
    cribalo::Pestanias& PestaniasRequeridas() const;
    void ApuntaArchivo();
    // The next filter number and the query's section names, read from the file.
    long long SiguienteNumero();
    QString IdSeccion(long long numero) const;
    FrmAdmFiltros& Ventana();

    clsAdmFiltrosEventos* eventos_;
    clsFiltrosConfig filtros_;
    cribalo::Pestanias* pestanias_ = nullptr;
    ConsultaFiltrable* padre_ = nullptr;
    QString nomCnsAdm_;
    std::int16_t claveEmpresa_ = 0;
    std::unique_ptr<FrmAdmFiltros> lcfrmAdmFilt_;
};

}  // namespace cribalo
