#pragma once
// The number of the library error a call throws (0 when it throws none); every
// error must also carry a description. For test programs that link utilvex.
#include <gtest/gtest.h>

#include <functional>

#include "utilvex/ErrorLdv.h"

namespace pruebas {

inline long NumeroError(const std::function<void()>& f) {
    try {
        f();
    } catch (const utilvex::ErrorLdv& e) {
        EXPECT_FALSE(e.Descripcion().isEmpty());
        return e.Numero();
    }
    return 0;
}

}  // namespace pruebas
