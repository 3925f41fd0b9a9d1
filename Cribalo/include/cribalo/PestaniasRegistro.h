#pragma once
// A plain tab strip for tests: it shows nothing, keeps its tabs in a list, moves
// its selection on a removal as a QTabBar does, and writes down every Click.
#include <QList>
#include <QStringList>

#include "cribalo/Pestanias.h"

namespace cribalo {

class PestaniasRegistro : public Pestanias {
public:
    // The key of the selected tab at each Click, in order.
    const QStringList& Clicks() const { return clicks_; }
    void LimpiaClicks() { clicks_.clear(); }
    // A user's click on the tab at `indice` (from 0); as on a QTabBar, a click on
    // the control's selected tab selects nothing.
    void ClicDelUsuario(int indice) {
        if (indice != actual_) SeleccionUsuario(indice);
    }
    // The control's own selected position, whatever the strip counts as selected.
    int IndiceDelControl() const { return actual_; }

protected:
    int NumPestanias() const override { return static_cast<int>(tabs_.size()); }
    QString ClaveEn(int indice) const override { return tabs_.at(indice).clave; }
    QString TituloEn(int indice) const override { return tabs_.at(indice).titulo; }
    QString AyudaEn(int indice) const override { return tabs_.at(indice).ayuda; }
    void PonTitulo(int indice, const QString& titulo) override { tabs_[indice].titulo = titulo; }
    void PonAyuda(int indice, const QString& ayuda) override { tabs_[indice].ayuda = ayuda; }
    void AgregaAlFinal(const QString& clave, const QString& titulo, const QString& ayuda) override;
    void QuitaEn(int indice) override;
    int IndiceActual() const override { return actual_; }
    void PonIndiceActual(int indice) override { actual_ = indice; }
    void AlClick() override;

private:
    struct Tab {
        QString clave, titulo, ayuda;
    };
    QList<Tab> tabs_;
    int actual_ = -1;
    QStringList clicks_;
};

}  // namespace cribalo
