/*
 * Reads a company's account, account-by-department and entry line tables and checks that the books
 * agree with themselves, answering text lines instead of throwing on a mismatch. Filas loads one
 * balance table into a sorted map, on which the three public functions work. RevisaLibros rebuilds
 * the movements from the entry lines and tests the tables against them and against each other,
 * carrying state from one period to the next, so its periods must come in chronological order.
 * RevisaArrastre tests that each period opens with the previous one's final balances, and SaldosDe
 * takes a printable picture of the balances.
 */
#include "InvariantesLibros.h"

#include <array>
#include <map>

#include "umbrava/Esquema.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {

namespace {

using utilvex::bd::Conexion;

// The columns compared, in this order.
enum Col { SaldoIni, Debe, Haber, SaldoFin, SaldoIniComp, DebeComp, HaberComp, SaldoFinComp, kCols };
// The position of a name must match its value in Col: Filas builds the SELECT and reads the fields
// from this list, and the messages take their column name from it, so a new column goes into both
// at the same place.
const std::array<const char*, kCols> kNombres{"SaldoIni",     "Debe",     "Haber",     "SaldoFin",
                                              "SaldoIniComp", "DebeComp", "HaberComp", "SaldoFinComp"};
using Cifras = std::array<std::int64_t, kCols>;

// For messages and SaldosDe only; the checks compare the scaled integers, so converting to double
// here can't hide or create a difference.
QString Texto(std::int64_t m) { return QString::number(utilvex::bd::MonedaADoble(m), 'f', 4); }

QString Tabla(std::int32_t id, std::int16_t empresa, const QString& periodo) {
    return umbrava::esquema::NombreCitado(id, empresa, periodo);
}

// The rows of a balance table, keyed by account (and department).
std::map<QString, Cifras> Filas(Conexion& cnn, const QString& tabla, bool deptos) {
    QString columnas;
    for (const char* c : kNombres) columnas += QStringLiteral(", ") + QLatin1String(c);
    auto rs = cnn.Consulta(QStringLiteral("SELECT NumCta%1%2 FROM %3")
                               .arg(deptos ? QStringLiteral(", Depto") : QString(), columnas, tabla));
    std::map<QString, Cifras> r;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Trailing blanks are stripped here and from NumCtaAfec in the entry lines, so that both
        // give the same key. A department row's key is the account, one blank and the department
        // number, which section(u' ', ...) later takes apart.
        QString clave = utilvex::bd::SinBlancosFinales(rs->Valor(QStringLiteral("NumCta")).toString());
        if (deptos) clave += u' ' + QString::number(rs->Valor(QStringLiteral("Depto")).toInt());
        Cifras c{};
        for (int i = 0; i < kCols; ++i) c[i] = rs->Campos(QLatin1String(kNombres[i])).MonedaEscalada();
        r[clave] = c;
    }
    return r;
}

// Falls back to the stored key when the formatting gives nothing, so a message still names its
// account.
QString Mostrada(utilvex::DigitosNivel& d, QString clave) {
    QString con, sin;
    utilvex::BiblioFunc().FormatNumCta(con, sin, d, clave, utilvex::OrgTabla);
    return con.isEmpty() ? clave : con;
}

}  // namespace

