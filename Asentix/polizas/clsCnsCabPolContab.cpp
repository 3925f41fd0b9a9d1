// The posting engine of the journal-entry query: the frame shared by posting,
// deleting and changing an entry, the balance deltas of a line and the numbering.
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ApoyoConsultas.h"
#include "asentix/NumerosError.h"
#include "asentix/clsCnsCabPol.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Esquema.h"
#include "utilvex/Escritura.h"
#include "utilvex/Moneda.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

using utilvex::bd::Recordset;
namespace err = asentix::errores;
using utilvex::Moneda;

namespace {

const QString kTextoCerrado =
    QStringLiteral("El período en cual desea registrar la póliza está cerrado, imposible contabilizar");
const QString kTextoNumero = QStringLiteral("El número de póliza es inválido");
const QString kTextoNoExiste = QStringLiteral("La póliza ya no existe en el período, imposible contabilizar");
QString TextoSinFila(const QString& cuenta, const QString& periodo) {
    return QStringLiteral("La cuenta %1 no existe en el período %2, imposible contabilizar").arg(cuenta, periodo);
}

// A failure with nothing to tell (a numbering read without a value, an error
// already raised).
struct SinAviso {};

// What one line moves: its stored key with the chain of keys it updates (the
// account and its ancestors down to level 1), its department and its four
// amounts as stored money.
struct Movimiento {
    QString cuenta;
    const std::vector<QString>* cadena = nullptr;
    std::int16_t depto = 0;
    std::int64_t debe = 0, debeComp = 0, haber = 0, haberComp = 0;
};

// The statement texts of posting in one period of one company. They depend on
// the table names only, so each thread builds them once per period and keeps them.
struct TextosPeriodo {
    QString contadorDelTipo, contadorMayor, fijaContador;
    QString insertaCabeza, insertaLinea, existe, guardadas, borraLineas, borraCabeza, marca;
    // The entry's own period takes a line in its movement columns, a later one in its opening balances.
    QString actualizaCta, actualizaCdp, arrastraCta, arrastraCdp;
};

const TextosPeriodo& Textos(const umbrava::ClsEmpresa& emp, const umbrava::ClsPeriodo& per) {
    // A map: its elements never move, and postings hold references to them. The
    // period's key gives its table names and its counter column.
    thread_local std::map<std::pair<std::int16_t, std::int32_t>, TextosPeriodo> hechos;
    const std::pair<std::int16_t, std::int32_t> clave{emp.Clave(), per.ClvIniPer()};
    auto it = hechos.find(clave);
    if (it != hechos.end()) return it->second;
    // The counter column by month number, whatever the language of the month names.
    const QString columna = umbrava::esquema::ColumnaUltNumPol(per.EsPerAjt() ? 13 : per.FechaInicial().month());

    const QString cpz = NombreTabla(emp, utilvex::CPZ_DAT, &per), dpz = NombreTabla(emp, utilvex::DPZ_DAT, &per);
    const QString tpz = NombreTabla(emp, utilvex::TPZ_DAT, &per), perT = NombreTabla(emp, utilvex::PER_DAT);
    const QString llave = QStringLiteral(" WHERE TipoPol = ? AND NumPol = ? AND FechaPol = ?");
    const QString asigna = QStringLiteral(
        " SET Debe = Debe + ?, DebeComp = DebeComp + ?, Haber = Haber + ?, HaberComp = HaberComp + ?,"
        " BandMov = 1, ReqTrasSaldos = 1 WHERE NumCta = ?");
    const QString arrastra = QStringLiteral(
        " SET SaldoIni = SaldoIni + ?, SaldoIniComp = SaldoIniComp + ?, BandMov = 1, ReqTrasSaldos = 1"
        " WHERE NumCta = ?");
    TextosPeriodo t;
    t.contadorDelTipo = QStringLiteral("SELECT ") + columna + QStringLiteral(" AS Contador FROM ") + tpz +
                        QStringLiteral(" WHERE TipoPol = ?");
    t.contadorMayor = QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS Contador FROM ") + tpz;
    t.fijaContador =
        QStringLiteral("UPDATE ") + tpz + QStringLiteral(" SET ") + columna + QStringLiteral(" = ? WHERE TipoPol = ?");
    t.insertaCabeza = QStringLiteral("INSERT INTO ") + cpz +
                      QStringLiteral(
                          " (TipoPol, NumPol, FechaPol, Concepto, BandAudi, NomUsuCap, FechaCapt)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?)");
    t.insertaLinea = QStringLiteral("INSERT INTO ") + dpz +
                     QStringLiteral(
                         " (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, ConcepMov, Referencia,"
                         " TipoCambio, CargoMov, AbonoMov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    t.existe = QStringLiteral("SELECT 1 FROM ") + cpz + llave;
    t.guardadas = QStringLiteral("SELECT NumCtaAfec, Depto, CargoMov, CargoMovComp, AbonoMov, AbonoMovComp FROM ") +
                  dpz + llave + QStringLiteral(" ORDER BY rowid");
    t.borraLineas = QStringLiteral("DELETE FROM ") + dpz + llave;
    t.borraCabeza = QStringLiteral("DELETE FROM ") + cpz + llave;
    t.marca = QStringLiteral("UPDATE ") + perT + QStringLiteral(" SET TabCtaMod = 1 WHERE IDPer = ?");
    t.actualizaCta = QStringLiteral("UPDATE ") + NombreTabla(emp, utilvex::CTA_DAT, &per) + asigna;
    t.actualizaCdp = QStringLiteral("UPDATE ") + NombreTabla(emp, utilvex::DPT_DAT, &per) + asigna +
                     QStringLiteral(" AND Depto = ?");
    t.arrastraCta = QStringLiteral("UPDATE ") + NombreTabla(emp, utilvex::CTA_DAT, &per) + arrastra;
    t.arrastraCdp = QStringLiteral("UPDATE ") + NombreTabla(emp, utilvex::DPT_DAT, &per) + arrastra +
                    QStringLiteral(" AND Depto = ?");
    return hechos.emplace(clave, std::move(t)).first->second;
}

}  // namespace

// One period of a posting's scope: its statements, its key, its name for a
// refusal, and whether it is the entry's own.
struct clsCnsCabPol::Alcance {
    const TextosPeriodo& textos;
    std::int32_t clave = 0;
    umbrava::ClsPeriodo periodo;  // named in a refusal
    bool propio = false;
};

// The writes of one posting call, on the query's connection, inside its transaction.
class clsCnsCabPol::Movimientos {
public:
    explicit Movimientos(clsCnsCabPol& q)
        : q_(q), cnn_(*q.cnn_), mascara_(q.empresa_->Mascara().toString()), t_(Textos(*q.empresa_, *q.periodo_)) {
        utilvex::BiblioFunc().DigitosxNivel(digitos_, mascara_);
    }

