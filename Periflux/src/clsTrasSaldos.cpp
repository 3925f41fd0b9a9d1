/*
 * Carries final balances into the opening balances of the next period, pair by pair, along a range
 * of stored periods. Inicializa picks the source and destination and must succeed before Ejecuta
 * is called. Ejecuta covers the whole range in one transaction, and TrasladaPar does the work of a
 * pair on the account and account-by-department tables. ReqTrasSaldos drives it: a marked source
 * row is carried, its destination row is marked for the next pair, and then the source mark is
 * cleared. A refusal or a cancel undoes the pairs already done.
 */
#include "periflux/clsTrasSaldos.h"

#include <functional>
#include <optional>

#include "ApoyoPeriodos.h"
#include "Corrida.h"
#include "TrasladoFilas.h"
#include "periflux/NumerosError.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/EscrituraLista.h"
#include "umbrava/Esquema.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace periflux {

using namespace errores::trassaldos;
using umbrava::ClsPeriodo;
using utilvex::bd::Conexion;
using utilvex::bd::Recordset;

namespace {

clsTrasSaldosEventos& SinOyente() {
    static clsTrasSaldosEventos nadie;
    return nadie;
}

// The shown form of a stored account number, by the company's digits per level.
QString CuentaMostrada(const umbrava::ClsEmpresa& empresa, const QString& numCta) {
    // A number that FormatNumCta does not accept is shown as stored, without its surrounding
    // spaces, so the message still names an account.
    auto& bf = utilvex::BiblioFunc();
    utilvex::DigitosNivel digitos{};
    bf.DigitosxNivel(digitos, empresa.Mascara().toString());
    QString conFormato, sinFormato;
    if (!bf.FormatNumCta(conFormato, sinFormato, digitos, numCta.trimmed(), utilvex::OrgTabla)) return numCta.trimmed();
    return conFormato;
}

}  // namespace

clsTrasSaldos::clsTrasSaldos(clsTrasSaldosEventos* eventos) : eventos_(eventos), cnn_(std::make_unique<Conexion>()) {}

clsTrasSaldos::~clsTrasSaldos() = default;

clsTrasSaldosEventos& clsTrasSaldos::Oyente() { return eventos_ ? *eventos_ : SinOyente(); }

// Company and period are taken from the first call that supplies them and kept as pointers, so
// they must outlive this object. A later call does not replace them, but it does choose the source
// and destination again.
bool clsTrasSaldos::Inicializa(umbrava::ClsEmpresa* Empresa, ClsPeriodo* Periodo) {
    if (!empresa_) {
        if (!Empresa) {
            Oyente().Error(kEmpresa, kTextoEmpresa);
            return false;
        }
        empresa_ = Empresa;
    }
    if (!periodo_) {
        if (!Periodo) {
            Oyente().Error(kPeriodo, kTextoPeriodo);
            return false;
        }
        periodo_ = Periodo;
    }
    if (!AbreConexion()) {
        Oyente().Error(kSinConexion, kTextoSinConexion);
        return false;
    }
    if (!EstablecePeriodos()) {
        Oyente().Error(kPeriodos, kTextoPeriodos);
        return false;
    }
    return true;
}

bool clsTrasSaldos::AbreConexion() {
    return AbreConexionPeriodos([this](long n, const QString& d) { Oyente().Error(n, d); }, *cnn_, *empresa_);
}

// The source is the first stored period at or after the given one and the destination is the next:
// with 202401 to 202404 stored and 202402 given, the pair is 202402 and 202403. With fewer than
// two rows there is nowhere to carry to. The members are assigned once both rows have been read,
// so a failed read keeps the former pair.
bool clsTrasSaldos::EstablecePeriodos() {
    auto rs = ConsultaPeriodos([this](long n, const QString& d) { Oyente().Error(n, d); }, *cnn_,
                               QStringLiteral("SELECT IDPer, FecIni, FecFin FROM %1 WHERE IDPer >= ? ORDER BY IDPer")
                                   .arg(Tabla(utilvex::PER_DAT, empresa_->Clave())),
                               {periodo_->ClvIniPer()});
    if (!rs || rs->RecordCount() < 2) return false;
    rs->MoveFirst();
    ClsPeriodo fuente = PeriodoDeFila(*rs);
    rs->MoveNext();
    destino_ = PeriodoDeFila(*rs);
    fuente_ = fuente;
    return true;
}