// An empty answer means that no check failed. The first period has no predecessor, so its opening
// balances are taken to hold nothing from department-0 lines; the list should therefore start at a
// period where that is true. A period that doesn't open with the previous finals is no fault here,
// it only relaxes the department check; RevisaArrastre is the one that reports it.
QStringList RevisaLibros(Conexion& cnn, std::int16_t empresa, const QString& mascara, const QStringList& periodos) {
    QStringList faltas;
    utilvex::DigitosNivel digitos{};
    utilvex::BiblioFunc().DigitosxNivel(digitos, mascara);
    // The last character of a key is its level digit. A parent key ending below 1 stands for no
    // account, so it becomes an empty string, which ends the climb through the ancestors.
    auto papa = [&](QString k) {
        QString p = utilvex::BiblioFunc().NumCtaPapa(digitos, k);
        return (p.isEmpty() || p.back() < u'1') ? QString() : p;
    };
    // An account's balances carry its department-0 lines, its department rows do not.
    // What the earlier periods' department-0 lines added to each (SaldoIni own,
    // SaldoIniComp complement), and whether every period so far opened the account and
    // its department rows with the previous one's final balances, so that its opening
    // holds exactly that: a period still waiting for a transfer may hold lines deleted
    // since.
    std::map<QString, bool> sinArrastre;
    std::map<QString, Cifras> acumulado;
    std::map<QString, Cifras> ctasAntes, cdpsAntes;
    bool primero = true;
    for (const QString& per : periodos) {
        const auto ctas = Filas(cnn, Tabla(utilvex::CTA_DAT, empresa, per), false);
        const auto cdps = Filas(cnn, Tabla(utilvex::DPT_DAT, empresa, per), true);
        auto arrastra = [](const std::map<QString, Cifras>& antes, const QString& clave, const Cifras& c) {
            const auto it = antes.find(clave);
            return it != antes.end() && c[SaldoIni] == it->second[SaldoFin] &&
                   c[SaldoIniComp] == it->second[SaldoFinComp];
        };
        if (!primero) {
            // An account with no row in the previous period counts as not carried. The mark is
            // never cleared, because a broken carry also leaves acumulado unreliable for the
            // periods that follow.
            for (const auto& [clave, c] : ctas)
                if (!arrastra(ctasAntes, clave, c)) sinArrastre[clave] = true;
            for (const auto& [clave, c] : cdps)
                if (!arrastra(cdpsAntes, clave, c)) sinArrastre[clave.section(u' ', 0, 0)] = true;
            // A department row that has disappeared takes its balance out of the sum of the
            // departments, so its account is marked too.
            for (const auto& [clave, c] : cdpsAntes)
                if (!cdps.count(clave)) sinArrastre[clave.section(u' ', 0, 0)] = true;
        }
        auto falta = [&](const QString& que, const QString& clave, int col, std::int64_t tiene, std::int64_t debe) {
            faltas << QStringLiteral("%1 %2 %3: %4 %5, %6 %7")
                          .arg(per, que,
                               Mostrada(digitos, clave.section(u' ', 0, 0)) +
                                   (clave.contains(u' ') ? u'/' + clave.section(u' ', 1) : QString()))
                          .arg(QLatin1String(kNombres[col]), Texto(tiene), QStringLiteral("esperado"), Texto(debe));
        };

        // The period's lines: per account chain, per department row, and the department-0 lines.
        std::map<QString, Cifras> deLineas, deLineasDepto, sinDepto;
        auto rs = cnn.Consulta(QStringLiteral("SELECT NumCtaAfec, Depto, CargoMov, CargoMovComp, AbonoMov, "
                                              "AbonoMovComp FROM %1")
                                   .arg(Tabla(utilvex::DPZ_DAT, empresa, per)));
        for (; !rs->EOF_(); rs->MoveNext()) {
            const QString cuenta = utilvex::bd::SinBlancosFinales(rs->Valor(QStringLiteral("NumCtaAfec")).toString());
            const int depto = rs->Valor(QStringLiteral("Depto")).toInt();
            Cifras c{};
            c[Debe] = rs->Campos(QStringLiteral("CargoMov")).MonedaEscalada();
            c[DebeComp] = rs->Campos(QStringLiteral("CargoMovComp")).MonedaEscalada();
            c[Haber] = rs->Campos(QStringLiteral("AbonoMov")).MonedaEscalada();
            c[HaberComp] = rs->Campos(QStringLiteral("AbonoMovComp")).MonedaEscalada();
            auto suma = [&](Cifras& a) {
                for (int i : {Debe, DebeComp, Haber, HaberComp}) a[i] += c[i];
            };
            // A line counts for its account and each ancestor: one on 1000-001-01 also adds to
            // 1000-001 and 1000. Department rows and department-0 sums, below, take it for the
            // posted account alone.
            for (QString k = cuenta; !k.isEmpty(); k = papa(k)) suma(deLineas[k]);
            if (depto > 0)
                suma(deLineasDepto[cuenta + u' ' + QString::number(depto)]);
            else
                suma(sinDepto[cuenta]);
        }

        // Movement columns against the lines.
        for (const auto* tabla : {&ctas, &cdps}) {
            const bool esDepto = tabla == &cdps;
            for (const auto& [clave, c] : *tabla) {
                const auto& lineas = esDepto ? deLineasDepto : deLineas;
                // A row without lines is compared with zeros, so a movement left behind after its
                // lines have gone is reported.
                const auto it = lineas.find(clave);
                const Cifras l = it == lineas.end() ? Cifras{} : it->second;
                for (int i : {Debe, DebeComp, Haber, HaberComp})
                    if (c[i] != l[i])
                        falta(esDepto ? QStringLiteral("Cdp") : QStringLiteral("Cta"), clave, i, c[i], l[i]);
            }
        }
        // The loop above starts from the table rows and can't see lines whose account, or an
        // ancestor of it, has no row; this one starts from the lines.
        for (const auto& [clave, l] : deLineas)
            if (!ctas.count(clave))
                faltas << QStringLiteral("%1 lines on %2, which has no row").arg(per, Mostrada(digitos, clave));

        // Parents against their children.
        std::map<QString, Cifras> hijos;
        // Each account adds to its immediate parent only. Grandparents are covered because the
        // parent's own row is in turn added to its parent.
        for (const auto& [clave, c] : ctas) {
            const QString p = papa(clave);
            if (p.isEmpty()) continue;
            Cifras& h = hijos[p];
            for (int i = 0; i < kCols; ++i) h[i] += c[i];
        }
        for (const auto& [p, h] : hijos) {
            const auto it = ctas.find(p);
            if (it == ctas.end()) {
                faltas << QStringLiteral("%1 children of %2, which has no row").arg(per, Mostrada(digitos, p));
                continue;
            }
            for (int i = 0; i < kCols; ++i)
                if (it->second[i] != h[i]) falta(QStringLiteral("padre"), p, i, it->second[i], h[i]);
        }

        // A departmental account against its department rows.
        std::map<QString, Cifras> porDeptos;
        for (const auto& [clave, c] : cdps) {
            Cifras& a = porDeptos[clave.section(u' ', 0, 0)];
            for (int i = 0; i < kCols; ++i) a[i] += c[i];
        }
        for (const auto& [cuenta, d] : porDeptos) {
            const auto it = ctas.find(cuenta);
            if (it == ctas.end()) {
                faltas
                    << QStringLiteral("%1 department rows of %2, which has no row").arg(per, Mostrada(digitos, cuenta));
                continue;
            }
            // The department rows must total the account less its department-0 part, which is
            // built here. If earlier department-0 lines left a net debit of 100 and this period
            // credits 30, that part is 100 in SaldoIni, 30 in Haber and 70 in SaldoFin; an account
            // opening at 500 then needs department rows opening at 400 in total.
            const auto s0 = sinDepto.find(cuenta);
            Cifras cero = s0 == sinDepto.end() ? Cifras{} : s0->second;
            // The department-0 lines' part of the balances: the earlier periods' and, at the end, this one's.
            const Cifras& antes = acumulado[cuenta];
            cero[SaldoIni] = antes[SaldoIni];
            cero[SaldoIniComp] = antes[SaldoIniComp];
            cero[SaldoFin] = antes[SaldoIni] + cero[Debe] - cero[Haber];
            cero[SaldoFinComp] = antes[SaldoIniComp] + cero[DebeComp] - cero[HaberComp];
            for (int i = 0; i < kCols; ++i) {
                const bool movimiento = i == Debe || i == Haber || i == DebeComp || i == HaberComp;
                // Movements come from this period's lines alone and are compared regardless;
                // opening and final balances depend on an unbroken carry.
                if (!movimiento && sinArrastre.count(cuenta)) continue;
                const std::int64_t esperado = it->second[i] - cero[i];
                if (d[i] != esperado) falta(QStringLiteral("deptos"), cuenta, i, d[i], esperado);
            }
        }
        // Must follow the department check, which needs acumulado to hold the earlier periods
        // only.
        for (const auto& [cuenta, c] : sinDepto) {
            Cifras& a = acumulado[cuenta];
            a[SaldoIni] += c[Debe] - c[Haber];
            a[SaldoIniComp] += c[DebeComp] - c[HaberComp];
        }
        ctasAntes = ctas;
        cdpsAntes = cdps;
        primero = false;

        // Each level balances in national currency.
        std::map<int, std::pair<std::int64_t, std::int64_t>> niveles;
        for (const auto& [clave, c] : ctas) {
            // Parents repeat their children's amounts, so debits and credits are totalled level by
            // level. The complement brings a foreign amount to national currency: 100 at a rate of
            // 11.50 is 100 in Debe plus 1050 in DebeComp, 1150 in all.
            auto& n = niveles[clave.back().digitValue()];
            n.first += c[Debe] + c[DebeComp];
            n.second += c[Haber] + c[HaberComp];
        }
        for (const auto& [nivel, n] : niveles)
            if (n.first != n.second)
                faltas << QStringLiteral("%1 level %2: debits %3, credits %4")
                              .arg(per)
                              .arg(nivel)
                              .arg(Texto(n.first), Texto(n.second));
    }
    return faltas;
}

