// The grid interface, the recording grid and the error reporting shared by the
// query objects, over a real SQLite file of the test's data folder.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "utilvex/CampoEnlazadoRegistro.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/FormatoDatos.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"

using utilvex::ColumnaRejilla;
using utilvex::ErrorLdv;
using utilvex::RejillaRegistro;
namespace bd = utilvex::bd;

namespace {

// A database "Rejillas" with three fruits, keyed by number.
std::unique_ptr<bd::Conexion> AbreFrutas() {
    {
        // The inner block ends the life of the creation object before the same name is opened
        // below, so the new connection reads the published database and not the one still being
        // built.
        bd::CreacionBD nueva(QStringLiteral("local"), QStringLiteral("Rejillas"));
        // Num is an INTEGER PRIMARY KEY, which SQLite fills in itself when an insert leaves it
        // out. The insertion order therefore gives Mango 1, Pera 2 and Uva 3, numbers that the
        // tests below rely on.
        nueva.Cnn().Ejecuta(
            QStringLiteral("CREATE TABLE Frutas (Num INTEGER PRIMARY KEY, Nombre CHAR(10) NOT NULL, Precio "
                           "MONEY NOT NULL)"));
        const std::vector<std::pair<QString, double>> filas = {
            {QStringLiteral("Mango"), 12.5}, {QStringLiteral("Pera"), 8.0}, {QStringLiteral("Uva"), 30.25}};
        for (const auto& [nombre, precio] : filas)
            nueva.Cnn().Ejecuta(QStringLiteral("INSERT INTO Frutas (Nombre, Precio) VALUES (?, ?)"), {nombre, precio});
        nueva.Publica();
    }
    auto cnn = std::make_unique<bd::Conexion>();
    cnn->Abrir(QStringLiteral("SQLOLEDB"), QStringLiteral("local"), QStringLiteral("Rejillas"));
    return cnn;
}

// ORDER BY Num fixes the row order, so grid row r holds the fruit with Num r + 1: row 0 is Mango
// and row 2 is Uva.
std::unique_ptr<bd::Recordset> Frutas(bd::Conexion& cnn) {
    return cnn.Consulta(QStringLiteral("SELECT Num, Nombre, Precio FROM Frutas ORDER BY Num"));
}

}  // namespace

TEST(Rejilla, ColumnasSeGuardanYUnIndiceFueraDeRangoSeRechaza) {
    RejillaRegistro g;
    EXPECT_EQ(g.AgregaColumna({QStringLiteral("Clave"), QStringLiteral("Num")}), 0);
    EXPECT_EQ(g.AgregaColumna({QStringLiteral("Precio"), QStringLiteral("Precio"), 90,
                               QStringLiteral("$#,##0.00;$-#,##0.00"), false}),
              1);
    g.setCampoDatos(0, QStringLiteral("Nombre"));
    // This is a copy of the column. Changing Visible on it does nothing to the grid until
    // setColumna stores it back.
    ColumnaRejilla c = g.Columna(1);
    c.Visible = true;
    g.setColumna(1, c);

    ASSERT_EQ(g.NumColumnas(), 2);
    EXPECT_EQ(g.Columna(0).Titulo, QStringLiteral("Clave"));
    EXPECT_EQ(g.Columna(0).CampoDatos, QStringLiteral("Nombre"));
    // A column made without a width reads back as -1, while an explicit one such as 90 is kept.
    EXPECT_EQ(g.Columna(0).Ancho, -1);
    EXPECT_EQ(g.Columna(1).Ancho, 90);
    EXPECT_EQ(g.Columna(1).FormatoNumero, QStringLiteral("$#,##0.00;$-#,##0.00"));
    EXPECT_TRUE(g.Columna(1).Visible);
    // Two additions, one setCampoDatos and one setColumna make four entries. The reads in between
    // add none.
    EXPECT_EQ(g.Registro(), QStringList(4, QStringLiteral("Columnas")));

    // With two columns the valid indexes are 0 and 1, so these are the nearest wrong ones on
    // either side.
    for (int malo : {-1, 2}) {
        EXPECT_THROW(g.Columna(malo), ErrorLdv);
        EXPECT_THROW(g.setCampoDatos(malo, QStringLiteral("Num")), ErrorLdv);
    }
    g.QuitaColumnas();
    EXPECT_EQ(g.NumColumnas(), 0);
}

