/*
 * Checks two query objects against each other over the same books, period by period. The ledger's
 * lines are summed into maps keyed by account, and by account plus department, and those sums are
 * the figures the trial balance's rows must show. Amounts are added and compared as scaled
 * integers, so no tolerance is needed. Both objects are initialised once on the first period and
 * then moved along, so their settings and the listeners' error lists carry over unless set or
 * cleared again. Differences are gathered as texts and the run goes on to the next period; only a
 * failed initialisation ends it early.
 */
#include "CuadreConsultas.h"

#include "InvariantesLibros.h"

#include <array>
#include <map>

#include "asentix/NumerosError.h"
#include "asentix/clsCnsAux.h"
#include "asentix/clsCnsBalComp.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Esquema.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {

namespace {

// Debits and credits, national-currency equivalents then own currency, x 10,000.
enum Col { DebeMN, HaberMN, Debe, Haber, kCols };
// Indexed by Col, so the order must follow the enum. The same names serve as the trial balance's
// columns and in the fault texts.
const std::array<const char*, kCols> kNombres{"DebeEquiMN", "HaberEquiMN", "Debe", "Haber"};
using Cifras = std::array<std::int64_t, kCols>;

// Turns a scaled amount into text with four decimals: 500000 gives "50.0000".
QString Texto(std::int64_t m) { return QString::number(utilvex::bd::MonedaADoble(m), 'f', 4); }

// Only the errors, to tell an empty ledger from a refused one.
class Oyente : public asentix::clsCnsAuxEventos {
public:
    void Error(long n, const QString& d) override { errores << QStringLiteral("%1: %2").arg(n).arg(d); }
    QStringList errores;
};

class OyenteBalanza : public asentix::clsCnsBalCompEventos {
public:
    void Error(long n, const QString& d) override { errores << QStringLiteral("%1: %2").arg(n).arg(d); }
    QStringList errores;
};

// Reads the amount as a scaled integer, which keeps long sums exact and lets the checks use plain
// inequality.
std::int64_t Monto(const utilvex::bd::Recordset& rs, const char* columna) {
    return rs.Campos(QLatin1String(columna)).MonedaEscalada();
}

// The company's periods in key order, their dates as stored.
std::vector<umbrava::ClsPeriodo> Periodos(utilvex::bd::Conexion& cnn, umbrava::ClsEmpresa& emp) {
    std::vector<umbrava::ClsPeriodo> periodos;
    auto rs = cnn.Consulta(QStringLiteral("SELECT IDPer, FecIni, FecFin FROM %1 ORDER BY IDPer")
                               .arg(umbrava::esquema::NombreCitado(utilvex::PER_DAT, emp.Clave())));
    for (; !rs->EOF_(); rs->MoveNext()) {
        // An adjustment period's key is the year times 100 plus 13, so dividing by 100 leaves the
        // year: 200413 gives 2004. Other periods are rebuilt from their stored dates.
        const auto clave = static_cast<std::int32_t>(rs->Valor(QStringLiteral("IDPer")).toLongLong());
        umbrava::ClsPeriodo p;
        if (umbrava::ClsPeriodo::EsClvDePerAjt(clave))
            p.CreaPerAjt(clave / 100);
        else
            p.CreaConFIniyFFin(rs->Valor(QStringLiteral("FecIni")).toDateTime().date(),
                               rs->Valor(QStringLiteral("FecFin")).toDateTime().date());
        emp.ExistePeriodo(p);
        periodos.push_back(p);
    }
    return periodos;
}

}  // namespace

// Both checks run whatever the first one finds, so one call reports the faults of the two
// together.
QStringList RevisaLibrosYConsultas(utilvex::bd::Conexion& cnn, umbrava::ClsEmpresa& emp) {
    QStringList textos;
    for (const umbrava::ClsPeriodo& p : Periodos(cnn, emp)) textos << p.ObtenIniPerTxt(true);
    return RevisaLibros(cnn, emp.Clave(), emp.Mascara().toString(), textos) + CuadraAuxiliarYBalanza(cnn, emp);
}

