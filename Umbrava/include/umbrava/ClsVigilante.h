#pragma once
// The access guard: tests, creates and opens the global database (the register
// of companies, table Empresasm), lists the companies for the login, admits a
// user into a company by access key (creating the company's database at the
// administrator's first login), applies the user's denied options to the main
// window's menu and builds the current period from the settings file.
//
// The guard holds no state of its own: it works on the component's connection
// slots CnnBDGlobal and CnnBDEmp. Messages go to the message sink
// (utilvex/Mensajes.h). Constructing the first object of the component in a
// thread runs the component's start routine (umbrava/ModAcceso.h).
#include <QString>
#include <cstdint>
#include <memory>

#include "umbrava/Enumeraciones.h"

namespace utilvex::bd {
class Recordset;
}

namespace umbrava {

class ClsEmpresa;
class ClsPeriodo;
class ClsUsuario;
class MenuApp;

class ClsVigilante {
public:
    ClsVigilante();

    // Admits the user whose typed key is ClvUsu into company ClvEmp. Always
    // assigns both arguments: after EMPRESAINVALIDA Empresa is empty; after
    // CLAVEINVALIDA Empresa holds the connected company (CnnBDEmp stays on it)
    // and Usuario is empty; after ACCESOPERMITIDO both hold the logged-in pair
    // and the company number is stored as the last company chosen. A company
    // without a database has it created only when the key is the
    // administrator's. Errors of reading the register are thrown
    // (utilvex::ErrorLdv).
    EnumResulAcceso SolicitoAcceso(const QString& ClvUsu, std::int16_t ClvEmp, std::unique_ptr<ClsUsuario>& Usuario,
                                   std::unique_ptr<ClsEmpresa>& Empresa);

    // Disables (company switch DesoElimOpc) or hides every menu entry whose Tag
    // the user's profile denies; the last visible entry of a menu is disabled
    // instead of hidden. An entry that cannot be set is disabled and the pass
    // goes on.
    void ConfigMenuApp(MenuApp& VentanaPrincipal, ClsEmpresa& EmpAct, ClsUsuario& UsuAct);

    // Opens rs on the companies of the register (NumEmp, NomEmp, by number) over
    // CnnBDGlobal: NOERROR; SINCONEXION or OBJINVALIDO when it could not.
    EnumErrorVigil QueEmpresas(std::unique_ptr<utilvex::bd::Recordset>& rs);

    // NOERROR when the global database exists (see ExisteBDEmp).
    EnumErrorVigil ExisteBDGlobal();
    // Creates the global database with the table Empresasm and company 1, in one
    // step: on any failure nothing is left, and an existing database is never
    // replaced. True on success.
    bool CreaBDGlobal();
    // NOERROR when a database of that name (trimmed, without regard to case)
    // exists; NOEXISTEBD when it does not; SINCONEXION when the server could
    // not be reached or asked.
    EnumErrorVigil ExisteBDEmp(const QString& NomBaseDatos);
    // Opens CnnBDGlobal on the global database; true when it opened.
    bool AbreBDGlobal();
    // A tab followed by each server name, in order ("" when there is none).
    QString ObtenServidores();
    // The current period of the settings file, or today to today.
    ClsPeriodo CreaPerActual();

private:
    std::unique_ptr<ClsUsuario> ObtenUsuario(const QString& ClvUsu, std::int16_t ClvEmp);
    std::unique_ptr<ClsEmpresa> ObtenEmpresa(std::int16_t ClvEmp, EnumModalCreaObjetos Modo, const QString& ClvUsu);
    bool ExisteClvUsu(const QString& ClvUsu, std::int16_t ClvEmp);
};

}  // namespace umbrava