// An unbound grid answers reads with empty results, even with a column defined, but asking it to
// move to a row is an error.
TEST(Rejilla, SinOrigenNoHayFilasNiFilaActual) {
    RejillaRegistro g;
    g.AgregaColumna({QStringLiteral("Nombre"), QStringLiteral("Nombre")});
    EXPECT_EQ(g.NumFilas(), 0);
    EXPECT_EQ(g.FilaActual(), -1);
    EXPECT_FALSE(g.Bookmark().isValid());
    EXPECT_TRUE(g.Contenido().isEmpty());
    EXPECT_THROW(g.setFilaActual(0), ErrorLdv);
}

TEST(Rejilla, MuestraLasFilasDelRecordsetSinMoverSuCursor) {
    auto cnn = AbreFrutas();
    auto rs = Frutas(*cnn);
    RejillaRegistro g;
    g.setColumnas({{QStringLiteral("Fruta"), QStringLiteral("Nombre")},
                   {QStringLiteral("Oculta"), QStringLiteral("Num"), -1, QString(), false},
                   {QStringLiteral("Precio"), QStringLiteral("Precio")},
                   {QStringLiteral("Sin campo"), QString()}});
    // The cursor is parked on the last row before binding, so a read that walked the recordset
    // would show up as a position other than 3.
    rs->MoveLast();
    g.setFuenteDatos(rs.get());

    EXPECT_EQ(g.FuenteDatos(), rs.get());
    EXPECT_EQ(g.NumFilas(), 3);
    // Char columns read back padded; money as a double; no data field gives nothing.
    const QList<QVariantList> esperado = {{QStringLiteral("Mango     "), 12.5, QVariant()},
                                          {QStringLiteral("Pera      "), 8.0, QVariant()},
                                          {QStringLiteral("Uva       "), 30.25, QVariant()}};
    EXPECT_EQ(g.Contenido(), esperado);
    // Valor counts hidden columns, unlike Contenido, which leaves them out. Index 1 is the hidden
    // Num, and row 1 is Pera, so the value is 2.
    EXPECT_EQ(g.Valor(1, 1).toInt(), 2);
    EXPECT_EQ(rs->AbsolutePosition(), 3);  // reading rows never moved the cursor
    // AbsolutePosition counts from 1 and FilaActual from 0, so position 3 is row 2.
    EXPECT_EQ(g.FilaActual(), 2);

    EXPECT_THROW(g.Valor(3, 0), ErrorLdv);
    // A field name the source lacks is accepted here and throws only when a value is read. The
    // empty name used before gives an invalid value instead.
    g.setCampoDatos(3, QStringLiteral("NoExiste"));
    EXPECT_THROW(g.Valor(0, 3), ErrorLdv);
}

TEST(Rejilla, LaFilaActualEsElCursorDelRecordset) {
    auto cnn = AbreFrutas();
    auto rs = Frutas(*cnn);
    RejillaRegistro g;
    g.AgregaColumna({QStringLiteral("Fruta"), QStringLiteral("Nombre")});
    g.setFuenteDatos(rs.get());
    // Drops the entries left by the setup, so the log compared below holds only the row move.
    g.LimpiaRegistro();

    EXPECT_EQ(g.FilaActual(), 0);
    g.setFilaActual(1);
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    EXPECT_EQ(rs->Valor(QStringLiteral("Nombre")).toString().trimmed(), QStringLiteral("Pera"));
    EXPECT_EQ(g.Bookmark(), QVariant(rs->Bookmark()));
    EXPECT_EQ(g.Registro(), QStringList{QStringLiteral("Fila 1")});

    rs->MoveNext();  // the code moves the cursor: the grid's row follows
    EXPECT_EQ(g.FilaActual(), 2);
    rs->MoveNext();  // EOF
    // Past the end the grid answers as it does with no source: row -1 and an invalid bookmark.
    EXPECT_EQ(g.FilaActual(), -1);
    EXPECT_FALSE(g.Bookmark().isValid());
}