QStringList CuadraAuxiliarYBalanza(utilvex::bd::Conexion& cnn, umbrava::ClsEmpresa& emp) {
    QStringList faltas;
    utilvex::DigitosNivel digitos{};
    utilvex::BiblioFunc().DigitosxNivel(digitos, emp.Mascara().toString());
    // The parent's key, or an empty text at the top of the tree, where the key is empty or ends in
    // a character below '1'. Emptiness is tested first because back() needs at least one
    // character. Loops over a chain of accounts stop on this empty text.
    auto papa = [&](QString k) {
        QString p = utilvex::BiblioFunc().NumCtaPapa(digitos, k);
        return (p.isEmpty() || p.back() < u'1') ? QString() : p;
    };
    // Gives the account number with its separators for the messages, or the raw key when it cannot
    // be formatted, so that a fault still names its account.
    auto mostrada = [&](QString clave) {
        QString con, sin;
        utilvex::BiblioFunc().FormatNumCta(con, sin, digitos, clave, utilvex::OrgTabla);
        return con.isEmpty() ? clave : con;
    };

    std::vector<umbrava::ClsPeriodo> periodos = Periodos(cnn, emp);
    QList<std::int16_t> divisas;
    {
        // Number 1 is the national currency, which the level runs already cover through the
        // equivalents.
        auto rs = cnn.Consulta(QStringLiteral("SELECT NumMoneda FROM %1 WHERE NumMoneda > 1")
                                   .arg(umbrava::esquema::NombreCitado(utilvex::MON_DAT, emp.Clave())));
        for (; !rs->EOF_(); rs->MoveNext())
            divisas << static_cast<std::int16_t>(rs->Valor(QStringLiteral("NumMoneda")).toInt());
    }

    // Must come before the calls to front() below, which need at least one period.
    if (periodos.empty()) return faltas;
    // One ledger and one trial balance, moved from period to period as the screens' month tabs move them.
    const QString sinLineas =
        QStringLiteral("%1: No existen registros auxiliares").arg(asentix::errores::kAuxSinRegistros);
    // Declared before the query object that points to it, so it is destroyed after it.
    Oyente oyente;
    asentix::clsCnsAux aux(&oyente);
    aux.setUtilizarGridUsuario(false);
    aux.setFechaInicial(periodos.front().FechaInicial());
    aux.setFechaFinal(periodos.front().FechaFinal());
    umbrava::ClsPeriodo primero = periodos.front();
    // A first period without lines also makes Inicializa fail. That is accepted only when the one
    // error raised is exactly the "no records" text; another error, or more than one, ends the
    // check.
    if (!aux.Inicializa(&emp, &primero) && oyente.errores != QStringList{sinLineas})
        return faltas << QStringLiteral("ledger: ") + oyente.errores.join(QStringLiteral("; "));
    OyenteBalanza oyenteBal;
    asentix::clsCnsBalComp bal(&oyenteBal);
    utilvex::RejillaRegistro rejilla;
    bal.setGridCnsBalComp(&rejilla);
    if (!bal.Inicializa(&emp, &primero))
        return faltas << QStringLiteral("trial balance: ") + oyenteBal.errores.join(QStringLiteral("; "));

    for (umbrava::ClsPeriodo& per : periodos) {
        const QString texto = per.ObtenIniPerTxt(true);
        // The ledger's lines, summed up each account's chain; per department; its labels.
        std::map<QString, Cifras> lineas, lineasDepto, etiquetas;
        // Emptied per period, since the comparison with sinLineas further down must see this
        // period's errors alone.
        oyente.errores.clear();
        if (aux.CambPerActCon(per)) {
            utilvex::bd::Recordset& rs = *aux.RsCnsAux();
            for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
                const QString cuenta =
                    utilvex::bd::SinBlancosFinales(rs.Valor(QStringLiteral("NumCtaAfec")).toString());
                const int depto = rs.Valor(QStringLiteral("Depto")).toInt();
                const Cifras c{Monto(rs, "CargoEquiMN"), Monto(rs, "AbonoEquiMN"), Monto(rs, "CargoMov"),
                               Monto(rs, "AbonoMov")};
                // A line counts for its account and for each ancestor: 50 on 1000-001-01 is also
                // added to 1000-001 and to 1000, as the trial balance's upper levels show it.
                for (QString k = cuenta; !k.isEmpty(); k = papa(k))
                    for (int i = 0; i < kCols; ++i) lineas[k][i] += c[i];
                // Department sums stay on the line's own account and do not climb the chain. The
                // key is the account, a blank and the department number, the form corre builds
                // from the trial balance's rows.
                if (depto > 0)
                    for (int i = 0; i < kCols; ++i) lineasDepto[cuenta + u' ' + QString::number(depto)][i] += c[i];
                // The account's figures are read again from each of its lines, and those of the
                // last line read remain. Accounts without lines get no entry here.
                etiquetas[cuenta] = {Monto(rs, "DebeEquiMN"), Monto(rs, "HaberEquiMN"), Monto(rs, "Debe"),
                                     Monto(rs, "Haber")};
            }
        } else if (oyente.errores != QStringList{sinLineas}) {
            // The period is not abandoned: with no lines read the maps stay empty, and the trial
            // balance is then held to zeros.
            faltas << texto + QStringLiteral(" ledger: ") + oyente.errores.join(QStringLiteral("; "));
        }
        for (const auto& [cuenta, e] : etiquetas)
            for (int i = 0; i < kCols; ++i)
                if (e[i] != lineas[cuenta][i])
                    faltas << QStringLiteral("%1 %2: %3 del auxiliar %4, sus lineas %5")
                                  .arg(texto, mostrada(cuenta), QLatin1String(kNombres[i]), Texto(e[i]),
                                       Texto(lineas[cuenta][i]));

        // The trial balance, every level and the detail accounts, then per currency and per department.
        oyenteBal.errores.clear();
        if (!bal.CambPerActCon(per)) {
            faltas << texto + QStringLiteral(" trial balance: ") + oyenteBal.errores.join(QStringLiteral("; "));
            continue;
        }
        // Runs the trial balance once and compares two neighbouring columns starting at `desde`:
        // DebeMN takes the two equivalents, Debe the two in own currency. All the filters are set
        // on each run because the object keeps those of the run before. A `moneda` below 2, -1
        // included, asks for national equivalents.
        auto corre = [&](const char* que, std::int16_t nivel, std::int16_t moneda, bool porDepto, int desde,
                         const std::map<QString, Cifras>& esperadas) {
            bal.setNivel(nivel);
            bal.setMoneda(moneda);
            bal.setMonEquiMonNac(moneda < 2);
            bal.setPorDepto(porDepto);
            bal.setQueDepto(-1);
            if (!bal.EjecCnsBalComp()) {
                faltas << texto + QStringLiteral(" trial balance: ") + oyenteBal.errores.join(QStringLiteral("; "));
                return;
            }
            utilvex::bd::Recordset& rs = *bal.Resultado();
            for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
                QString clave = utilvex::bd::SinBlancosFinales(rs.Valor(QStringLiteral("NumCta")).toString());
                if (porDepto) clave += u' ' + rs.Valor(QStringLiteral("Depto")).toString();
                const auto it = esperadas.find(clave);
                for (int i = desde; i < desde + 2; ++i) {
                    const std::int64_t tiene = Monto(rs, kNombres[i]);
                    // An account the ledger did not mention must show zero. This walks only the
                    // rows the trial balance has; an account missing from it is caught by the last
                    // step of the period.
                    const std::int64_t debe = it == esperadas.end() ? 0 : it->second[i];
                    if (tiene != debe)
                        faltas << QStringLiteral("%1 %2%3: %4 balanza %5 %6, auxiliar %7")
                                      .arg(texto, mostrada(clave.section(u' ', 0, 0)),
                                           porDepto ? u'/' + clave.section(u' ', 1) : QString(), QLatin1String(que),
                                           QLatin1String(kNombres[i]), Texto(tiene), Texto(debe));
                }
            }
        };
        for (std::int16_t nivel = 1; nivel <= emp.Niveles(); ++nivel) corre("nivel", nivel, -1, false, DebeMN, lineas);
        for (std::int16_t moneda : divisas) corre("divisa", emp.Niveles(), moneda, false, Debe, lineas);
        corre("deptos", emp.Niveles(), -1, true, DebeMN, lineasDepto);

        // Every account with ledger lines has a trial-balance row.
        bal.setNivel(emp.Niveles());
        bal.setMoneda(-1);
        // The department run just before left this switched on, and rows split by department would
        // not be the plain account list wanted here.
        bal.setPorDepto(false);
        if (bal.EjecCnsBalComp()) {
            std::map<QString, bool> enBalanza;
            utilvex::bd::Recordset& rs = *bal.Resultado();
            for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
                enBalanza[utilvex::bd::SinBlancosFinales(rs.Valor(QStringLiteral("NumCta")).toString())] = true;
            for (const auto& [cuenta, e] : etiquetas)
                if (!enBalanza.count(cuenta))
                    faltas << QStringLiteral("%1 %2: in the ledger, not in the trial balance")
                                  .arg(texto, mostrada(cuenta));
        }
    }
    return faltas;
}

}  // namespace pruebas
