// Filter, Sort and Find of a static recordset over a real SQLite file of the
// data folder: rows kept, cursor, bookmarks, refusals that change nothing.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <memory>

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"

using utilvex::ErrorLdv;
using namespace utilvex::bd;
namespace errores = utilvex::errores;

namespace {

// Fills a small account table with five known rows and checks which of them a recordset shows, and
// where its cursor stands, after filtering, sorting, searching and requerying. The fixture
// rebuilds the table before each test, opens it by name and fetches it in NumCta order, so
// positions 1 to 5 are Caja, Caja chica, Bancos, Banamex and Clientes. The helpers turn the
// visible rows into a short text and a refused call into its error number. The tests share no
// rows, but within a test each step starts from the cursor, filter and sort left by the step
// before.
struct Cuenta {
    const char* numCta;
    const char* descripcion;
    int moneda;
    bool afectable;
    QDateTime fecha;
    double saldo;
    QVariant nombre;
};

// Builds the database "Filtro" in this test's data folder with a small account table.
void CreaBase() {
    CreacionBD nueva(QStringLiteral("local"), QStringLiteral("Filtro"));
    Conexion& cnn = nueva.Cnn();
    cnn.Ejecuta(QStringLiteral(
        "CREATE TABLE Cta (NumCta CHAR(21) COLLATE LDV NOT NULL PRIMARY KEY CHECK (length(NumCta) <= 21),"
        " Descripcion VARCHAR(60) COLLATE LDV NOT NULL CHECK (length(Descripcion) <= 60),"
        " Moneda TINYINT NOT NULL, Afectable BIT NOT NULL CHECK (Afectable IN (0, 1)),"
        " FechaCapt SMALLDATETIME, SaldoFin MONEY NOT NULL,"
        " Nombre VARCHAR(40) COLLATE LDV CHECK (length(Nombre) <= 40))"));
    // An empty QVariant stands for SQL NULL, so the fourth row has no Nombre; that column is one
    // of the two declared without NOT NULL.
    const QVariant nulo;
    const Cuenta cuentas[] = {
        {"100000000000000000001", "Caja", 1, false, QDateTime(QDate(2024, 3, 3), QTime(9, 30)), 1500.0, "Ana"},
        {"100000500000000000002", "Caja chica", 1, true, QDateTime(QDate(2024, 3, 10), QTime(0, 0)), -2.5, "O'Brien"},
        {"110000000000000000001", "Bancos", 2, false, QDateTime(QDate(2024, 12, 31), QTime(18, 0)), 0.0,
         QString::fromUtf8("ÑANDÚ")},
        {"110000100000000000002", "Banamex dólares", 2, true, QDateTime(QDate(2024, 3, 5), QTime(0, 0)), 123.4567,
         nulo},
        {"120000000000000000001", "Clientes", 1, true, QDateTime(QDate(2025, 1, 1), QTime(0, 0)), 1.0,
         QString::fromUtf8("Straße")},
    };
    for (const Cuenta& c : cuentas) {
        // The values travel as parameters, so the apostrophe in one of the names needs no doubling
        // here, unlike in the filter criteria.
        Comando cmd(cnn, QStringLiteral("INSERT INTO Cta VALUES (?, ?, ?, ?, ?, ?, ?)"));
        cmd.setParametros({QString::fromUtf8(c.numCta), QString::fromUtf8(c.descripcion), c.moneda, c.afectable,
                           c.fecha, c.saldo, c.nombre});
        cmd.Ejecuta();
    }
    // SetUp opens the database by its name right after this returns, so the creation has to be
    // published first.
    nueva.Publica();
}

class Filtro : public ::testing::Test {
protected:
    void SetUp() override {
        CreaBase();
        cnn_.Abrir(QStringLiteral("SQLOLEDB"), QStringLiteral("local"), QStringLiteral("Filtro"));
        // The ORDER BY fixes the fetched order, which the absolute positions in the tests and the
        // return to "no sort" depend on.
        rs_ = cnn_.Consulta(QStringLiteral("SELECT * FROM Cta ORDER BY NumCta"));
    }

    // The last three digits of NumCta of every visible row, from the first on.
    QString Visibles() {
        // Leaves the cursor at EOF, so a test that cares about the current row must check it
        // before calling this.
        QStringList r;
        for (rs_->MoveFirst(); !rs_->EOF_(); rs_->MoveNext()) r << Actual();
        return r.join(',');
    }
    // The three digits are not unique: Caja, Bancos and Clientes end in 001, Caja chica and
    // Banamex in 002. Expected lists therefore identify rows by their order and number as well as
    // by the digits.
    QString Actual() const { return rs_->Valor(QStringLiteral("NumCta")).toString().right(3); }

