#pragma once
// The error every component throws (number and Spanish description), under the
// name the library and the screens have always used for it.
#include "base/ErrorLdv.h"

namespace utilvex {

using ErrorLdv = base::ErrorLdv;

}  // namespace utilvex
