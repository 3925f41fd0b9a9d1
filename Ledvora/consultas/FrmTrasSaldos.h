#pragma once
// The balance transfer ("Traspaso de saldos"): the user chooses the first and the
// last period of the range (a month, or with its check box the adjustment period
// of a year) for the transfer object in pfoTraspasoSaldos, which the main window's
// item "&Traspasar saldos..." makes and starts before showing the dialog (the
// opener registered as "FrmTrasSaldos"). The dialog loads the proposed range when
// shown. Aceptar refuses a source that is not before the destination (keys compared
// as numbers: a year's adjustment period comes after its December) and runs the
// transfer with a progress bar and a Cancelar. Cancelar sets the cancel flag and
// nothing else; the close box closes an idle dialog. Running guard, progress and
// error display: DlgProceso.
#include <memory>

#include "consultas/DlgProceso.h"
#include "periflux/clsTrasSaldos.h"

namespace Ui {
class FrmTrasSaldos;
}

namespace ledvora {

class FrmTrasSaldos : public DlgProceso, public periflux::clsTrasSaldosEventos {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Traspaso de saldos": the dialog and its messages

    explicit FrmTrasSaldos(QWidget* padre = nullptr);
    ~FrmTrasSaldos() override;

    std::unique_ptr<periflux::clsTrasSaldos> pfoTraspasoSaldos;  // made and started by the opener

    void Error(long Numero, const QString& Descripcion) override { MuestraErrorProceso(Numero, Descripcion); }
    void Avance(int Progreso, int Ini, int Fin, bool& Cancel) override { MuestraAvance(Progreso, Ini, Fin, Cancel); }

    // The handler of the main window's item: the dialog owned by `dueno`, its
    // object made and started, the dialog shown only when that succeeded; both
    // released afterwards.
    static void Abre(QWidget* dueno);

protected:
    void Carga() override;

private:
    void ClicDelPerAjt();
    void ClicAlPerAjt();
    void Aceptar();

    std::unique_ptr<Ui::FrmTrasSaldos> ui_;
};

}  // namespace ledvora
