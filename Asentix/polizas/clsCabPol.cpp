#include "asentix/clsCabPol.h"

#include "base/Reloj.h"

namespace asentix {

namespace {
QDateTime HoySinHora() { return QDateTime(base::Hoy(), QTime(0, 0)); }
}  // namespace

QDateTime clsCabPol::FechaCero() {
    // Built once: every local date and time costs a look at the system's time zone.
    static const QDateTime cero(QDate(1899, 12, 30), QTime(0, 0));
    return cero;
}

clsCabPol::clsCabPol() : fecha_(FechaCero()), fecCap_(FechaCero()) {}

void clsCabPol::Init(const QString& TipoPol, std::int32_t NumPol, const QDateTime& FecPol, const QString& UsuCap,
                     const QString& ConcepPol, bool BanAud) {
    tipo_ = TipoPol;
    numero_ = NumPol;
    fecha_ = FecPol;
    concepto_ = ConcepPol;
    auditada_ = BanAud;
    nomUsuCap_ = UsuCap;
    fecCap_ = HoySinHora();
}

void clsCabPol::Clear() {
    tipo_.clear();
    concepto_.clear();
    nomUsuCap_.clear();
    numero_ = 0;
    fecha_ = FechaCero();
    auditada_ = false;
    fecCap_ = HoySinHora();
}

}  // namespace asentix
