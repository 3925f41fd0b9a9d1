#pragma once
// Rights: a user's profile is the list of the option ids the user is denied,
// separated by ";". An id is denied when it is one of those ids, compared whole
// and exactly (case-sensitive); empty pieces are ignored, so the empty id and
// the empty profile deny nothing. Every rights test of the system goes through
// these functions (the user record, the menu configuration, the rights tree).
#include <QString>
#include <QStringList>

namespace umbrava {

// The ids of a profile, in their order, without the empty pieces.
QStringList IdsDelPerfil(const QString& Perfil);

// True when IdOpc is one of the ids of Perfil.
bool PerfilNiega(const QString& Perfil, const QString& IdOpc);

}  // namespace umbrava
