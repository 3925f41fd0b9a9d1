#pragma once
// The two connection slots of the access component, one set per thread and
// shared by every object of the component in that thread:
//   CnnBDGlobal: the global database (the register of companies), opened by the
//                guard's AbreBDGlobal;
//   CnnBDEmp:    the current company's database, opened by ClsEmpresa::ConectaBD.
// A slot holds no connection (nullptr) until it is opened; assigning a new
// connection replaces (and closes) the previous one.
#include <memory>

#include "utilvex/bd/Conexion.h"

namespace umbrava {

std::unique_ptr<utilvex::bd::Conexion>& CnnBDGlobal();
std::unique_ptr<utilvex::bd::Conexion>& CnnBDEmp();

// True when the slot holds a connection that is open.
bool EstaAbierta(const std::unique_ptr<utilvex::bd::Conexion>& cnn);

}  // namespace umbrava