    // The scope as the periods table holds it now: the entry's period must be open
    // (whatever the list was opened on, and another workstation may have closed
    // it); on line every later open period of its fiscal year follows it.
    void LeeAlcance() {
        const PeriodosAbiertos abiertos = LeePeriodosAbiertos(cnn_, *q_.empresa_, *q_.periodo_);
        if (!abiertos.propioAbierto) throw utilvex::RechazoEscritura{err::kPolPeriodoCerrado, kTextoCerrado};
        alcance_.clear();
        alcance_.push_back(DePeriodo(*q_.periodo_, true));
        if (!q_.empresa_->ContabilizarEnLinea()) return;
        for (const umbrava::ClsPeriodo& p : abiertos.DesdePropio())
            if (p.ClvIniPer() != q_.periodo_->ClvIniPer()) alcance_.push_back(DePeriodo(p, false));
    }
    const std::vector<Alcance>& Periodos() const { return alcance_; }

    // ---- Numbering, in the counter column of the period's month
    // The counter of the entry's type, or the largest over every type; no value:
    // nothing to tell.
    std::int32_t LeeContador(const QString* tipo) {
        const auto contador = tipo ? cnn_.LeeEntero(t_.contadorDelTipo, {*tipo}) : cnn_.LeeEntero(t_.contadorMayor);
        if (!contador) throw SinAviso{};
        return static_cast<std::int32_t>(*contador);
    }
    void FijaContador(const QString& tipo, std::int32_t numero) { cnn_.Ejecuta(t_.fijaContador, {numero, tipo}); }

