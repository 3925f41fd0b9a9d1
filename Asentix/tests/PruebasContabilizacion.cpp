// Posting, changing and deleting journal entries over the test installation:
// the balance rows each posting moves, the numbering, the open-period tests, the
// reversal of the stored lines and the failures that must leave nothing behind.
#include <gtest/gtest.h>

#include "ApoyoCuentas.h"
#include "ApoyoPolizas.h"
#include "CuadreConsultas.h"
#include "asentix/NumerosError.h"
#include "utilvex/Moneda.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/bd/Valores.h"

using namespace pruebas_polizas;
using pruebas::ClaveCuenta;
namespace err = asentix::errores;

namespace {

// Stored amounts are integers with four decimals, so 100 * M is 1,000,000 and stands for 100.0000.
// Comparing them as integers keeps floating-point rounding out of the tests.
constexpr std::int64_t M = 10000;  // one unit of stored money

// Adds to the posting fixture the access to the numbering counters and the building of the keys
// under which a snapshot files its rows.
class Contabilizacion : public ConPolizas {
protected:
    // Month 1 gives UltNumPolEne and month 13 UltNumPolAjt. The month must lie between 1 and 13,
    // as it indexes the table directly.
    QString Columna(int mes) const {
        static const char* const kMeses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul",
                                             "Ago", "Sep", "Oct", "Nov", "Dic", "Ajt"};
        return QStringLiteral("UltNumPol") + QLatin1String(kMeses[mes - 1]);
    }
    // The counters sit in one table, a row per entry type and a column per month. A column name
    // cannot be a bound parameter, so it is put into the text while the values are bound.
    void FijaContador(int mes, const QString& tipo, int valor) {
        Ejecuta(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TipoPol = ?").arg(T(utilvex::TPZ_DAT, 1), Columna(mes)),
                {valor, tipo});
    }
    int Contador(int mes, const QString& tipo) {
        return Valor(QStringLiteral("SELECT %1 FROM %2 WHERE TipoPol = ?").arg(Columna(mes), T(utilvex::TPZ_DAT, 1)),
                     {tipo})
            .toInt();
    }
    // Both ends are included: Meses(4, 13) gives ten periods, April to December and the adjustment
    // one.
    QList<int> Meses(int desde, int hasta) {
        QList<int> r;
        for (int m = desde; m <= hasta; ++m) r << m;
        return r;
    }
    // The chain keys of an account in shown form, the account first.
    QStringList Cadena(const QString& cuenta) {
        // "1000-001-01" gives the keys of 1000-001-01, 1000-001 and 1000, the rows that a line on
        // that account has to move.
        const QStringList seg = cuenta.split(u'-');
        QStringList r;
        for (qsizetype n = seg.size(); n >= 1; --n) r << ClaveCuenta(seg.mid(0, n).join(u'-'));
        return r;
    }
    // Keys as the snapshot has them: "3 <account>" for an account row and "3 <account> 2" for its
    // row in department 2. They must match to the letter, or the lookup finds no such row.
    static QString K(int mes, const QString& clave) { return QStringLiteral("%1 %2").arg(mes).arg(clave); }
    static QString K(int mes, const QString& clave, int depto) {
        return K(mes, clave) + QStringLiteral(" %1").arg(depto);
    }
};

}  // namespace

TEST_F(Contabilizacion, DiarioEnMarzoMueveSoloSuCadenaYSuDepartamento) {
    AbreMes(3);
    emp.setContabilizarEnLinea(false);
    const QString proveedores = ClaveCuenta(QStringLiteral("2000-001-01"));
    // Two more departments, so that the rows added below can use number 5.
    Ejecuta(QStringLiteral("INSERT INTO %1 (Descripcion) VALUES ('Cuarto'), ('Quinto')").arg(T(utilvex::DEP_DAT)));
    for (int mes : {3, 4}) {
        // Department 2 receives the posting and 5 is the control that must stay still. April gets
        // the same rows to show that nothing spreads when posting is not on line.
        for (int depto : {2, 5})
            Ejecuta(QStringLiteral("INSERT INTO %1 (NumCta, Depto) VALUES (?, ?)").arg(T(utilvex::DPT_DAT, mes)),
                    {proveedores, depto});
        // From rows without flags (the schema's default marks ReqTrasSaldos).
        Ejecuta(QStringLiteral("UPDATE %1 SET BandMov = 0, ReqTrasSaldos = 0").arg(T(utilvex::CTA_DAT, mes)));
        Ejecuta(QStringLiteral("UPDATE %1 SET BandMov = 0, ReqTrasSaldos = 0").arg(T(utilvex::DPT_DAT, mes)));
    }
    ASSERT_TRUE(Abre(3));
    // Taken after the preparation, so the later comparison shows just what the posting itself
    // changed.
    const Instantanea antes = Toma(Cnn(), {3, 4});
    auto pol = Poliza(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 3, 15));
    Linea(pol, QStringLiteral("1000-001-01"), 100, 0);
    Linea(pol, QStringLiteral("2000-001-01"), 0, 100, 2);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    EXPECT_EQ(oyente->vistos, (QStringList{"IniContabilizacion", "FinContabilizacion(True)"}));

    const Instantanea despues = Toma(Cnn(), {3, 4});
    QStringList esperados;
    // Each level of the chain carries the full 100, not just the account of the line, and both
    // flags go up with it.
    for (const QString& k : Cadena(QStringLiteral("1000-001-01"))) {
        esperados << K(3, k);
        EXPECT_EQ(despues[K(3, k)], (Saldo{100 * M, 0, 0, 0, true, true})) << k.toStdString();
    }
    for (const QString& k : Cadena(QStringLiteral("2000-001-01"))) {
        esperados << K(3, k);
        EXPECT_EQ(despues[K(3, k)], (Saldo{0, 0, 100 * M, 0, true, true})) << k.toStdString();
    }
    // The expected changes come to eight keys: three levels for each of the two accounts, the row
    // of department 2 and the period's mark.
    esperados << K(3, proveedores, 2) << QStringLiteral("3 TabCtaMod");
    EXPECT_EQ(despues[K(3, proveedores, 2)], (Saldo{0, 0, 100 * M, 0, true, true}));
    EXPECT_TRUE(despues[QStringLiteral("3 TabCtaMod")].bandMov);
    QStringList cambios = Cambios(antes, despues);
    // The snapshot's order and the order in which the expected keys were gathered differ, so both
    // lists are sorted before they are compared.
    cambios.sort();
    esperados.sort();
    EXPECT_EQ(cambios, esperados);  // department 5 and April untouched
    EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 3)), 1);
    EXPECT_EQ(Cuenta(T(utilvex::DPZ_DAT, 3)), 2);
    // Not on line: the open periods' cursor stays on the entry's period.
    EXPECT_EQ(cns->RsPeriodos()->Campos(QStringLiteral("IDPer")).Valor().toInt(), 200403);
}

