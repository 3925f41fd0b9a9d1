#pragma once
// The menu of the main window as the access guard sees it (ClsVigilante::ConfigMenuApp):
// every menu entry (top-level menus, items, sub-items and separators) by index, in the
// window's own order, each with its Tag, its enabled and visible flags and the index of
// the menu it belongs to. The program implements it over its Qt actions; tests over a
// plain object.
#include <QString>

namespace umbrava {

class MenuApp {
public:
    virtual ~MenuApp() = default;

    // Number of menu entries.
    virtual int NumElementos() const = 0;
    // Option id of the entry ("" when it has none; separators carry "SEPARADOR").
    virtual QString Tag(int indice) const = 0;
    // The entry's own flags (not those inherited from its menu).
    virtual bool Habilitado(int indice) const = 0;
    virtual bool Visible(int indice) const = 0;
    // Index of the menu that holds the entry; -1 for a menu of the menu bar.
    virtual int Padre(int indice) const = 0;

    // Setters may throw (any exception) when the entry cannot take the value.
    virtual void setHabilitado(int indice, bool valor) = 0;
    virtual void setVisible(int indice, bool valor) = 0;
};

}  // namespace umbrava
