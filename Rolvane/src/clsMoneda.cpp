/*
 * Builds a new currency record stamped with the current time.
 */
#include "rolvane/clsMoneda.h"

#include "base/Reloj.h"

namespace rolvane {

clsMoneda::clsMoneda() : fechaAlta_(base::Ahora()) {}

}  // namespace rolvane
