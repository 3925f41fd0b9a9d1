#pragma once
// The tab strip of the query screens: a QTabBar that implements the filter
// administrator's strip (cribalo::Pestanias). Each tab's key is its tab data,
// its tool tip the tab's tool tip. A user's selection raises the strip's Click;
// what code does to the tabs (adding, removing, selecting) moves the bar's
// selection with its signals blocked, and the strip decides on Click itself.
#include <QTabBar>

#include "cribalo/Pestanias.h"

namespace ledvora {

class PestaniasQt : public QTabBar, public cribalo::Pestanias {
    Q_OBJECT

public:
    explicit PestaniasQt(QWidget* padre = nullptr);

protected:
    int NumPestanias() const override { return count(); }
    QString ClaveEn(int indice) const override { return tabData(indice).toString(); }
    QString TituloEn(int indice) const override { return tabText(indice); }
    QString AyudaEn(int indice) const override { return tabToolTip(indice); }
    void PonTitulo(int indice, const QString& titulo) override { setTabText(indice, titulo); }
    void PonAyuda(int indice, const QString& ayuda) override { setTabToolTip(indice, ayuda); }
    void AgregaAlFinal(const QString& clave, const QString& titulo, const QString& ayuda) override;
    void QuitaEn(int indice) override;
    int IndiceActual() const override { return currentIndex(); }
    void PonIndiceActual(int indice) override;
};

}  // namespace ledvora
