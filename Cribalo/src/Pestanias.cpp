/*
 * Manages a strip of tabs by key on top of position-based operations such as ClaveEn, QuitaEn and
 * PonIndiceActual. Keyed calls find their place through LugarExistente, which refuses an unknown
 * key. Selections end in AvisaClick, which tells the listeners. sinSeleccion_ records that the
 * selected tab was removed, whatever neighbour the strip has moved its index to.
 */
#include "cribalo/Pestanias.h"

#include "base/ErrorLdv.h"
#include "cribalo/NumerosError.h"

namespace cribalo {

Pestanias::~Pestanias() {
    // A copy is walked because a listener may remove itself while being told. The derived part of
    // the strip is already destroyed, so the reference serves to recognise the strip, not to use
    // it.
    const auto oyentes = oyentes_;
    for (PestaniasEventos* o : oyentes) o->PestaniasLiberadas(*this);
}

void Pestanias::AgregaOyente(PestaniasEventos* oyente) {
    if (oyente && !oyentes_.contains(oyente)) oyentes_.append(oyente);
}

void Pestanias::QuitaOyente(PestaniasEventos* oyente) { oyentes_.removeAll(oyente); }

// Keys are compared exactly, case included, unlike the Ids of the filter collections.
int Pestanias::Lugar(const QString& clave) const {
    for (int i = 0; i < NumPestanias(); ++i)
        if (ClaveEn(i) == clave) return i;
    return -1;
}

int Pestanias::LugarExistente(const QString& clave) const {
    const int i = Lugar(clave);
    if (i < 0)
        throw base::ErrorLdv(errores::kIndiceInvalido,
                             QStringLiteral("La pestaña con la clave \"%1\" no existe").arg(clave));
    return i;
}

void Pestanias::Agrega(const QString& Clave, const QString& Titulo, const QString& Ayuda) {
    if (Existe(Clave))
        throw base::ErrorLdv(errores::kClaveDuplicada,
                             QStringLiteral("La pestaña con la clave \"%1\" ya existe").arg(Clave));
    const bool vacia = NumPestanias() == 0;
    AgregaAlFinal(Clave, Titulo, Ayuda);
    // The first tab of an empty strip is selected, as a control selects it.
    if (vacia) PonIndiceActual(0);
}

QString Pestanias::Clave(int indice) const {
    if (indice < 0 || indice >= NumPestanias())
        throw base::ErrorLdv(errores::kIndiceInvalido, QStringLiteral("La pestaña %1 no existe").arg(indice));
    return ClaveEn(indice);
}

QString Pestanias::Titulo(const QString& Clave) const { return TituloEn(LugarExistente(Clave)); }

void Pestanias::setTitulo(const QString& Clave, const QString& Titulo) { PonTitulo(LugarExistente(Clave), Titulo); }

QString Pestanias::Ayuda(const QString& Clave) const { return AyudaEn(LugarExistente(Clave)); }

void Pestanias::setAyuda(const QString& Clave, const QString& Ayuda) { PonAyuda(LugarExistente(Clave), Ayuda); }

void Pestanias::Quita(const QString& Clave) {
    const int i = LugarExistente(Clave);
    // Noted before the removal, while the index still means this tab. With the first of three tabs
    // selected and removed, the index can stay 0 and mean the next tab, which nobody chose;
    // ClaveSeleccionada then answers nothing.
    if (i == IndiceActual() && !sinSeleccion_) sinSeleccion_ = true;
    QuitaEn(i);
}

QString Pestanias::ClavePrimera() const { return Clave(0); }

std::optional<QString> Pestanias::ClaveSeleccionada() const {
    const int i = IndiceActual();
    if (sinSeleccion_ || i < 0 || i >= NumPestanias()) return std::nullopt;
    return ClaveEn(i);
}

void Pestanias::Selecciona(const QString& Clave) { SeleccionaEn(LugarExistente(Clave)); }

void Pestanias::SeleccionaPrimera() {
    if (NumPestanias() == 0)
        throw base::ErrorLdv(errores::kIndiceInvalido, QStringLiteral("La tira de pestañas está vacía"));
    SeleccionaEn(0);
}

void Pestanias::SeleccionaEn(int indice) {
    // Selecting the selected tab again tells nobody. After a removal the flag lets it through, so
    // SeleccionaPrimera raises its click even when the index is already 0.
    if (indice == IndiceActual() && !sinSeleccion_) return;
    PonIndiceActual(indice);
    sinSeleccion_ = false;
    AvisaClick();
}

// Unlike SeleccionaEn, a user's click on the selected tab is told again, which runs its filter
// once more.
void Pestanias::SeleccionUsuario(int indice) {
    if (indice < 0 || indice >= NumPestanias()) return;
    PonIndiceActual(indice);
    sinSeleccion_ = false;
    AvisaClick();
}

void Pestanias::AvisaClick() {
    AlClick();
    const auto oyentes = oyentes_;
    // The copy keeps the loop valid if a listener changes the list; the check skips one that an
    // earlier listener has just removed.
    for (PestaniasEventos* o : oyentes)
        if (oyentes_.contains(o)) o->Click(*this);
}

}  // namespace cribalo
