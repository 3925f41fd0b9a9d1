// The date boxes typed as a user types a date: reached with Tab, digits part by
// part, separators and arrows, then left with Tab or Shift+Tab; in every display
// form the screens use, and in the journal-entry header through its own check.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "PantallasInstalacion.h"
#include "asentix/clsPoliza.h"
#include "cuentas_polizas/FrmCnsDetPol.h"
#include "cuentas_polizas/SelectorFecha.h"
#include "shell/CajaFecha.h"

namespace {

using pruebas::Hijo;
using pruebas::kAbril;
using pruebas::kAnio;

// Keys as a user types them: each to the widget that has the focus.
void Teclea(const QString& teclas) {
    for (const QChar c : teclas) {
        if (c == u'>')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        else if (c == u'<')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        else if (c == u'^')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}
void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), tecla, mod);
}

class CajaFechaTeclado : public pruebas::PruebaPantallas {};

TEST_F(CajaFechaTeclado, LaFechaSeTecleaParteAParteYTabSaleDeLaCaja) {
    struct Caso {
        const char* formato;
        QDate inicial;
        const char* teclas;  // ">" Right, "<" Left, "^" Up
        QDate tomada;
    };
    const Caso casos[] = {
        {"ddMMMMyyyy", QDate(2026, 11, 1), "16", QDate(2026, 11, 16)},
        {"ddMMMMyyyy", QDate(2026, 1, 1), "5112027", QDate(2027, 11, 5)},  // the month by its digits
        {"ddMMMMyyyy", QDate(2026, 1, 1), "16/11/2026", QDate(2026, 11, 16)},
        {"ddMMMMyyyy", QDate(2026, 1, 20), "1/3/2025", QDate(2025, 3, 1)},
        {"ddMMMMyyyy", QDate(2026, 1, 20), ">13", QDate(2026, 3, 20)},  // no month 13: the "3" starts it again
        {"ddMMMMyyyy", QDate(2026, 1, 20), "35", QDate(2026, 1, 5)},
        {"ddMMMMyyyy", QDate(2026, 1, 1), "07-02", QDate(2026, 2, 7)},
        {"ddMMMMyyyy", QDate(2026, 11, 16), ">>2027<<09", QDate(2027, 11, 9)},
        {"ddMMMMyyyy", QDate(2026, 11, 16), "^", QDate(2026, 11, 17)},
        {"ddMMMMyyyy", QDate(2026, 4, 1), "31", QDate(2026, 4, 30)},     // April has 30 days
        {"ddMMMMyyyy", QDate(2026, 4, 1), "31/03", QDate(2026, 3, 31)},  // ... but March has 31
        {"ddMMMMyyyy", QDate(2026, 1, 1), "29/02/2024", QDate(2024, 2, 29)},
        {"ddMMMMyyyy", QDate(2026, 1, 31), ">2", QDate(2026, 2, 28)},
        {"ddMMMMyyyy", QDate(2026, 1, 1), "x1a6", QDate(2026, 1, 16)},  // other text is ignored
        {"d 'de' MMMM 'de' yyyy", QDate(2026, 1, 1), "7032025", QDate(2025, 3, 7)},
        {"dd MMMM yyyy", QDate(2026, 1, 1), "28/2/2024", QDate(2024, 2, 28)},
        {"MMMM yyyy", QDate(2026, 1, 1), "112026", QDate(2026, 11, 1)},
        {"MMMMyyyy", QDate(2026, 1, 1), "052027", QDate(2027, 5, 1)},
        {"yyyy", QDate(2026, 1, 1), "2031", QDate(2031, 1, 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " / " + c.teclas);
        QWidget ventana;
        auto* antes = new QLineEdit(&ventana);
        auto* caja = new ledvora::CajaFecha(&ventana);
        auto* despues = new QLineEdit(&ventana);
        auto* capas = new QVBoxLayout(&ventana);
        for (QWidget* w : {static_cast<QWidget*>(antes), static_cast<QWidget*>(caja), static_cast<QWidget*>(despues)})
            capas->addWidget(w);
        caja->setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
        caja->setDisplayFormat(QString::fromUtf8(c.formato));
        caja->setDate(c.inicial);
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(pruebas::Espera([&] { return ventana.isActiveWindow(); }));
        antes->setFocus(Qt::OtherFocusReason);
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), caja);
        Teclea(QString::fromUtf8(c.teclas));
        EXPECT_EQ(caja->date().toString(Qt::ISODate), c.tomada.toString(Qt::ISODate));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), despues);
        EXPECT_EQ(caja->date().toString(Qt::ISODate), c.tomada.toString(Qt::ISODate));
        Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), caja);
        Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), antes);
    }
}

// The entry's date typed over the period's first day is the date taken, and the
// concept typed after Tab goes to the concept; a date outside the period is
// refused as the box is left, and the focus stays on it.
class FechaPoliza : public pruebas::PantallasInstalacion {};

TEST_F(FechaPoliza, LaFechaTecleadaEsLaDeLaPolizaYFueraDelPeriodoSeRehusa) {
    ledvora::FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    bool corrio = false;
    guion.AlAbrir(QStringLiteral("FrmCnsDetPol"), [&](QDialog& d) {
        corrio = true;
        auto* w = qobject_cast<ledvora::FrmCnsDetPol*>(&d);
        ASSERT_NE(w, nullptr);
        d.activateWindow();
        ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
        auto* fecha = Hijo<ledvora::SelectorFecha>(d, "dpFechPol");
        QLineEdit* concepto = pruebas::Caja(d, "txtConceptoGral");
        ASSERT_EQ(fecha->date(), QDate(kAnio, kAbril, 1));
        pruebas::Caja(d, "txtNumPol")->setFocus(Qt::OtherFocusReason);
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), fecha);
        Teclea(QStringLiteral("16"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), concepto);
        Teclea(QStringLiteral("Renta"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(w->pfoPolAct->Cabeza().Fecha().date(), QDate(kAnio, kAbril, 16));
        EXPECT_EQ(w->pfoPolAct->Cabeza().Concepto(), QStringLiteral("Renta"));
        EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
        // The 16th of May is outside April.
        concepto->setFocus(Qt::OtherFocusReason);
        Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), fecha);
        Teclea(QStringLiteral("16/05"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(guion.TextosMensajes(), QStringList(QStringLiteral("Fecha inválida")));
        EXPECT_TRUE(pruebas::Espera([&] { return QApplication::focusWidget() == fecha; }));
        EXPECT_EQ(w->pfoPolAct->Cabeza().Fecha().date(), QDate(kAnio, kAbril, 16));
    });
    Boton(*v, "IDAGREGAR");
    EXPECT_TRUE(corrio);
}

}  // namespace