// A single series takes one past the highest counter of the month, 9 + 1 = 10, and stores it under
// the entry's own type. By type it is one past that type's counter, whatever was proposed. A typed
// number is kept as it is, and the counter follows it even downwards, from 7 to 3.
TEST_F(Contabilizacion, Numeracion) {
    struct Caso {
        const char* nombre;
        bool secuencial, folioUnico;
        int mes;
        const char* tipo;
        int propuesto;
        int numero;  // the number posted (and left in the header)
        int dr, eg;  // the month's counters afterwards
    };
    // Before each case the month's counters are Dr 7 and Eg 9 (In 2).
    for (const Caso& c :
         {Caso{"serie unica", true, true, 4, "Dr", 0, 10, 10, 9}, Caso{"por tipo", true, false, 4, "Eg", 4, 10, 7, 10},
          Caso{"por tipo Dr", true, false, 4, "Dr", 4, 8, 8, 9},
          Caso{"tecleado baja el contador", false, false, 4, "Dr", 3, 3, 3, 9},
          Caso{"ajuste", true, false, 13, "Dr", 0, 8, 8, 9}}) {
        SCOPED_TRACE(c.nombre);
        // Four of the cases post in April, so each starts from the same counters. December is
        // reset too, because the adjustment case checks that its column stays at 7.
        for (int mes : {4, 12, 13}) {
            FijaContador(mes, QStringLiteral("Dr"), 7);
            FijaContador(mes, QStringLiteral("Eg"), 9);
            FijaContador(mes, QStringLiteral("In"), 2);
        }
        emp.setSecuencial(c.secuencial);
        emp.setFolioUnico(c.folioUnico);
        ASSERT_TRUE(Abre(c.mes));
        // The adjustment period has no calendar month of its own, so its entry bears a December
        // date.
        auto pol = PolizaSimple(QString::fromLatin1(c.tipo), c.propuesto,
                                QDate(pruebas::kAnio, c.mes == 13 ? 12 : c.mes, 20), 1);
        ASSERT_TRUE(cns->ContabyGrabaPolM1(pol)) << oyente->descripciones.join(u';').toStdString();
        // The number given is written back into the caller's entry, not just into the database.
        EXPECT_EQ(pol.Cabeza().Numero(), c.numero);
        EXPECT_EQ(Contador(c.mes, QStringLiteral("Dr")), c.dr);
        EXPECT_EQ(Contador(c.mes, QStringLiteral("Eg")), c.eg);
        EXPECT_EQ(Contador(c.mes, QStringLiteral("In")), 2);
        if (c.mes == 13) {
            EXPECT_EQ(Contador(12, QStringLiteral("Dr")), 7);
        }  // December's column untouched
        EXPECT_EQ(Valor(QStringLiteral("SELECT NumPol FROM %1 WHERE TipoPol = ?").arg(T(utilvex::CPZ_DAT, c.mes)),
                        {QString::fromLatin1(c.tipo)})
                      .toInt(),
                  c.numero);
        // The query above picks the header by type alone, so an entry left by one case would be
        // read by the next one of the same type. The lines go before their headers.
        Ejecuta(QStringLiteral("DELETE FROM ") + T(utilvex::DPZ_DAT, c.mes));
        Ejecuta(QStringLiteral("DELETE FROM ") + T(utilvex::CPZ_DAT, c.mes));
    }
}

// A typed negative number is refused with its own error, raised before FinContabilizacion. A type
// without a counter row, or no types at all, ends in False with no Error event.
TEST_F(Contabilizacion, NumeracionQueNoSePuedeDar) {
    struct Caso {
        const char* nombre;
        bool secuencial, folioUnico;
        const char* tipo;
        int propuesto;
        bool sinTipos;
        QStringList eventos;
    };
    for (const Caso& c :
         {Caso{"tecleado negativo",
               false,
               false,
               "Dr",
               -1,
               false,
               {"IniContabilizacion", "Error(1007)", "FinContabilizacion(False)"}},
          Caso{"tipo sin fila", true, false, "Xx", 0, false, {"IniContabilizacion", "FinContabilizacion(False)"}},
          Caso{"serie unica sin tipos",
               true,
               true,
               "Dr",
               0,
               true,
               {"IniContabilizacion", "FinContabilizacion(False)"}}}) {
        SCOPED_TRACE(c.nombre);
        // The deleted types do not come back, so this case has to be the last of the list.
        if (c.sinTipos) Ejecuta(QStringLiteral("DELETE FROM ") + T(utilvex::TPZ_DAT, 1));
        emp.setSecuencial(c.secuencial);
        emp.setFolioUnico(c.folioUnico);
        ASSERT_TRUE(Abre(4));
        const Instantanea antes = Toma(Cnn(), {4, 5});
        auto pol = PolizaSimple(QString::fromLatin1(c.tipo), c.propuesto, QDate(pruebas::kAnio, 4, 2), 1);
        EXPECT_FALSE(cns->ContabyGrabaPolM1(pol));
        EXPECT_EQ(oyente->vistos, c.eventos);
        if (c.propuesto < 0) {
            EXPECT_EQ(oyente->descripciones, QStringList{"El número de póliza es inválido"});
        }
        // A refused number leaves the balances of April and May as they were and no header behind.
        EXPECT_EQ(Toma(Cnn(), {4, 5}), antes);
        EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 4)), 0);
    }
    // A single series typed by hand is not tested by posting: the database refuses it.
    emp.setSecuencial(false);
    emp.setFolioUnico(true);
    ASSERT_TRUE(Abre(4));
    auto pol = Poliza(QStringLiteral("Dr"), -1, QDate(pruebas::kAnio, 4, 2));
    EXPECT_FALSE(cns->ContabyGrabaPolM1(pol));
    // Here the refusal comes from the database, so the error follows FinContabilizacion, the
    // reverse of the order seen with Error(1007). Its number is left open on purpose.
    ASSERT_EQ(oyente->vistos.size(), 3);
    EXPECT_EQ(oyente->vistos[1], QStringLiteral("FinContabilizacion(False)"));
    EXPECT_TRUE(oyente->vistos[2].startsWith(QStringLiteral("Error(")));
}

