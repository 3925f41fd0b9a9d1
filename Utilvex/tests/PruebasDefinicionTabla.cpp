// Table layouts as data, written out by the layer and created on a real database.
#include <gtest/gtest.h>

#include "EntornoPruebas.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/bd/Recordset.h"

using namespace utilvex::bd;

namespace {

// Describes one sample table and hands it to both tests, so the checks on the definition and the
// checks on the created table start from the same columns. The first test asks the definition
// alone for widths and written columns, with no database. The second passes it to CreaTabla on the
// connection of a CreacionBD, then inserts and reads through that connection, and ends by
// discarding the creation. The names hold a space, so the SQL has to put the table name in double
// quotes.
DefinicionTabla Cuentas() {
    DefinicionTabla t{QStringLiteral("Cta 001")};
    t << Columna::Identidad(QStringLiteral("Id"))
      << Columna::Char(QStringLiteral("NumCta"), 5)
      // A default from the settings file may hold an apostrophe or "%".
      << Columna::VarChar(QStringLiteral("Nombre"), 12).Defecto(QStringLiteral("O'Brien 100%"))
      << Columna::Money(QStringLiteral("Saldo"), 2.5)
      << Columna::Calculada(QStringLiteral("Doble"), QStringLiteral("Saldo * 2"))
      << Columna::Bit(QStringLiteral("Activa"), true) << Columna::SmallDateTime(QStringLiteral("Alta")).Nula();
    t.Indice(QStringLiteral("Cta 001_Nombre"), {QStringLiteral("Nombre")});
    t.Indice(QStringLiteral("Cta 001_NumCta"), {QStringLiteral("NumCta")}, true);
    return t;
}

}  // namespace

TEST(DefinicionTabla, AnchosYColumnasEscritasSalenDeLaDefinicion) {
    const DefinicionTabla t = Cuentas();
    // Column names are matched without regard to case, so "numcta" finds the width 5 of NumCta.
    // Saldo, a money column, answers 0 instead of failing.
    EXPECT_EQ(t.Ancho(QStringLiteral("numcta")), 5);
    EXPECT_EQ(t.Ancho(QStringLiteral("Nombre")), 12);
    EXPECT_EQ(t.Ancho(QStringLiteral("Saldo")), 0);
    // Id and Doble are absent because the database supplies an identity and a computed value; the
    // rest keep the order of declaration.
    EXPECT_EQ(t.ColumnasEscritas(),
              QStringList({QStringLiteral("NumCta"), QStringLiteral("Nombre"), QStringLiteral("Saldo"),
                           QStringLiteral("Activa"), QStringLiteral("Alta")}));
    try {
        t.Ancho(QStringLiteral("NoHay"));
        FAIL();
    } catch (const utilvex::ErrorLdv& e) {
        EXPECT_EQ(e.Numero(), utilvex::errores::kArgumentoInvalido);
    }
}

TEST(DefinicionTabla, LaTablaCreadaTieneSusDefectosIndicesYReglas) {
    CreacionBD creacion(QStringLiteral("SRV"), QStringLiteral("Bd"));
    Conexion& cnn = creacion.Cnn();
    CreaTabla(cnn, Cuentas());
    // Only NumCta is given, so the values read below come from the defaults: Saldo 2.5 makes Doble
    // 5.0, and 'ab' comes back padded to five characters.
    cnn.Ejecuta(QStringLiteral("INSERT INTO \"Cta 001\" (NumCta) VALUES ('ab')"));
    auto rs = cnn.Consulta(QStringLiteral("SELECT NumCta, Nombre, Saldo, Doble, Activa FROM \"Cta 001\""));
    EXPECT_EQ(rs->Valor(QStringLiteral("NumCta")).toString(), QStringLiteral("ab   "));
    EXPECT_EQ(rs->Valor(QStringLiteral("Nombre")).toString(), QStringLiteral("O'Brien 100%"));
    EXPECT_EQ(rs->Valor(QStringLiteral("Saldo")).toDouble(), 2.5);
    EXPECT_EQ(rs->Valor(QStringLiteral("Doble")).toDouble(), 5.0);
    EXPECT_EQ(rs->Valor(QStringLiteral("Activa")), QVariant(true));
    auto indices = cnn.Consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"),
                                {QStringLiteral("Cta 001")});
    QStringList nombres;
    for (indices->MoveFirst(); !indices->EOF_(); indices->MoveNext())
        nombres << indices->Valor(QStringLiteral("name")).toString();
    EXPECT_TRUE(nombres.contains(QStringLiteral("Cta 001_Nombre"))) << nombres.join(u',').toStdString();
    // The unique index compares without regard to case and trailing blanks; widths and bits are enforced.
    const char* rehusadas[] = {
        "INSERT INTO \"Cta 001\" (NumCta) VALUES ('AB ')",
        "INSERT INTO \"Cta 001\" (NumCta) VALUES ('abcdef')",
        "INSERT INTO \"Cta 001\" (NumCta, Activa) VALUES ('x', 2)",
        "INSERT INTO \"Cta 001\" (NumCta, Alta) VALUES ('y', '2024-01-01')",
        "UPDATE \"Cta 001\" SET Doble = 1",
    };
    // The row 'ab' must already be there, since 'AB ' is refused only as its duplicate. The others
    // break one rule each: six characters in a width of 5, a bit of 2, a bare date text for Alta,
    // and a write to a computed column.
    for (const char* sql : rehusadas) EXPECT_THROW(cnn.Ejecuta(QString::fromLatin1(sql)), utilvex::ErrorLdv) << sql;
    creacion.Descarta();
}
