#pragma once
// The users list: a child window of the main window (Tag "10100") that shows the
// names of the current company's users in the grid dgUsuarios over the users
// list object, and offers adding, changing and deleting a user through the user
// dialog. Access keys are never shown.
#include <QSize>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "shell/FrmHija.h"
#include "umbrava/clsCnsUsuarios.h"

class QAction;
class QLabel;
class QToolBar;

namespace ledvora {

class RejillaQt;

class FrmCnsUsuarios : public FrmHija, public umbrava::clsCnsUsuariosEventos {
    Q_OBJECT

public:
    // Tags of the toolbar buttons; the window's Tag in front gives the right each needs.
    static const QString kTagAgregar;    // "020100"
    static const QString kTagModificar;  // "020200"
    static const QString kTagEliminar;   // "020300"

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
    RejillaQt* dgUsuarios() const { return dgUsuarios_; }

    // The window opens wide enough for its toolbar and a full name.
    QSize sizeHint() const override { return {420, 300}; }

    // ---- Events of the list object
    void IniConsulta() override;
    void InitCtls(utilvex::bd::Recordset& Campos) override;
    void FinConsulta(bool Exito) override;
    void Error(long Numero, const QString& Descripcion) override;

private:
    void BotonPulsado(QAction* boton);
    void DobleClic();
    void EscribePanelMensajes(const QString& texto);

    std::unique_ptr<umbrava::clsCnsUsuarios> pfoCnsUsuarios_;
    QToolBar* tbUsuarios_;
    QLabel* labTitulo_;
    RejillaQt* dgUsuarios_;
};

}  // namespace ledvora