TEST_F(Contabilizacion, PeriodoCerrado) {
    // February is closed: the periods table, read inside the posting, refuses it.
    ASSERT_TRUE(Abre(2));
    auto pol = PolizaSimple(QStringLiteral("Dr"), 1, QDate(pruebas::kAnio, 2, 3), 1);
    EXPECT_FALSE(cns->ContabyGrabaPolM1(pol));
    EXPECT_EQ(oyente->vistos, (QStringList{"IniContabilizacion", "FinContabilizacion(False)", "Error(1006)"}));
    EXPECT_EQ(oyente->descripciones,
              QStringList{"El período en cual desea registrar la póliza está cerrado, imposible contabilizar"});
    EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 2)), 0);

    // April closed by another workstation once the list was open: refused inside the transaction.
    ASSERT_TRUE(Abre(4));
    AbreMes(4, false);
    const Instantanea antes = Toma(Cnn(), {4, 5});
    // Read before the attempt, because a refusal inside the transaction has to leave the numbering
    // as it was too.
    const int contador = Contador(4, QStringLiteral("Dr"));
    auto abril = PolizaSimple(QStringLiteral("Dr"), 1, QDate(pruebas::kAnio, 4, 3), 1);
    EXPECT_FALSE(cns->ContabyGrabaPolM1(abril));
    EXPECT_EQ(oyente->vistos, (QStringList{"IniContabilizacion", "FinContabilizacion(False)", "Error(1006)"}));
    EXPECT_EQ(Toma(Cnn(), {4, 5}), antes);
    EXPECT_EQ(Contador(4, QStringLiteral("Dr")), contador);
    EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 4)), 0);
    // Deleting and changing are refused the same way.
    oyente->vistos.clear();
    // This entry was never stored, yet the answer is 1006 and not the 1008 of an entry that is
    // gone: the period is tested before the entry is looked for.
    EXPECT_FALSE(cns->ContabyGrabaPolM2(abril));
    EXPECT_EQ(oyente->vistos.back(), QStringLiteral("Error(1006)"));
}

TEST_F(Contabilizacion, MonedaExtranjeraConElComplementoDeLaTabla) {
    emp.setContabilizarEnLinea(false);
    ASSERT_TRUE(Abre(4));
    auto pol = Poliza(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 3));
    asentix::clsPartida& dolares = Linea(pol, QStringLiteral("1000-001-02"), 10, 0, 0, 17.5);
    // The complement is what the exchange adds to the amount: 10 at 17.5 is worth 175, so 165 goes
    // on top of the 10. The credit below is therefore 175.
    EXPECT_EQ(dolares.CargoMovComp(), 165.0);
    Linea(pol, QStringLiteral("2000-001-01"), 0, 175);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    // The three amounts move together at each level of the chain: 10 in the account's currency,
    // 165 of complement and 175 as their sum.
    for (const QString& k : Cadena(QStringLiteral("1000-001-02"))) {
        SCOPED_TRACE(k.toStdString());
        auto rs = Cnn().Consulta(
            QStringLiteral("SELECT Debe, DebeComp, DebeEquiMN FROM %1 WHERE NumCta = ?").arg(T(utilvex::CTA_DAT, 4)),
            {k});
        EXPECT_EQ(rs->Campos(QStringLiteral("Debe")).MonedaEscalada(), 10 * M);
        EXPECT_EQ(rs->Campos(QStringLiteral("DebeComp")).MonedaEscalada(), 165 * M);
        EXPECT_EQ(rs->Campos(QStringLiteral("DebeEquiMN")).MonedaEscalada(), 175 * M);
    }
    // A caller's complement that disagrees with the line table is not what is applied.
    auto otra = Poliza(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 4));
    // The table works out 1 * (11.5 - 1) = 10.5, which takes the stored complement from 165 to
    // 175.5. Had the caller's 999 been applied, it would stand at 1164.
    Linea(otra, QStringLiteral("1000-001-02"), 1, 0, 0, 11.5).setCargoMovComp(999);
    Linea(otra, QStringLiteral("2000-001-01"), 0, 11.5);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(otra));
    EXPECT_EQ(Valor(QStringLiteral("SELECT DebeComp FROM %1 WHERE NumCta = ?").arg(T(utilvex::CTA_DAT, 4)),
                    {ClaveCuenta(QStringLiteral("1000-001-02"))})
                  .toDouble(),
              175.5);
}

