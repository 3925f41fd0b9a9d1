#pragma once
// The options dialog of the trial balance ("Filtrar balanza de comprobación"):
// account range, currency, departments, level and balance option. It edits the
// eight option fields of the window's query object in place: every change the
// user makes is written at once (so Cancelar keeps it), showing the stored
// values writes nothing, and Aceptar applies them (the query's Filtrar).
//
// Lists: levels "Mayor", "Nivel1" ... "Auxiliar" (position p is level p + 1);
// currencies above 1 and departments above 0, each entry carrying its number as
// item data, which is what the handlers write. An option whose list is empty
// ("&Extranjera", "Especí&fico") stays disabled.
#include <QDialog>
#include <memory>

#include "utilvex/clsBiblioFunc.h"

class QLineEdit;

namespace asentix {
class clsCnsBalComp;
}

namespace Ui {
class FrmDialFiltBalComp;
}

namespace ledvora {

class RevisionSalida;

class FrmDialFiltBalComp : public QDialog {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Filtro de balanza de comprobación"

    FrmDialFiltBalComp(asentix::clsCnsBalComp& consulta, QWidget* padre = nullptr);
    ~FrmDialFiltBalComp() override;

private:
    void Carga();
    void LlenaNiveles();
    void LlenaMonedas();
    void LlenaDeptos();
    void MuestraValores();
    void Conecta();
    // The account box left: a valid account writes its stored key into the field at `posicion`.
    bool SaleCuenta(QLineEdit* caja, int posicion);
    void EligeMoneda(std::int16_t moneda);  // Todas, Nacional
    void EligeExtranjera();
    void CambiaPorDepto(bool marcado);
    void EstadoDeptos();
    void Escribe(int posicion, const QVariant& valor);
    void Aceptar();
    // A handler's error is shown, never left to the event loop.
    void Protegido(const std::function<void()>& trabajo);

    asentix::clsCnsBalComp& consulta_;
    std::unique_ptr<Ui::FrmDialFiltBalComp> ui_;
    RevisionSalida* salidas_;
    utilvex::DigitosNivel digitos_{};
};

}  // namespace ledvora
