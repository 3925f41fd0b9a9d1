#pragma once
// The company list: every row of the register Empresasm, over a connection of
// its own to the global database, bound to the companies screen's grid; it hands
// the current row out as a company record and adds and changes register rows.
// There is no delete.
//
// Events go to a listener held without owning it; a failure is reported only
// through Error and the answer False.
#include <memory>

#include "umbrava/ClsEmpresa.h"
#include "umbrava/ConsultaLista.h"
#include "utilvex/EventosConsulta.h"

namespace utilvex {
class Rejilla;
namespace bd {
class Conexion;
class Recordset;
}  // namespace bd
}  // namespace utilvex

namespace umbrava {

// The events of the company list: the four of every query object.
class clsCnsEmpresasEventos : public utilvex::EventosConsulta {};

class clsCnsEmpresas : public ConsultaLista<clsCnsEmpresasEventos> {
public:
    // Error numbers of the company list (there is no 3003), with their texts:
    //   3000 "El objeto conexión de la consulta es inválido"
    //   3001 "El objeto resordset de la consulta es invalido"
    //   3002 "El objeto empresa actual utilizado por la consulta es invalido"
    //   3004 "El usuario no enlazo su grid al recordset de la consulta"
    // The object always has its connection, and a list exists only once it is
    // open, so 3000 and 3001 cannot arise here.
    static constexpr long kErrConexion = 3000;
    static constexpr long kErrLista = 3001;
    static constexpr long kErrEmpresa = 3002;
    static constexpr long kErrRejilla = 3004;

    explicit clsCnsEmpresas(clsCnsEmpresasEventos* eventos = nullptr);
    ~clsCnsEmpresas();
    clsCnsEmpresas(const clsCnsEmpresas&) = delete;
    clsCnsEmpresas& operator=(const clsCnsEmpresas&) = delete;

    // Holds the first company it is given (its server), connects to the global
    // database and opens the list; the screen sets up its grid in InitCtls.
    // Events: IniConsulta, InitCtls, FinConsulta(True) on success; without a
    // company FinConsulta(False) then Error(3002), and nothing else; on a failed
    // connection every error of the connection, then FinConsulta(False); on a
    // failed list open its first error, then FinConsulta(False); without a grid
    // FinConsulta(False) then Error(3004). Runs once: a second call opens nothing
    // and answers False after IniConsulta and FinConsulta(False).
    bool Inicializa(ClsEmpresa* Empresa = nullptr);

    // The current row as a new company record (VIRTUAL, then every column):
    // texts as stored, padded to their width. The current row does not move.
    // Without a current row the layer's error reaches the caller.
    ClsEmpresa ObtEmpAct();

    // Binds the grid to the list.
    void Despliega();
    // Runs the list's query again; a grid bound to it shows the new rows.
    void Refresca();

    // Inserts a row with the record's 29 columns after NumEmp (the register gives
    // the number); one transaction. A refusal of the database: Error with its
    // first error, rollback, False.
    bool Agregar(ClsEmpresa& QueEmp);
    // Updates the row of QueEmp.Clave() with 26 columns; NumEmp, Servidor,
    // NomBaseDatos and RutaBD never change. No row: nothing changes, True.
    // Failures as Agregar.
    bool Modificar(ClsEmpresa& QueEmp);

    // The screen's grid, not owned; nullptr until assigned.
    utilvex::Rejilla* GridEmpresas() const { return grid_; }
    void setGridEmpresas(utilvex::Rejilla* grid) { grid_ = grid; }

private:
    bool AbreConexion();
    bool AbreConsulta();
    bool Escribe(const QString& sql, const QVariantList& valores);

    std::unique_ptr<utilvex::bd::Recordset> lista_;
    utilvex::Rejilla* grid_ = nullptr;
};

}  // namespace umbrava
