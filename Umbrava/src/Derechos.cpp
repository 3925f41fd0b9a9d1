#include "umbrava/Derechos.h"

namespace umbrava {

QStringList IdsDelPerfil(const QString& Perfil) { return Perfil.split(u';', Qt::SkipEmptyParts); }

bool PerfilNiega(const QString& Perfil, const QString& IdOpc) {
    if (IdOpc.isEmpty()) return false;
    // Walk the pieces without building a list: this runs for every menu entry.
    qsizetype inicio = 0;
    const qsizetype largo = Perfil.size();
    while (inicio <= largo) {
        qsizetype fin = Perfil.indexOf(u';', inicio);
        if (fin < 0) fin = largo;
        if (fin - inicio == IdOpc.size() && QStringView(Perfil).mid(inicio, fin - inicio) == IdOpc) return true;
        inicio = fin + 1;
    }
    return false;
}

}  // namespace umbrava