// The complement computed by Moneda and the one the line table stores must agree to the last
// place; otherwise a balance moved with one would drift from the lines that hold the other.
TEST_F(Contabilizacion, ElComplementoEsElDeLaTablaDeLineas) {
    // Amounts and rates whose products fall on and beside a half of the last place.
    std::vector<pruebas::PartidaPrueba> lineas;
    // For instance, 0.0001 at 1.5 has a complement of 0.00005, exactly half of the last stored
    // place, where two ways of rounding would part.
    const double importes[] = {0.0001, 0.0003, 1.0005, 10, 123.4567, 99999.9999, 0.5, 7.7777};
    const double tasas[] = {1.0, 1.00005, 1.5, 11.5, 13.2537, 17.5, 20.0001};
    for (double i : importes)
        for (double t : tasas) lineas.push_back({QStringLiteral("1000-001-02"), 0, i, 0, t});
    inst->Contabiliza({QStringLiteral("Dr"), 1, QDate(pruebas::kAnio, 4, 1), {}, lineas});
    auto rs = Cnn().Consulta(QStringLiteral("SELECT CargoMov, TipoCambio, CargoMovComp, CargoEquiMN FROM ") +
                             T(utilvex::DPZ_DAT, 4));
    int vistas = 0;
    for (; !rs->EOF_(); rs->MoveNext(), ++vistas) {
        using utilvex::Moneda;
        // Worked out from the amount and rate read back, not from the doubles above, so both sides
        // start from the same four decimals.
        const std::int64_t comp =
            Moneda::DeEscalado(rs->Campos(QStringLiteral("CargoMov")).MonedaEscalada())
                .Complemento(Moneda::DeEscalado(rs->Campos(QStringLiteral("TipoCambio")).MonedaEscalada()))
                .Escalado();
        EXPECT_EQ(comp, rs->Campos(QStringLiteral("CargoMovComp")).MonedaEscalada())
            << rs->Campos(QStringLiteral("CargoMov")).Valor().toDouble() << " a "
            << rs->Campos(QStringLiteral("TipoCambio")).Valor().toDouble();
        // Amount and complement must add up exactly to the equivalent, with no separate rounding
        // of the sum.
        EXPECT_EQ(rs->Campos(QStringLiteral("CargoMov")).MonedaEscalada() + comp,
                  rs->Campos(QStringLiteral("CargoEquiMN")).MonedaEscalada());
    }
    // Eight amounts by seven rates make 56 lines. The count keeps the loop from passing without
    // having compared anything.
    EXPECT_EQ(vistas, int(lineas.size()));
}

TEST_F(Contabilizacion, EnLineaAlcanzaLosPeriodosAbiertosPosteriores) {
    ASSERT_TRUE(Abre(4));  // on line: April to December and the adjustment period are open
    auto pol = Poliza(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 10));
    Linea(pol, QStringLiteral("1000-001-03"), 50, 0, 1);
    Linea(pol, QStringLiteral("4000-001-01"), 0, 50, 1);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    const Instantanea despues = Toma(Cnn(), Meses(4, 13));
    // April moves; every later open period of the year opens with it.
    for (int mes = 4; mes <= 13; ++mes) {
        SCOPED_TRACE(mes);
        // The top account of the debit chain and the department row of the credit line are enough
        // to see both ends: the highest level of accumulation and the finest.
        const Saldo& activo = despues[K(mes, ClaveCuenta(QStringLiteral("1000")))];
        const Saldo& ventas = despues[K(mes, ClaveCuenta(QStringLiteral("4000-001-01")), 1)];
        EXPECT_EQ(activo.debe, mes == 4 ? 50 * M : 0);
        EXPECT_EQ(activo.saldoIni, mes == 4 ? 0 : 50 * M);
        EXPECT_EQ(ventas.haber, mes == 4 ? 50 * M : 0);
        // An opening balance is debits less credits, so the 50 credited to sales opens the later
        // periods at -50.
        EXPECT_EQ(ventas.saldoIni, mes == 4 ? 0 : -50 * M);
        // Not just the entry's month but each period it reaches gets its flags, as their opening
        // balances have changed as well.
        EXPECT_TRUE(activo.bandMov && activo.reqTras && ventas.bandMov && ventas.reqTras);
        EXPECT_TRUE(despues[QStringLiteral("%1 TabCtaMod").arg(mes)].bandMov);
    }
    EXPECT_EQ(Cuenta(T(utilvex::DPZ_DAT, 4)), 2);  // each line inserted once
    EXPECT_EQ(Cuenta(T(utilvex::DPZ_DAT, 5)), 0);

    // An entry without lines still sets the counter, stores its header and marks its scope.
    Ejecuta(QStringLiteral("UPDATE %1 SET TabCtaMod = 0").arg(T(utilvex::PER_DAT)));
    auto vacia = Poliza(QStringLiteral("Eg"), 0, QDate(pruebas::kAnio, 4, 11));
    ASSERT_TRUE(cns->ContabyGrabaPolM1(vacia));
    EXPECT_EQ(Contador(4, QStringLiteral("Eg")), vacia.Cabeza().Numero());
    EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 4)), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TabCtaMod = 1").arg(T(utilvex::PER_DAT))).toInt(),
              10);
}

TEST_F(Contabilizacion, RechazosDeLaBaseNoDejanNada) {
    // With typed numbers the first case can offer number 5 again; automatic numbering would give
    // it a fresh one and the key would never repeat.
    emp.setSecuencial(false);
    emp.setFolioUnico(false);
    ASSERT_TRUE(Abre(4));
    auto pol = PolizaSimple(QStringLiteral("Dr"), 5, QDate(pruebas::kAnio, 4, 10), 20);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    const Instantanea antes = Toma(Cnn(), Meses(4, 12));
    // Each case spoils one thing in a copy of the entry already posted. All but the first also
    // take number 6, since otherwise the repeated key would be refused first and hide the fault
    // under test.
    struct Caso {
        const char* nombre;
        std::function<void(asentix::clsPoliza&)> cambia;
    };
    for (const Caso& c : {Caso{"misma llave", [](asentix::clsPoliza&) {}},
                          Caso{"cuenta inexistente",
                               [](asentix::clsPoliza& p) {
                                   p.Cabeza().setNumero(6);
                                   // Items count from 1: the first is the debit line and the
                                   // second the credit.
                                   p.Partidas().Item(2).setNumCtaAfec(QStringLiteral("2000-009-01"));
                               }},
                          Caso{"cuenta mal escrita",
                               [](asentix::clsPoliza& p) {
                                   p.Cabeza().setNumero(6);
                                   p.Partidas().Item(2).setNumCtaAfec(QStringLiteral("20x0-001"));
                               }},
                          Caso{"cargo y abono",
                               [](asentix::clsPoliza& p) {
                                   p.Cabeza().setNumero(6);
                                   // The first line already has a debit of 20, so this gives it
                                   // amounts on both sides.
                                   p.Partidas().Item(1).setAbonoMov(3);
                               }},
                          Caso{"tipo de cambio cero",
                               [](asentix::clsPoliza& p) {
                                   p.Cabeza().setNumero(6);
                                   p.Partidas().Item(1).setTipoCambio(0);
                               }},
                          Caso{"departamento inexistente", [](asentix::clsPoliza& p) {
                                   p.Cabeza().setNumero(6);
                                   p.Partidas().Item(1).setDepartamento(9);
                               }}}) {
        SCOPED_TRACE(c.nombre);
        asentix::clsPoliza otra = pol;
        c.cambia(otra);
        oyente->vistos.clear();
        oyente->descripciones.clear();
        EXPECT_FALSE(cns->ContabyGrabaPolM1(otra));
        ASSERT_EQ(oyente->vistos.size(), 3);
        // FinContabilizacion comes before the error. The error number is not fixed, as it comes
        // from the database, but some description must arrive.
        EXPECT_EQ(oyente->vistos[1], QStringLiteral("FinContabilizacion(False)"));
        EXPECT_TRUE(oyente->vistos[2].startsWith(QStringLiteral("Error(")));
        EXPECT_FALSE(oyente->descripciones.value(0).isEmpty());
        EXPECT_EQ(Toma(Cnn(), Meses(4, 12)), antes);
        EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 4)), 1);
        EXPECT_EQ(Cuenta(T(utilvex::DPZ_DAT, 4)), 2);
        // The cases with number 6 would have moved the counter to 6; it stays at 5 because it is
        // undone together with the rest.
        EXPECT_EQ(Contador(4, QStringLiteral("Dr")), 5);
    }
}

