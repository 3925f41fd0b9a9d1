// The journal-entry capture grid worked from the keyboard alone, as an accountant
// types an entry: real key presses into the grid and its cell editors.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "PantallasInstalacion.h"
#include "asentix/clsPoliza.h"
#include "cuentas_polizas/FilaDetalle.h"
#include "cuentas_polizas/FrmCnsDetPol.h"
#include "cuentas_polizas/RejillaDetalle.h"

namespace {

using ledvora::FrmCnsDetPol;
using ledvora::FrmCnsPolizas;
using ledvora::RejillaDetalle;
using pruebas::Hijo;

class CapturaTeclado : public pruebas::PantallasInstalacion {
protected:
    // Opens the capture window for a new entry from the list's toolbar.
    void Nueva(FrmCnsPolizas& v, std::function<void(FrmCnsDetPol&, RejillaDetalle&)> manejador) {
        bool corrio = false;
        guion.AlAbrir(QStringLiteral("FrmCnsDetPol"), [&](QDialog& d) {
            corrio = true;
            auto* w = qobject_cast<FrmCnsDetPol*>(&d);
            ASSERT_NE(w, nullptr);
            d.activateWindow();
            ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
            RejillaDetalle* grid = Hijo<RejillaDetalle>(d, "dgDetalle");
            ASSERT_NE(grid, nullptr);
            grid->setFocus(Qt::TabFocusReason);
            manejador(*w, *grid);
        });
        Boton(v, "IDAGREGAR");
        EXPECT_TRUE(corrio);
    }
    // Keys typed where the focus is: the grid opens its cell editor at the first one.
    static void Teclea(const QString& texto) {
        for (const QChar c : texto) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, mod);
    }
    static std::pair<int, int> Cursor(RejillaDetalle& g) { return {g.currentIndex().row(), g.currentIndex().column()}; }
};

TEST_F(CapturaTeclado, TresPartidasTecleadasSeContabilizan) {
    pruebas::FijaSwitchEmpresa(*inst, QStringLiteral("Secuencial"), true);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Nueva(*v, [&](FrmCnsDetPol& w, RejillaDetalle& g) {
        using std::pair;
        ASSERT_EQ(Cursor(g), pair(0, int(ledvora::colCuenta)));
        // A national account: Tab passes the locked "Dep." and "T.C." by.
        Teclea(QStringLiteral("1000-001-01"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colConcepto)));
        Teclea(QStringLiteral("Efectivo"));
        Tecla(Qt::Key_Tab);
        Teclea(QStringLiteral("F-1"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colDebe)));
        Teclea(QStringLiteral("150"));
        // A debit locks the credit: the next cell is the next line's account.
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(1, int(ledvora::colCuenta)));
        // A wrong account: the message, no line, and the cursor stays on the cell.
        Teclea(QStringLiteral("10000-001-01"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(guion.TextosMensajes(), QStringList(QStringLiteral("Cuenta invalida")));
        EXPECT_EQ(Cursor(g), pair(1, int(ledvora::colCuenta)));
        EXPECT_EQ(w.NumLineas(), 1);
        // A line in dollars: its rate is typed over the registered one.
        Teclea(QStringLiteral("1000-001-02"));
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(1, int(ledvora::colTipoCambio)));
        Teclea(QStringLiteral("20"));
        Tecla(Qt::Key_Tab);
        Teclea(QStringLiteral("100"));
        Tecla(Qt::Key_Tab);
        // The credit line, reached back with Shift+Tab from its concept.
        Teclea(QStringLiteral("3000-001-01"));
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Cursor(g), pair(2, int(ledvora::colCuenta)));
        for (int i = 0; i < 4; ++i) Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(2, int(ledvora::colHaber)));
        Teclea(QStringLiteral("2150"));
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(w.NumLineas(), 3);
        EXPECT_EQ(w.pfoPolAct->Partidas().Item(1).Concepto(), QStringLiteral("Efectivo"));
        EXPECT_EQ(w.pfoPolAct->Partidas().Item(1).Referencia(), QStringLiteral("F-1"));
        EXPECT_DOUBLE_EQ(w.pfoPolAct->Partidas().Item(2).CargoMovEquiMN(), 2000.0);
        EXPECT_EQ(Hijo<QLabel>(w, "labTotCargos")->text(), Hijo<QLabel>(w, "labTotAbonos")->text());
        // A stray fourth line: Esc leaves the cell's editor, Supr deletes the line.
        Teclea(QStringLiteral("1000-001-01"));
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(w.NumLineas(), 4);
        Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Cursor(g), pair(3, int(ledvora::colCuenta)));
        Tecla(Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        Tecla(Qt::Key_Delete);
        EXPECT_EQ(w.NumLineas(), 3);
        pruebas::Caja(w, "txtConceptoGral")->setText(QStringLiteral("Tres partidas"));
        guion.Limpia();
        w.findChild<QAction*>(QStringLiteral("IDGRABAR"))->trigger();
        EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
        EXPECT_EQ(w.NumLineas(), 0);
        // The next entry is typed on at once.
        EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colCuenta)));
    });
    ASSERT_EQ(Filas(*v), 1);
    EXPECT_EQ(Mostrado(*v, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(Mostrado(*v, 0, 3), QStringLiteral("Tres partidas"));
}

// The posting button takes no focus: an account still in its editor is checked
// first, and a refusal there stops the posting.
TEST_F(CapturaTeclado, ContabilizarConLaCeldaAbiertaLaRevisaPrimero) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Nueva(*v, [&](FrmCnsDetPol& w, RejillaDetalle& g) {
        Teclea(QStringLiteral("1000-001"));
        ASSERT_NE(g.indexWidget(g.currentIndex()), nullptr);  // the editor is open
        EXPECT_FALSE(w.Contabilizar());
        EXPECT_EQ(guion.TextosMensajes(), QStringList(QStringLiteral("La cuenta debe ser afectable")));
        EXPECT_EQ(w.NumLineas(), 0);
    });
    EXPECT_EQ(Filas(*v), 0);
}