    // ---- Entry rows
    void InsertaCabeza(const clsCabPol& c) {
        cnn_.Ejecuta(t_.insertaCabeza,
                     {c.Tipo(), c.Numero(), c.Fecha(), c.Concepto(), c.Auditada(), c.NomUsuCap(), c.FecCap()});
    }
    void InsertaLinea(const clsCabPol& c, const clsPartida& l, const Movimiento& m) {
        cnn_.Ejecuta(t_.insertaLinea,
                     {c.Tipo(), c.Numero(), c.Fecha(), m.cuenta, l.Departamento(), l.Concepto(), l.Referencia(),
                      l.TipoCambio(), Moneda::DeEscalado(m.debe).Doble(), Moneda::DeEscalado(m.haber).Doble()});
    }
    static QVariantList Clave(const clsCabPol& c) { return {c.Tipo(), c.Numero(), c.Fecha()}; }
    // The header of this key is stored; else the entry is gone.
    void VerificaExiste(const clsCabPol& c) {
        if (cnn_.Consulta(t_.existe, Clave(c))->EOF_())
            throw utilvex::RechazoEscritura{err::kPolNoExiste, kTextoNoExiste};
    }
    void BorraPoliza(const clsCabPol& c) {
        // The lines go first: they refer to the header.
        cnn_.Ejecuta(t_.borraLineas, Clave(c));
        cnn_.Ejecuta(t_.borraCabeza, Clave(c));
    }

