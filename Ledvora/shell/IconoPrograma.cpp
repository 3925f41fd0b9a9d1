/*
 * Gathers four PNG resources, named by size, into one QIcon.
 */
#include "shell/IconoPrograma.h"

namespace ledvora {

QIcon IconoPrograma() {
    QIcon icono;
    for (int lado : {16, 32, 48, 256}) icono.addFile(QStringLiteral(":/ledvora/ledvora-%1.png").arg(lado));
    return icono;
}

}  // namespace ledvora
