#pragma once
// The users list: every user of the current company, over a connection of its
// own to the company's database, bound to the users screen's grid; it hands the
// current row out as a user record and adds, changes and deletes users.
//
// Access keys are never kept in the clear: rows are named by the stored hash
// (ClsUsuario::Clave, column ClvAcceso), a newly typed key comes in
// ClsUsuario::ClaveNueva and is hashed here. Inside the write's transaction a key
// that another user of the company already has is refused; the slow checks of
// the stored hashes run before it, so the write lock is held only to verify the
// rows that changed meanwhile.
//
// Events go to a listener held without owning it; a failure is reported only
// through Error and the answer False.
#include <QString>
#include <memory>

#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsUsuario.h"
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

class ClsEmpresa;

// The events of the users list: the four of every query object.
class clsCnsUsuariosEventos : public utilvex::EventosConsulta {};

class clsCnsUsuarios : public ConsultaLista<clsCnsUsuariosEventos> {
public:
    // Error numbers of the users list, with their texts:
    //   4000 "El objeto conexión de la consulta es inválido"
    //   4001 "El objeto resordset de la consulta es invalido"
    //   4002 "El objeto empresa actual utilizado por la consulta es invalido"
    //   4004 "El usuario no enlazo su grid al recordset de la consulta"
    //   4005 "Existe un usuario con esta clave"
    //   4006 "La clave de acceso debe tener de uno a seis caracteres"
    //   4007 the picture file cannot be read; 4008 it is longer than kMaxBytesFoto
    //   4009 the delete would leave the company with no user row
    //   4010 "El usuario ya no existe en la empresa, no puede ser modificado"
    //   4011 "La empresa debe conservar al menos un usuario que pueda administrar a los usuarios"
    // The object always has its connection, and a list exists only once it is
    // open, so 4000 and 4001 cannot arise here.
    static constexpr long kErrConexion = 4000;
    static constexpr long kErrLista = 4001;
    static constexpr long kErrEmpresa = 4002;
    static constexpr long kErrRejilla = 4004;
    static constexpr long kErrClaveExiste = 4005;
    static constexpr long kErrLongitudClave = 4006;
    static constexpr long kErrFotoIlegible = 4007;
    static constexpr long kErrFotoGrande = 4008;
    static constexpr long kErrUltimoUsuario = 4009;
    static constexpr long kErrUsuarioNoExiste = 4010;
    static constexpr long kErrSinAdministrador = 4011;
    static constexpr int kMaxBytesFoto = 32767;

    explicit clsCnsUsuarios(clsCnsUsuariosEventos* eventos = nullptr);
    ~clsCnsUsuarios();
    clsCnsUsuarios(const clsCnsUsuarios&) = delete;
    clsCnsUsuarios& operator=(const clsCnsUsuarios&) = delete;

    // Holds the first company it is given (server, database and number), connects
    // to the company's database and opens the list of its users; the screen sets
    // up its grid in InitCtls. Events as the company list's: IniConsulta, InitCtls,
    // FinConsulta(True); without a company FinConsulta(False) then Error(4002);
    // a company without a database fails at the connection: its errors, then
    // FinConsulta(False); without a grid FinConsulta(False) then Error(4004).
    // Runs once: a second call opens nothing and answers False.
    bool Inicializa(ClsEmpresa* Empresa = nullptr);

    // The current row as a new user record (CreaUsuVirtual): Clave the stored
    // hash, Nombre padded as stored, Perfil. The current row does not move.
    // Without a current row the layer's error reaches the caller.
    ClsUsuario ObtUsuAct();

    // Binds the grid to the list.
    void Despliega();
    // Runs the list's query again; a grid bound to it shows the new rows.
    void Refresca();

    // Adds the user: key QueUsu.ClaveNueva() (normalised, then hashed), Nombre,
    // Perfil as the record holds them, and the bytes of the picture file
    // QueUsu.NomArchFoto() (none, or an empty file: no picture). Refused with an
    // Error and nothing written: a key that is empty or longer than six
    // characters, a key another user has, a picture file that cannot be read or is
    // longer than 32,767 bytes. On success QueUsu.Clave() is the stored hash and
    // ClaveNueva is empty. A failure rolls back, then raises Error.
    bool Agregar(ClsUsuario& QueUsu);
    // Changes the user whose stored key is ClvUsu: Nombre and Perfil always; the
    // key only when QueUsu.ClaveNueva() is not empty (refused as in Agregar when
    // another user has it); the picture only when QueUsu.NomArchFoto() names a
    // file with bytes. No such row (deleted meanwhile): Error(4010), False.
    // A failure rolls back, then raises Error.
    bool Modificar(ClsUsuario& QueUsu, const QString& ClvUsu);
    // Deletes the user whose stored key is ClvUsu (the caller's own row included).
    // No such row: True. The company's last user row is refused with Error(4009)
    // and stays. A failure rolls back, then raises Error.
    bool Eliminar(const QString& ClvUsu);
    // Modificar and Eliminar refuse, with Error(4011) and nothing written, a write
    // after which no user of the company can administer its users: open the users'
    // list (menus 010000 and 010200) and add or change users (10100020100 or
    // 10100020200), as ClsUsuario::TengoDerecho tests them.

    // The screen's grid, not owned; nullptr until assigned.
    utilvex::Rejilla* GridUsuarios() const { return grid_; }
    void setGridUsuarios(utilvex::Rejilla* grid) { grid_ = grid; }
    // A file name callers may keep here; the object does nothing else with it.
    QString NombreArchivo() const { return nombreArchivo_; }
    void setNombreArchivo(const QString& v) { nombreArchivo_ = v; }
    // The list itself, on the grid's current row (the grid's row is its cursor);
    // column Fotografia holds the stored picture. nullptr before it is opened.
    utilvex::bd::Recordset* RsUsuarios() const { return lista_.get(); }

private:
    bool AbreConsulta();
    QString Tabla() const;
    bool TieneEmpresa();
    bool LeeFoto(const QString& archivo, QVariant& foto);
    void VerificaAntes(const QString& clave, VerificacionesClave& hechas);

    std::unique_ptr<utilvex::bd::Recordset> lista_;
    utilvex::Rejilla* grid_ = nullptr;
    QString nombreArchivo_;
};

}  // namespace umbrava
