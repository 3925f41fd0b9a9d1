#pragma once
// One department: its number (NumDepto of the departments table, Depto of the
// account-by-department rows) and its description. Plain values, no checks; the
// department catalog uses it as its record too.
#include <QString>
#include <cstdint>

namespace asentix {

class clsDepartamento {
public:
    std::int16_t ID() const { return id_; }
    void setID(std::int16_t v) { id_ = v; }
    QString Nombre() const { return nombre_; }
    void setNombre(const QString& v) { nombre_ = v; }

private:
    std::int16_t id_ = 0;
    QString nombre_;
};

}  // namespace asentix
