#pragma once
// The journal-entry type capture ("Captura de tipos de póliza"): the key and the
// description in the frame "General", and in the frame "Ultimas pólizas" the
// thirteen counters of the type, read only (the catalog never writes them):
// January to December in three columns and, only for a company with the
// adjustment period, "Ajt" under the second.
//
// It opens in its simple form (the counters out of sight); btnModalidad switches
// to the advanced form and back any number of times, the dialog's outer height
// following (2370 and 4950 twips, scaled to the screen; never less than the
// form needs). Modes: add (new type, both boxes empty), modify (the key
// disabled), delete (both disabled; Aceptar deletes at once, the dialog being the
// confirmation). The rest as every catalog capture (FrmCapCatalogo).
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "consultas/FrmCapCatalogo.h"
#include "rolvane/clsTipPol.h"

namespace Ui {
class FrmCapTipPol;
}

namespace rolvane {
class clsCnsTipPol;
}

namespace ledvora {

class FrmCapTipPol : public FrmCapCatalogo {
    Q_OBJECT

public:
    // The heights of the two forms, in twips.
    static constexpr int kAltoSimple = 2370;
    static constexpr int kAltoAvanzado = 4950;

    // `catalogo` is the list window's types catalog: the dialog writes through it.
    explicit FrmCapTipPol(rolvane::clsCnsTipPol& catalogo, QWidget* padre = nullptr);
    ~FrmCapTipPol() override;

    // The type worked on: set by the opener for modify and delete, made by the
    // dialog for add; released with the dialog.
    std::unique_ptr<rolvane::clsTipPol> pfoTipPol;
    rolvane::clsCnsTipPol& pfoCnsTipPol;

    // True while the advanced form shows.
    bool Avanzado() const { return avanzado_; }
    // The counter box of month i + 1 (0 to 12) and its label.
    QLineEdit* txtMes(int i) const;
    QLabel* labMes(int i) const;

private:
    void IniciaCaptura() override;
    void Aceptar() override;
    void CambiaModalidad();
    void AjustaAlto();

    std::unique_ptr<Ui::FrmCapTipPol> ui_;  // the form, FrmCapTipPol.ui
    bool avanzado_ = false;
};

}  // namespace ledvora