// Both ends are included, so N periods make N - 1 pairs. Database errors are not caught here,
// which is why Ejecuta calls this inside a step of the run.
std::unique_ptr<Recordset> clsTrasSaldos::AbreRangoPer(int& N) {
    auto rs = cnn_->Consulta(
        QStringLiteral("SELECT IDPer, FecIni, FecFin FROM %1 WHERE IDPer >= ? AND IDPer <= ? ORDER BY IDPer")
            .arg(Tabla(utilvex::PER_DAT, empresa_->Clave())),
        {fuente_.ClvIniPer(), destino_.ClvIniPer()});
    N = rs->RecordCount();
    rs->MoveFirst();
    return rs;
}

bool clsTrasSaldos::Ejecuta() {
    if (enCurso_) return false;
    Corrida corrida(enCurso_, Oyente(), *cnn_);
    // Rolls back before raising the error, so the listener hears of a refusal only when the
    // changes are already undone.
    const auto rechaza = [&](long numero, const QString& texto) {
        corrida.Deshace();
        Oyente().Error(numero, texto);
        return false;
    };

    if (!corrida.Inicia()) return false;
    int N = 0;
    std::unique_ptr<Recordset> rango;
    if (!corrida.Ejecuta([&] { rango = AbreRangoPer(N); })) return false;
    if (N == 0) return rechaza(kRango, kTextoRangoVacio);
    if (N > 1) {
        // Carrying stops at the last period that exists: a last key without its
        // period would be answered True with nothing carried there.
        rango->MoveLast();
        // If the destination is 202404 but periods are stored only up to 202403, the last row
        // differs and the run is refused. The cursor returns to the first row because the loop
        // below starts from there.
        const bool existe = rango->Valor(QStringLiteral("IDPer")).toLongLong() == destino_.ClvIniPer();
        rango->MoveFirst();
        if (!existe)
            return rechaza(kDestinoNoExiste, QStringLiteral("El período %1 no ha sido creado; no es posible "
                                                            "traspasarle los saldos")
                                                 .arg(destino_.ObtenIniPerTxt()));
    }

    // Five is the number of entries in pasos of TrasladaPar, so adding a step there means changing
    // this factor. Four periods make three pairs and a fin of 15.
    const int fin = 5 * (N - 1);
    if (corrida.Avance(0, 1, fin)) return rechaza(kCancelado, kTextoCancelado);
    int k = 0;
    ClsPeriodo fuente = PeriodoDeFila(*rango);
    // The ascending order matters: the marks that a pair sets in its destination are the ones the
    // next pair looks for when that period becomes its source.
    for (rango->MoveNext(); !rango->EOF_(); rango->MoveNext()) {
        const ClsPeriodo destino = PeriodoDeFila(*rango);
        if (!TrasladaPar(corrida, fuente, destino, k, fin)) return false;
        fuente = destino;
    }
    // The marks set in the last period remain, so a later transfer starting from it still finds
    // those rows.
    return corrida.Confirma();
}