TEST(Rejilla, ReBindMuestraLoQueTraeUnaNuevaConsulta) {
    auto cnn = AbreFrutas();
    auto rs = Frutas(*cnn);
    RejillaRegistro g;
    g.AgregaColumna({QStringLiteral("Fruta"), QStringLiteral("Nombre")});
    g.setFuenteDatos(rs.get());
    cnn->Ejecuta(QStringLiteral("INSERT INTO Frutas (Nombre, Precio) VALUES ('Kiwi', 5)"));
    rs->Requery();
    g.ReBind();

    EXPECT_EQ(g.NumFilas(), 4);
    EXPECT_EQ(g.Valor(3, 0).toString().trimmed(), QStringLiteral("Kiwi"));
    // Binding the source counted once and ReBind once more. Requery on the recordset adds nothing
    // to the count, and setting a null source below counts as a third.
    EXPECT_EQ(g.VecesEnlazada(), 2);

    g.setFuenteDatos(nullptr);
    EXPECT_EQ(g.NumFilas(), 0);
    EXPECT_EQ(g.VecesEnlazada(), 3);
}

// The fields are looked up once per binding: each change of columns or of source
// reads the right field again, and a field unknown at first is found once it exists.
TEST(Rejilla, CadaCambioDeColumnasODeOrigenLeeElCampoQueCorresponde) {
    auto cnn = AbreFrutas();
    auto rs = Frutas(*cnn);
    auto alReves = cnn->Consulta(QStringLiteral("SELECT Precio, Nombre, Num FROM Frutas ORDER BY Num"));
    RejillaRegistro g;
    g.AgregaColumna({QStringLiteral("Fruta"), QStringLiteral("Nombre")});
    g.setFuenteDatos(rs.get());
    EXPECT_EQ(g.Valor(0, 0).toString().trimmed(), QStringLiteral("Mango"));
    g.setCampoDatos(0, QStringLiteral("Precio"));
    EXPECT_EQ(g.Valor(0, 0).toDouble(), 12.5);
    // The field is named Num in the query, so this lower-case name also checks that the lookup
    // ignores case.
    g.setColumna(0, {QStringLiteral("Clave"), QStringLiteral("num")});
    EXPECT_EQ(g.Valor(2, 0).toLongLong(), 3);
    g.setColumnas({{QStringLiteral("Fruta"), QStringLiteral("Nombre")}, {QStringLiteral("Nada")}});
    EXPECT_FALSE(g.Valor(1, 1).isValid());
    g.setFuenteDatos(alReves.get());
    EXPECT_EQ(g.Valor(1, 0).toString().trimmed(), QStringLiteral("Pera"));

    g.AgregaColumna({QStringLiteral("Origen"), QStringLiteral("Origen")});
    EXPECT_THROW(g.Valor(0, 2), ErrorLdv);
    // SQLite gives rows that already exist the default of an added column, so each fruit reads
    // Sinaloa without an update. The field is reached through a new query that selects it.
    cnn->Ejecuta(QStringLiteral("ALTER TABLE Frutas ADD COLUMN Origen CHAR(10) DEFAULT 'Sinaloa'"));
    auto conOrigen = cnn->Consulta(QStringLiteral("SELECT Nombre, Origen FROM Frutas ORDER BY Num"));
    g.setFuenteDatos(conOrigen.get());
    EXPECT_EQ(g.Valor(0, 2).toString().trimmed(), QStringLiteral("Sinaloa"));
    g.QuitaColumnas();
    g.AgregaColumna({QStringLiteral("Fruta"), QStringLiteral("Nombre")});
    EXPECT_EQ(g.Valor(2, 0).toString().trimmed(), QStringLiteral("Uva"));
}

namespace {
// Keeps each reported error as "number:text" in order of arrival, so one list comparison checks
// number, text, order and count together.
struct Oyente : utilvex::EventosConsulta {
    QStringList vistos;
    void Error(long Numero, const QString& Descripcion) override {
        vistos << QStringLiteral("%1:%2").arg(Numero).arg(Descripcion);
    }
};
}  // namespace

