/*
 * Adapts the listener-based connect and query helpers of umbrava and utilvex to the callback the
 * period classes pass in, through a PasaErrores that lives for one call. The remaining functions
 * hold no state: they name tables and turn a periods row into a period and its month.
 */
#include "ApoyoPeriodos.h"

#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ConsultaLista.h"
#include "umbrava/Esquema.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace periflux {

namespace {

// Passes the Error events of the layer's connect helper on to the class's own listener.
class PasaErrores : public utilvex::EventosConsulta {
public:
    explicit PasaErrores(const ReportaError& error) : error_(error) {}
    void Error(long Numero, const QString& Descripcion) override {
        // Invoking an empty std::function would throw; this test drops the error instead.
        if (error_) error_(Numero, Descripcion);
    }

private:
    // Held by reference, so the callback must outlive the adapter; both adapters are locals of the
    // function that received it.
    const ReportaError& error_;
};

}  // namespace

bool AbreConexionPeriodos(const ReportaError& error, utilvex::bd::Conexion& cnn, const umbrava::ClsEmpresa& empresa) {
    PasaErrores pasa(error);
    return umbrava::ConectaBDEmpresa(&pasa, cnn, empresa);
}

std::unique_ptr<utilvex::bd::Recordset> ConsultaPeriodos(const ReportaError& error, utilvex::bd::Conexion& cnn,
                                                         const QString& sql, const QVariantList& parametros) {
    PasaErrores pasa(error);
    return utilvex::AbreRecordsetConsulta(&pasa, cnn, sql, parametros);
}

QString Tabla(std::int32_t id, std::int16_t empresa, const QString& perTxt) {
    return umbrava::esquema::NombreCitado(id, empresa, perTxt);
}

QString Tabla(std::int32_t id, std::int16_t empresa, const umbrava::ClsPeriodo& periodo) {
    return Tabla(id, empresa, periodo.ObtenIniPerTxt(true));
}

umbrava::ClsPeriodo PeriodoDeFila(const utilvex::bd::Recordset& fila) {
    const auto clave = static_cast<std::int32_t>(fila.Valor(QStringLiteral("IDPer")).toLongLong());
    const QDate inicio = fila.Valor(QStringLiteral("FecIni")).toDateTime().date();
    const QDate fin = fila.Valor(QStringLiteral("FecFin")).toDateTime().date();
    umbrava::ClsPeriodo periodo;
    // Key 202413 with FecIni in 2024 gives the adjustment period of 2024, FecFin unused; key
    // 202404 takes its period from the two dates, not from its digits.
    if (umbrava::ClsPeriodo::EsClvDePerAjt(clave))
        periodo.CreaPerAjt(inicio.year());
    else
        periodo.CreaConFIniyFFin(inicio, fin);
    return periodo;
}

int MesDelPeriodo(const umbrava::ClsPeriodo& periodo) {
    // The adjustment period is tested first, since no date's month yields 13.
    return periodo.EsPerAjt() ? 13 : periodo.FechaInicial().month();
}

}  // namespace periflux
