#pragma once
// The company list: a child window of the main window (Tag "10000") that shows
// every company of the register in the grid dgEmpresas over the company list
// object, and offers adding and changing a company through the company dialog.
// Companies are never deleted.
#include <QVariant>
#include <cstdint>
#include <memory>

#include "shell/FrmHija.h"
#include "umbrava/clsCnsEmpresas.h"

class QAction;
class QLabel;
class QToolBar;

namespace ledvora {

class RejillaQt;

class FrmEmpresas : public FrmHija, public umbrava::clsCnsEmpresasEventos {
    Q_OBJECT

public:
    // Ids of the toolbar buttons, the window's Tag in front (the rights they need).
    static const QString kTagAgregar;    // "020100"
    static const QString kTagModificar;  // "020200"

    explicit FrmEmpresas(QWidget* padre = nullptr);
    ~FrmEmpresas() override;

    // Load: creates the list object and starts it on the current company; on
    // success binds the grid. TodoEstaBien tells the result.
    void Carga() override;

    // opcAgregar (1) opens the company dialog on a new company, opcModificar (3)
    // on the company of the grid's current row; any other mode does nothing.
    // Tests no right: the toolbar and the double click test them first, and the
    // Edit menu tests its own. RegAct is not used.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;

    // The list object (the company dialog writes through it); nullptr before Carga.
    umbrava::clsCnsEmpresas* pfoCnsEmpresas() const { return pfoCnsEmpresas_.get(); }
    RejillaQt* dgEmpresas() const { return dgEmpresas_; }

    QSize sizeHint() const override { return QSize(660, 320); }

    // ---- Events of the list object
    void IniConsulta() override;
    void InitCtls(utilvex::bd::Recordset& Campos) override;
    void FinConsulta(bool Exito) override;
    void Error(long Numero, const QString& Descripcion) override;

private:
    void BotonPulsado(QAction* boton);
    void DobleClic();
    void EscribePanelMensajes(const QString& texto);

    std::unique_ptr<umbrava::clsCnsEmpresas> pfoCnsEmpresas_;
    QToolBar* tbEmpresas_;
    QLabel* labTitulo_;
    RejillaQt* dgEmpresas_;
};

}  // namespace ledvora
