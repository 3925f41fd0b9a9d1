#pragma once
// An ordered collection of departments, each under the key text of its number
// (department 3 under "3"). An index is a position from 1 when it is a number and
// a key when it is a text. A number already present, or a position or key that is
// not, throws utilvex::ErrorLdv and leaves the collection as it was.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "asentix/clsDepartamento.h"

namespace asentix {

class clsDepartamentos {
public:
    clsDepartamentos() = default;
    clsDepartamentos(const clsDepartamentos& otro);
    clsDepartamentos& operator=(const clsDepartamentos& otro);
    clsDepartamentos(clsDepartamentos&&) noexcept = default;
    clsDepartamentos& operator=(clsDepartamentos&&) noexcept = default;
    ~clsDepartamentos() = default;

    // Adds a department with that number and name at the end and returns it.
    clsDepartamento& Add(std::int16_t NumDepto, const QString& NomDepto = QString());
    std::int32_t Count() const { return static_cast<std::int32_t>(deptos_.size()); }
    void Delete(const QVariant& Index);
    clsDepartamento& Item(const QVariant& Index);
    const clsDepartamento& Item(const QVariant& Index) const;
    clsDepartamento& operator[](const QVariant& Index) { return Item(Index); }
    // Removes every department, the last first.
    void Clear();

    // Iteration in order.
    class Iterador {
    public:
        using Base = std::vector<std::unique_ptr<clsDepartamento>>::const_iterator;
        explicit Iterador(Base it) : it_(it) {}
        clsDepartamento& operator*() const { return **it_; }
        clsDepartamento* operator->() const { return it_->get(); }
        Iterador& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const Iterador& o) const { return it_ == o.it_; }
        bool operator!=(const Iterador& o) const { return it_ != o.it_; }

    private:
        Base it_;
    };
    Iterador begin() const { return Iterador(deptos_.begin()); }
    Iterador end() const { return Iterador(deptos_.end()); }

private:
    // Index in deptos_ of a position or key; throws when there is none.
    std::size_t Indice(const QVariant& Index) const;

    std::vector<std::unique_ptr<clsDepartamento>> deptos_;
};

}  // namespace asentix
