#pragma once
// What the main window requires of a child window that it opens from its menus.
//
// - The main window creates the window through its registered factory
//   (RegistroVentanas), calls Carga() once, and shows it only when EstaBien()
//   answers true afterwards; otherwise it closes it again (the window has
//   already shown its own error). A window that is already open is brought
//   forward instead of opened twice, unless VariasInstancias() says otherwise.
// - A list window carries a numeric Tag ("10000" companies, "10100" users,
//   "10200" accounts, "10300" journal entries, "10400" subsidiary ledger); the
//   Edit menu finds the active window by it and calls CsDetalle with the
//   current-row bookmark of the window's grid (a child named as the Edit
//   dispatch says: dgEmpresas, dgUsuarios, dgCnsCuentas, dgCnsPolizas). What
//   the list windows share beyond this (toolbar, double click, status panel,
//   capture dialog) is in FrmLista.
// - The window releases its query object when it closes (its destructor runs:
//   the main window's sub-window deletes it on close).
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>

namespace ledvora {

class FrmHija : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    explicit FrmHija(QWidget* padre = nullptr);
    ~FrmHija() override;

    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // True when the window's query object started well at load.
    bool TodoEstaBien = false;

    // Loads the window: creates and starts its query object and sets TodoEstaBien.
    virtual void Carga() {}
    // The flag the menus test after loading (the trial-balance window answers
    // its pfbolTodoEstaBien).
    virtual bool EstaBien() const { return TodoEstaBien; }
    // Several windows of the kind may be open at once (the subsidiary ledgers).
    virtual bool VariasInstancias() const { return false; }

    // Edit menu: capture on the current row (RegAct: its bookmark) in mode Opcion.
    virtual void CsDetalle(const QVariant& RegAct, std::int16_t Opcion);
    // Opens the subsidiary ledger of the current account (the accounts window).
    virtual void CsAuxiliar();

private:
    QString tag_;
};

}  // namespace ledvora
