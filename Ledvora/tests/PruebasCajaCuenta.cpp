// The pieces every account screen shares: the account box (mask and reading
// back, on a real masked line edit as a user types into it) and the money text
// of the grids (cents with halves to the even cent).
#include <QLineEdit>
#include <QTest>

#include "ArnesPantallas.h"
#include "shell/CajaCuenta.h"

namespace {

const QString kMascara = QStringLiteral("4-3-2-0-0-0-0-0-0");

TEST(CajaCuenta, MascaraDeQtConDigitosOpcionales) {
    EXPECT_EQ(ledvora::MascaraQtCuenta(kMascara), "0000-000-00");
    EXPECT_EQ(ledvora::MascaraQtCuenta(QStringLiteral("2-2-2-2-0-0-0-0-0")), "00-00-00-00");
}

TEST(CajaCuenta, LoTecleadoSeLeeSinBlancosNiSegmentosVaciosAlFinal) {
    struct Caso {
        const char* teclas;  // typed from the start of the box, as a user would
        const char* leido;
    };
    const Caso casos[] = {
        {"1000002", "1000-002"},       // two segments typed, the third left empty
        {"1000-5", "1000-5"},          // a short segment ended by the dash
        {"100000201", "1000-002-01"},  // every digit
        {"", ""},
    };
    for (const Caso& c : casos) {
        QLineEdit caja;
        ledvora::PreparaCajaCuenta(caja, kMascara);
        caja.setFocus();
        caja.setCursorPosition(0);
        QTest::keyClicks(&caja, QString::fromLatin1(c.teclas));
        EXPECT_EQ(ledvora::LeeCajaCuenta(caja), QString::fromLatin1(c.leido)) << c.teclas;
    }
    // An empty middle segment stays, for the account check to refuse.
    QLineEdit caja;
    ledvora::PreparaCajaCuenta(caja, kMascara);
    caja.setText(QStringLiteral("1000-   -01"));
    EXPECT_EQ(ledvora::LeeCajaCuenta(caja), "1000--01");
}

}  // namespace
