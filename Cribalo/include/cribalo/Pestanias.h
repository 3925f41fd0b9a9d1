#pragma once
// A tab strip as the filter administrator sees it: tabs with a key, a caption and
// a tool tip, in order, one of them selected, and a Click when a tab is selected.
//
// The screens implement it over a QTabBar (ledvora::PestaniasQt); tests use
// PestaniasRegistro. This class holds the contract once: an implementation gives
// only the primitive operations on positions (from 0) below, and tells
// SeleccionUsuario when the user picks a tab.
//
// Click is raised when the user selects a tab, and when code selects a tab
// (Selecciona, SeleccionaPrimera) that is not the selected one. Removing a tab
// never raises it, though the control may move its selection then: after the
// selected tab is removed, the strip counts as having no selection, so the next
// selection by code raises Click whichever tab it picks.
//
// A key not in the strip throws ErrorLdv (kIndiceInvalido). The screen's own
// first tab has an empty key. The strip holds its listeners without owning them
// and tells them when it goes.
#include <QList>
#include <QString>
#include <optional>

namespace cribalo {

class Pestanias;

class PestaniasEventos {
public:
    virtual ~PestaniasEventos() = default;
    virtual void Click(Pestanias& /*Pestanias*/) {}
    // The strip is being destroyed: forget it.
    virtual void PestaniasLiberadas(Pestanias& /*Pestanias*/) {}
};

class Pestanias {
public:
    Pestanias() = default;
    Pestanias(const Pestanias&) = delete;
    Pestanias& operator=(const Pestanias&) = delete;
    virtual ~Pestanias();

    void AgregaOyente(PestaniasEventos* oyente);
    void QuitaOyente(PestaniasEventos* oyente);

    // Adds a tab at the end. A key already in the strip throws ErrorLdv (kClaveDuplicada).
    void Agrega(const QString& Clave, const QString& Titulo, const QString& Ayuda = QString());
    int Numero() const { return NumPestanias(); }
    bool Existe(const QString& Clave) const { return Lugar(Clave) >= 0; }
    QString Clave(int indice) const;  // from 0
    QString Titulo(const QString& Clave) const;
    void setTitulo(const QString& Clave, const QString& Titulo);
    QString Ayuda(const QString& Clave) const;  // the tool tip
    void setAyuda(const QString& Clave, const QString& Ayuda);
    void Quita(const QString& Clave);
    // The key of the first tab; throws kIndiceInvalido when the strip is empty.
    QString ClavePrimera() const;
    // The key of the selected tab, or nothing when no tab is selected.
    std::optional<QString> ClaveSeleccionada() const;
    void Selecciona(const QString& Clave);
    void SeleccionaPrimera();

protected:
    // ---- Primitive operations of the control, by position from 0. Setting the
    // selection here must not call back SeleccionUsuario.
    virtual int NumPestanias() const = 0;
    virtual QString ClaveEn(int indice) const = 0;
    virtual QString TituloEn(int indice) const = 0;
    virtual QString AyudaEn(int indice) const = 0;
    virtual void PonTitulo(int indice, const QString& titulo) = 0;
    virtual void PonAyuda(int indice, const QString& ayuda) = 0;
    virtual void AgregaAlFinal(const QString& clave, const QString& titulo, const QString& ayuda) = 0;
    virtual void QuitaEn(int indice) = 0;
    virtual int IndiceActual() const = 0;  // -1: none
    virtual void PonIndiceActual(int indice) = 0;

    // The user selected the tab at `indice`: raises Click.
    void SeleccionUsuario(int indice);
    // Told first at each Click, before the listeners.
    virtual void AlClick() {}

private:
    int Lugar(const QString& clave) const;
    int LugarExistente(const QString& clave) const;
    void SeleccionaEn(int indice);
    void AvisaClick();

    QList<PestaniasEventos*> oyentes_;
    bool sinSeleccion_ = false;
};

}  // namespace cribalo