    // Runs the action and returns the number of the ErrorLdv it throws, or 0 when it throws none.
    // It also checks that the last entry of the connection's error list carries the same number
    // and description as the exception.
    long Rechazo(const std::function<void()>& accion) {
        try {
            accion();
        } catch (const ErrorLdv& e) {
            EXPECT_FALSE(cnn_.Errores().isEmpty());
            // EXPECT_FALSE does not stop the function, so this second test keeps last() from being
            // called on an empty list.
            if (!cnn_.Errores().isEmpty()) {
                EXPECT_EQ(cnn_.Errores().last().Numero, e.Numero());
                EXPECT_EQ(cnn_.Errores().last().Descripcion, e.Descripcion());
            }
            return e.Numero();
        }
        return 0;
    }

    // Declared before the recordset, so the recordset is destroyed first and the connection
    // outlives it.
    Conexion cnn_;
    std::unique_ptr<Recordset> rs_;
};

}  // namespace

TEST_F(Filtro, FilasQueConservaCadaCriterio) {
    struct Caso {
        const char* criterio;
        const char* filas;
    };
    // Doubled apostrophes stand for one, so the fifth criterion looks for a literal text and finds
    // nothing. And binds tighter than Or: without parentheses the last pair keeps both Moneda 2
    // rows plus the Moneda 1 rows that are Afectable, four in all; with them Bancos drops out and
    // three remain. A bit that is set matches -1.
    const Caso casos[] = {
        {"NumCta >='110'", "001,002,001"},
        {"(Descripcion like'Ban*') And (Moneda =2)", "001,002"},
        {"NumCta =#100000500000000000002#", "002"},
        {"Nombre ='O''Brien'", "002"},
        {"Nombre =''' Or 1=1 --'", ""},
        // Day and month as the regional settings write them (3 March, not 10 March
        // nor 5 October), and a date without a time compares with the value's day.
        {"FechaCapt >=#01/03/2024# And FechaCapt <=#05/03/2024#", "001,002"},
        {"FechaCapt <=#31/12/2024#", "001,002,001,002"},
        {"FechaCapt <#31/12/2024 18:00#", "001,002,002"},
        {"FechaCapt =#2024-12-31#", "001"},
        {"Afectable =-1", "002,002,001"},
        {"Afectable =0", "001,001"},
        {"SaldoFin <0 Or SaldoFin =123.4567", "002,002"},
        {"Nombre ='ñandú  '", "001"},
        {"Descripcion like '*DÓLARES'", "002"},
        {"Moneda =2 Or Moneda =1 And Afectable =-1", "002,001,002,001"},
        {"(Moneda =2 Or Moneda =1) And Afectable =-1", "002,002,001"},
    };
    for (const Caso& c : casos) {
        // Each filter replaces the one before and is applied to all five rows, so no reset is
        // needed between cases.
        rs_->setFilter(QString::fromUtf8(c.criterio));
        const QString esperado = QString::fromUtf8(c.filas);
        // Splitting an empty text gives one empty piece, so the case without rows has to be
        // counted apart.
        EXPECT_EQ(rs_->RecordCount(), esperado.isEmpty() ? 0 : int(esperado.split(',').size())) << c.criterio;
        // The cursor stands on the first visible row.
        if (esperado.isEmpty()) {
            EXPECT_TRUE(rs_->BOF() && rs_->EOF_()) << c.criterio;
        } else {
            EXPECT_EQ(rs_->AbsolutePosition(), 1) << c.criterio;
            // Read before Visibles() below, which moves the cursor off the first row.
            EXPECT_EQ(Actual(), esperado.left(3)) << c.criterio;
        }
        EXPECT_EQ(Visibles(), esperado) << c.criterio;
        EXPECT_EQ(rs_->Filter(), QString::fromUtf8(c.criterio));
    }
    // An empty criterion removes the filter: the five rows return and the cursor goes to the
    // first.
    rs_->setFilter(QString());
    EXPECT_EQ(rs_->RecordCount(), 5);
    EXPECT_EQ(rs_->AbsolutePosition(), 1);
    EXPECT_EQ(rs_->Filter(), QString());
}

