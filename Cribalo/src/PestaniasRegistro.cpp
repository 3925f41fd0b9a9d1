#include "cribalo/PestaniasRegistro.h"

namespace cribalo {

void PestaniasRegistro::AgregaAlFinal(const QString& clave, const QString& titulo, const QString& ayuda) {
    tabs_.append({clave, titulo, ayuda});
}

// As a QTabBar: removing the selected tab selects the one to its right, or the
// one to its left when it was the last.
void PestaniasRegistro::QuitaEn(int indice) {
    tabs_.removeAt(indice);
    if (tabs_.isEmpty())
        actual_ = -1;
    else if (indice < actual_ || actual_ >= tabs_.size())
        actual_ = actual_ - 1;
}

void PestaniasRegistro::AlClick() { clicks_ << ClaveSeleccionada().value_or(QStringLiteral("?")); }

}  // namespace cribalo