// An amount money cannot hold is refused as a text that is no number is: silently,
// the cell kept open, and a right amount then goes in.
TEST_F(CapturaTeclado, UnImporteFueraDelIntervaloDeLaMonedaSeRehusaEnSilencio) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Nueva(*v, [&](FrmCnsDetPol& w, RejillaDetalle& g) {
        using std::pair;
        Teclea(QStringLiteral("1000-001-01"));
        for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Tab);
        ASSERT_EQ(Cursor(g), pair(0, int(ledvora::colDebe)));
        for (const char* malo : {"abc", "1e20", "9.3e16", "1e300", "-922337203685478"}) {
            SCOPED_TRACE(malo);
            Tecla(Qt::Key_A, Qt::ControlModifier);
            Teclea(QString::fromLatin1(malo));
            Tecla(Qt::Key_Tab);
            EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colDebe)));
            EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
        }
        Tecla(Qt::Key_A, Qt::ControlModifier);
        Teclea(QStringLiteral("150"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(1, int(ledvora::colCuenta)));
        ASSERT_EQ(w.NumLineas(), 1);
        EXPECT_EQ(w.pfoPolAct->Partidas().Item(1).CargoMov(), 150.0);
    });
}

// A refused cell stays open with the typed text selected, so the next keys correct
// it; Esc there restores the old value. Text cells take what their column holds.
TEST_F(CapturaTeclado, UnaCeldaRechazadaSigueAbiertaConLoTecleado) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Nueva(*v, [&](FrmCnsDetPol& w, RejillaDetalle& g) {
        using std::pair;
        const auto editor = [&]() -> QLineEdit* {
            auto* caja = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return caja && g.isAncestorOf(caja) ? caja : nullptr;
        };
        struct Rechazo {
            const char* texto;
            const char* mensaje;  // "" for a silent refusal
        };
        for (const Rechazo& r :
             {Rechazo{"1000-001-09", "El número de cuenta no existe"}, Rechazo{"10000-001-01", "Cuenta invalida"},
              Rechazo{"1000", "La cuenta debe ser afectable"}}) {
            SCOPED_TRACE(r.texto);
            guion.Limpia();
            Teclea(QString::fromUtf8(r.texto));
            Tecla(Qt::Key_Tab);
            EXPECT_EQ(guion.TextosMensajes(), QStringList(QString::fromUtf8(r.mensaje)));
            EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colCuenta)));
            ASSERT_NE(editor(), nullptr);
            EXPECT_EQ(editor()->text(), QString::fromUtf8(r.texto));
            EXPECT_EQ(editor()->selectedText(), QString::fromUtf8(r.texto));
            EXPECT_EQ(w.NumLineas(), 0);
        }
        // The next keys replace the refused text.
        Teclea(QStringLiteral("1000-001-01"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colConcepto)));
        ASSERT_EQ(w.NumLineas(), 1);
        // Concept and reference: no more than their columns hold.
        Teclea(QString(45, u'c'));
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->text(), QString(40, u'c'));
        Tecla(Qt::Key_Tab);
        Teclea(QStringLiteral("FAC-123456"));
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->text(), QStringLiteral("FAC-1234"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colDebe)));
        // A debit that is no number: refused silently, still open; Esc gives the old value back.
        guion.Limpia();
        Teclea(QStringLiteral("1o0"));
        Tecla(Qt::Key_Tab);
        EXPECT_TRUE(guion.TextosMensajes().isEmpty());
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->text(), QStringLiteral("1o0"));
        Tecla(Qt::Key_Escape);
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(Cursor(g), pair(0, int(ledvora::colDebe)));
        Teclea(QStringLiteral("100"));
        Tecla(Qt::Key_Tab);
        const asentix::clsPartida& p = w.pfoPolAct->Partidas().Item(1);
        EXPECT_EQ(p.Concepto(), QString(40, u'c'));
        EXPECT_EQ(p.Referencia(), QStringLiteral("FAC-1234"));
        EXPECT_DOUBLE_EQ(p.CargoMov(), 100.0);
    });
}

}  // namespace
