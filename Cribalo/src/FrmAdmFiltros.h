#pragma once
// The filter administration window: the saved filters' Ids in a list, the chosen
// one's legend and description, and the buttons that add, edit, delete, save and
// rename. It keeps no filter of its own: each button raises its event on the
// administrator, which answers whether the file was written; the window changes
// its list only then, and otherwise says the changes could not be saved.
//
// States: browsing (a filter chosen, Guardar disabled), empty (only Agregar
// enabled), adding (after Agregar: only Guardar enabled, the list disabled).
// An error raised by an event is shown as "<number>: <description>" and the
// window stays.
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class FrmAdmFiltros;
}

namespace cribalo {

class clsAdmFiltros;
class clsFiltrosConfig;

class FrmAdmFiltros : public QDialog {
    Q_OBJECT

public:
    explicit FrmAdmFiltros(clsAdmFiltros& administrador, QWidget* padre = nullptr);
    ~FrmAdmFiltros() override;

    // Back to the state at load: no item, empty boxes, Guardar disabled, the rest enabled.
    void Reinicia();
    // Lists the filters' Ids in order; with none, only Agregar stays enabled,
    // otherwise the first is selected (which refreshes the boxes as a Click does).
    void IniCmbFilt(const clsFiltrosConfig& Filtros);
    // The boxes' texts, as RefrescaLeyenyDescrip puts them.
    void PonTextos(const QString& leyenda, const QString& descripcion);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Agregar();
    void Guardar();
    void Editar();
    void Eliminar();
    void CamLeyDes();
    void ListaClick();
    void Refresca();
    void SeleccionaPorCodigo(int indice);
    void HabilitaNavegacion(bool habilita);
    // Runs an event of the administrator; an error it raises is shown.
    bool Evento(const std::function<bool()>& evento);
    void NoSeGuardo();

    clsAdmFiltros& adm_;
    std::unique_ptr<Ui::FrmAdmFiltros> ui_;
};

}  // namespace cribalo
