// The compact storage of fetched rows and the reading of stored dates from it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariant>
#include <QVector>

#include "../bd/TablaCeldas.h"
#include "../bd/ValoresInternos.h"
#include "utilvex/bd/Valores.h"

using namespace utilvex::bd;

// Checks that a cell table gives back the values stored in it and that two readers of stored dates
// agree. The first test reads one table by cell and by row before moving it away, so the move must
// stay last. The second needs no table.
TEST(TablaCeldas, GuardaCadaClaseDeValorYMoverLaDejaVacia) {
    const QVariant nulo;
    // The explicit length 2 keeps the blob whole, since as a C string it would end at its leading
    // zero byte.
    TablaCeldas t = TablaCeldas::DeVariantes({{qlonglong(-5), 2.5, QStringLiteral("añil"), QByteArray("\x00\x01", 2)},
                                              {nulo, QString(QLatin1String("")), QByteArray(), true},
                                              {qlonglong(1)}},  // a short row reads null past its end
                                             4);
    ASSERT_EQ(t.Filas(), 3);
    EXPECT_EQ(t.Variante(0, 0), QVariant(qlonglong(-5)));
    EXPECT_EQ(t.Variante(0, 1), QVariant(2.5));
    EXPECT_EQ(t.Variante(0, 2), QVariant(QStringLiteral("añil")));
    EXPECT_EQ(t.Variante(0, 3), QVariant(QByteArray("\x00\x01", 2)));
    EXPECT_FALSE(t.Variante(1, 0).isValid());
    // An empty text must stay a text, unlike the invalid variant a null gives.
    EXPECT_EQ(t.Variante(1, 1), QVariant(QString(QLatin1String(""))));
    EXPECT_TRUE(t.Variante(1, 2).toByteArray().isNull());
    // The stored true reads back as the integer 1.
    EXPECT_EQ(t.Variante(1, 3), QVariant(qlonglong(1)));
    EXPECT_EQ(t.En(2, 3).tipo, TipoCelda::Nulo);

    int vistas = 0;
    t.RecorreFilas([&](int fila, const Celda* celdas) {
        // Compares addresses, so the walk must hand out the table's own row, not a copy.
        EXPECT_EQ(celdas, t.Fila(fila));
        ++vistas;
    });
    EXPECT_EQ(vistas, 3);

    TablaCeldas otra = std::move(t);
    EXPECT_EQ(otra.Variante(0, 2), QVariant(QStringLiteral("añil")));
    EXPECT_EQ(t.Filas(), 0);  // the table moved from is empty, not dangling
    EXPECT_EQ(t.Columnas(), 0);
}

TEST(TablaCeldas, FechasGuardadasSeLeenComoLasLeeTextoAFecha) {
    const char* textos[] = {
        "2024-03-05 18:07:09",   "2024-03-05",          "2024-03-05 18:07",    "2024-03-05T18:07:09",
        "2024-02-30 00:00:00",   "2024-03-05 24:00:00", "2024-03-05 18:60:00", " 2024-03-05",
        "2024-03-05 18:07:09.5", "2024-3-05",           "abcd-ef-gh ij:kl:mn", "0000-01-01",
        "2024-13-01 00:00:00",   "2024-03-05 18:07:0x", "2079-06-06 23:59:00", ""};
    for (const char* texto : textos) {
        const QByteArray b(texto);
        // Only agreement is required, whether a text is accepted or not.
        EXPECT_EQ(TextoUtf8AFecha(b.constData(), static_cast<std::size_t>(b.size())), TextoAFecha(QString::fromUtf8(b)))
            << texto;
    }
    // Pins one result, because the loop would also pass if both readers failed alike.
    EXPECT_EQ(TextoUtf8AFecha("2024-03-05 18:07:09", 19), QDateTime(QDate(2024, 3, 5), QTime(18, 7, 9)));
}