// Compares neighbouring periods strictly, so a period still waiting for its transfer is reported.
// With fewer than two periods there is nothing to compare and the answer is empty.
QStringList RevisaArrastre(Conexion& cnn, std::int16_t empresa, const QStringList& periodos) {
    QStringList faltas;
    for (qsizetype i = 1; i < periodos.size(); ++i) {
        for (std::int32_t id : {utilvex::CTA_DAT, utilvex::DPT_DAT}) {
            const bool deptos = id == utilvex::DPT_DAT;
            const auto antes = Filas(cnn, Tabla(id, empresa, periodos[i - 1]), deptos);
            const auto despues = Filas(cnn, Tabla(id, empresa, periodos[i]), deptos);
            for (const auto& [clave, c] : despues) {
                const auto it = antes.find(clave);
                // An account or department row new in this period has no earlier final balance to
                // match.
                if (it == antes.end()) continue;
                for (auto [ini, fin] : {std::pair{SaldoIni, SaldoFin}, std::pair{SaldoIniComp, SaldoFinComp}})
                    if (c[ini] != it->second[fin])
                        faltas << QStringLiteral("%1 %2 %3: %4, %5 %6 %7")
                                      .arg(periodos[i], clave, QLatin1String(kNombres[ini]), Texto(c[ini]),
                                           periodos[i - 1], QLatin1String(kNombres[fin]), Texto(it->second[fin]));
            }
        }
    }
    return faltas;
}

// Keys are the period, a blank and the row's key, so account and department rows don't collide.
// Each value lists opening and final balance, then the same two for the complement; movements are
// left out, so a change that touches only them doesn't show.
QMap<QString, QString> SaldosDe(Conexion& cnn, std::int16_t empresa, const QStringList& periodos) {
    QMap<QString, QString> r;
    for (const QString& per : periodos)
        for (std::int32_t id : {utilvex::CTA_DAT, utilvex::DPT_DAT})
            for (const auto& [clave, c] : Filas(cnn, Tabla(id, empresa, per), id == utilvex::DPT_DAT))
                r.insert(per + u' ' + clave, QStringLiteral("%1 %2 %3 %4")
                                                 .arg(Texto(c[SaldoIni]), Texto(c[SaldoFin]), Texto(c[SaldoIniComp]),
                                                      Texto(c[SaldoFinComp])));
    return r;
}

}  // namespace pruebas
