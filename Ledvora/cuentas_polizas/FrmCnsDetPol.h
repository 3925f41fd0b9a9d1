#pragma once
// The journal-entry capture window: a header (type, number, date, concept, the
// capturing user and date) and a grid of lines checked one cell at a time
// against the company's accounts, departments and currencies, posted through the
// list view's query object when the entry has lines and balances. Modal, opened
// by the list view in mode 1 (add: it builds the entry and, after each posting,
// starts a fresh one) or 3 (modify: pfoPolAct and pfoPolAnt are two copies of
// the entry; a posting closes the window).
//
// The grid is unbound: ModeloDetPol asks this window for rows and hands it every
// accepted cell through the members below, which tests call without a view. A
// bookmark is the line's 0-based position in pfoPolAct.Partidas; deleting a line
// moves the later ones down one. Locks (Dep., T.C., Debe, Haber) belong to the
// line the check ran on.
//
// Closing (close box, Esc) with unposted work asks whether to post it; Yes posts,
// and a posting refused or failed keeps the window open with the entry. Errors
// raised inside a handler are shown as "n: desc", never left to the event loop.
#include <QDialog>
#include <QString>
#include <QVariant>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cuentas_polizas/ApoyoPolizas.h"
#include "cuentas_polizas/FilaDetalle.h"
#include "shell/RevisionSalida.h"

class QAction;
class QToolBar;

namespace asentix {
class clsCnsCabPol;
class clsPoliza;
}  // namespace asentix
namespace Ui {
class FrmCnsDetPol;
}

namespace ledvora {

class ModeloDetPol;

class FrmCnsDetPol : public QDialog {
    Q_OBJECT

public:
    static const QString kTitulo;         // "Detalle de pólizas"
    static const QString kTituloCaptura;  // "Captura de pólizas": its messages

    explicit FrmCnsDetPol(asentix::clsCnsCabPol& cns, QWidget* padre = nullptr);
    ~FrmCnsDetPol() override;

    // Set by the list view before the window is shown.
    std::int16_t pfintOpcion = 1;
    std::unique_ptr<asentix::clsPoliza> pfoPolAct;
    std::unique_ptr<asentix::clsPoliza> pfoPolAnt;

    // Load: the type list, the header for the mode, the columns the company uses,
    // and the grid. Showing the window runs it once.
    void Carga();

    // ---- The grid's callbacks
    // Change notice: any edit in the grid.
    void CambioDetalle();
    // The check of a changed cell (column ColIndex of the row `Marca`, the new row
    // being NumLineas()) before it is accepted; `Fila` holds the new value and
    // receives the values the check sets in other cells of the row.
    void RevisaCelda(int Marca, int ColIndex, const QVariant& OldValue, FilaDetalle& Fila, bool& Cancel);
    // The user left a new row: the line is appended; its bookmark comes back.
    void AgregaFila(const FilaDetalle& Fila, int& NuevaMarca);
    // The user changed a row: the values it carries go into the line.
    void EscribeFila(const FilaDetalle& Fila, int Marca);
    void BorraFila(int Marca);
    // Up to Buffer.RowCount rows from the start bookmark (none: the first line, or
    // the last one reading backwards), the amounts rounded to cents.
    void LeeFilas(BufferDetalle& Buffer, std::optional<int> MarcaInicio, bool Atras);

    // What the grid shows and edits.
    long NumLineas() const;
    bool Bloqueada(int Marca, int Columna) const;
    // The held value of a line's cell (what an editor starts from).
    QVariant LeeCelda(int Marca, int Columna) const;
    // A new row's value of a column (its design default).
    static QVariant ValorInicial(int Columna);
    static QString TextoCelda(int Columna, const QVariant& Valor);
    static QString TituloColumna(int Columna);
    // After every change of the lines: the totals.
    void LineasCambiadas();

    // "IDGRABAR": posts the entry; true when it was posted.
    bool Contabilizar();
    bool LineasModificadas() const { return lineasCambiadas_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

public:
    // Esc and the close box: the closing questions.
    void reject() override;

private:
    void IniciaCabecera();
    void AnchosDeColumnas();
    void TipoElegido();
    bool ValidaNumero();
    bool ValidaFecha();
    void ConceptoDejado();
    void MuestraCuenta(int Marca);
    void PonBloqueo(int Marca, int Columna, bool Bloqueo);
    // The lines' locks when a changed entry is opened: those its accounts and amounts give.
    void BloqueosDeEntrada();
    bool PuedeCerrar();
    void Pulsado(QAction* boton);

    asentix::clsCnsCabPol& cns_;
    std::unique_ptr<Ui::FrmCnsDetPol> ui_;
    QToolBar* tbCnsDetPol_ = nullptr;
    ModeloDetPol* modelo_ = nullptr;
    RevisionSalida validacion_;
    std::vector<std::bitset<kNumColumnasDetalle>> bloqueos_;  // per bookmark, the new row last
    bool cargada_ = false;
    bool lineasCambiadas_ = false;
    bool contabilizando_ = false;
    bool cerrando_ = false;
};

}  // namespace ledvora