TEST_F(Contabilizacion, BorrarEnLineaDevuelveCadaSaldo) {
    ASSERT_TRUE(Abre(4));
    const Instantanea inicial = Toma(Cnn(), Meses(4, 12));
    auto pol = Poliza(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 10));
    Linea(pol, QStringLiteral("1000-001-02"), 3.3333, 0, 0, 13.25);
    Linea(pol, QStringLiteral("1000-001-03"), 10.01, 0, 2);
    // 3.3333 * 13.25 is 44.166225, more decimals than are stored, so the amounts are rounded on
    // their way in. The deletion has to take out exactly what went in, to the last place.
    Linea(pol, QStringLiteral("4000-001-01"), 0, 10.01 + 3.3333 * 13.25, 1);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    const int numero = pol.Cabeza().Numero();
    // The copy is read back from the list, as a screen would have it, and not taken from the entry
    // just posted.
    cns->Refresca();
    auto copia = cns->ObtPolAct();
    ASSERT_TRUE(copia);
    // The screen's copy altered meanwhile: the stored lines are what is reversed.
    copia->Partidas().Item(1).setCargoMov(1000);
    copia->Partidas().Item(2).setDepartamento(1);
    copia->Partidas().Delete(3);
    oyente->vistos.clear();
    ASSERT_TRUE(cns->ContabyGrabaPolM2(*copia));
    EXPECT_EQ(oyente->vistos, (QStringList{"IniContabilizacion", "FinContabilizacion(True)"}));
    const Instantanea final_ = Toma(Cnn(), Meses(4, 12));
    for (auto it = final_.cbegin(); it != final_.cend(); ++it) {
        // The period marks stay set after the posting and the deletion, so they are not expected
        // to return to their first state.
        if (it.key().endsWith(QStringLiteral("TabCtaMod"))) continue;
        const Saldo& a = inicial[it.key()];
        const Saldo& b = it.value();
        // Amounts must come back exactly. The flags are left out because the movement flag remains
        // after a reversal, as the next check shows.
        EXPECT_TRUE(a.debe == b.debe && a.debeComp == b.debeComp && a.haber == b.haber && a.haberComp == b.haberComp)
            << it.key().toStdString();
    }
    EXPECT_TRUE(final_[K(12, ClaveCuenta(QStringLiteral("1000")))].bandMov);  // reversing never clears it
    // The number is not given back: the counter stays where the posting left it, and the next
    // entry takes the one after.
    EXPECT_EQ(Contador(4, QStringLiteral("Dr")), numero);
    EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 4)), 0);
    EXPECT_EQ(Cuenta(T(utilvex::DPZ_DAT, 4)), 0);
    EXPECT_EQ(cns->RsPeriodos()->AbsolutePosition(), 1);

    // The entry is gone now: nothing is reversed a second time.
    oyente->vistos.clear();
    // The same copy is offered again. Without the test for the stored header, its amounts would be
    // taken out twice and the balances would go negative.
    EXPECT_FALSE(cns->ContabyGrabaPolM2(*copia));
    EXPECT_EQ(oyente->vistos, (QStringList{"IniContabilizacion", "FinContabilizacion(False)", "Error(1008)"}));
    EXPECT_EQ(oyente->descripciones.back(),
              QStringLiteral("La póliza ya no existe en el período, imposible contabilizar"));
    EXPECT_EQ(Toma(Cnn(), Meses(4, 12)), final_);
}

// A change takes out the old entry and puts in the new one as a single step, so going from 100 to
// 150 moves each balance by just 50.
TEST_F(Contabilizacion, CambiarUnaPoliza) {
    emp.setContabilizarEnLinea(false);
    ASSERT_TRUE(Abre(4));
    auto pol = PolizaSimple(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 10), 100);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    const Instantanea antes = Toma(Cnn(), {4});
    cns->Refresca();
    auto anterior = cns->ObtPolAct();
    asentix::clsPoliza nueva = *anterior;
    for (long i = 1; i <= 2; ++i) {
        asentix::clsPartida& l = nueva.Partidas().Item(i);
        // The side at zero stays at zero; a line with both a debit and a credit would be refused
        // by the database.
        l.setCargoMov(l.CargoMov() ? 150 : 0);
        l.setAbonoMov(l.AbonoMov() ? 150 : 0);
    }
    nueva.Cabeza().setConcepto(QStringLiteral("Cambiada"));
    ASSERT_TRUE(cns->ContabyGrabaPolM3(*anterior, nueva));
    // A change keeps the entry's number instead of taking the next one.
    EXPECT_EQ(nueva.Cabeza().Numero(), pol.Cabeza().Numero());
    const Instantanea despues = Toma(Cnn(), {4});
    for (const QString& k : Cadena(QStringLiteral("1000-001-01")))
        EXPECT_EQ(despues[K(4, k)].debe - antes[K(4, k)].debe, 50 * M);
    for (const QString& k : Cadena(QStringLiteral("2000-001-01")))
        EXPECT_EQ(despues[K(4, k)].haber - antes[K(4, k)].haber, 50 * M);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Concepto FROM ") + T(utilvex::CPZ_DAT, 4)).toString().trimmed(),
              QStringLiteral("Cambiada"));
    // The new lines replace the old, which otherwise would add up to 250. The sum comes back in
    // stored units, hence the comparison with 150 * M.
    EXPECT_EQ(Valor(QStringLiteral("SELECT SUM(CargoMov) FROM ") + T(utilvex::DPZ_DAT, 4)).toLongLong(), 150 * M);

    // A new version the database refuses changes nothing: the old entry stays posted.
    cns->Refresca();
    auto guardada = cns->ObtPolAct();
    asentix::clsPoliza mala = *guardada;
    // The extra line has 5 on both sides, which the database refuses. The two lines before it are
    // valid, so the test also shows that no part of the new version survives.
    Linea(mala, QStringLiteral("5000-001-01"), 5, 5);
    oyente->vistos.clear();
    EXPECT_FALSE(cns->ContabyGrabaPolM3(*guardada, mala));
    EXPECT_EQ(oyente->vistos.size(), 3);
    EXPECT_EQ(Toma(Cnn(), {4}), despues);
    EXPECT_EQ(Cuenta(T(utilvex::DPZ_DAT, 4)), 2);
}