TEST(EventosConsulta, ReportaTodosOElPrimeroYLimpiaLaLista) {
    struct Caso {
        utilvex::AlcanceErrores alcance;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {utilvex::AlcanceErrores::Todos, {QStringLiteral("-5:uno"), QStringLiteral("7:dos")}},
        {utilvex::AlcanceErrores::Primero, {QStringLiteral("-5:uno")}},
    };
    for (const auto& caso : casos) {
        bd::Conexion cnn;
        cnn.RegistraError(-5, QStringLiteral("uno"));
        cnn.RegistraError(7, QStringLiteral("dos"));
        Oyente o;
        utilvex::ReportaErrores(&o, cnn, caso.alcance);
        EXPECT_EQ(o.vistos, caso.esperado);
        // The list is emptied in both cases: with Primero, error 7 is dropped without having been
        // reported.
        EXPECT_TRUE(cnn.Errores().isEmpty());
    }

    bd::Conexion vacia;
    Oyente o;
    utilvex::ReportaErrores(&o, vacia, utilvex::AlcanceErrores::Todos);
    EXPECT_TRUE(o.vistos.isEmpty());

    // A null listener is accepted, and the errors are still cleared.
    bd::Conexion sinOyente;
    sinOyente.RegistraError(1, QStringLiteral("x"));
    utilvex::ReportaErrores(nullptr, sinOyente, utilvex::AlcanceErrores::Todos);
    EXPECT_TRUE(sinOyente.Errores().isEmpty());
}

TEST(EventosConsulta, UnaBaseQueNoExisteDejaSusErroresEnLaLista) {
    bd::Conexion cnn;
    // A failed open does both things: it throws, and it leaves one error in the connection's list
    // for ReportaErrores to deliver afterwards.
    EXPECT_THROW(cnn.Abrir(QStringLiteral("SQLOLEDB"), QStringLiteral("local"), QStringLiteral("NoHay")), ErrorLdv);
    Oyente o;
    utilvex::ReportaErrores(&o, cnn, utilvex::AlcanceErrores::Todos);
    ASSERT_EQ(o.vistos.size(), 1);
    EXPECT_TRUE(o.vistos.front().startsWith(QStringLiteral("-2147467259:")));
}

namespace {

// Shows a name in upper case, as a screen's format handler would.
class Mayusculas : public utilvex::FormatoDatos {
public:
    // Replaces the value in place, trimming the CHAR padding first: "Pera      " becomes "PERA".
    // The result is text whatever type came in.
    void Formatea(QVariant& Valor) override { Valor = Valor.toString().trimmed().toUpper(); }
};

}  // namespace

TEST(Rejilla, ElFormatoDeUnaColumnaCambiaLoMostradoNoElValor) {
    auto cnn = AbreFrutas();
    auto rs = Frutas(*cnn);
    Mayusculas formato;
    RejillaRegistro g;
    ColumnaRejilla nombre(QStringLiteral("Nombre"), QStringLiteral("Nombre"));
    // The column holds the address of a local object, which is declared before the grid and so
    // outlives it.
    nombre.Formato = &formato;
    g.setColumnas({{QStringLiteral("Clave"), QStringLiteral("Num")}, nombre});
    g.setFuenteDatos(rs.get());
    EXPECT_EQ(g.ValorMostrado(1, 1).toString(), QStringLiteral("PERA"));
    EXPECT_EQ(g.Valor(1, 1).toString(), QStringLiteral("Pera      "));
    // A column with no format shows its plain value, still readable as a number.
    EXPECT_EQ(g.ValorMostrado(1, 0).toLongLong(), 2);
    // Contenido gives values as shown, so the format applies there too.
    EXPECT_EQ(g.Contenido().at(2).at(1).toString(), QStringLiteral("UVA"));
}

// The grid and the linked field know nothing of each other. They share the recordset, so a row
// change in the grid moves the cursor from which the field reads.
TEST(CampoEnlazado, MuestraSuCampoEnLaFilaActualDeLaRejilla) {
    auto cnn = AbreFrutas();
    auto rs = Frutas(*cnn);
    RejillaRegistro g;
    g.setColumnas({{QStringLiteral("Clave"), QStringLiteral("Num")}});
    utilvex::CampoEnlazadoRegistro precio;
    precio.setCampoDatos(QStringLiteral("Precio"));
    EXPECT_FALSE(precio.Valor().isValid());  // no source yet
    g.setFuenteDatos(rs.get());
    precio.setFuenteDatos(rs.get());
    EXPECT_EQ(precio.VecesEnlazado(), 1);
    EXPECT_EQ(precio.Valor().toDouble(), 12.5);
    g.setFilaActual(2);
    EXPECT_EQ(precio.Valor().toDouble(), 30.25);
    rs->MoveNext();  // past the last row
    EXPECT_FALSE(precio.Valor().isValid());
    precio.setCampoDatos(QStringLiteral("NoHay"));
    // Puts the cursor back on a row, so the throw below comes from the unknown name and not from
    // being past the end.
    rs->MoveFirst();
    EXPECT_THROW(precio.Valor(), ErrorLdv);
}
