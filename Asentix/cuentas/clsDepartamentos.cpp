/*
 * Keeps departments in the order they were added and finds them by text key or by one-based
 * position. Item and Delete both go through Indice, which chooses between the two by the type held
 * in the QVariant and throws when nothing matches. Each department has its own allocation, so a
 * reference from Add or Item outlives growth of the list, but not the removal of that department
 * or an assignment to the list.
 */
#include "asentix/clsDepartamentos.h"

#include "asentix/NumerosError.h"
#include "utilvex/ErrorLdv.h"

namespace asentix {

namespace {

QString Llave(std::int16_t numero) { return QString::number(numero); }

// A text (of any kind Qt keeps text in) is a key; anything else is read as a number.
bool EsLlave(const QVariant& v) {
    const auto tipo = v.metaType().id();
    return tipo == QMetaType::QString || tipo == QMetaType::QByteArray || tipo == QMetaType::QChar;
}

}  // namespace

clsDepartamentos::clsDepartamentos(const clsDepartamentos& otro) { *this = otro; }

clsDepartamentos& clsDepartamentos::operator=(const clsDepartamentos& otro) {
    if (this == &otro) return *this;
    // Built aside first, so an exception while copying leaves the current list as it was.
    std::vector<std::unique_ptr<clsDepartamento>> copia;
    copia.reserve(otro.deptos_.size());
    for (const auto& d : otro.deptos_) copia.push_back(std::make_unique<clsDepartamento>(*d));
    deptos_ = std::move(copia);
    return *this;
}

clsDepartamento& clsDepartamentos::Add(std::int16_t NumDepto, const QString& NomDepto) {
    for (const auto& d : deptos_) {
        if (d->ID() == NumDepto)
            throw utilvex::ErrorLdv(errores::kDeptoRepetido,
                                    QStringLiteral("El departamento %1 ya está en la lista").arg(NumDepto));
    }
    auto nuevo = std::make_unique<clsDepartamento>();
    nuevo->setID(NumDepto);
    nuevo->setNombre(NomDepto);
    deptos_.push_back(std::move(nuevo));
    return *deptos_.back();
}

// With departments 7 and 3 in the list, the text "3" gives index 1 and so does the number 2, while
// the number 3 is a position past the end and throws.
std::size_t clsDepartamentos::Indice(const QVariant& Index) const {
    if (EsLlave(Index)) {
        const QString llave = Index.toString();
        // The match is on exact text, so "07" does not find department 7.
        for (std::size_t i = 0; i < deptos_.size(); ++i)
            if (Llave(deptos_[i]->ID()) == llave) return i;
        throw utilvex::ErrorLdv(errores::kDeptoInexistente,
                                QStringLiteral("El departamento \"%1\" no está en la lista").arg(llave));
    }
    bool ok = false;
    const qlonglong posicion = Index.toLongLong(&ok);
    if (!ok || posicion < 1 || posicion > static_cast<qlonglong>(deptos_.size()))
        throw utilvex::ErrorLdv(
            errores::kDeptoInexistente,
            QStringLiteral("La lista no tiene un departamento en la posición %1").arg(Index.toString()));
    return static_cast<std::size_t>(posicion - 1);
}

void clsDepartamentos::Delete(const QVariant& Index) {
    // Indice throws before anything is erased; after a removal, later departments move down one
    // position while their keys stay the same.
    deptos_.erase(deptos_.begin() + static_cast<std::ptrdiff_t>(Indice(Index)));
}

clsDepartamento& clsDepartamentos::Item(const QVariant& Index) { return *deptos_[Indice(Index)]; }

const clsDepartamento& clsDepartamentos::Item(const QVariant& Index) const { return *deptos_[Indice(Index)]; }

void clsDepartamentos::Clear() {
    while (!deptos_.empty()) deptos_.pop_back();
}

}  // namespace asentix