    // ---- Line deltas
    // A caller's line: its key from the shown form, the complements as the line
    // table computes them from the stored amount and rate.
    Movimiento DeLinea(const clsPartida& l) {
        Movimiento m;
        QString conFormato;
        utilvex::BiblioFunc().FormatNumCta(conFormato, m.cuenta, digitos_, l.NumCtaAfec(), utilvex::OrgCaptura);
        const Moneda tasa = Moneda::DeEscalado(utilvex::bd::DobleAMoneda(l.TipoCambio()));
        const Moneda debe = Moneda::DeEscalado(utilvex::bd::DobleAMoneda(l.CargoMov()));
        const Moneda haber = Moneda::DeEscalado(utilvex::bd::DobleAMoneda(l.AbonoMov()));
        m.depto = l.Departamento();
        m.debe = debe.Escalado();
        m.haber = haber.Escalado();
        m.debeComp = debe.Complemento(tasa).Escalado();
        m.haberComp = haber.Complemento(tasa).Escalado();
        m.cadena = &Cadena(m.cuenta);
        return m;
    }
    // The stored lines of an entry, in their stored order, with their stored key,
    // department and computed complements.
    std::vector<Movimiento> Guardadas(const clsCabPol& c) {
        auto rs = cnn_.Consulta(t_.guardadas, Clave(c));
        const auto columna = [&rs](const char* nombre) { return rs->IndiceCampo(QLatin1String(nombre)); };
        const int cuenta = columna("NumCtaAfec"), depto = columna("Depto"), debe = columna("CargoMov"),
                  debeComp = columna("CargoMovComp"), haber = columna("AbonoMov"), haberComp = columna("AbonoMovComp");
        std::vector<Movimiento> lineas;
        for (; !rs->EOF_(); rs->MoveNext()) {
            Movimiento m;
            m.cuenta = rs->Campos(cuenta).Valor().toString();
            m.depto = static_cast<std::int16_t>(rs->Campos(depto).Valor().toInt());
            m.debe = rs->Campos(debe).MonedaEscalada();
            m.debeComp = rs->Campos(debeComp).MonedaEscalada();
            m.haber = rs->Campos(haber).MonedaEscalada();
            m.haberComp = rs->Campos(haberComp).MonedaEscalada();
            m.cadena = &Cadena(m.cuenta);
            lineas.push_back(std::move(m));
        }
        return lineas;
    }
    // Applies (+1) or reverses (-1) a line in one period: its own department row,
    // then its account and every ancestor down to level 1; in the entry's period
    // through the movement columns, in a later one through the opening balances.
    // A row that is not there refuses the posting: its parents would move alone.
    void Aplica(const Movimiento& m, const Alcance& a, int signo) {
        // Money bound as the scaled integer its columns store, without a double between.
        auto cuenta = [&](const QString& k, long long filas) {
            if (filas == 0)
                throw utilvex::RechazoEscritura{err::kPolCuentaSinFila,
                                                TextoSinFila(Mostrada(k), a.periodo.ObtenIniPerTxt(false))};
        };
        if (a.propio) {
            const QVariant debe(qint64(signo * m.debe)), debeComp(qint64(signo * m.debeComp));
            const QVariant haber(qint64(signo * m.haber)), haberComp(qint64(signo * m.haberComp));
            if (m.depto > 0)
                cuenta(m.cuenta, cnn_.Ejecuta(a.textos.actualizaCdp,
                                              {debe, debeComp, haber, haberComp, m.cuenta, QVariant(m.depto)}));
            for (const QString& k : *m.cadena)
                cuenta(k, cnn_.Ejecuta(a.textos.actualizaCta, {debe, debeComp, haber, haberComp, k}));
            return;
        }
        const QVariant saldo(qint64(signo * (m.debe - m.haber))), saldoComp(qint64(signo * (m.debeComp - m.haberComp)));
        if (m.depto > 0)
            cuenta(m.cuenta, cnn_.Ejecuta(a.textos.arrastraCdp, {saldo, saldoComp, m.cuenta, QVariant(m.depto)}));
        for (const QString& k : *m.cadena) cuenta(k, cnn_.Ejecuta(a.textos.arrastraCta, {saldo, saldoComp, k}));
    }
    void Marca(const Alcance& a) { cnn_.Ejecuta(a.textos.marca, {a.clave}); }

private:
    // A period of the scope.
    Alcance DePeriodo(const umbrava::ClsPeriodo& p, bool propio) const {
        return {Textos(*q_.empresa_, p), p.ClvIniPer(), p, propio};
    }
    // A stored key in its dashed form.
    QString Mostrada(const QString& clave) {
        QString conFormato, sinFormato;
        utilvex::BiblioFunc().FormatNumCta(conFormato, sinFormato, digitos_, clave, utilvex::OrgTabla);
        return conFormato;
    }

    // The keys a line on account `cuenta` updates: the account and its ancestors
    // down to level 1 (level 0 ends the chain: no row of level 0 is ever written),
    // kept per thread for the mask.
    const std::vector<QString>& Cadena(const QString& cuenta) {
        thread_local std::unordered_map<QString, std::vector<QString>> hechas;  // elements never move
        const QString clave = mascara_ + u'|' + cuenta;
        auto it = hechas.find(clave);
        if (it != hechas.end()) return it->second;
        std::vector<QString> cadena;
        QString k = cuenta;
        while (!k.isEmpty() && k.back() >= u'1' && k.back() <= u'9') {
            cadena.push_back(k);
            k = utilvex::BiblioFunc().NumCtaPapa(digitos_, k);
        }
        return hechas.emplace(clave, std::move(cadena)).first->second;
    }

