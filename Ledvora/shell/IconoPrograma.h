#pragma once
// The program's own icon (a ledger page), in the sizes a window manager and a
// title bar ask for, from the program's resources.
#include <QIcon>

namespace ledvora {

QIcon IconoPrograma();

}  // namespace ledvora
