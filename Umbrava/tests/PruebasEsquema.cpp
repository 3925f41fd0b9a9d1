/*
 * Checks the tables of a company database: which ones are created, their columns, defaults and
 * starting rows, the values they refuse and the amounts they compute. Each test starts from a
 * company whose database holds just its users and periods tables, then calls CreaTodTab or
 * CreaTablas and looks at the result through plain SQL on the same connection. Creation is all or
 * nothing, so several tests provoke a failure and then count tables and messages. Tables refer to
 * one another, which fixes the order in which tables and rows are made.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "EntornoEmpresa.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Campo.h"
#include "utilvex/bd/DefinicionTabla.h"

using namespace umbrava;
using pruebas_umbrava::EntornoEmpresa;
using utilvex::bd::Conexion;

namespace {

// One whole calendar month, which the periods table accepts. It also decides the names used below:
// the suffix ene2001 for monthly tables and 2001 for the yearly Tpz table.
ClsPeriodo Enero2001() {
    ClsPeriodo p;
    p.CreaConFIniyFFin(QDate(2001, 1, 1), QDate(2001, 1, 31));
    return p;
}

// The values of a statement of one column, as texts.
QStringList Columna(Conexion& cnn, const QString& sql) {
    QStringList valores;
    auto rs = cnn.Consulta(sql);
    // A null value becomes an empty text here, so an unexpected null shows up as a mismatch in the
    // compared list.
    for (; !rs->EOF_(); rs->MoveNext()) valores << rs->Campos(0).Valor().toString();
    return valores;
}

}  // namespace

// A company 1 in the register, its database with Usu and Per, CnnBDEmp open on it.
class Esquema : public EntornoEmpresa {
protected:
    // Each step needs the one before: the register holds the row, FijaNomBaseDatos names the
    // database in it, CreaBDEmpresa makes that database, and only then can the company be read
    // with its name.
    void SetUp() override {
        EntornoEmpresa::SetUp();
        CreaRegistro();
        FijaNomBaseDatos(1, QStringLiteral("Emp1"));
        CreaBDEmpresa(1, QStringLiteral("Emp1"));
        // Made once the global connection is open, as the login makes it.
        empresa = std::make_unique<ClsEmpresa>();
        empresa->Crea(1);
        ASSERT_EQ(empresa->FEstado(), CREADA);
    }
    // Dereferences the current company connection, so it must not be called after CnnBDEmp is
    // reset; the last test, which resets it, goes through empresa alone.
    Conexion& Cnn() { return *CnnBDEmp(); }
    QStringList Tablas() { return Cnn().TablasDeUsuario(); }

    // Held by pointer because a plain member would be constructed with the fixture, before SetUp
    // opens the global connection, and such an object never reads the register.
    std::unique_ptr<ClsEmpresa> empresa;
};

TEST_F(Esquema, CreaTodTabCreaLasTablasDelPeriodoConSusRenglones) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    EXPECT_TRUE(mensajes.recibidos.isEmpty());
    for (const char* t : {"Mon001", "Dpt001", "Tpz0012001", "Cta001ene2001", "Ran001", "Cdp001ene2001", "Cpz001ene2001",
                          "Dpz001ene2001", "Inp001", "Usu001", "Per001"})
        EXPECT_TRUE(empresa->ExisteTabla(QString::fromLatin1(t))) << t;
    // The nine new tables and the two that were already there make eleven; the count catches an
    // extra table that the list of names above would miss.
    EXPECT_EQ(Tablas().size(), 11);

    auto mon = Cnn().Consulta(QStringLiteral("SELECT NumMoneda, Nombre, TipoCambio FROM Mon001"));
    ASSERT_EQ(mon->RecordCount(), 1);
    EXPECT_EQ(mon->Campos(QStringLiteral("NumMoneda")).Valor().toInt(), 1);
    EXPECT_EQ(mon->Campos(QStringLiteral("Nombre")).Valor().toString().trimmed(), QStringLiteral("Pesos Mexicanos"));
    // MonedaEscalada gives an amount as a whole number of ten-thousandths, so 10000 is an exchange
    // rate of 1. Comparing integers keeps rounding out of the checks.
    EXPECT_EQ(mon->Campos(QStringLiteral("TipoCambio")).MonedaEscalada(), 10000);

    Cnn().Ejecuta(QStringLiteral("INSERT INTO Dpt001 (Descripcion) VALUES ('Ventas')"));
    // Row 0 is created with the table and stands for no department, so the first one a user adds
    // gets number 1. Entries without a department point to row 0 and need it to exist.
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT NumDepto FROM Dpt001 ORDER BY NumDepto")),
              (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT Descripcion FROM Dpt001 WHERE NumDepto = 0")).value(0).trimmed(),
              QStringLiteral("Ningún departamento"));

    // Inserted as Dr, In, Eg; read back in key order.
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT TipoPol FROM Tpz0012001 ORDER BY TipoPol")),
              (QStringList{QStringLiteral("Dr"), QStringLiteral("Eg"), QStringLiteral("In")}));
    // Ordering by rowid gives the order of insertion instead of key order. The descriptions come
    // back padded with blanks to 20 characters, the width of the column.
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT Descripcion FROM Tpz0012001 ORDER BY rowid")),
              (QStringList{QStringLiteral("Póliza de diario    "), QStringLiteral("Póliza de ingresos  "),
                           QStringLiteral("Póliza de Egresos   ")}));
    // Adding the first, last and adjustment counters checks the three at once: in SQL a null in
    // any of them makes the sum null, which would read as an empty text and not 0.
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT UltNumPolEne + UltNumPolDic + UltNumPolAjt FROM Tpz0012001")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    auto per =
        Cnn().Consulta(QStringLiteral("SELECT IDPer, Abierto, FecIni, FecFin, SigPerCre, TabCtaMod FROM Per001"));
    ASSERT_EQ(per->RecordCount(), 1);
    // The period number is the year followed by a two-digit month: 2001 and 1 give 200101.
    EXPECT_EQ(per->Campos(QStringLiteral("IDPer")).Valor().toInt(), 200101);
    EXPECT_TRUE(per->Campos(QStringLiteral("Abierto")).Valor().toBool());
    EXPECT_EQ(per->Campos(QStringLiteral("FecIni")).Valor().toDateTime().date(), QDate(2001, 1, 1));
    EXPECT_EQ(per->Campos(QStringLiteral("FecFin")).Valor().toDateTime().date(), QDate(2001, 1, 31));
    EXPECT_FALSE(per->Campos(QStringLiteral("SigPerCre")).Valor().toBool());
    EXPECT_FALSE(per->Campos(QStringLiteral("TabCtaMod")).Valor().toBool());
    EXPECT_EQ(empresa->NumPerCre(), 1);
}

TEST_F(Esquema, SegundoCreaTodTabFallaConSuMensajeYNoCambiaNada) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    const QStringList antes = Tablas();

    // February fails because tables such as Mon001 and Dpt001 carry no period in their names and
    // already exist. CreaTodTab therefore serves only for the first period of a company.
    ClsPeriodo febrero;
    febrero.CreaConFIniyFFin(QDate(2001, 2, 1), QDate(2001, 2, 28));
    EXPECT_FALSE(empresa->CreaTodTab(febrero));
    ASSERT_EQ(mensajes.recibidos.size(), 1);
    const auto& m = mensajes.recibidos.first();
    EXPECT_EQ(m.titulo, QStringLiteral("Error al intentar crear las tablas"));
    EXPECT_EQ(m.icono, utilvex::IconoMensaje::Critico);
    // The text must be an error number, possibly negative, then a colon, a blank and a description
    // that is not empty. The connection's own error list is expected to be empty once this has
    // been shown.
    EXPECT_TRUE(m.texto.contains(QRegularExpression(QStringLiteral("^-?\\d+: \\S")))) << m.texto.toStdString();
    EXPECT_TRUE(Cnn().Errores().isEmpty());

    EXPECT_EQ(Tablas(), antes);
    // No February table may remain and no transaction may stay open, or later statements on this
    // connection would fall into the failed one.
    EXPECT_FALSE(empresa->ExisteTabla(QStringLiteral("Cta001feb2001")));
    EXPECT_EQ(empresa->NumPerCre(), 1);
    EXPECT_FALSE(Cnn().EnTransaccion());
}

TEST_F(Esquema, CreaTodTabQueFallaAMitadNoDejaNada) {
    // A Dpz table of the period already there: the last table fails, after all the others.
    Cnn().Ejecuta(QStringLiteral("CREATE TABLE Dpz001ene2001 (x INT)"));
    ClsPeriodo periodo = Enero2001();
    EXPECT_FALSE(empresa->CreaTodTab(periodo));
    EXPECT_EQ(mensajes.recibidos.size(), 1);
    // What remains is the users table, the periods table and the Dpz table made by hand.
    // Everything CreaTodTab had built before reaching that name is undone, including the row in
    // Per001.
    EXPECT_EQ(Tablas().size(), 3);
    EXPECT_EQ(empresa->NumPerCre(), 0);
}

// Each statement is accepted with the valid value and refused with the invalid one,
// as the server refuses it.
TEST_F(Esquema, LaBaseRehusaLoQueElServidorRehusaria) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    const QString cuenta = QStringLiteral("100000000000000000001");
    const QString cuenta2 = QStringLiteral("200000000000000000001");
    // These rows are what the cases below refer to: two accounts, department 1 and the header of
    // entry Dr 1. Without them the valid statements would fail on a missing reference and not on
    // the rule under test.
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta001ene2001 (NumCta, Descripcion) VALUES (?, 'Caja')"), {cuenta});
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta001ene2001 (NumCta, Descripcion) VALUES (?, 'Bancos')"), {cuenta2});
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Dpt001 (Descripcion) VALUES ('Ventas')"));
    const QDate fecha(2001, 1, 15);
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cpz001ene2001 (TipoPol, NumPol, FechaPol) VALUES ('Dr', 1, ?)"), {fecha});

    // The bound values go in this order: date, account, department, exchange rate, charge, credit.
    // The entry itself is fixed as Dr 1.
    const QString dpz = QStringLiteral(
        "INSERT INTO Dpz001ene2001 (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, TipoCambio, CargoMov, "
        "AbonoMov)"
        " VALUES ('Dr', 1, ?, ?, ?, ?, ?, ?)");
    struct Caso {
        const char* que;
        QString sql;
        QVariantList valido;
        QVariantList invalido;
    };
    // Valid and invalid values differ as little as possible, so a refusal points at one rule. Rows
    // that are accepted stay for the following cases, so a new case needs keys not used yet.
    // Limits are tried at the edge: 40 characters pass and 41 do not, a period may start and end
    // on the same day, and tinyint stops before 256.
    const QList<Caso> casos{
        {"periodo de dos meses",
         QStringLiteral("INSERT INTO Per001 (IDPer, FecIni, FecFin) VALUES (?, ?, ?)"),
         {200102, QDate(2001, 2, 1), QDate(2001, 2, 28)},
         {200103, QDate(2001, 3, 1), QDate(2001, 4, 30)}},
        {"periodo que termina antes de empezar",
         QStringLiteral("INSERT INTO Per001 (IDPer, FecIni, FecFin) VALUES (?, ?, ?)"),
         {200104, QDate(2001, 4, 1), QDate(2001, 4, 1)},
         {200105, QDate(2001, 5, 20), QDate(2001, 5, 10)}},
        {"partida con cargo y abono", dpz, {fecha, cuenta, 0, 1.0, 100.0, 0.0}, {fecha, cuenta, 0, 1.0, 100.0, 50.0}},
        {"departamento 0 en Cdp",
         QStringLiteral("INSERT INTO Cdp001ene2001 (NumCta, Depto) VALUES (?, ?)"),
         {cuenta, 1},
         {cuenta, 0}},
        {"partida de una cuenta desconocida",
         dpz,
         {fecha, cuenta2, 0, 1.0, 0.0, 10.0},
         {fecha, QStringLiteral("999999999999999999991"), 0, 1.0, 0.0, 10.0}},
        {"tipo de cambio 0.5 en una partida",
         dpz,
         {fecha, cuenta, 1, 1.5, 10.0, 0.0},
         {fecha, cuenta, 1, 0.5, 10.0, 0.0}},
        {"tipo de cambio 0.5 en una moneda",
         QStringLiteral("INSERT INTO Mon001 (Nombre, TipoCambio) VALUES (?, ?)"),
         {QStringLiteral("Dólar"), 10.5},
         {QStringLiteral("Euro"), 0.5}},
        {"NumPol -1",
         QStringLiteral("INSERT INTO Cpz001ene2001 (TipoPol, NumPol, FechaPol) VALUES ('Eg', ?, ?)"),
         {0, fecha},
         {-1, fecha}},
        {"descripción de departamento de 41 caracteres",
         QStringLiteral("INSERT INTO Dpt001 (Descripcion) VALUES (?)"),
         {QString(40, u'x')},
         {QString(41, u'x')}},
        {"cuenta de 22 caracteres",
         QStringLiteral("INSERT INTO Cta001ene2001 (NumCta) VALUES (?)"),
         {QStringLiteral("300000000000000000001")},
         {QStringLiteral("3000000000000000000011")}},
        {"tipo de póliza desconocido",
         QStringLiteral("INSERT INTO Cpz001ene2001 (TipoPol, NumPol, FechaPol) VALUES (?, 7, ?)"),
         {QStringLiteral("In"), fecha},
         {QStringLiteral("Xx"), fecha}},
        {"bit fuera de 0 y 1",
         QStringLiteral("UPDATE Cta001ene2001 SET Estatus = ? WHERE NumCta = ?"),
         {0, cuenta},
         {2, cuenta}},
        {"contador negativo",
         QStringLiteral("UPDATE Tpz0012001 SET UltNumPolMar = ? WHERE TipoPol = 'Dr'"),
         {
             5,
         },
         {
             -1,
         }},
        {"moneda fuera del rango de tinyint",
         QStringLiteral("UPDATE Cta001ene2001 SET Moneda = ? WHERE NumCta = ?"),
         {1, cuenta},
         {256, cuenta}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The valid values go first: they prove that the statement and its references are right,
        // so the exception on the next line can be put down to the changed value.
        EXPECT_NO_THROW(Cnn().Ejecuta(c.sql, c.valido));
        EXPECT_THROW(Cnn().Ejecuta(c.sql, c.invalido), utilvex::ErrorLdv);
    }
    // Computed columns are never written.
    EXPECT_THROW(Cnn().Ejecuta(QStringLiteral("UPDATE Cta001ene2001 SET SaldoFin = ? WHERE NumCta = ?"), {5.0, cuenta}),
                 utilvex::ErrorLdv);
    // CargoEquiMN is the computed column here, and the rest of the line is acceptable, so naming
    // it in the INSERT is what brings the refusal.
    EXPECT_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO Dpz001ene2001 (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto,"
                                              " CargoEquiMN) VALUES ('Dr', 1, ?, ?, 0, ?)"),
                               {fecha, cuenta, 5.0}),
                 utilvex::ErrorLdv);
}

TEST_F(Esquema, ColumnasCalculadasExactas) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    const QString cuenta = QStringLiteral("100000000000000000001");
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta001ene2001 (NumCta, SaldoIni, Debe, Haber, SaldoIniComp, PreAnual)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"),
                  {cuenta, 100.0, 50.25, 20.0, 10.0, 1000.0});
    auto cta =
        Cnn().Consulta(QStringLiteral("SELECT SaldoFin, SaldoFinEquiMN, PreMen, SaldoIniEquiMN FROM Cta001ene2001"));
    // The closing balance is opening plus debit minus credit: 100 + 50.25 - 20 = 130.25, stored as
    // 1302500.
    EXPECT_EQ(cta->Campos(QStringLiteral("SaldoFin")).MonedaEscalada(), 1302500);
    // The equivalent in national currency adds the complementary part: 130.25 plus the 10 of
    // SaldoIniComp is 140.25. The opening one follows the same rule, 100 + 10 = 110.
    EXPECT_EQ(cta->Campos(QStringLiteral("SaldoFinEquiMN")).MonedaEscalada(), 1402500);
    // The monthly budget is a twelfth of the yearly one: 1000 / 12 = 83.3333, cut to four
    // decimals.
    EXPECT_EQ(cta->Campos(QStringLiteral("PreMen")).MonedaEscalada(), 833333);
    EXPECT_EQ(cta->Campos(QStringLiteral("SaldoIniEquiMN")).MonedaEscalada(), 1100000);
    EXPECT_DOUBLE_EQ(cta->Campos(QStringLiteral("SaldoFin")).Valor().toDouble(), 130.25);
    EXPECT_DOUBLE_EQ(cta->Campos(QStringLiteral("PreMen")).Valor().toDouble(), 83.3333);

    const QDate fecha(2001, 1, 15);
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cpz001ene2001 (TipoPol, NumPol, FechaPol) VALUES ('Dr', 1, ?)"), {fecha});
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Dpz001ene2001 (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, TipoCambio,"
                                 " CargoMov) VALUES ('Dr', 1, ?, ?, 0, ?, ?)"),
                  {fecha, cuenta, 12.5, 100.0});
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Dpz001ene2001 (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, TipoCambio,"
                                 " AbonoMov) VALUES ('Dr', 1, ?, ?, 0, ?, ?)"),
                  {fecha, cuenta, 1.0, 33.33});
    auto dpz =
        Cnn().Consulta(QStringLiteral("SELECT CargoMovComp, CargoEquiMN, AbonoMovComp, AbonoEquiMN FROM "
                                      "Dpz001ene2001 ORDER BY CargoMov DESC"));
    // The complement is the amount times the rate less one: 100 × (12.5 - 1) = 1150. The
    // equivalent uses the whole rate, 100 × 12.5 = 1250, so amount and complement together give
    // it. Descending order puts this charge before the line that only has a credit.
    EXPECT_EQ(dpz->Campos(QStringLiteral("CargoMovComp")).MonedaEscalada(), 11500000);
    EXPECT_EQ(dpz->Campos(QStringLiteral("CargoEquiMN")).MonedaEscalada(), 12500000);
    EXPECT_DOUBLE_EQ(dpz->Campos(QStringLiteral("CargoEquiMN")).Valor().toDouble(), 1250.0);
    dpz->MoveNext();
    // At a rate of 1 the complement is 33.33 × 0 = 0 and the equivalent is the amount itself,
    // 33.33 or 333300 scaled. An entry in national currency thus never gains a complement.
    EXPECT_EQ(dpz->Campos(QStringLiteral("AbonoMovComp")).MonedaEscalada(), 0);
    EXPECT_EQ(dpz->Campos(QStringLiteral("AbonoEquiMN")).MonedaEscalada(), 333300);

    // Far past 214,748.3647, the most a 32-bit scaled amount holds: 64-bit on every server.
    const QString grande = QStringLiteral("200000000000000000001");
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta001ene2001 (NumCta, PreAnual) VALUES (?, ?)"), {grande, 30000000.0});
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Dpz001ene2001 (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, TipoCambio,"
                                 " CargoMov) VALUES ('Dr', 1, ?, ?, 0, ?, ?)"),
                  {fecha, grande, 20.0, 100000.0});
    auto pre = Cnn().Consulta(QStringLiteral("SELECT PreMen FROM Cta001ene2001 WHERE NumCta = ?"), {grande});
    // 30,000,000 / 12 = 2,500,000, which is 25,000,000,000 in ten-thousandths and needs more than
    // 32 bits.
    EXPECT_EQ(pre->Campos(QStringLiteral("PreMen")).MonedaEscalada(), 25000000000LL);
    auto comp = Cnn().Consulta(
        QStringLiteral("SELECT CargoMovComp, CargoEquiMN FROM Dpz001ene2001 WHERE NumCtaAfec = ?"), {grande});
    // 100,000 × (20 - 1) = 1,900,000 and, below, 100,000 × 20 = 2,000,000; both go past the 32-bit
    // limit once scaled, so an intermediate product held in 32 bits would fail here.
    EXPECT_EQ(comp->Campos(QStringLiteral("CargoMovComp")).MonedaEscalada(), 19000000000LL);
    EXPECT_EQ(comp->Campos(QStringLiteral("CargoEquiMN")).MonedaEscalada(), 20000000000LL);
}

TEST_F(Esquema, CdpCalculaComoCta) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    const QString cuenta = QStringLiteral("100000000000000000001");
    // The account and department 1 have to exist before the Cdp row, which refers to both.
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta001ene2001 (NumCta) VALUES (?)"), {cuenta});
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Dpt001 (Descripcion) VALUES ('Ventas')"));
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cdp001ene2001 (NumCta, Depto, SaldoIni, Debe, Haber, SaldoIniComp)"
                                 " VALUES (?, 1, ?, ?, ?, ?)"),
                  {cuenta, 100.0, 50.25, 20.0, 10.0});
    auto cdp =
        Cnn().Consulta(QStringLiteral("SELECT SaldoFin, SaldoFinEquiMN, Afectable, ReqTrasSaldos, BandMov"
                                      " FROM Cdp001ene2001"));
    // The same inputs as in the Cta test give the same results, 130.25 and 140.25, so the two
    // tables have to keep one formula; a change in one needs the same change in the other.
    EXPECT_EQ(cdp->Campos(QStringLiteral("SaldoFin")).MonedaEscalada(), 1302500);
    EXPECT_EQ(cdp->Campos(QStringLiteral("SaldoFinEquiMN")).MonedaEscalada(), 1402500);
    EXPECT_TRUE(cdp->Campos(QStringLiteral("Afectable")).Valor().toBool());
    EXPECT_TRUE(cdp->Campos(QStringLiteral("ReqTrasSaldos")).Valor().toBool());
    EXPECT_FALSE(cdp->Campos(QStringLiteral("BandMov")).Valor().toBool());
    // Keys compare as the server does: letter case and trailing blanks aside.
    EXPECT_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO Tpz0012001 (TipoPol) VALUES ('dr')")), utilvex::ErrorLdv);
    // The single letter is stored first so that the next line can repeat it in lower case with a
    // blank after it, and be refused as a duplicate key.
    EXPECT_NO_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO Tpz0012001 (TipoPol) VALUES ('E')")));
    EXPECT_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO Tpz0012001 (TipoPol) VALUES ('e ')")), utilvex::ErrorLdv);
}

TEST_F(Esquema, ColumnasYOrdenDeLasTablasDelPeriodo) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    auto nombres = [&](const QString& tabla) {
        // The condition is false for every row, so nothing is read but the result still describes
        // its columns, in the order of the table. The name is joined into the SQL because a table
        // cannot be a bound value; it comes from the literals below.
        auto rs = Cnn().Consulta(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 1 = 0"));
        QStringList n;
        for (int i = 0; i < rs->NumCampos(); ++i) n << rs->Campos(i).Nombre();
        // A server may give every name in lower case; a column is found in any case.
        return n.join(u',').toLower();
    };
    EXPECT_EQ(nombres(QStringLiteral("Cta001ene2001")),
              QStringLiteral("NumCta,Tipo,Naturaleza,Descripcion,Estatus,Afectable,SaldoIni,Debe,Haber,SaldoFin,"
                             "SaldoIniComp,DebeComp,HaberComp,SaldoFinComp,SaldoIniEquiMN,DebeEquiMN,HaberEquiMN,"
                             "SaldoFinEquiMN,PreAnual,PreMen,PreAcum,Deptal,Moneda,BandMov,ReqTrasSaldos,AfePolAjuCam")
                  .toLower());
    EXPECT_EQ(nombres(QStringLiteral("Cdp001ene2001")),
              QStringLiteral("NumCta,Depto,SaldoIni,Debe,Haber,SaldoFin,SaldoIniComp,DebeComp,HaberComp,SaldoFinComp,"
                             "SaldoIniEquiMN,DebeEquiMN,HaberEquiMN,SaldoFinEquiMN,Afectable,BandMov,ReqTrasSaldos")
                  .toLower());
    EXPECT_EQ(nombres(QStringLiteral("Cpz001ene2001")),
              QStringLiteral("TipoPol,NumPol,FechaPol,Concepto,BandAudi,NomUsuCap,FechaCapt").toLower());
    EXPECT_EQ(nombres(QStringLiteral("Dpz001ene2001")),
              QStringLiteral("TipoPol,NumPol,FechaPol,NumCtaAfec,Depto,ConcepMov,Referencia,TipoCambio,CargoMov,"
                             "AbonoMov,CargoMovComp,AbonoMovComp,CargoEquiMN,AbonoEquiMN")
                  .toLower());
    EXPECT_EQ(nombres(QStringLiteral("Tpz0012001")),
              QStringLiteral("TipoPol,Descripcion,UltNumPolEne,UltNumPolFeb,UltNumPolMar,UltNumPolAbr,UltNumPolMay,"
                             "UltNumPolJun,UltNumPolJul,UltNumPolAgo,UltNumPolSep,UltNumPolOct,UltNumPolNov,"
                             "UltNumPolDic,UltNumPolAjt")
                  .toLower());
    EXPECT_EQ(nombres(QStringLiteral("Inp001")),
              QStringLiteral("NumInpc,Ene,Feb,Mar,Abr,May,Jun,Jul,Ago,Sep,Oct,Nov,Dic").toLower());
    EXPECT_EQ(nombres(QStringLiteral("Ran001")), QStringLiteral("NumRango,Descripcion,NumCtaIni,NumCtaFin").toLower());
    EXPECT_EQ(nombres(QStringLiteral("Mon001")), QStringLiteral("NumMoneda,Nombre,FechaAlta,TipoCambio").toLower());

    // Defaults of a new account and of a new entry header.
    Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta001ene2001 (NumCta) VALUES ('100000000000000000001')"));
    // Only the account number was given, so whatever is read here comes from the defaults: an
    // active account that takes entries, in currency 1, which is the one inserted with the
    // currency table.
    auto cta =
        Cnn().Consulta(QStringLiteral("SELECT Tipo, Naturaleza, Estatus, Afectable, Moneda, Deptal,"
                                      " ReqTrasSaldos, SaldoFin, Descripcion FROM Cta001ene2001"));
    EXPECT_EQ(cta->Campos(QStringLiteral("Tipo")).Valor().toString(), QStringLiteral("A"));
    EXPECT_EQ(cta->Campos(QStringLiteral("Naturaleza")).Valor().toString(), QStringLiteral("D"));
    EXPECT_TRUE(cta->Campos(QStringLiteral("Estatus")).Valor().toBool());
    EXPECT_TRUE(cta->Campos(QStringLiteral("Afectable")).Valor().toBool());
    EXPECT_EQ(cta->Campos(QStringLiteral("Moneda")).Valor().toInt(), 1);
    EXPECT_FALSE(cta->Campos(QStringLiteral("Deptal")).Valor().toBool());
    EXPECT_TRUE(cta->Campos(QStringLiteral("ReqTrasSaldos")).Valor().toBool());
    EXPECT_EQ(cta->Campos(QStringLiteral("SaldoFin")).MonedaEscalada(), 0);
    // An account without a description holds 40 blanks, the full width of the column, and not a
    // null or an empty text. Code that looks for a missing description has to trim first.
    EXPECT_EQ(cta->Campos(QStringLiteral("Descripcion")).Valor().toString(), QString(40, u' '));
    // Ranges name the period's accounts.
    EXPECT_NO_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO Ran001 (NumCtaIni, NumCtaFin) VALUES (?, ?)"),
                                  {QStringLiteral("100000000000000000001"), QStringLiteral("100000000000000000001")}));
    // The first account of the range exists and the last does not; one unknown end is enough for
    // the refusal.
    EXPECT_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO Ran001 (NumCtaIni, NumCtaFin) VALUES (?, ?)"),
                               {QStringLiteral("100000000000000000001"), QStringLiteral("900000000000000000001")}),
                 utilvex::ErrorLdv);
}

TEST_F(Esquema, CreaTablasPorIdentificador) {
    const QString per = QStringLiteral("mar2003");
    // Identifiers without a table of their own are accepted and do nothing: the answer is true and
    // the database keeps its two tables. True therefore does not prove that a table was made.
    for (std::int16_t id : {8, 9, 11, 14, 0, -1, 99}) {
        EXPECT_TRUE(empresa->CreaTablas(id, per)) << id;
        EXPECT_EQ(Tablas().size(), 2) << id;
    }
    // Currencies come before accounts because the accounts refer to them, and accounts before the
    // ranges that name them. The eight calls give nine tables, so one identifier makes two of
    // them.
    ASSERT_TRUE(empresa->CreaTablas(utilvex::MON_DAT));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::DEP_DAT));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::TPZ_DAT, per));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::CTA_DAT, per));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::RAN_DAT, per));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::DPT_DAT, per));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::CPZ_DAT, per));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::INP_DAT));
    // The period text mar2003 goes whole into the monthly names, while Tpz takes just the year
    // after the company number: Tpz, 001 and 2003. Mon, Dpt, Ran and Inp have no period in their
    // names.
    for (const char* t : {"Mon001", "Dpt001", "Tpz0012003", "Cta001mar2003", "Ran001", "Cdp001mar2003", "Cpz001mar2003",
                          "Dpz001mar2003", "Inp001"})
        EXPECT_TRUE(empresa->ExisteTabla(QString::fromLatin1(t))) << t;
    // The starting rows come with each table even when it is created alone: three entry types, one
    // currency and department 0, as CreaTodTab leaves them.
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT TipoPol FROM Tpz0012003 ORDER BY TipoPol")).size(), 3);
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT Nombre FROM Mon001")).size(), 1);
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT NumDepto FROM Dpt001")), QStringList{QStringLiteral("0")});

    // A table that exists already: false, rolled back, no message.
    EXPECT_FALSE(empresa->CreaTablas(utilvex::MON_DAT));
    // One row is still there, so the failed call neither replaced the table nor inserted the base
    // currency again.
    EXPECT_EQ(Columna(Cnn(), QStringLiteral("SELECT Nombre FROM Mon001")).size(), 1);
    EXPECT_FALSE(empresa->CreaTablas(utilvex::USU_DAT));
    EXPECT_FALSE(empresa->CreaTablas(utilvex::PER_DAT));
    EXPECT_TRUE(mensajes.recibidos.isEmpty());
    EXPECT_FALSE(Cnn().EnTransaccion());
}

TEST_F(Esquema, CreaTablasDeUsuariosYPeriodosEnOtraBase) {
    ASSERT_TRUE(FijaClaveAdmin(pruebas_umbrava::kClaveAdminPrueba));
    // The object stays company 1 while the open connection moves to the database of company 2.
    // CreaTablas works on that connection but builds names from its own number, so Usu001 is free
    // there.
    CreaBDEmpresa(2, QStringLiteral("Otra"));  // Usu002 and Per002 exist there; Usu001 does not
    ASSERT_TRUE(empresa->CreaTablas(utilvex::USU_DAT));
    ASSERT_TRUE(empresa->CreaTablas(utilvex::PER_DAT));
    // Looking the user up by password finds the administrator row that came with the new table,
    // and its hash is the one kept in the ini file.
    const auto hash = BuscaUsuarioPorClave(Cnn(), 1, pruebas_umbrava::kClaveAdminPrueba);
    ASSERT_TRUE(hash.has_value());
    EXPECT_EQ(*hash, *LeeHashClaveAdmin());
    EXPECT_EQ(empresa->NumPerCre(), 0);
}

TEST_F(Esquema, CreaTablasDeUsuariosSinClaveDeAdministradorNoCreaNada) {
    CreaBDEmpresa(2, QStringLiteral("Otra"));
    // SetUp of this fixture stores no password, so the administrator row cannot be written; the
    // users table must not remain without it.
    EXPECT_FALSE(empresa->CreaTablas(utilvex::USU_DAT));
    EXPECT_FALSE(empresa->ExisteTabla(QStringLiteral("Usu001")));
}

TEST_F(Esquema, UnTextoDePeriodoNoSeVuelveSentencia) {
    // The text closes a quoted name and goes on with a second statement. It has to be quoted as
    // part of the table name: the users table survives, and a table with this odd name exists.
    const QString malicioso = QStringLiteral("x\" (a INT); DROP TABLE \"Usu001");
    ASSERT_TRUE(empresa->CreaTablas(utilvex::MON_DAT));  // the accounts refer to it
    EXPECT_TRUE(empresa->CreaTablas(utilvex::CTA_DAT, malicioso));
    EXPECT_TRUE(empresa->ExisteTabla(QStringLiteral("Usu001")));
    EXPECT_TRUE(empresa->ExisteTabla(QStringLiteral("Cta001") + malicioso));
    // A line break is a control character, which is refused outright even inside quotes; compare
    // the tab refused in the company register.
    EXPECT_FALSE(empresa->CreaTablas(utilvex::CTA_DAT, QStringLiteral("ene\n2001")));
}

TEST_F(Esquema, TablasPivote) {
    ASSERT_TRUE(empresa->CreaTablasPivote());
    for (const char* t : {"Cuentas", "EncPol", "DetPol"}) EXPECT_TRUE(empresa->ExisteTabla(QString::fromLatin1(t)));
    auto rs = Cnn().Consulta(QStringLiteral("SELECT * FROM Cuentas"));
    // With 60 columns the last index is 59, so checking ap12 there and natural at 6 fixes the
    // order at two points without listing all the names.
    EXPECT_EQ(rs->NumCampos(), 60);
    EXPECT_EQ(rs->Campos(6).Nombre(), QStringLiteral("natural"));
    EXPECT_EQ(rs->Campos(59).Nombre(), QStringLiteral("ap12"));
    // An INSERT that gives no values works only if each column of DetPol has a default or accepts
    // null.
    EXPECT_NO_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO DetPol DEFAULT VALUES")));

    EXPECT_FALSE(empresa->CreaTablasPivote());  // they exist: rolled back
    // The two original tables and the three pivots make five: the failed second call must not
    // remove the pivots that already existed.
    EXPECT_EQ(Tablas().size(), 5);

    empresa->DestruyeTablasPivote();
    EXPECT_EQ(Tablas().size(), 2);
    // Destroying them again with none present must not throw, so callers need not check first. The
    // next lines leave EncPol alone, to show that a partial set is cleared too.
    EXPECT_NO_THROW(empresa->DestruyeTablasPivote());
    Cnn().Ejecuta(QStringLiteral("CREATE TABLE EncPol (x INT)"));
    empresa->DestruyeTablasPivote();
    EXPECT_FALSE(empresa->ExisteTabla(QStringLiteral("EncPol")));
}

TEST_F(Esquema, ExistePeriodoFijaLasFechasDelRenglon) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    ClsPeriodo consulta;
    // The dates asked for lie inside January without matching its ends. The period is found all
    // the same, and its argument is changed to the full dates of the stored row, 1 to 31 January.
    consulta.CreaConFIniyFFin(QDate(2001, 1, 10), QDate(2001, 1, 12));
    EXPECT_TRUE(empresa->ExistePeriodo(consulta));
    EXPECT_EQ(consulta.FechaInicial(), QDate(2001, 1, 1));
    EXPECT_EQ(consulta.FechaFinal(), QDate(2001, 1, 31));

    ClsPeriodo otro;
    otro.CreaConFIniyFFin(QDate(2001, 2, 3), QDate(2001, 2, 4));
    EXPECT_FALSE(empresa->ExistePeriodo(otro));
    // When nothing is found the argument keeps its dates, so the caller can go on to create that
    // period with them.
    EXPECT_EQ(otro.FechaInicial(), QDate(2001, 2, 3));
    EXPECT_EQ(otro.FechaFinal(), QDate(2001, 2, 4));
}

TEST_F(Esquema, MonedasExtranjerasRellenasAVeinte) {
    ClsPeriodo periodo = Enero2001();
    ASSERT_TRUE(empresa->CreaTodTab(periodo));
    // The marker shows that the list is left alone when the answer is false. The base currency
    // alone does not count as a foreign one.
    QStringList monedas{QStringLiteral("sin tocar")};
    EXPECT_FALSE(empresa->Monedas(monedas));
    EXPECT_EQ(monedas, QStringList{QStringLiteral("sin tocar")});

    const QString sql = QStringLiteral("INSERT INTO Mon001 (Nombre, TipoCambio) VALUES (?, ?)");
    Cnn().Ejecuta(sql, {QStringLiteral("Dólar"), 10.5});
    Cnn().Ejecuta(sql, {QStringLiteral("Euro"), 11.25});
    // An amount written in the text rather than bound is not money: refused.
    EXPECT_THROW(Cnn().Ejecuta(QStringLiteral("INSERT INTO Mon001 (Nombre, TipoCambio) VALUES ('Yen', 10.5)")),
                 utilvex::ErrorLdv);
    ASSERT_TRUE(empresa->Monedas(monedas));
    // Two names, not three or four: the marker is gone, so the list is replaced and not appended
    // to, and the base currency is left out. Names are filled with blanks to 20 characters, as in
    // 5 + 15 and 4 + 16.
    ASSERT_EQ(monedas.size(), 2);
    EXPECT_EQ(monedas[0], QStringLiteral("Dólar") + QString(15, u' '));
    EXPECT_EQ(monedas[1], QStringLiteral("Euro") + QString(16, u' '));
}

TEST_F(Esquema, TablasDeUsuarioYExisteTabla) {
    Cnn().Ejecuta(QStringLiteral("CREATE VIEW Vista1 AS SELECT 1 AS x"));
    // The numbered column is there because SQLite keeps a table of its own, sqlite_sequence, for
    // automatic numbers. Neither it nor the view may appear among the user's tables.
    utilvex::bd::DefinicionTabla numerada{QStringLiteral("Auto")};
    numerada << utilvex::bd::Columna::Identidad(QStringLiteral("n"));
    utilvex::bd::CreaTabla(Cnn(), numerada);
    auto rs = empresa->TabdeUsu();
    QStringList nombres;
    for (; !rs->EOF_(); rs->MoveNext()) nombres << rs->Valor(QStringLiteral("name")).toString();
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("Auto"), QStringLiteral("Per001"), QStringLiteral("Usu001")}));

    // Names match whatever their letter case, but whole: Usu is only the start of Usu001 and is
    // not found.
    EXPECT_TRUE(empresa->ExisteTabla(QStringLiteral("usu001")));
    EXPECT_FALSE(empresa->ExisteTabla(QStringLiteral("Vista1")));
    EXPECT_FALSE(empresa->ExisteTabla(QStringLiteral("sqlite_sequence")));
    EXPECT_FALSE(empresa->ExisteTabla(QStringLiteral("sqlite_master")));
    EXPECT_FALSE(empresa->ExisteTabla(QStringLiteral("Usu")));
}

TEST_F(Esquema, SinConexionDeEmpresaLosErroresLleganAlLlamador) {
    CnnBDEmp().reset();
    ClsPeriodo periodo = Enero2001();
    // Methods that only read let the error through, because a false or a zero would look like a
    // real answer about periods, tables or currencies.
    EXPECT_THROW(empresa->NumPerCre(), utilvex::ErrorLdv);
    EXPECT_THROW(empresa->ExistePeriodo(periodo), utilvex::ErrorLdv);
    EXPECT_THROW(empresa->ExisteTabla(QStringLiteral("Per001")), utilvex::ErrorLdv);
    QStringList monedas;
    EXPECT_THROW(empresa->Monedas(monedas), utilvex::ErrorLdv);
    // The creating methods turn the same error into false. Of the three, only CreaTodTab tells the
    // user, so a single message is expected, beginning with the error number.
    EXPECT_FALSE(empresa->CreaTablas(utilvex::MON_DAT));
    EXPECT_FALSE(empresa->CreaTablasPivote());
    EXPECT_FALSE(empresa->CreaTodTab(periodo));
    ASSERT_EQ(mensajes.recibidos.size(), 1);
    EXPECT_TRUE(mensajes.recibidos[0].texto.startsWith(QStringLiteral("3709: ")));
}
