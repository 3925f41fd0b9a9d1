/*
 * Holds one account as a copyable value: its number, classification, balances and a department
 * list of its own, created on first access. The level is not stored but read from the number's
 * last digit, and ValAfectacion relies on it. The type and nature setters replace unknown input
 * with "A" instead of failing, so whether the two fit together is known only by asking
 * ValClasificacion.
 */
#include "asentix/clsCuenta.h"

#include "asentix/NumerosError.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

namespace {

const QString kTipos = QStringLiteral("APCREO");
const QString kNaturalezas = QStringLiteral("AD");

// One character of `validas` (case-sensitive), else "A".
QString UnaDe(const QString& valor, const QString& validas) {
    // The length test matters because contains looks for substrings: "CR" is found inside
    // "APCREO", and an empty text is found in any string.
    return valor.size() == 1 && validas.contains(valor) ? valor : QStringLiteral("A");
}

}  // namespace

clsCuenta::clsCuenta(const clsCuenta& otra) { *this = otra; }

// Copies field by field, and the copy constructor comes through here as well, so a new field must
// be added to this list or copies will lose it.
clsCuenta& clsCuenta::operator=(const clsCuenta& otra) {
    if (this == &otra) return *this;
    numero_ = otra.numero_;
    descripcion_ = otra.descripcion_;
    estatus_ = otra.estatus_;
    tipo_ = otra.tipo_;
    naturaleza_ = otra.naturaleza_;
    detalle_ = otra.detalle_;
    departamental_ = otra.departamental_;
    // The copy gets departments of its own; a collection already made stays and is refilled.
    if (departamentos_)
        *departamentos_ = otra.departamentos_ ? *otra.departamentos_ : clsDepartamentos();
    else if (otra.departamentos_)
        departamentos_ = std::make_unique<clsDepartamentos>(*otra.departamentos_);
    movimientos_ = otra.movimientos_;
    reqTrasSaldos_ = otra.reqTrasSaldos_;
    afePolAjuCam_ = otra.afePolAjuCam_;
    saldoInicial_ = otra.saldoInicial_;
    cargos_ = otra.cargos_;
    abonos_ = otra.abonos_;
    saldoFinal_ = otra.saldoFinal_;
    moneda_ = otra.moneda_;
    saldoIniComp_ = otra.saldoIniComp_;
    cargosComp_ = otra.cargosComp_;
    abonosComp_ = otra.abonosComp_;
    saldoFinComp_ = otra.saldoFinComp_;
    saldoIniEquiMN_ = otra.saldoIniEquiMN_;
    cargosEquiMN_ = otra.cargosEquiMN_;
    abonosEquiMN_ = otra.abonosEquiMN_;
    saldoFinEquiMN_ = otra.saldoFinEquiMN_;
    preAnual_ = otra.preAnual_;
    preMensual_ = otra.preMensual_;
    preAcumulado_ = otra.preAcumulado_;
    return *this;
}

void clsCuenta::setTipo(const QString& v) { tipo_ = UnaDe(v, kTipos); }

void clsCuenta::setNaturaleza(const QString& v) { naturaleza_ = UnaDe(v, kNaturalezas); }

clsDepartamentos& clsCuenta::Departamentos() {
    if (!departamentos_) departamentos_ = std::make_unique<clsDepartamentos>();
    return *departamentos_;
}

// Creates the list even on a const account, so a reader gets an empty collection rather than a
// null one.
const clsDepartamentos& clsCuenta::Departamentos() const {
    if (!departamentos_) departamentos_ = std::make_unique<clsDepartamentos>();
    return *departamentos_;
}

std::int16_t clsCuenta::Nivel() const {
    if (numero_.isEmpty()) return 1;
    const QChar ultimo = numero_.back();
    // Compared with '0' to '9' because the subtraction below holds only for those characters. A
    // number ending in 3 gives level 3; an empty number has already returned 1.
    if (ultimo < u'0' || ultimo > u'9')
        throw utilvex::ErrorLdv(errores::kNivelInvalido,
                                QStringLiteral("La cuenta \"%1\" no termina con el dígito de su nivel").arg(numero_));
    return static_cast<std::int16_t>(ultimo.unicode() - u'0');
}

QString clsCuenta::ObtCtaConFormato(const QString& DigxNiv) const {
    auto& biblio = utilvex::BiblioFunc();
    utilvex::DigitosNivel digitos{};
    biblio.DigitosxNivel(digitos, DigxNiv);
    QString conFormato, sinFormato;
    biblio.FormatNumCta(conFormato, sinFormato, digitos, numero_, utilvex::OrgTabla);
    return conFormato;
}

// Only accounts at level Niveles must have detalle_ set. With Niveles 4, a number ending in 4
// without it gives false, while one ending in 3 gives true. The exception from Nivel passes
// through.
bool clsCuenta::ValAfectacion(std::int16_t Niveles) const { return Nivel() != Niveles || detalle_; }

bool clsCuenta::ValClasificacion() const {
    if (tipo_.size() != 1 || !kTipos.contains(tipo_)) return false;
    // Type A needs nature D, P and C need A, and R, E and O take either. If both setters fell back
    // to "A", the pair fails here.
    if (tipo_ == u"A") return naturaleza_ == u"D";
    if (tipo_ == u"P" || tipo_ == u"C") return naturaleza_ == u"A";
    return true;
}

}  // namespace asentix