    clsCnsCabPol& q_;
    utilvex::bd::Conexion& cnn_;
    QString mascara_;
    const TextosPeriodo& t_;
    utilvex::DigitosNivel digitos_{};
    std::vector<Alcance> alcance_;
};

void clsCnsCabPol::RecorreAlcance(Movimientos& mov, const std::function<void(const Alcance&)>& paso) {
    for (const Alcance& a : mov.Periodos()) paso(a);
}

bool clsCnsCabPol::Contabiliza(const std::function<void(Movimientos&)>& escrituras) {
    clsCnsCabPolEventos& ev = Ev();
    // Before Inicializa there is no period to post into.
    if (!empresa_ || !periodo_ || !cnn_->EstaAbierta()) {
        ev.FinContabilizacion(false);
        ev.Error(err::kPolPeriodoCerrado, kTextoCerrado);
        return false;
    }
    std::optional<utilvex::bd::TransaccionEnCurso> trans;
    try {
        Movimientos mov(*this);
        ev.IniContabilizacion();
        // The write lock comes first: the period and the counter are read under it.
        trans.emplace(*cnn_);
        mov.LeeAlcance();
        escrituras(mov);
        trans->Confirma();
    } catch (...) {
        // A refusal, a begin refused (busy past the timeout), a value the layer would
        // not bind; a failure with nothing to tell (SinAviso) is told by nothing.
        const auto fallo = utilvex::FalloDeEscritura(trans, *cnn_);
        ev.FinContabilizacion(false);
        if (fallo) ev.Error(fallo->Numero, fallo->Descripcion);
        return false;
    }
    ev.FinContabilizacion(true);
    return true;
}

void clsCnsCabPol::GrabaNueva(Movimientos& mov, const clsPoliza& Poliza) {
    const clsCabPol& cab = Poliza.Cabeza();
    mov.InsertaCabeza(cab);
    const clsPartidas& partidas = Poliza.Partidas();
    std::vector<Movimiento> lineas;
    for (long i = 1, n = partidas.Count(); i <= n; ++i) lineas.push_back(mov.DeLinea(partidas.Item(i)));
    // Each line is inserted once, into the entry's own period, before its deltas.
    RecorreAlcance(mov, [&](const Alcance& a) {
        for (size_t i = 0; i < lineas.size(); ++i) {
            if (a.propio) mov.InsertaLinea(cab, partidas.Item(static_cast<long>(i) + 1), lineas[i]);
            mov.Aplica(lineas[i], a, +1);
        }
        mov.Marca(a);
    });
}

bool clsCnsCabPol::ContabyGrabaPolM1(clsPoliza& Poliza) {
    return Contabiliza([&](Movimientos& mov) {
        clsCabPol& cab = Poliza.Cabeza();
        const bool secuencial = empresa_->Secuencial();
        const bool folioUnico = empresa_->FolioUnico();
        if (secuencial) {
            const QString tipo = cab.Tipo();
            cab.setNumero(mov.LeeContador(folioUnico ? nullptr : &tipo) + 1);
        } else if (!folioUnico && cab.Numero() < 0) {
            Ev().Error(err::kPolNumeroInvalido, kTextoNumero);
            throw SinAviso{};
        }
        mov.FijaContador(cab.Tipo(), cab.Numero());
        GrabaNueva(mov, Poliza);
    });
}

bool clsCnsCabPol::ContabyGrabaPolM2(const clsPoliza& Poliza) {
    return Contabiliza([&](Movimientos& mov) {
        const clsCabPol& cab = Poliza.Cabeza();
        mov.VerificaExiste(cab);
        const std::vector<Movimiento> guardadas = mov.Guardadas(cab);
        RecorreAlcance(mov, [&](const Alcance& a) {
            for (const Movimiento& m : guardadas) mov.Aplica(m, a, -1);
            mov.Marca(a);
        });
        mov.BorraPoliza(cab);
    });
}

bool clsCnsCabPol::ContabyGrabaPolM3(const clsPoliza& PolAnt, const clsPoliza& Poliza) {
    return Contabiliza([&](Movimientos& mov) {
        const clsCabPol& anterior = PolAnt.Cabeza();
        mov.VerificaExiste(anterior);
        const std::vector<Movimiento> guardadas = mov.Guardadas(anterior);
        // The reversal marks nothing; the apply pass marks every period.
        RecorreAlcance(mov, [&](const Alcance& a) {
            for (const Movimiento& m : guardadas) mov.Aplica(m, a, -1);
        });
        mov.BorraPoliza(anterior);
        GrabaNueva(mov, Poliza);
    });
}

}  // namespace asentix
