#pragma once
// What the three catalog list windows share (journal-entry types, departments,
// currencies): plain list windows (FrmLista) without a Tag, so the Edit menu and
// ExisteFrmVisible never see them, one instance each.
//
// - CsDetalle first tests the right of its action under the window's prefix
//   ("10500", "10600", "10700") followed by "020100", "020200" or "020300"; the
//   toolbar and the double click reach it without any test of their own.
// - Modify and delete need the list's current row: on an empty list nothing opens.
// - Every capture gets a freshly made dialog, released when it closes.
// - An error raised inside (the list object's) is shown "<number>: <text>" and
//   never reaches the event loop.
// - Unload: the grid lets go of the list, then the list object is released;
//   panel 1 of the status bar is left as it is.
#include <QString>
#include <cstdint>
#include <memory>

#include "shell/FrmLista.h"
#include "shell/OpcCaptura.h"
#include "shell/RejillaQt.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {

template <class Consulta, class Eventos>
class FrmCnsCatalogo : public FrmListaCon<Eventos> {
public:
    ~FrmCnsCatalogo() override {
        this->Rejilla()->setFuenteDatos(nullptr);
        consulta_.reset();
    }

protected:
    FrmCnsCatalogo(const char* nombre, const QString& titulo, const QString& prefijoDerechos, QWidget* padre)
        : FrmListaCon<Eventos>(padre) {
        this->setObjectName(QString::fromLatin1(nombre));
        this->setWindowTitle(titulo);
        this->setPrefijoDerechos(prefijoDerechos);
    }

    // Creates the list object; the window's Carga then starts it with CargaLista.
    Consulta& CreaConsulta() {
        consulta_ = std::make_unique<Consulta>(this);
        return *consulta_;
    }

    // The capture of mode Opcion in a fresh `Dialogo`: the right first; for
    // modify and delete, `registro(dialogo)` hands the current row's record to
    // the dialog and answers false on an empty list (nothing opens).
    template <class Dialogo, class Registro>
    void Captura(std::int16_t Opcion, bool conRegistro, Registro registro) {
        if (!consulta_) return;
        if (Opcion != opcAgregar && Opcion != opcEliminar && Opcion != opcModificar) return;
        try {
            if (!this->TieneDerechoCaptura(Opcion)) return;
            this->template CorreCaptura<Dialogo>(*consulta_, Opcion,
                                                 [&](Dialogo& dialogo) { return !conRegistro || registro(dialogo); });
        } catch (const utilvex::ErrorLdv& e) {
            this->MuestraError(e.Numero(), e.Descripcion());
        }
    }

    std::unique_ptr<Consulta> consulta_;
};

}  // namespace ledvora