TEST_F(Filtro, CriterioRechazadoNoCambiaNada) {
    rs_->setFilter(QStringLiteral("Moneda =1"));
    rs_->MoveNext();
    // The filter leaves Caja, Caja chica and Clientes, and the cursor is now on the second. The
    // checks below expect this bookmark after each refusal, which shows the cursor did not jump to
    // the start as it does after an accepted filter.
    const int marca = rs_->Bookmark();
    struct Caso {
        const char* criterio;
        long numero;
    };
    // The third criterion closes its text at the second apostrophe, and what follows does not
    // parse; the doubled form is accepted in the test above. The fourth has month 13, the last
    // lacks a closing parenthesis.
    const Caso casos[] = {
        {"Cuenta ='1'", errores::kColumnaDesconocida},
        {"NumCta >=", errores::kCriterioInvalido},
        {"Nombre ='' Or 1=1 --'", errores::kCriterioInvalido},
        {"FechaCapt <=#31/13/2024#", errores::kCriterioInvalido},
        {"(Moneda =2", errores::kCriterioInvalido},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Rechazo([&] { rs_->setFilter(QString::fromUtf8(c.criterio)); }), c.numero) << c.criterio;
        EXPECT_EQ(rs_->Filter(), QStringLiteral("Moneda =1"));
        EXPECT_EQ(rs_->RecordCount(), 3);
        EXPECT_EQ(rs_->Bookmark(), marca);
    }
    EXPECT_EQ(Rechazo([&] { rs_->setSort(QStringLiteral("Cuenta DESC")); }), errores::kColumnaDesconocida);
    // Find refuses two conditions joined by And, although setFilter accepts them.
    EXPECT_EQ(Rechazo([&] { rs_->Find(QStringLiteral("Moneda =1 And Afectable =0")); }), errores::kCriterioInvalido);
    EXPECT_EQ(Rechazo([&] { rs_->Find(QStringLiteral("Cuenta =1")); }), errores::kColumnaDesconocida);
    EXPECT_EQ(rs_->Bookmark(), marca);
    EXPECT_EQ(rs_->Sort(), QString());
    // Nothing reached the table.
    EXPECT_EQ(cnn_.Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 5);
}

TEST_F(Filtro, FindAdelanteYAtrasConFallo) {
    const QString banco = QStringLiteral("Descripcion like 'Ban*'");
    rs_->Find(banco);  // from the first row
    EXPECT_EQ(rs_->AbsolutePosition(), 3);
    rs_->Find(banco);  // the current row counts
    EXPECT_EQ(rs_->AbsolutePosition(), 3);
    rs_->MoveNext();
    // Find tests the current row first, so without the MoveNext above it would stay on row 3.
    rs_->Find(banco);
    EXPECT_EQ(rs_->AbsolutePosition(), 4);
    rs_->MoveNext();
    rs_->Find(banco);
    // The search began on row 5, which does not match; a forward search that fails ends at EOF.
    EXPECT_TRUE(rs_->EOF_());

    rs_->MoveLast();
    rs_->Find(QStringLiteral("Afectable =0"), DireccionBusqueda::Atras);
    // Rows 5 and 4 are Afectable, so the backward search stops at 3. From row 2 the next one
    // reaches row 1.
    EXPECT_EQ(rs_->AbsolutePosition(), 3);
    rs_->MovePrevious();
    rs_->Find(QStringLiteral("Afectable =0"), DireccionBusqueda::Atras);
    EXPECT_EQ(rs_->AbsolutePosition(), 1);
    rs_->Find(QStringLiteral("NumCta =#120000000000000000001#"), DireccionBusqueda::Atras);
    // The wanted account is row 5, behind the starting point of a backward search from row 1, so
    // the failure ends at BOF.
    EXPECT_TRUE(rs_->BOF());

    // Forward from EOF finds nothing; backward from EOF starts at the last row.
    rs_->MoveLast();
    rs_->MoveNext();
    rs_->Find(QStringLiteral("Moneda =1"));
    EXPECT_TRUE(rs_->EOF_());
    rs_->Find(QStringLiteral("Moneda =1"), DireccionBusqueda::Atras);
    EXPECT_EQ(rs_->AbsolutePosition(), 5);

    // Within a filter only the visible rows are searched.
    rs_->setFilter(QStringLiteral("Moneda =2"));
    rs_->Find(QStringLiteral("Descripcion ='Caja'"));
    // Caja exists but has Moneda 1, so the filter hides it from the search.
    EXPECT_TRUE(rs_->EOF_());
}

