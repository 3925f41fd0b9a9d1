#pragma once
// The creation of the next period ("Creación del siguiente periodo"): shows the
// source and destination periods its process object worked out and runs the
// creation with a progress bar and a Cancelar. FrmCnsPeriodos makes the dialog,
// then the object into pfoCreaSigPer (so the object's start errors reach the
// dialog), starts it and shows the dialog only when that succeeded; afterwards it
// reads pfbolTodoBien and releases both. The four pickers only show the dates.
// Cancelar sets the cancel flag and nothing else; the close box closes an idle
// dialog. Running guard, progress and error display: DlgProceso.
#include <memory>

#include "consultas/DlgProceso.h"
#include "periflux/clsCreaSigPer.h"

namespace Ui {
class FrmCreaSigPer;
}

namespace ledvora {

class FrmCreaSigPer : public DlgProceso, public periflux::clsCreaSigPerEventos {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Creación del siguiente periodo": the dialog and its messages

    explicit FrmCreaSigPer(QWidget* padre = nullptr);
    ~FrmCreaSigPer() override;

    std::unique_ptr<periflux::clsCreaSigPer> pfoCreaSigPer;  // made and started by the opener
    bool pfbolTodoBien = false;                              // the next period was created

    void Error(long Numero, const QString& Descripcion) override { MuestraErrorProceso(Numero, Descripcion); }
    void Avance(int Progreso, int Ini, int Fin, bool& Cancel) override { MuestraAvance(Progreso, Ini, Fin, Cancel); }

protected:
    void Carga() override;

private:
    void Aceptar();

    std::unique_ptr<Ui::FrmCreaSigPer> ui_;
};

}  // namespace ledvora