// On line, a change must reach the later periods as well: each goes from 100 to 70, neither to 170
// nor back to zero.
TEST_F(Contabilizacion, CambiarEnLineaMarcaEnLaPasadaQueAplica) {
    ASSERT_TRUE(Abre(4));
    auto pol = PolizaSimple(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 10), 100);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    cns->Refresca();
    auto anterior = cns->ObtPolAct();
    asentix::clsPoliza nueva = *anterior;
    nueva.Partidas().Item(1).setCargoMov(70);
    nueva.Partidas().Item(2).setAbonoMov(70);
    // With the marks of the first posting cleared, the ten counted at the end have to come from
    // the change.
    Ejecuta(QStringLiteral("UPDATE %1 SET TabCtaMod = 0").arg(T(utilvex::PER_DAT)));
    ASSERT_TRUE(cns->ContabyGrabaPolM3(*anterior, nueva));
    // April shows the entry as a debit and the later periods show it in their opening balance, so
    // the column read depends on the month.
    for (int mes = 4; mes <= 13; ++mes)
        EXPECT_EQ(
            Valor(QStringLiteral("SELECT %1 FROM %2 WHERE NumCta = ?")
                      .arg(mes == 4 ? QStringLiteral("Debe") : QStringLiteral("SaldoIni"), T(utilvex::CTA_DAT, mes)),
                  {ClaveCuenta(QStringLiteral("1000"))})
                .toDouble(),
            70.0)
            << mes;
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TabCtaMod = 1").arg(T(utilvex::PER_DAT))).toInt(),
              10);
    EXPECT_EQ(Cuenta(T(utilvex::DPZ_DAT, 4)), 2);
}

// The same lines are posted twice, once by the installation and once by the class under test. The
// second step of each balance must equal the first, so the installation's result serves as the
// expected value.
TEST_F(Contabilizacion, ConcuerdaConLaPolizaGuardadaPorLaInstalacion) {
    ASSERT_TRUE(Abre(4));
    const std::vector<pruebas::PartidaPrueba> lineas{{QStringLiteral("1000-001-02"), 0, 12.3456, 0, 11.5},
                                                     {QStringLiteral("1000-001-03"), 2, 7.25, 0},
                                                     {QStringLiteral("4000-001-01"), 1, 0, 12.3456 * 11.5 + 7.25}};
    const Instantanea cero = Toma(Cnn(), Meses(4, 12));
    inst->Contabiliza({QStringLiteral("In"), 1, QDate(pruebas::kAnio, 4, 2), {}, lineas});
    const Instantanea uno = Toma(Cnn(), Meses(4, 12));
    // Another type than the installation's entry, so the two cannot clash over the same type and
    // number.
    auto pol = Poliza(QStringLiteral("Eg"), 0, QDate(pruebas::kAnio, 4, 3));
    for (const auto& l : lineas)
        Linea(pol, l.cuenta, l.cargo, l.abono, static_cast<std::int16_t>(l.depto), l.tipoCambio);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    const Instantanea dos = Toma(Cnn(), Meses(4, 12));
    for (auto it = dos.cbegin(); it != dos.cend(); ++it) {
        const Saldo& a = cero[it.key()];
        const Saldo& b = uno[it.key()];
        const Saldo& c = it.value();
        // Differences are compared, not totals: from cero to uno is the installation's posting,
        // and from uno to dos is this one.
        EXPECT_EQ(c.debe - b.debe, b.debe - a.debe) << it.key().toStdString();
        EXPECT_EQ(c.debeComp - b.debeComp, b.debeComp - a.debeComp) << it.key().toStdString();
        EXPECT_EQ(c.haber - b.haber, b.haber - a.haber) << it.key().toStdString();
        EXPECT_EQ(c.haberComp - b.haberComp, b.haberComp - a.haberComp) << it.key().toStdString();
    }
    // And deleting the installation's entry takes it all out again.
    cns->Refresca();
    cns->RsCabPol()->MoveFirst();
    auto guardada = cns->ObtPolAct();
    // Makes sure which entry stands first before it is deleted; the one left after the refresh is
    // then the installation's.
    ASSERT_EQ(guardada->Cabeza().Tipo(), QStringLiteral("Eg"));
    ASSERT_TRUE(cns->ContabyGrabaPolM2(*guardada));
    cns->Refresca();
    cns->RsCabPol()->MoveFirst();
    // This entry was not stored through the class, and its deletion must still undo it exactly.
    ASSERT_TRUE(cns->ContabyGrabaPolM2(*cns->ObtPolAct()));
    const Instantanea tres = Toma(Cnn(), Meses(4, 12));
    for (auto it = tres.cbegin(); it != tres.cend(); ++it)
        EXPECT_TRUE(it.value().debe == 0 && it.value().haber == 0 && it.value().debeComp == 0 &&
                    it.value().haberComp == 0)
            << it.key().toStdString();
}