TEST_F(Filtro, MarcadorNombraLaMismaFilaConFiltroYOrden) {
    rs_->MoveLast();
    rs_->MovePrevious();  // 110000100000000000002, Banamex
    // Taken on row 4 of the full set. The same row is at position 1 once filtered and sorted,
    // since 123.4567 comes before 0 in descending order, so a bookmark cannot be a position among
    // the visible rows.
    const int marca = rs_->Bookmark();
    rs_->setFilter(QStringLiteral("Moneda =2"));
    rs_->setSort(QStringLiteral("SaldoFin DESC"));
    EXPECT_EQ(rs_->AbsolutePosition(), 1);
    rs_->setBookmark(marca);
    EXPECT_EQ(rs_->Valor(QStringLiteral("NumCta")).toString(), QStringLiteral("110000100000000000002"));
    EXPECT_EQ(rs_->Bookmark(), marca);
    rs_->setFilter(QString());
    rs_->setBookmark(marca);
    EXPECT_EQ(rs_->Valor(QStringLiteral("Descripcion")).toString(), QString::fromUtf8("Banamex dólares"));
}

TEST_F(Filtro, OrdenPorVariasColumnas) {
    rs_->setSort(QStringLiteral("Moneda DESC, SaldoFin"));
    // Moneda 2 comes first with 0 and 123.4567, then Moneda 1 with -2.5, 1 and 1500; the second
    // column has no DESC and so ascends.
    EXPECT_EQ(Visibles(), QStringLiteral("001,002,002,001,001"));
    EXPECT_EQ(rs_->Sort(), QStringLiteral("Moneda DESC, SaldoFin"));
    rs_->setFilter(QStringLiteral("Afectable =-1"));  // the sort stays
    EXPECT_EQ(Visibles(), QStringLiteral("002,002,001"));
    rs_->setSort(QStringLiteral("descripcion desc"));
    // Column and direction are accepted in lower case: Clientes, Caja chica, Banamex.
    EXPECT_EQ(Visibles(), QStringLiteral("001,002,002"));
    rs_->setSort(QString());  // back to the order fetched, filter kept
    EXPECT_EQ(Visibles(), QStringLiteral("002,002,001"));
    EXPECT_EQ(rs_->Filter(), QStringLiteral("Afectable =-1"));
}

TEST_F(Filtro, RequeryConservaElFiltro) {
    rs_->setFilter(QStringLiteral("Moneda =2"));
    cnn_.Ejecuta(QStringLiteral("UPDATE Cta SET Moneda = 2 WHERE NumCta = ?"),
                 {QStringLiteral("100000000000000000001")});
    // The update moves Caja to Moneda 2. The fetched rows are read again and the filter applied to
    // the new values, so Caja now appears first.
    rs_->Requery();
    EXPECT_EQ(rs_->Filter(), QStringLiteral("Moneda =2"));
    EXPECT_EQ(Visibles(), QStringLiteral("001,001,002"));
}

TEST_F(Filtro, ColumnaQueElRecordsetNoTraeYRecordsetCerrado) {
    auto rs = cnn_.Consulta(QStringLiteral("SELECT NumCta, Descripcion FROM Cta ORDER BY NumCta"));
    // Returns only the error number, without the check of the connection's list that Rechazo
    // makes.
    auto numero = [&](const std::function<void()>& accion) -> long {
        try {
            accion();
        } catch (const ErrorLdv& e) {
            return e.Numero();
        }
        return 0;
    };
    // The table has Moneda; this recordset does not.
    EXPECT_EQ(numero([&] { rs->setFilter(QStringLiteral("Moneda =1")); }), errores::kColumnaDesconocida);
    // The refused filter left the recordset with its five rows.
    EXPECT_EQ(rs->RecordCount(), 5);
    rs->setFilter(QStringLiteral("descripcion like 'caja*'"));
    EXPECT_EQ(rs->RecordCount(), 2);
    rs->Cerrar();
    // Once closed, even clearing the filter is refused.
    EXPECT_EQ(numero([&] { rs->setFilter(QString()); }), errores::kRecordsetCerrado);
    EXPECT_EQ(numero([&] { rs->Find(QStringLiteral("NumCta ='1'")); }), errores::kRecordsetCerrado);
}
