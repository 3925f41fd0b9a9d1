#pragma once
// The search bar of the journal-entry list view: one row naming an entry by type,
// number and date, and two buttons that move the list to it (the query object's
// Buscar, whose criterion the view builds from this bar's controls). A tool
// window of the main window, modeless; the view closes it when it closes itself.
// A search leaves the list unfiltered and queried again, found or not.
#include <QDate>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "cuentas_polizas/ApoyoPolizas.h"
#include "shell/RevisionSalida.h"

namespace asentix {
class clsCnsCabPol;
}
namespace Ui {
class FrmBuscaPol;
}

namespace ledvora {

class FrmBuscaPol : public QWidget {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Buscar póliza"

    // Fills the type list and starts the search (IniciaBusqueda).
    explicit FrmBuscaPol(asentix::clsCnsCabPol& cns, QWidget* padre = nullptr);
    ~FrmBuscaPol() override;

    // What the view reads to build the criterion.
    QString TipoBuscado() const;
    QString TextoNumero() const;
    // The number box as a 32-bit integer; nothing when it does not read as one.
    std::optional<std::int32_t> NumeroBuscado() const;
    QDate FechaBuscada() const;

    // The first type, number "1", the period's first day.
    void IniciaBusqueda();
    // The number check, then Buscar; "La póliza no existe" when nothing matches.
    void Buscar(int Sentido);

private:
    bool ValidaNumero();

    asentix::clsCnsCabPol& cns_;
    std::unique_ptr<Ui::FrmBuscaPol> ui_;
    RevisionSalida validacion_;
};

}  // namespace ledvora