// The test uses a list and a listener of its own; the local cns hides the fixture's within this
// body.
TEST_F(Contabilizacion, UnBloqueoQueNoSeSueltaEsUnFracasoSinNada) {
    per = InstalacionPrueba::Periodo(4);
    Oyente o;
    asentix::clsCnsCabPol cns(&o);
    o.cns = &cns;
    ASSERT_TRUE(cns.Inicializa(&emp, &per));
    // Opening the list raises events too, and the checks below count just those of the posting.
    o.vistos.clear();
    auto pol = PolizaSimple(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 10), 5);
    const Instantanea antes = Toma(Cnn(), Meses(4, 12));
    {
        // The lock lasts as long as this block: the transaction ends when otra is destroyed,
        // before the balances are read and the posting is tried again.
        utilvex::bd::TransaccionEnCurso otra(Cnn());  // another workstation holds the write lock
        EXPECT_FALSE(cns.ContabyGrabaPolM1(pol));
    }
    ASSERT_EQ(o.vistos.size(), 3);
    EXPECT_EQ(o.vistos[0], QStringLiteral("IniContabilizacion"));
    EXPECT_EQ(o.vistos[1], QStringLiteral("FinContabilizacion(False)"));
    EXPECT_TRUE(o.vistos[2].startsWith(QStringLiteral("Error(")));
    EXPECT_EQ(Toma(Cnn(), Meses(4, 12)), antes);
    // The lock gone, the same connection posts.
    o.vistos.clear();
    // The very same entry object is offered again, so the failed attempt must have left it fit for
    // posting.
    EXPECT_TRUE(cns.ContabyGrabaPolM1(pol));
    EXPECT_EQ(o.vistos, (QStringList{"IniContabilizacion", "FinContabilizacion(True)"}));
}

// The scope comes from the periods table as the posting finds it, not from the
// open periods the list read when it was opened.
TEST_F(Contabilizacion, ElAlcanceEsElDeLaTablaDePeriodosAlContabilizar) {
    const QString activo = ClaveCuenta(QStringLiteral("1000"));
    // A list opened on April posts into the adjustment period it was moved to.
    ASSERT_TRUE(Abre(4));
    umbrava::ClsPeriodo ajuste = InstalacionPrueba::Periodo(13);
    // The list's current period decides where an entry goes. The one below is dated 31 December
    // and is still posted in the adjustment period.
    ASSERT_TRUE(cns->CambPerActCon(ajuste));
    auto enAjuste = PolizaSimple(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 12, 31), 12);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(enAjuste));
    EXPECT_EQ(Toma(Cnn(), {13})[K(13, activo)].debe, 12 * M);

    // A month opened after the list was: posting into it reaches it and every later open period.
    AbreMes(4, false);
    // April is closed while the list is opened on May and is opened again afterwards, so the
    // periods the list has read do not match the table at the time of posting.
    ASSERT_TRUE(Abre(5));
    AbreMes(4, true);
    umbrava::ClsPeriodo abril = InstalacionPrueba::Periodo(4);
    ASSERT_TRUE(cns->CambPerActCon(abril));
    auto enAbril = PolizaSimple(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 4, 8), 30);
    ASSERT_TRUE(cns->ContabyGrabaPolM1(enAbril)) << oyente->descripciones.join(u'\n').toStdString();
    Instantanea despues = Toma(Cnn(), Meses(4, 13));
    EXPECT_EQ(despues[K(4, activo)].debe, 30 * M);
    // The opening balance reaches the adjustment period too, next to the debit of 12 that it
    // already holds from the first entry.
    for (int mes = 5; mes <= 13; ++mes) EXPECT_EQ(despues[K(mes, activo)].saldoIni, 30 * M) << mes;
    // Deleting it from a list of another month takes it out of every period, the adjustment one included.
    ASSERT_TRUE(Abre(9));
    ASSERT_TRUE(cns->CambPerActCon(abril));
    auto guardada = cns->ObtPolAct();
    ASSERT_TRUE(guardada);
    ASSERT_TRUE(cns->ContabyGrabaPolM2(*guardada));
    despues = Toma(Cnn(), Meses(4, 13));
    EXPECT_EQ(despues[K(4, activo)].debe, 0);
    for (int mes = 5; mes <= 13; ++mes) EXPECT_EQ(despues[K(mes, activo)].saldoIni, 0) << mes;
    // The debit of 12 belongs to another entry, so taking out April's must leave it alone.
    EXPECT_EQ(despues[K(13, activo)].debe, 12 * M);
}

