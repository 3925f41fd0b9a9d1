#pragma once
// The users list: a child window of the main window (Tag "10100") that shows the
// names of the current company's users in the grid dgUsuarios over the users
// list object, and offers adding, changing and deleting a user through the user
// dialog. Access keys are never shown. Toolbar, double click, status panel and
// errors as every list window (FrmLista).
#include <QSize>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "shell/FrmLista.h"
#include "umbrava/clsCnsUsuarios.h"

namespace ledvora {

class FrmCnsUsuarios : public FrmListaCon<umbrava::clsCnsUsuariosEventos> {
    Q_OBJECT

public:
    explicit FrmCnsUsuarios(QWidget* padre = nullptr);
    ~FrmCnsUsuarios() override;

    // Load: creates the list object and starts it on the current company; on
    // success binds the grid. TodoEstaBien tells the result.
    void Carga() override;

    // Opens the user dialog in mode Opcion: opcAgregar (1) on a new user,
    // opcEliminar (2) and opcModificar (3) on the user of the grid's current row
    // ("La tabla está vacía" when there is none). Every opening gets a fresh
    // dialog. Tests no right: the toolbar and the double click test them first,
    // and the Edit menu tests its own. RegAct is not used.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;

    // The list object (the dialog writes through it); nullptr before Carga.
    umbrava::clsCnsUsuarios* pfoCnsUsuarios() const { return pfoCnsUsuarios_.get(); }
    RejillaQt* dgUsuarios() const { return Rejilla(); }

    // The window opens wide enough for its toolbar and a full name.
    QSize sizeHint() const override { return {420, 300}; }

    // The grid's column from the fields of the list; then the grid goes to the list object.
    void InitCtls(utilvex::bd::Recordset& Campos) override;

private:
    std::unique_ptr<umbrava::clsCnsUsuarios> pfoCnsUsuarios_;
};

}  // namespace ledvora
