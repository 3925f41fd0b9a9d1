#pragma once
// The four events every query object raises. Each query class's own listener
// derives from this one and adds the events of its own; a screen overrides what
// it handles. Every member is empty by default.
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace utilvex {

namespace bd {
class Conexion;
class Recordset;
struct ErrorProveedor;
}  // namespace bd

class EventosConsulta {
public:
    virtual ~EventosConsulta() = default;

    // A failure: the query's own number and text, or the provider's.
    virtual void Error(long /*Numero*/, const QString& /*Descripcion*/) {}
    // Connection and main recordset are open: the screen sets up its grid columns
    // from the fields of `Campos` and hands its grid to the query object.
    virtual void InitCtls(bd::Recordset& /*Campos*/) {}
    // The query starts.
    virtual void IniConsulta() {}
    // The query ended, well or not.
    virtual void FinConsulta(bool /*Exito*/) {}
};

// Raises `Error` with the errors of the connection's list (every one, or only the
// first) and then clears the list. A list without errors raises nothing. A null
// listener receives nothing, but the list is cleared all the same.
enum class AlcanceErrores { Todos, Primero };
void ReportaErrores(EventosConsulta* eventos, bd::Conexion& cnn, AlcanceErrores alcance);
// The same over errors taken from the list earlier (a write takes them before its
// rollback, which may add errors of its own, and reports them before or after it).
void ReportaErrores(EventosConsulta* eventos, const QList<bd::ErrorProveedor>& lista, AlcanceErrores alcance);

// Opens a query object's own connection the way every one does: provider
// "SQLOLEDB", "Data Source" `servidor`, "Initial Catalog" `baseDatos` and
// "Integrated Security" "SSPI". On failure raises Error with the connection's
// errors (every one, or the first where a query says so), clears them and answers
// false. An open connection refuses new properties: false, with no event.
bool AbreConexionConsulta(EventosConsulta* eventos, bd::Conexion& cnn, const QString& servidor,
                          const QString& baseDatos, AlcanceErrores alcance = AlcanceErrores::Todos);
// Opens a query object's recordset (static, fully fetched) over its connection.
// On failure raises Error with the first error of the connection, clears them and
// answers nullptr. On a closed connection: nullptr, with no event of its own (the
// failed connection has told its errors already).
std::unique_ptr<bd::Recordset> AbreRecordsetConsulta(EventosConsulta* eventos, bd::Conexion& cnn, const QString& sql,
                                                     const QVariantList& parametros = {});

}  // namespace utilvex