// A period of the scope without a row of a line's chain or department refuses the
// posting whole: otherwise its parents would move without the account.
TEST_F(Contabilizacion, UnaFilaQueFaltaEnElAlcanceRehusaLaContabilizacion) {
    const QString caja = ClaveCuenta(QStringLiteral("1000-001-01"));
    const QString clientes = ClaveCuenta(QStringLiteral("1000-001-03"));
    auto borraCta = [&](int mes, const QString& clave) {
        Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(T(utilvex::CTA_DAT, mes)), {clave});
    };
    auto borraCdp = [&](int mes, const QString& clave, int depto) {
        Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ? AND Depto = ?").arg(T(utilvex::DPT_DAT, mes)),
                {clave, depto});
    };
    // mesSinFila is the month that loses its row and depto tells which table it is taken from. Off
    // line the scope is just the entry's month, so that case has to remove the row from May
    // itself.
    struct Caso {
        const char* nombre;
        bool enLinea;
        int mesSinFila;
        bool depto;
        const char* texto;
    } casos[] = {
        {"cuenta, en linea", true, 10, false,
         "La cuenta 1000-001-01 no existe en el período octubre2004, imposible contabilizar"},
        {"departamento, en linea", true, 8, true,
         "La cuenta 1000-001-03 no existe en el período agosto2004, imposible contabilizar"},
        {"departamento, sin linea", false, 5, true,
         "La cuenta 1000-001-03 no existe en el período mayo2004, imposible contabilizar"},
    };
    // Each case on accounts and months the others leave alone.
    int dia = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        emp.setContabilizarEnLinea(k.enLinea);
        // An entry of May posted while every row was there, to change and delete afterwards;
        // in and out of the same row, so a later month's row holds no balance and can go.
        ASSERT_TRUE(Abre(5));
        auto previa = Poliza(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 5, ++dia));
        const QString cuenta = k.depto ? QStringLiteral("1000-001-03") : QStringLiteral("1000-001-01");
        Linea(previa, cuenta, 10, 0, k.depto ? 2 : 0);
        Linea(previa, cuenta, 0, 10, k.depto ? 2 : 0);
        ASSERT_TRUE(cns->ContabyGrabaPolM1(previa));
        if (k.depto)
            borraCdp(k.mesSinFila, clientes, 2);
        else
            borraCta(k.mesSinFila, caja);  // deleted in that month, its balance zero
        const Instantanea antes = Toma(Cnn(), Meses(4, 13));
        // Deleted in a later month it leaves the books whole; in the entry's own month its lines stay behind.
        const QStringList faltas = pruebas::RevisaLibrosYConsultas(Cnn(), emp);
        if (k.mesSinFila != 5) {
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        }
        const long long cabezas = Cuenta(T(utilvex::CPZ_DAT, 5));

        auto pol = Poliza(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 5, ++dia));
        Linea(pol, k.depto ? QStringLiteral("1000-001-03") : QStringLiteral("1000-001-01"), 100, 0, k.depto ? 2 : 0);
        // This second line has its rows in place, yet it must not move either: one missing row
        // refuses the whole entry.
        Linea(pol, QStringLiteral("3000-001-01"), 0, 100);
        oyente->vistos.clear();
        oyente->descripciones.clear();
        EXPECT_FALSE(cns->ContabyGrabaPolM1(pol));
        EXPECT_EQ(oyente->vistos, (QStringList{"IniContabilizacion", "FinContabilizacion(False)", "Error(1009)"}));
        EXPECT_EQ(oyente->descripciones, QStringList{QString::fromUtf8(k.texto)});
        // A change and a deletion of the earlier entry are refused the same way.
        cns->Refresca();
        // ObtPolAct gives the entry under the list's cursor, so the loop stops on the earlier one.
        // Number and date are both compared to find it.
        utilvex::bd::Recordset& cabezas5 = *cns->RsCabPol();
        for (cabezas5.MoveFirst(); !cabezas5.EOF_(); cabezas5.MoveNext())
            if (cabezas5.Valor(QStringLiteral("NumPol")).toInt() == previa.Cabeza().Numero() &&
                cabezas5.Valor(QStringLiteral("FechaPol")).toDateTime().date() == previa.Cabeza().Fecha().date())
                break;
        auto guardada = cns->ObtPolAct();
        ASSERT_TRUE(guardada);
        ASSERT_EQ(guardada->Cabeza().Numero(), previa.Cabeza().Numero());
        asentix::clsPoliza cambiada = *guardada;
        // Both sides change to 11 so that the entry still balances and the missing row is what
        // refuses it.
        cambiada.Partidas().Item(1).setCargoMov(11);
        cambiada.Partidas().Item(2).setAbonoMov(11);
        EXPECT_FALSE(cns->ContabyGrabaPolM3(*guardada, cambiada));
        EXPECT_FALSE(cns->ContabyGrabaPolM2(*guardada));
        // The three refusals are the new entry, the change and the deletion; the events were
        // cleared just before the first.
        EXPECT_EQ(oyente->vistos.filter(QStringLiteral("Error(1009)")).size(), 3);
        EXPECT_EQ(Toma(Cnn(), Meses(4, 13)), antes);
        EXPECT_EQ(Cuenta(T(utilvex::CPZ_DAT, 5)), cabezas);
        EXPECT_EQ(pruebas::RevisaLibrosYConsultas(Cnn(), emp), faltas);
    }
}

// How a user puts the missing row back: on line Agregar cannot (the earlier
// periods' rows give the duplicate key); with posting on line switched off for the
// company, the account added in that month alone; then posting on line goes through.
TEST_F(Contabilizacion, LaFilaQueFaltaSeDevuelveAgregandolaEnSuMesSinContabilizarEnLinea) {
    const QString caja = ClaveCuenta(QStringLiteral("1000-001-01"));
    Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(T(utilvex::CTA_DAT, 10)), {caja});
    ASSERT_TRUE(Abre(5));
    auto pol = PolizaSimple(QStringLiteral("Dr"), 0, QDate(pruebas::kAnio, 5, 3), 100);
    // The same entry is kept and posted at the end, so what changes between the two attempts is
    // the row put back in October.
    EXPECT_FALSE(cns->ContabyGrabaPolM1(pol));

    pruebas_cuentas::OyenteCtas oyenteCtas;
    utilvex::RejillaRegistro rejillaCtas;
    asentix::clsCnsCtas ctas(&oyenteCtas);
    // Has to be in place before Inicializa, which asks for the grid through this event.
    oyenteCtas.alInitCtls = [&] { ctas.setGrid(&rejillaCtas); };
    umbrava::ClsPeriodo octubre = InstalacionPrueba::Periodo(10);
    ASSERT_TRUE(ctas.Inicializa(&emp, &octubre));
    asentix::clsCuenta cuenta;
    cuenta.setNumero(caja);
    cuenta.setDescripcion(QStringLiteral("Caja"));
    oyenteCtas.vistos.clear();
    EXPECT_FALSE(ctas.Agregar(cuenta));  // on line: April's row is already there
    EXPECT_TRUE(oyenteCtas.vistos.back().startsWith(QStringLiteral("Error(")));
    // Both lists work with the same company object, so the switch affects posting as well as
    // adding accounts.
    emp.setContabilizarEnLinea(false);
    ASSERT_TRUE(ctas.Agregar(cuenta));
    // Without this the entry of May would stay in May, and October's opening balance would not
    // show whether the new row is reached.
    emp.setContabilizarEnLinea(true);

    oyente->vistos.clear();
    ASSERT_TRUE(cns->ContabyGrabaPolM1(pol));
    // The row added a moment ago opens with the 100 posted in May, so it takes part in the scope
    // like the others.
    EXPECT_EQ(Toma(Cnn(), {10})[K(10, caja)].saldoIni, 100 * M);
    const QStringList faltas = pruebas::RevisaLibrosYConsultas(Cnn(), emp);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}
