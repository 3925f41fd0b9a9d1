/*
 * Opens connections and recordsets for queries, turning an ErrorLdv into Error events on the given
 * sink and a false or nullptr result. Reporting from a connection also empties its error list, so
 * a later report does not repeat old errors.
 */
#include "utilvex/EventosConsulta.h"

#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex {

void ReportaErrores(EventosConsulta* eventos, const QList<bd::ErrorProveedor>& lista, AlcanceErrores alcance) {
    if (!eventos) return;
    for (const auto& e : lista) {
        eventos->Error(e.Numero, e.Descripcion);
        if (alcance == AlcanceErrores::Primero) break;
    }
}

void ReportaErrores(EventosConsulta* eventos, bd::Conexion& cnn, AlcanceErrores alcance) {
    // A copy: a handler may work on the connection while the events run.
    const QList<bd::ErrorProveedor> lista = cnn.Errores();
    ReportaErrores(eventos, lista, alcance);
    // Runs even when `eventos` is null: the errors are then dropped untold.
    cnn.LimpiaErrores();
}

bool AbreConexionConsulta(EventosConsulta* eventos, bd::Conexion& cnn, const QString& servidor,
                          const QString& baseDatos, AlcanceErrores alcance) {
    // An already open connection also answers false, with no event, so false alone does not mean
    // that opening failed.
    if (cnn.EstaAbierta()) return false;
    try {
        cnn.setProveedor(QStringLiteral("SQLOLEDB"));
        cnn.setPropiedad(QStringLiteral("Data Source"), servidor);
        cnn.setPropiedad(QStringLiteral("Initial Catalog"), baseDatos);
        cnn.setPropiedad(QStringLiteral("Integrated Security"), QStringLiteral("SSPI"));
        cnn.Abrir();
        return true;
    } catch (const ErrorLdv&) {
        ReportaErrores(eventos, cnn, alcance);
        return false;
    }
}

std::unique_ptr<bd::Recordset> AbreRecordsetConsulta(EventosConsulta* eventos, bd::Conexion& cnn, const QString& sql,
                                                     const QVariantList& parametros) {
    // A closed connection gives nullptr silently; a refused query gives nullptr after one event.
    if (!cnn.EstaAbierta()) return nullptr;
    try {
        return cnn.Consulta(sql, parametros);
    } catch (const ErrorLdv&) {
        ReportaErrores(eventos, cnn, AlcanceErrores::Primero);
        return nullptr;
    }
}

}  // namespace utilvex
