/*
 * Keeps an ordered list of a company's periods and opens, closes or redates the one under the
 * list's cursor. Inicializa opens the connection and then the query; the other methods work on
 * lista_, a snapshot whose current row chooses the period. Writes go to the table by the stored
 * IDPer, inside a transaction. A change of state is checked twice, first against the neighbouring
 * row of the list in Mueve and then against the table in CambiaEdoPer.
 */
#include "periflux/clsCnsPeriodos.h"

#include "ApoyoPeriodos.h"
#include "periflux/NumerosError.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/EscrituraLista.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/Rejilla.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace periflux {

using namespace errores::periodos;
using umbrava::ClsPeriodo;
using utilvex::bd::Recordset;

namespace {

const QString kTextoSinLista = QStringLiteral("La lista de períodos no está abierta");

std::int32_t ClaveDeFila(const Recordset& rs) {
    return static_cast<std::int32_t>(rs.Valor(QStringLiteral("IDPer")).toLongLong());
}

}  // namespace

clsCnsPeriodos::clsCnsPeriodos(clsCnsPeriodosEventos* eventos) : ConsultaLista(eventos) {}

clsCnsPeriodos::~clsCnsPeriodos() = default;

bool clsCnsPeriodos::Inicializa(umbrava::ClsEmpresa* Empresa, ClsPeriodo* Periodo) {
    // The steps are only described here and handed to Inicia. The connection stands before the
    // query in abre because AbreConsulta needs it open.
    umbrava::PasosInicializa p;
    p.sinEmpresa = {kEmpresa, kTextoEmpresa};
    p.sinPeriodo = umbrava::Verificacion{kPeriodo, kTextoPeriodo};
    p.abre = {[this] { return AbreConexion(); }, [this] { return AbreConsulta(); }};
    // Dereferences lista_, so it must not run before AbreConsulta has filled it.
    p.controles = [this] { Ev().InitCtls(*lista_); };
    // Evaluated when the lambda is called, so a grid assigned after this line still counts.
    p.faltaRejilla = [this] { return grid_ == nullptr; };
    p.sinRejilla = {kRejilla, kTextoRejilla};
    return Inicia(p, Empresa, Periodo);
}

bool clsCnsPeriodos::AbreConexion() {
    return AbreConexionPeriodos([this](long n, const QString& d) { Ev().Error(n, d); }, *cnn_, *empresa_);
}

bool clsCnsPeriodos::AbreConsulta() {
    // Mueve depends on the order by IDPer: it takes the rows beside the cursor for the
    // neighbouring periods.
    return AbreLista(lista_, QStringLiteral("SELECT IDPer, Abierto, FecIni, FecFin, SigPerCre, TabCtaMod "
                                            "FROM %1 ORDER BY IDPer")
                                 .arg(Tabla(utilvex::PER_DAT, empresa_->Clave())));
}

Recordset& clsCnsPeriodos::Lista() const {
    if (!lista_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinLista);
    return *lista_;
}

// Gives nothing for an empty list and throws when there is no list at all. The three output
// pointers may be null, and they stay untouched when the list is empty.
std::optional<ClsPeriodo> clsCnsPeriodos::ObtPerAct(bool* EdoPer, bool* SigPerCre, bool* PerMod) {
    Recordset& rs = Lista();
    if (rs.RecordCount() == 0) return std::nullopt;
    return umbrava::LeeFilaActual(&rs, kTextoSinLista, [&](Recordset& fila) {
        const std::int32_t clave = ClaveDeFila(fila);
        const bool abierto = fila.Valor(QStringLiteral("Abierto")).toBool();
        const bool sigPerCre = fila.Valor(QStringLiteral("SigPerCre")).toBool();
        const bool tabCtaMod = fila.Valor(QStringLiteral("TabCtaMod")).toBool();
        ClsPeriodo periodo;
        // A key such as 202413 becomes the adjustment period of 2024 by its first four digits, but
        // only while the company uses adjustment periods; otherwise the stored dates make the
        // period.
        if (empresa_->PerAjuste() && ClsPeriodo::EsClvDePerAjt(clave))
            periodo.CreaPerAjt(QString::number(clave).left(4).toInt());
        else
            periodo.CreaConFIniyFFin(fila.Valor(QStringLiteral("FecIni")).toDateTime().date(),
                                     fila.Valor(QStringLiteral("FecFin")).toDateTime().date());
        if (EdoPer) *EdoPer = abierto;
        if (SigPerCre) *SigPerCre = sigPerCre;
        if (PerMod) *PerMod = tabCtaMod;
        return periodo;
    });
}

bool clsCnsPeriodos::AbrirPeriodo() { return Mueve(true); }

