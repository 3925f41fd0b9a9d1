#pragma once
// What every list window of the main window shares (companies, users, and the
// catalogs that follow them): a toolbar whose buttons open the capture dialog in
// a mode, a raised title and the grid over the list object, the rights the
// buttons and the double click need, the status-panel messages of the list
// object's query and its errors, and the opening of the capture dialog.
//
// - A toolbar button carries a key (IDAGREGAR, IDMODIFICAR, IDELIMINAR: capture
//   modes opcAgregar, opcModificar, opcEliminar) and a Tag. Pressed, it needs the
//   right of the window's Tag followed by its own Tag ("No tiene derecho"
//   otherwise), then calls CsDetalle with the grid's current-row bookmark.
// - A double click on the grid changes the current row: it needs the window's
//   Tag followed by the Tag of the main window's Edit item "Modificar" ("020200"
//   without a main window), then calls CsDetalle in mode opcModificar.
// - The query's start and end beep and write panel 1 of the main window's status
//   bar; its errors are shown as "<number>: <text>".
// - A window without a Tag (the catalogs) tests its capture rights itself, in
//   CsDetalle, under a prefix of its own (setPrefijoDerechos): its toolbar and
//   double click then call CsDetalle without testing any.
// A window derives from FrmListaCon<the list object's listener>, builds itself
// with ArmaLista and loads with CargaLista.
#include <QMessageBox>
#include <QString>
#include <QStyle>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "shell/FrmHija.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "utilvex/ErrorLdv.h"

class QAction;
class QLabel;
class QToolBar;

namespace ledvora {

class RejillaQt;

class FrmLista : public FrmHija {
    Q_OBJECT

public:
    // Tags of the toolbar buttons; the window's Tag in front gives the right each needs.
    static const QString kTagAgregar;    // "020100"
    static const QString kTagModificar;  // "020200"
    static const QString kTagEliminar;   // "020300"

    explicit FrmLista(QWidget* padre = nullptr);
    ~FrmLista() override;

protected:
    // A toolbar button: its key (the object name of its action), its text, its Tag and its image.
    struct BotonLista {
        const char* clave;
        const char* texto;
        QString tag;
        QStyle::StandardPixmap imagen;
    };

    // Lays the window out, top to bottom: the toolbar `nombreBarra` with
    // `botones`, the raised title `titulo` (label `nombreTitulo`) and the grid
    // `nombreRejilla`, which takes the title as its own.
    void ArmaLista(const QString& nombreBarra, std::initializer_list<BotonLista> botones, const QString& nombreTitulo,
                   const QString& titulo, const QString& nombreRejilla);
    // The grid made by ArmaLista (or given by a window laid out otherwise).
    RejillaQt* Rejilla() const { return rejilla_; }
    void setRejilla(RejillaQt* rejilla) { rejilla_ = rejilla; }

    // Load: starts the list object on the current company (and on whatever
    // follows it, the current period for a list by year) and, when it started
    // well, binds the grid; an error raised on the way is shown. TodoEstaBien
    // tells the result.
    template <class Consulta, class... Otros>
    void CargaLista(Consulta& consulta, Otros*... otros) {
        bool exito = false;
        try {
            exito = consulta.Inicializa(EmpresaActual().get(), otros...);
            if (exito) consulta.Despliega();
        } catch (const utilvex::ErrorLdv& e) {
            MuestraError(e.Numero(), e.Descripcion());
            exito = false;
        }
        TodoEstaBien = exito;
    }

    // Runs a fresh capture dialog (released when it closes) over the list object
    // in mode Opcion, owned by the main window (this window's own when there is
    // none), once `prepara(dialogo)` has made it ready; when that answers false
    // the dialog does not open.
    template <class Dialogo, class Consulta, class Prepara>
    void CorreCaptura(Consulta& consulta, std::int16_t Opcion, Prepara prepara) {
        Dialogo dialogo(consulta, DuenoDialogos());
        dialogo.pfintOpcion = Opcion;
        if (prepara(dialogo)) CorreModal(dialogo);
    }

    // Gives `destino` the record that `lee` makes of the current row; an error
    // raised is shown and answers false.
    template <class Registro, class Lee>
    bool TomaRegistro(std::unique_ptr<Registro>& destino, Lee lee) {
        try {
            destino = std::make_unique<Registro>(lee());
        } catch (const utilvex::ErrorLdv& e) {
            MuestraError(e.Numero(), e.Descripcion());
            return false;
        }
        return true;
    }

    // The window tests its capture rights in CsDetalle: `prefijo` followed by
    // the action's Tag (TieneDerechoCaptura); the toolbar and the double click
    // test none.
    void setPrefijoDerechos(const QString& prefijo) { prefijoDerechos_ = prefijo; }
    // The right of capture mode Opcion: the window's prefix followed by
    // kTagAgregar, kTagEliminar or kTagModificar; "No tiene derecho" (OK, no
    // icon) when it is not held.
    bool TieneDerechoCaptura(std::int16_t Opcion);

    // Panel 1 of the main window's status bar: cleared, then written.
    void EscribePanelMensajes(const QString& texto);

    // The list object's query events.
    void IniciaConsulta();
    void TerminaConsulta(bool Exito);
    // An error, shown as "<number>: <text>" (the list views add their title and icon).
    void MuestraError(long Numero, const QString& Descripcion, const QString& titulo = QString(),
                      QMessageBox::Icon icono = QMessageBox::NoIcon);

    // The owner of the window's dialogs: the main window, or this window's own without one.
    QWidget* DuenoDialogos();

private:
    void BotonPulsado(QAction* boton);
    void DobleClic();

    QToolBar* barra_ = nullptr;
    QLabel* titulo_ = nullptr;
    RejillaQt* rejilla_ = nullptr;
    QString prefijoDerechos_;  // empty: the toolbar and the double click test the Tag's rights
};

// A list window over a list object whose listener is `Eventos` (derived from
// utilvex::EventosConsulta): the start, the end and the errors of the query are
// handled as every list window handles them; the window sets up its grid in
// InitCtls.
template <class Eventos>
class FrmListaCon : public FrmLista, public Eventos {
public:
    using FrmLista::FrmLista;

    void IniConsulta() override { IniciaConsulta(); }
    void FinConsulta(bool Exito) override { TerminaConsulta(Exito); }
    void Error(long Numero, const QString& Descripcion) override { MuestraError(Numero, Descripcion); }
};

}  // namespace ledvora