// k runs on across the pairs: the first step of the second pair announces 6, not 1.
bool clsTrasSaldos::TrasladaPar(Corrida& corrida, const ClsPeriodo& fuente, const ClsPeriodo& destino, int& k,
                                int fin) {
    Conexion& cnn = *cnn_;
    const std::int16_t emp = empresa_->Clave();
    const QString ctaFte = Tabla(utilvex::CTA_DAT, emp, fuente);
    const QString ctaDst = Tabla(utilvex::CTA_DAT, emp, destino);
    const QString cdpFte = Tabla(utilvex::DPT_DAT, emp, fuente);
    const QString cdpDst = Tabla(utilvex::DPT_DAT, emp, destino);

    const QString perDst = destino.ObtenIniPerTxt(true);
    const utilvex::bd::DefinicionTabla defCta = umbrava::esquema::DefTablaCta(emp, perDst);
    const utilvex::bd::DefinicionTabla defCdp = umbrava::esquema::DefTablaCdp(emp, perDst);
    // A refusal decided inside a step: the run ends with its Error after the rollback.
    std::optional<utilvex::RechazoEscritura> rechazo;
    // Must run before the updates, because an UPDATE passes over a missing destination row without
    // any error and its balance would be lost from the transfer.
    const auto faltantes = [&] {
        if (empresa_->AltaAutoCETS()) {
            // The new row keeps the source's mark. With 1 the update below reaches it as well;
            // with 0 it is only added and asks for no further carrying.
            cnn.Ejecuta(InsertaDesde(defCta, ctaFte, Marca::Copiada, true));
            cnn.Ejecuta(InsertaDesde(defCdp, cdpFte, Marca::Copiada, true));
            return;
        }
        // Without the automatic creation a missing row stops the whole transfer;
        // the user is told the first one (an account, else a department row).
        for (const auto* def : {&defCta, &defCdp}) {
            // At most one row comes back, the lowest missing key. Accounts are looked at first,
            // and departments only when no account is missing.
            auto falta = cnn.Consulta(PrimeraFaltante(*def, def == &defCta ? ctaFte : cdpFte));
            if (falta->RecordCount() == 0) continue;
            falta->MoveFirst();
            const QString cuenta = CuentaMostrada(*empresa_, falta->Valor(QStringLiteral("NumCta")).toString());
            const QString donde =
                def == &defCta
                    ? QString()
                    : QStringLiteral(" en el departamento %1").arg(falta->Valor(QStringLiteral("Depto")).toLongLong());
            // Recorded instead of raised: the step ends normally, and the loop over pasos then
            // does the rollback and raises the event.
            rechazo = utilvex::RechazoEscritura{
                kFaltanCuentas, QStringLiteral("La cuenta %1%2 del período %3 no existe en el período "
                                               "%4 y la empresa no da de alta cuentas en el traspaso "
                                               "de saldos")
                                    .arg(cuenta, donde, fuente.ObtenIniPerTxt(), destino.ObtenIniPerTxt())};
            return;
        }
    };
    // The source marks are cleared last because both updates select their rows by them; cleared
    // any sooner, nothing would be carried.
    const std::function<void()> pasos[] = {
        faltantes,
        [&] {
            // The opening balance is replaced, not added to: a SaldoFin of 500 gives a SaldoIni of
            // 500 whatever was there, so repeating the step does not double it. Rows whose source
            // is unmarked keep their values.
            cnn.Ejecuta(QStringLiteral("UPDATE %1 SET SaldoIni = o.SaldoFin, SaldoIniComp = o.SaldoFinComp, "
                                       "ReqTrasSaldos = 1, Deptal = o.Deptal FROM %2 AS o "
                                       "WHERE o.NumCta = %1.NumCta AND o.ReqTrasSaldos = 1")
                            .arg(ctaDst, ctaFte));
        },
        [&] {
            // Both NumCta and Depto must match. By NumCta alone, an account held in departments 1
            // and 2 could take the other department's balance.
            cnn.Ejecuta(QStringLiteral("UPDATE %1 SET SaldoIni = o.SaldoFin, SaldoIniComp = o.SaldoFinComp, "
                                       "ReqTrasSaldos = 1 FROM %2 AS o "
                                       "WHERE o.NumCta = %1.NumCta AND o.Depto = %1.Depto AND o.ReqTrasSaldos = 1")
                            .arg(cdpDst, cdpFte));
        },
        [&] { cnn.Ejecuta(QStringLiteral("UPDATE %1 SET ReqTrasSaldos = 0 WHERE ReqTrasSaldos = 1").arg(ctaFte)); },
        [&] { cnn.Ejecuta(QStringLiteral("UPDATE %1 SET ReqTrasSaldos = 0 WHERE ReqTrasSaldos = 1").arg(cdpFte)); },
    };
    for (const auto& paso : pasos) {
        if (!corrida.Ejecuta(paso)) return false;
        // Looked at only after Ejecuta has returned, and before Avance, so a refused step is not
        // announced as progress.
        if (rechazo) {
            corrida.Deshace();
            Oyente().Error(rechazo->Numero, rechazo->Descripcion);
            return false;
        }
        // k grows only once the step is done, so the last step of the last pair announces exactly
        // fin. A cancel at that point still undoes the whole range, because Confirma comes later
        // in Ejecuta.
        if (corrida.Avance(++k, 1, fin)) {
            corrida.Deshace();
            Oyente().Error(kCancelado, kTextoCancelado);
            return false;
        }
    }
    return true;
}

}  // namespace periflux
