#pragma once
// One user of one company: the access key, the name, the profile of denied
// option ids and the path of a picture file, with the rights test.
//
// Access keys are never kept in the clear: the users table holds a salted hash
// of each key, and once a user is read `Clave` holds that stored hash, which is
// the user's identity. A key the user has just typed (a new user, a changed key)
// travels in `ClaveNueva` and is hashed by whoever writes it; an empty
// `ClaveNueva` keeps the current key.
#include <QString>
#include <cstdint>
#include <memory>

#include "umbrava/Enumeraciones.h"

namespace utilvex::bd {
class Recordset;
}

namespace umbrava {

class ClsUsuario {
public:
    ClsUsuario();  // Estado INICIALIZADA, every text empty, no recordset
    ~ClsUsuario();
    ClsUsuario(ClsUsuario&&) noexcept;
    ClsUsuario& operator=(ClsUsuario&&) noexcept;
    ClsUsuario(const ClsUsuario&) = delete;
    ClsUsuario& operator=(const ClsUsuario&) = delete;

    // True when the user holds the right IdOpc: IdOpc is not one of the ids of
    // Perfil (umbrava/Derechos.h). The empty profile and the empty id hold every right.
    bool TengoDerecho(const QString& IdOpc) const;

    // Fills the record from the values as passed, without the database:
    // Estado CREADA, no recordset. ClvUsu is the user's stored key (its hash).
    void CreaUsuVirtual(const QString& ClvUsu, const QString& NomUsu, const QString& Perfil, std::int16_t QueEmp);

    // True when the company's users table holds this user: with a ClaveNueva,
    // when that typed key (normalised) is the key of one of its users; without
    // one, when a row holds exactly the stored key Clave. Database errors are
    // thrown (utilvex::ErrorLdv).
    bool Existe();

    // Reads the user whose key is ClvUsu (typed: trimmed and upper-cased, then
    // verified against every user of the company QueEmp over the company
    // connection). Found: Estado CREADA, Clave the stored hash, Nombre (padded
    // as stored) and Perfil from the row, RsUsuarios holding the row. Not found,
    // or a key that is empty or longer than six characters (nothing read):
    // NOCREADA. A failure is reported to the message sink as "number:description"
    // and gives NOCREADA. Works on a fresh record only.
    void Crea(const QString& ClvUsu, std::int16_t QueEmp);

    EnumEdoObjetos Estado() const;

    // The properties store the value as passed: no trimming, no change of case.
    QString Perfil() const;
    void setPerfil(const QString& v);
    QString Nombre() const;
    void setNombre(const QString& v);
    QString Clave() const;  // the stored key (hash) once read
    void setClave(const QString& v);
    QString ClaveNueva() const;  // a newly typed key, never stored as such; empty keeps the key
    void setClaveNueva(const QString& v);
    // The recordset of the user's row after Crea; nullptr when there is none.
    utilvex::bd::Recordset* RsUsuarios() const;
    void setRsUsuarios(std::unique_ptr<utilvex::bd::Recordset> rs);
    QString NomArchFoto() const;
    void setNomArchFoto(const QString& v);

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace umbrava