bool clsCnsPeriodos::CerrarPeriodo() { return Mueve(false); }

bool clsCnsPeriodos::Mueve(bool abrir) {
    if (!ObtPerAct()) {
        Ev().Error(kSinPeriodos, kTextoSinPeriodos);
        return false;
    }
    // The row under the cursor by its stored key: the period ObtPerAct builds may
    // carry another (a stored YYYY13 without the adjustment switch).
    Recordset& rs = Lista();
    const std::int32_t clave = ClaveDeFila(rs);
    bool permitido = false;
    // Opening needs the following period open or absent, and closing needs the preceding one
    // closed or absent, so closed periods stay ahead of open ones. With states 0 0 1 1 in key
    // order, of the closed ones only the second can be opened, and of the open ones only the third
    // can be closed.
    if (abrir) {
        rs.MoveNext();
        // EOF_ is tested first because past the end there is no row to read. The step back then
        // returns the cursor to the chosen row, whatever the answer.
        permitido = rs.EOF_() || rs.Valor(QStringLiteral("Abierto")).toBool();
        rs.MovePrevious();
    } else {
        rs.MovePrevious();
        permitido = rs.BOF() || !rs.Valor(QStringLiteral("Abierto")).toBool();
        rs.MoveNext();
    }
    if (!permitido) {
        if (abrir)
            Ev().Error(kSiguienteCerrado, kTextoSiguienteCerrado);
        else
            Ev().Error(kAnteriorAbierto, kTextoAnteriorAbierto);
        return false;
    }
    return CambiaEdoPer(clave, abrir);
}

// The nearest neighbour comes from a one-row query, ascending above the key to open and descending
// below it to close. Closing 202403 with 202401 and 202402 stored therefore looks at 202402. When
// no neighbour exists the change goes ahead.
bool clsCnsPeriodos::CambiaEdoPer(std::int32_t clave, bool abierto) {
    const QString per = Tabla(utilvex::PER_DAT, empresa_->Clave());
    return umbrava::EscribeEnTransaccion(eventos_, *cnn_, [&] {
        // The neighbour as stored now: the list is a snapshot, and another
        // workstation may have opened or closed it since.
        auto vecino = cnn_->Consulta(
            abierto ? QStringLiteral("SELECT Abierto FROM %1 WHERE IDPer > ? ORDER BY IDPer LIMIT 1").arg(per)
                    : QStringLiteral("SELECT Abierto FROM %1 WHERE IDPer < ? ORDER BY IDPer DESC LIMIT 1").arg(per),
            {clave});
        if (vecino->RecordCount() > 0) {
            vecino->MoveFirst();
            const bool vecinoAbierto = vecino->Valor(QStringLiteral("Abierto")).toBool();
            // Throwing leaves the work before the UPDATE, so a refused change does not touch the
            // period's row.
            if (abierto && !vecinoAbierto) throw utilvex::RechazoEscritura{kSiguienteCerrado, kTextoSiguienteCerrado};
            if (!abierto && vecinoAbierto) throw utilvex::RechazoEscritura{kAnteriorAbierto, kTextoAnteriorAbierto};
        }
        cnn_->Ejecuta(QStringLiteral("UPDATE %1 SET Abierto = ? WHERE IDPer = ?").arg(per), {abierto ? 1 : 0, clave});
    });
}

// A null list, a cursor off the rows and a different key all give the same refusal. Since
// ClvIniPer must equal the stored IDPer, only the dates can change here and the key stays as it
// is.
bool clsCnsPeriodos::ActualFecIniyFecFin(ClsPeriodo& Periodo) {
    // Only the period under the cursor, by its stored key.
    const bool enFila = lista_ && !lista_->BOF() && !lista_->EOF_() && ClaveDeFila(*lista_) == Periodo.ClvIniPer();
    if (!enFila) {
        Ev().Error(kNoEsElListado, kTextoNoEsElListado);
        return false;
    }
    const std::int32_t clave = ClaveDeFila(*lista_);
    return umbrava::EscribeEnTransaccion(eventos_, *cnn_, [&] {
        cnn_->Ejecuta(QStringLiteral("UPDATE %1 SET FecIni = ?, FecFin = ? WHERE IDPer = ?")
                          .arg(Tabla(utilvex::PER_DAT, empresa_->Clave())),
                      {Periodo.FechaInicial(), Periodo.FechaFinal(), clave});
    });
}

void clsCnsPeriodos::Despliega() { umbrava::DespliegaLista(grid_, lista_.get()); }

void clsCnsPeriodos::Refresca() { umbrava::RefrescaLista(lista_.get(), grid_, kTextoSinLista); }

}  // namespace periflux
