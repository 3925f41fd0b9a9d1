/*
 * Keeps three separate tables of factories by name, for child windows, dialogs and openers, so the
 * same name can stand in more than one. A lookup of an unknown name answers an empty
 * std::function, which must be tested first, since calling it throws std::bad_function_call.
 */
#include "shell/RegistroVentanas.h"

#include <QHash>

namespace ledvora {
namespace {

// Built on the first call, so static initialisers in other source files can register whatever
// order they run in.
QHash<QString, RegistroVentanas::FabricaHija>& Hijas() {
    static QHash<QString, RegistroVentanas::FabricaHija> hijas;
    return hijas;
}

QHash<QString, RegistroVentanas::FabricaDialogo>& Dialogos() {
    static QHash<QString, RegistroVentanas::FabricaDialogo> dialogos;
    return dialogos;
}

QHash<QString, RegistroVentanas::Abridor>& Abridores() {
    static QHash<QString, RegistroVentanas::Abridor> abridores;
    return abridores;
}

}  // namespace

bool RegistroVentanas::RegistraHija(const QString& nombre, FabricaHija fabrica) {
    Hijas().insert(nombre, std::move(fabrica));
    return true;
}

bool RegistroVentanas::RegistraDialogo(const QString& nombre, FabricaDialogo fabrica) {
    Dialogos().insert(nombre, std::move(fabrica));
    return true;
}

bool RegistroVentanas::RegistraAbridor(const QString& nombre, Abridor abridor) {
    Abridores().insert(nombre, std::move(abridor));
    return true;
}

void RegistroVentanas::QuitaHija(const QString& nombre) { Hijas().remove(nombre); }

void RegistroVentanas::QuitaDialogo(const QString& nombre) { Dialogos().remove(nombre); }

// Answers a copy, which stays usable if the entry is later replaced or removed.
RegistroVentanas::FabricaHija RegistroVentanas::Hija(const QString& nombre) { return Hijas().value(nombre); }

RegistroVentanas::FabricaDialogo RegistroVentanas::Dialogo(const QString& nombre) { return Dialogos().value(nombre); }

RegistroVentanas::Abridor RegistroVentanas::AbridorDe(const QString& nombre) { return Abridores().value(nombre); }

}  // namespace ledvora
