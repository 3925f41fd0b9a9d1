#include "Proveedor.h"

#include "ConexionSqlite.h"

namespace utilvex::bd {

std::unique_ptr<Proveedor> CreaProveedor(Conexion& cnn, const QString&) {
    return std::make_unique<ProveedorSqlite>(cnn);
}

}  // namespace utilvex::bd
