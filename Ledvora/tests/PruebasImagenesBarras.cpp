// Every tool bar of the program, its pictures as the program's style draws them:
// an action keeps one picture in every window, and no two actions share one.
#include <QImage>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QToolBar>

#include "PantallasInstalacion.h"
#include "cuentas_polizas/FrmCnsCuentas.h"
#include "cuentas_polizas/FrmCnsPolizas.h"
#include "shell/FrmMainTovalix.h"

namespace {

class ImagenesBarras : public pruebas::PantallasInstalacion {
protected:
    // The actions of every tool bar in `w` (its child windows' included), by their
    // text (or name, for an action without text), with the pictures drawn for them.
    void Recoge(QWidget& w) {
        for (QToolBar* barra : w.findChildren<QToolBar*>()) {
            barras << barra->objectName();
            for (QAction* a : barra->actions()) {
                if (a->isSeparator()) continue;
                const QString accion = a->text().isEmpty() ? a->objectName() : a->text();
                // Drawn at one size, so the same picture in bars of different sizes compares equal.
                const QImage img = a->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
                dibujos[accion].insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
            }
        }
    }

    QSet<QString> barras;
    QMap<QString, QSet<QByteArray>> dibujos;
};

TEST_F(ImagenesBarras, CadaAccionTieneUnaImagenPropiaEnTodasLasBarras) {
    Guarda(QStringLiteral("Dr"), 1);  // the ledger has a line to show
    ledvora::FrmCnsCuentas* cuentas = AbreCuentas();
    ASSERT_NE(cuentas, nullptr);
    ledvora::FrmMainTovalix* principal = ledvora::VentanaPrincipal();
    for (const char* hija : {"FrmEmpresas", "FrmCnsUsuarios", "FrmCnsTipPol", "FrmCnsDeptos", "FrmCnsMonedas",
                             "FrmCnsBalComp", "FrmCnsPolizas"})
        ASSERT_NE(principal->MuestraHija(QString::fromLatin1(hija)), nullptr) << hija;
    VeA(*cuentas, QStringLiteral("1000-001-01"));
    cuentas->CsAuxiliar();
    // The dialogs with tool bars, looked at while they are open.
    guion.AlAbrir(QStringLiteral("FrmCnsPeriodos"), [&](QDialog& d) { Recoge(d); });
    ASSERT_TRUE(principal->MuestraDialogo(QStringLiteral("FrmCnsPeriodos")));
    guion.AlAbrir(QStringLiteral("FrmCnsDetPol"), [&](QDialog& d) { Recoge(d); });
    auto* polizas = qobject_cast<ledvora::FrmCnsPolizas*>(principal->MuestraHija(QStringLiteral("FrmCnsPolizas")));
    ASSERT_NE(polizas, nullptr);
    Boton(*polizas, "IDAGREGAR");
    Recoge(*principal);  // the main window's bar and those of every child window in it

    EXPECT_EQ(barras, (QSet<QString>{"tbMainTovalix", "tbEmpresas", "tbUsuarios", "tbCnsCuentas", "tbCnsPolizas",
                                     "tbCnsTipPol", "tbCnsDeptos", "tbCnsMonedas", "tbCnsBalComp", "tbCnsAuxiliares",
                                     "tbCnsPeriodos", "tbCnsDetPol"}));
    QMap<QByteArray, QString> deQuien;
    for (auto it = dibujos.cbegin(); it != dibujos.cend(); ++it) {
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << " has more than one picture";
        for (const QByteArray& dibujo : it.value()) {
            if (deQuien.contains(dibujo))
                ADD_FAILURE() << it.key().toStdString() << " and " << deQuien[dibujo].toStdString()
                              << " share a picture";
            else
                deQuien.insert(dibujo, it.key());
        }
    }
}

}  // namespace
